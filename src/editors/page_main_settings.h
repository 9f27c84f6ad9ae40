#pragma once

#include <QDateTime>
#include <functional>

#include "editors/options_page.h"

class EntryField;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;
class TextBox;

// Frame_Main_Setup ("mainsetup"): the module-wide settings. The counter, the bus time output
// and the multiplexer reserve fixed channel ranges by their type codes.
class PageMainSettings : public OptionsPage {
    Q_OBJECT
  public:
    PageMainSettings(OptionsContext& ctx, QWidget* parent);
    void build() override;

    // Opening a counter (26), bus time (30) or multiplexer (31) channel focuses its combo box.
    void focusCombo(int type);

    // The time the clock label shows (a test sets its own).
    std::function<QDateTime()> clockNow = &QDateTime::currentDateTime;
    // How often the clock label follows it (a test sets its own).
    static constexpr int ClockIntervalMs = 2000;
    void setClockInterval(int ms);
    int clockInterval() const;

  private:
    void C_pctime_Click();
    void C_AutoSumWin_Click();
    void Combo_NoChannels_Click(int index);
    void Combo_MuxCount_Click(int index);
    void Combo_MuxDelay_Click(int index);
    void ComboVukUr_Click(int index);
    void Combo_Counter_Click(int index);
    void Combo_EventSelect_Click(int index);
    void T_DeviceNo_KeyDown(const KeyPress& key);
    void T_generelBeskriv_LostFocus();
    // Stores byte n of the settings; a different value sets Changed.
    void storeSetting(int n, int value);

    QCheckBox* C_pctime;
    QCheckBox* C_AutoSumWin;
    QLabel* Lbl_NoChannels;
    QComboBox* Combo_NoChannels;
    QLabel* Lbl_MuxCount;
    QComboBox* Combo_MuxCount;
    QLabel* Lbl_MuxDelay;
    QComboBox* Combo_MuxDelay;
    QLabel* Lbl_TimeOutput;
    QComboBox* ComboVukUr;
    QLabel* Lbl_Counter;
    QComboBox* Combo_Counter;
    QLabel* Lbl_EventSelect;
    QComboBox* Combo_EventSelect;
    QLabel* Lbl_DeviceNo;
    EntryField* T_DeviceNo;
    QLabel* L_generelBeskriv;
    QLineEdit* T_generelBeskriv;
    TextBox* generalText_;
    QLabel* Lbl_Warn;
    QLabel* L_ThisTime;
    QTimer* clock_;
};

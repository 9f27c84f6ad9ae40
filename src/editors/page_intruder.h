#pragma once

#include <array>

#include "editors/options_page.h"

class EntryField;
class PageMatrix;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

// F_tyv: the roles of the intruder alarm (detectors, arming inputs, siren, call-out) with
// the module-wide alarm times, the disable channel of a detector and the siren's master
// flash, whose pattern is the channel matrix shown in front of the page.
class PageIntruder : public OptionsPage {
    Q_OBJECT
  public:
    static constexpr int Roles = 7;
    PageIntruder(OptionsContext& ctx, QWidget* parent);
    void build() override;
    QSize sizeHint() const override;

  private:
    // A number box: a module-wide setting or a byte of the channel.
    struct NumberBox {
        EntryField* box;
        bool setting;
        int index;
        int max;
        const char* mask;
        int help;
        QWidget* next;
    };
    void Update_Tyveri_check();
    void CheckUsedThiefchannels();
    void O_tyv_Click(int role);
    bool O_tyv_KeyDown(int role, const KeyPress& key);
    void showSubFrame(std::uint8_t type);
    void showFlashState();
    void setFlashGroupVisible(bool visible);
    void number_KeyDown(const NumberBox& number, const KeyPress& key);
    std::uint8_t& stored(const NumberBox& number);
    void Chk_TyvM_Blink_Click();
    void Cmd_Tyv_BlinkSet_Click();
    bool flashPatternShown() const;
    void hideFlashPattern();
    QWidget* roleEntry(std::uint8_t type) const;

    QLabel* L_Tyv;
    std::array<QRadioButton*, Roles> O_tyv;
    QWidget* F_TyvDisable;
    QLabel* L_TyvDiasble;
    EntryField* T_TyvDiasble;
    QWidget* F_TyvARM;
    QLabel* L_TyvArmTid;
    EntryField* T_TyvArmTid;
    QLabel* L_TyvDesArmTid;
    EntryField* T_TyvDesArmTid;
    QWidget* F_TyvVider;
    QLabel* L_TyvViderTid;
    EntryField* T_TyvViderTid;
    QWidget* F_tyvSirene;
    QLabel* L_tyvsirene_tid;
    EntryField* T_TyvsireneTid;
    QCheckBox* Chk_TyvM_Blink;
    QLabel* Lbl_BM_interval;
    EntryField* Txt_BM_interval;
    QPushButton* Cmd_Tyv_BlinkSet;
    // Seconds labels: call-out, siren (text 61); arming, disarming, flash interval (text 85).
    std::array<QLabel*, 5> L_sekund;
    std::array<NumberBox, 5> numbers_;
    PageMatrix* flash_ = nullptr;
};

#pragma once

#include <array>

#include "editors/options_page.h"

class EntryField;
class QCheckBox;
class QLabel;
class QRadioButton;

// Frame_Timer_Setup: on/off delay timer (3), impulse timer (4) and the one-pulse variant (5).
// The mode lives in the type code; the two times are seconds counts kept with their parts.
class PageTimer : public OptionsPage {
    Q_OBJECT
  public:
    PageTimer(OptionsContext& ctx, QWidget* parent);
    void build() override;

  private:
    void O_TimerMode_Click(int index);
    void Chk_TimPuls_Click();
    void TimerTid_KeyDown(int k, const KeyPress& key);
    void Timer_NoPulses_KeyDown(const KeyPress& key);
    void setRowLabels(bool impulse);

    QLabel* L_Timer;
    std::array<QRadioButton*, 2> O_TimerMode;
    QCheckBox* Chk_TimPuls;
    QLabel* L_TimerNoPulses;
    EntryField* Timer_NoPulses;
    std::array<QLabel*, 2> Label_TimerTid;
    std::array<EntryField*, 6> TimerTid;
    std::array<QLabel*, 6> L_TimerBenaevn;  // indexes 0, 1, 2 and 8, 7, 6 of the control array
};

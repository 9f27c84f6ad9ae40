#pragma once

#include <array>

#include "editors/options_page.h"

class EntryField;
class QCheckBox;
class QLabel;

// F_motion: a motion detector counts pulses (when it belongs to the intruder alarm) and holds
// its output for a time typed as hours, minutes and seconds.
class PageMotion : public OptionsPage {
    Q_OBJECT
  public:
    PageMotion(OptionsContext& ctx, QWidget* parent);
    void build() override;

  private:
    void Chk_MotionInAlarm_Click();
    void Txt_MotionPulses_LostFocus();
    void TimerTid_KeyDown(int part, const KeyPress& key);
    void setPulsesVisible(bool visible);

    QCheckBox* Chk_MotionInAlarm;
    QLabel* L_MotionPulses;
    EntryField* Txt_MotionPulses;
    QLabel* Label_TimerTid;
    std::array<EntryField*, 3> TimerTid;  // indexes 6, 7, 8 of the control array
    std::array<QLabel*, 3> L_TimerBenaevn;
};

#pragma once

#include <array>

#include "editors/options_page.h"

class EntryField;
class QCheckBox;
class QLabel;

// Frame_RealTime_Setup: four switching slots (on, off, weekdays and the holiday day). A
// master function shows the same frame for its own switching times.
class PageRealtime : public OptionsPage {
    Q_OBJECT
  public:
    static constexpr char FrameName[] = "Frame_RealTime_Setup";
    static constexpr int Slots = 4;
    PageRealtime(OptionsContext& ctx, QWidget* parent);
    void build() override;
    // Norm0_Master1 picks the captions and help topics: 0 for a realtime channel, 1 for a
    // master function's switching times.
    void Update_Realtime(int Norm0_Master1);
    void focusFirstSlot();

  private:
    struct Slot {
        EntryField* HourOn;
        EntryField* MinutOn;
        EntryField* HourOFF;
        EntryField* MinutOFF;
        std::array<QCheckBox*, 8> DaysSet;
    };
    static int base(int k) { return 1 + 5 * k; }
    void showTime(EntryField* hour, EntryField* minute, int hourByte);
    void enableMinute(EntryField* minute, bool enabled);
    void enableDays(int k, bool enabled, bool clear = false);
    void Hour_KeyDown(int k, bool off, const KeyPress& key);
    void Minut_KeyDown(int k, bool off, const KeyPress& key);
    void DaysSet_Click(int k, int i);
    void focusNextSlot(int k);
    // An off time of midnight (00:00) is stored as 23:59 once the off time is left.
    void offTimeLeft(int k);

    QLabel* Label_On;
    QLabel* Label_off;
    std::array<QLabel*, 2> L_Time;
    std::array<QLabel*, 2> L_Minut;
    QLabel* L_ugedag;
    std::array<QLabel*, 8> Label_DAYS;
    std::array<Slot, Slots> slots_;
};

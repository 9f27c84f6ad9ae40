#pragma once

#include <array>

#include "editors/options_page.h"
#include "model/settings_bytes.h"

class EntryField;
class QLabel;

// Frame_Holiday_Setup: the module's holiday periods. Each period is four settings bytes
// (start month, start day, end month, end day, packed BCD); an unused one is all zero.
class PageHoliday : public OptionsPage {
    Q_OBJECT
  public:
    static constexpr int Periods = SettingsByte::HolidayPeriodCount;
    PageHoliday(OptionsContext& ctx, QWidget* parent);
    void build() override;

    void UpdateCalender();
    // Period Z becomes editable once its start month is set.
    void WakeKalset(int Z);
    // Period Z is deleted: its bytes are cleared and its boxes emptied and locked.
    void killKalset(int Z);

  private:
    enum Box { MonthStart, DateStart, MonthEnd, DateEnd };
    static int byteOf(int z, int box) {
        return SettingsByte::HolidayPeriods + SettingsByte::HolidayPeriodSize * z + box;
    }
    std::uint8_t& setting(int z, int box) { return image.MainSettings[byteOf(z, box)]; }
    void enableRest(int z, bool enabled);
    void Box_KeyDown(int z, int box, const KeyPress& key);
    void MonthStart_LostFocus(int z);
    void MonthEnd_LostFocus(int z);
    void focusStart(int z);

    QLabel* L_holiday;
    QLabel* L_From;
    QLabel* L_To;
    std::array<QLabel*, 2> L_MdStart;
    std::array<QLabel*, 2> L_Dstart;
    std::array<std::array<EntryField*, 4>, Periods> boxes_;
};

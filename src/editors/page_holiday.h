#pragma once

#include <array>

#include "editors/options_page.h"
#include "model/settings_bytes.h"

class EntryField;
class QLabel;

// Frame_Holiday_Setup ("Holiday"): sixteen holiday periods of the module, each a start and
// an end day and month in packed BCD, in settings bytes 96..159.
class PageHoliday : public OptionsPage {
    Q_OBJECT
  public:
    static constexpr int Periods = SettingsByte::HolidayPeriodCount;
    PageHoliday(OptionsContext& ctx, QWidget* parent);
    void build() override;

    void UpdateCalender();
    // Shows period Z and enables its boxes.
    void WakeKalset(int Z);
    // Empties period Z in the image and on the page.
    void killKalset(int Z);

  protected:
    void lostFocus(QWidget* field) override;
    bool keyDown(QWidget* field, const KeyPress& key) override;

  private:
    enum Box { MonthStart, DateStart, MonthEnd, DateEnd };
    static int byteOf(int z, int box) {
        return SettingsByte::HolidayPeriods + SettingsByte::HolidayPeriodSize * z + box;
    }
    std::uint8_t& setting(int z, int box) { return image.MainSettings[byteOf(z, box)]; }
    void enableRest(int z, bool enabled);
    void Box_KeyDown(int z, int box, const KeyPress& key);
    void focusStart(int z);

    QLabel* L_holiday;
    QLabel* L_From;
    QLabel* L_To;
    std::array<QLabel*, 2> L_MdStart;
    std::array<QLabel*, 2> L_Dstart;
    std::array<std::array<EntryField*, 4>, Periods> boxes_;
};

#pragma once

#include <array>
#include <cstdint>

#include "editors/options_page.h"
#include "model/alarm_roles.h"

class EntryField;
class QLabel;
class QRadioButton;

// What tells the water page from the smoke page: codes, settings bytes, limits, names.
struct WaterSmokeFamily {
    const char* frame;    // the page frame
    const char* heading;  // its heading label
    const char* option;   // the option array, one button per type code
    std::uint8_t first;   // the passive detector's code; the other roles follow
    bool scanAll;         // the one-channel roles are looked for on all channels, not those in use
    int help;             // options; disable box, call-out, siren and reset boxes follow
    // The four sub-frames with their box: call-out delay, reset time, siren time, disable.
    std::array<const char*, 4> frames;
    std::array<const char*, 4> boxes;
    int callOutByte, resetByte, sirenByte;
    int sirenMax;
};

// Frame_VandAlarm_Setup and Frame_RøgAlarm_Setup: the role of the channel in its family (an
// option per type code) and the box of that role. The times are shared by the whole module.
class PageWaterSmoke : public OptionsPage {
    Q_OBJECT
  public:
    PageWaterSmoke(OptionsContext& ctx, const WaterSmokeFamily& family, QWidget* parent);
    void build() override;

  protected:
    // Update_Vand_check and Update_Roeg_check: captions, the shared times, and the one-channel
    // roles (reset, siren, call-out) open only where no other channel holds them.
    void Update_check();

  private:
    enum SubFrame { CallOutFrame, ResetFrame, SirenFrame, DisableFrame, SubFrames };
    struct TimeBox {
        SubFrame frame;
        int settingsByte;
        int max;
    };
    static SubFrame frameOf(int role);
    void O_Click(int role);
    bool O_KeyDown(int role, const KeyPress& key);
    void time_KeyDown(const TimeBox& box, const KeyPress& key);
    void reset_LostFocus();
    void disable_KeyDown(const KeyPress& key);
    void showFrame(SubFrame shown);

    const WaterSmokeFamily& family_;
    std::array<TimeBox, 3> times_;
    QLabel* heading_;
    std::array<QRadioButton*, AlarmType::WaterSmokeRoles> options_;
    std::array<QWidget*, SubFrames> frames_;
    std::array<QLabel*, SubFrames> labels_;
    std::array<EntryField*, SubFrames> boxes_;
    std::array<QLabel*, SubFrames> units_;  // L_sekund; the disable frame has none
};

class PageVand : public PageWaterSmoke {
    Q_OBJECT
  public:
    PageVand(OptionsContext& ctx, QWidget* parent);
};

class PageRoeg : public PageWaterSmoke {
    Q_OBJECT
  public:
    PageRoeg(OptionsContext& ctx, QWidget* parent);
};

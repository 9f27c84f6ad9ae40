/*
 * Checks four alarm families (intruder, water, smoke, ISA) across the channels up to scope.last
 * for detectors and outputs that lack their counterpart. For each family it finds the first
 * detector and whether any alert output exists, the common siren counting as one when it exists
 * and lists the family. Without a detector, every channel whose role needs one is reported, and so
 * is the common siren if it lists the family. With a detector but no alert, the first detector
 * alone is reported.
 */
#include <array>
#include <cstdint>
#include <initializer_list>

#include "files/check_rules.h"
#include "model/alarm_roles.h"
#include "model/channel_types.h"

namespace {
using Check::Rule;
using namespace ChannelType;
using Codes = std::initializer_list<std::uint8_t>;

// Byte 7 of a motion detector: it is a detector of the intruder alarm.
constexpr int MotionInAlarm = 7;

// One alarm family as the check needs it; every code list holds channel type codes.
struct Family {
    int name;            // language text of the alarm
    Codes detectors;     // inputs that raise the alarm
    Codes alerts;        // siren and call-out outputs
    Codes needDetector;  // siren, call-out and arming inputs: of no use without a detector
    int commonSirenBit;  // its bit in CommonSirenSources
    int commonSirenBox;  // its box C_FællesSirene(i) on the common-siren page
    const char* option;  // the option buttons of its roles, indexed by code
};

// Siren and call-out codes of water and smoke: the family's first code plus the role offset.
constexpr std::uint8_t WaterSiren = AlarmType::WaterFirst + AlarmType::Siren;
constexpr std::uint8_t WaterCallOut = AlarmType::WaterFirst + AlarmType::CallOut;
constexpr std::uint8_t SmokeSiren = AlarmType::SmokeFirst + AlarmType::Siren;
constexpr std::uint8_t SmokeCallOut = AlarmType::SmokeFirst + AlarmType::CallOut;

// Built on first call. The box numbers do not follow the list order: smoke is 0, intruder 1, water
// 2 and ISA 3.
const std::array<Family, 4>& families() {
    using namespace SettingsByte;
    static const std::array<Family, 4> table = {{
        {27,
         {Intruder, IntruderActive},
         {IntruderSiren, IntruderCallOut},
         {IntruderManualArm, IntruderDoorSwitchArm, IntruderCodeLockArm, IntruderSiren,
          IntruderCallOut},
         CommonSirenIntruder,
         1,
         "O_tyv"},
        {25,
         {AlarmType::WaterFirst, AlarmType::WaterFirst + AlarmType::Active},
         {WaterSiren, WaterCallOut},
         {WaterSiren, WaterCallOut},
         CommonSirenWater,
         2,
         "O_vand"},
        {26,
         {AlarmType::SmokeFirst, AlarmType::SmokeFirst + AlarmType::Active},
         {SmokeSiren, SmokeCallOut},
         {SmokeSiren, SmokeCallOut},
         CommonSirenSmoke,
         0,
         "O_røg"},
        {29,
         {AlarmType::IsaPassive, AlarmType::IsaActive},
         {AlarmType::IsaSiren},
         {AlarmType::IsaSiren},
         CommonSirenIsa,
         3,
         "O_ISA"},
    }};
    return table;
}

bool among(std::uint8_t type, Codes codes) {
    for (std::uint8_t c : codes)
        if (c == type) return true;
    return false;
}

// A motion detector counts only for the intruder family, and only when its byte 7 is non-zero.
bool isDetector(const ConfigImage& image, int ch, const Family& f) {
    const std::uint8_t type = image.type(ch);
    if (among(type, f.detectors)) return true;
    return f.commonSirenBit == SettingsByte::CommonSirenIntruder && type == Motion &&
           image.ChannelData[ch][MotionInAlarm] != 0;
}
}  // namespace

void CheckAlarms(CheckScope& scope) {
    const ConfigImage& image = scope.image;
    // When several channels are common sirens, the last one found is the one used and reported.
    int commonSiren = -1;
    for (int ch = 0; ch <= scope.last; ++ch)
        if (image.type(ch) == CommonSiren) commonSiren = ch;
    const int sources = image.MainSettings[SettingsByte::CommonSirenSources];

    for (const Family& f : families()) {
        int firstDetector = -1;
        // The common siren counts as an alert only if one exists and its sources byte has this
        // family's bit.
        bool alerted = commonSiren >= 0 && (sources & f.commonSirenBit);
        for (int ch = 0; ch <= scope.last; ++ch) {
            // Only the first detector is kept, as the one to report; the loop still runs on to
            // look for alerts.
            if (firstDetector < 0 && isDetector(image, ch, f)) firstDetector = ch;
            if (among(image.type(ch), f.alerts)) alerted = true;
        }
        if (firstDetector < 0) {
            // Each channel is reported with its option button's name, e.g. O_vand_ followed by its
            // type code.
            for (int ch = 0; ch <= scope.last; ++ch)
                if (among(image.type(ch), f.needDetector))
                    scope.onChannel(Rule::AlarmOutputWithoutDetector, ch,
                                    QStringLiteral("%1_%2")
                                        .arg(QString::fromUtf8(f.option))
                                        .arg(image.type(ch)));
            if (commonSiren >= 0 && (sources & f.commonSirenBit))
                scope.onChannel(Rule::CommonSirenWithoutDetector, commonSiren,
                                QStringLiteral("C_FællesSirene_%1").arg(f.commonSirenBox),
                                {scope.texts.text(f.name)});
        } else if (!alerted) {
            // Reported once per family, on the first detector only.
            scope.onChannel(Rule::DetectorWithoutOutput, firstDetector, QString());
        }
    }
}

/*
 * Runs the channel and logic-line rules of the check before writing. Each function walks the
 * channels up to scope.last, or the used logic lines, reads bytes of their parameter or matrix
 * blocks, and reports through the shared CheckScope, which formats each finding and appends it to
 * the scope's vector. The reference table pairs channel types with the bytes that hold a channel
 * number, and CheckScope::reference judges each one. The logic check remembers the first line that
 * drives each output, so that a later driver can be reported against it.
 */
#include <QStringList>
#include <array>
#include <initializer_list>

#include "files/check_rules.h"
#include "model/alarm_roles.h"
#include "model/analog_value.h"
#include "model/channel_text.h"
#include "model/channel_types.h"
#include "model/logic_line.h"
#include "model/matrix_states.h"
#include "model/setpoint_block.h"
#include "model/time_text.h"

namespace {
using Check::Rule;
using namespace ChannelType;

// A channel reference byte of a channel page: the types that have it, its byte, the label
// the page gives it, its box, and the flag of byte 1 the field needs (0 for always).
struct ReferenceField {
    // Type codes that carry this field; a channel of any other type skips the row.
    std::initializer_list<std::uint8_t> types;
    // Index into the channel's parameter block (its ChannelData row) of the byte holding the
    // referenced channel number.
    int byte;
    int label;
    const char* field;
    // A bit mask tested against the setpoint Flags byte; 0 makes the row apply whatever the flags
    // hold.
    std::uint8_t onlyWithFlag = 0;
};

// Parameter byte of a timer that holds its start channel.
constexpr int TimerStartChannel = 15;
constexpr int DisableChannel = 1;  // of every alarm detector
constexpr int RollerPriority = 5;
constexpr int BlockingLabel = 78, StartLabel = 275, PriorityLabel = 287, VarLimitLabel = 313;

// Built once, on first use. The three setpoint rows share one type list, so a setpoint channel is
// checked up to three times; the second and third rows apply only while their flag bit is set, so
// an unused second pair or external limit is never reported.
const std::array<ReferenceField, 9>& referenceFields() {
    static const std::array<ReferenceField, 9> table = {{
        {{Timer, ImpulseTimer, OnePulseTimer}, TimerStartChannel, StartLabel, "Timer_NoPulses"},
        {{Intruder, IntruderActive}, DisableChannel, BlockingLabel, "T_TyvDiasble"},
        {{Water, Water + AlarmType::Active}, DisableChannel, BlockingLabel, "T_VandDisable"},
        {{Smoke, Smoke + AlarmType::Active}, DisableChannel, BlockingLabel, "T_RøgDisable"},
        {{Isa, AlarmType::IsaActive}, DisableChannel, BlockingLabel, "T_ISADisable"},
        {{RollerBlind}, RollerPriority, PriorityLabel, "T_Vorrang"},
        {{Setpoint, LightSetpoint, WindSetpoint, TemperatureSetpoint},
         SetpointByte::DisableChannel,
         BlockingLabel,
         "SensDisabel"},
        {{Setpoint, LightSetpoint, WindSetpoint, TemperatureSetpoint},
         SetpointByte::Enable2Channel,
         StartLabel,
         "SensLim2Disabel",
         SetpointFlag::SecondPair},
        {{Setpoint, LightSetpoint, WindSetpoint, TemperatureSetpoint},
         SetpointByte::VarLimitChannel,
         VarLimitLabel,
         "Txt_VarLim",
         SetpointFlag::ExternalLimit},
    }};
    return table;
}

// Linear search; an empty list matches nothing.
bool among(std::uint8_t type, std::initializer_list<std::uint8_t> codes) {
    for (std::uint8_t c : codes)
        if (c == type) return true;
    return false;
}

// Every code from Setpoint through TemperatureSetpoint counts, so the setpoint types have to stay
// consecutive in the type numbering.
bool isSetpoint(std::uint8_t type) {
    return type >= Setpoint && type <= TemperatureSetpoint;
}

// The types whose own function drives their output.
bool drivenByType(std::uint8_t type) {
    using namespace AlarmType;
    // The siren and call-out codes of water and smoke alarms are formed as an offset from the
    // first code of their alarm.
    return among(type, {Timer, ImpulseTimer, OnePulseTimer, Realtime, Master, IntruderSiren,
                        IntruderCallOut, WaterFirst + Siren, WaterFirst + CallOut,
                        SmokeFirst + Siren, SmokeFirst + CallOut, CommonSiren, IsaSiren});
}
}  // namespace

// A channel can match several table rows, and each match is judged on its own. Values at or above
// ConfigImage::Channels are returned from reference() without a finding.
void CheckChannelReferences(CheckScope& scope) {
    for (int ch = 0; ch <= scope.last; ++ch) {
        const Block& row = scope.image.ChannelData[ch];
        for (const ReferenceField& f : referenceFields()) {
            if (!among(scope.image.type(ch), f.types)) continue;
            // The flag is read from the setpoint Flags byte; only setpoint rows set onlyWithFlag.
            if (f.onlyWithFlag && !(row[SetpointByte::Flags] & f.onlyWithFlag)) continue;
            scope.reference(row[std::size_t(f.byte)], f.label, ch, QString::fromUtf8(f.field));
        }
    }
}

void CheckLogicLines(CheckScope& scope) {
    using namespace LogicLineByte;
    constexpr int OutputLabel = 94, Input1Label = 91, Input2Label = 92;
    // r % LinesPerBlock gives a line's position within its block, the index used in the page's
    // field names.
    constexpr int LinesPerBlock = ConfigImage::UsedLogicLines / ConfigImage::LogicBlocks;
    // The first line that drives each output, channels and pseudo-channels alike.
    std::array<int, ChannelRef::NoneFirst> driver;
    driver.fill(-1);
    for (int r = 0; r < ConfigImage::UsedLogicLines; ++r) {
        const auto& line = scope.image.LogicLine[r];
        // A line with mode 0 is unused; its references are not checked either.
        if (line[Mode] == 0) continue;
        const int j = r % LinesPerBlock;
        const int out = line[Output];
        // All three references are checked before the NoneFirst test; logicReference itself
        // ignores values at or above ConfigImage::Channels.
        scope.logicReference(out, OutputLabel, r, QStringLiteral("T_LogicOut_%1").arg(j));
        scope.logicReference(line[Input1], Input1Label, r, QStringLiteral("T_logicIn1_%1").arg(j));
        scope.logicReference(line[Input2], Input2Label, r, QStringLiteral("T_logicIn2_%1").arg(j));
        // Values at or above NoneFirst have no driver slot, so skipping them also keeps the index
        // into driver in range.
        if (out >= ChannelRef::NoneFirst) continue;
        const QString outText = LogicChannel(out, 0, 0);
        // inUse limits the type test to channels up to last, so a pseudo-channel never has its
        // type looked up here.
        if (scope.inUse(out) && drivenByType(scope.image.type(out)))
            scope.onLogicLine(
                Rule::LogicOutputDriven, r, QStringLiteral("T_LogicOut_%1").arg(j),
                {scope.texts.text(OutputLabel), outText, scope.typeName(scope.image.type(out))});
        // Because driver keeps only the first line, a third line on the same output is also
        // reported against the first, not the second.
        const int first = driver[std::size_t(out)];
        if (first < 0) {
            driver[std::size_t(out)] = r;
            continue;
        }
        scope.onLogicLine(Rule::LogicOutputTwice, r, QStringLiteral("T_LogicOut_%1").arg(j),
                          {scope.texts.text(OutputLabel), outText, scope.logicLineName(first)});
    }
}

// Masters, and intruder sirens whose byte 1 is 1 (master flash), have a matrix in their
// ChannelExtra block.
void CheckMatrices(CheckScope& scope) {
    constexpr int MasterFlashOn = 1;  // byte 1 of an intruder siren
    const ConfigImage& image = scope.image;
    for (int ch = 0; ch <= scope.last; ++ch) {
        const std::uint8_t type = image.type(ch);
        const bool flash = type == IntruderSiren && image.ChannelData[ch][MasterFlashOn] == 1;
        if (type != Master && !flash) continue;
        const Block& matrix = image.ChannelExtra[ch];
        QStringList above;
        bool anyTarget = false;
        // Every channel can be included, even past last. Those past last are collected by name;
        // those in use count as a target only if GetMaster does not give NotUsable.
        for (int t = 0; t < ConfigImage::Channels; ++t) {
            const CellBits included = MasterIncludedBits(t);
            if (!(matrix[std::size_t(included.byte)] & included.mask)) continue;
            if (t > scope.last)
                above << Num_2_Channel(std::uint8_t(t));
            else if (GetMaster(image, ch, t) != MasterState::NotUsable)
                anyTarget = true;
        }
        // The field a finding points to depends on the type: the flash check box for a siren.
        const QString field =
            type == Master ? QStringLiteral("T_dummy") : QStringLiteral("Chk_TyvM_Blink");
        if (!above.isEmpty())
            scope.onChannel(Rule::MatrixAboveLast, ch, field, {above.join(QStringLiteral(", "))});
        // A flash siren with no target is not reported; only a master is.
        if (type == Master && !anyTarget) scope.onChannel(Rule::MasterWithoutTarget, ch, field);
    }
}

// Four slots of five bytes from byte 1: days, on hour, on minute, off hour, off minute. Slot k
// starts at 1 + 5k, so slot 3 covers bytes 16..20. A master is checked only while byte 21 is not
// 0.
void CheckSwitchingTimes(CheckScope& scope) {
    constexpr int Slots = 4, SlotSize = 5, NoTime = 255;
    constexpr int MasterRealtime = 21;  // byte 21 of a master: it follows its trigger times
    for (int ch = 0; ch <= scope.last; ++ch) {
        const Block& row = scope.image.ChannelData[ch];
        const std::uint8_t type = scope.image.type(ch);
        if (type != Realtime && !(type == Master && row[MasterRealtime] != 0)) continue;
        for (int k = 0; k < Slots; ++k) {
            const int b = 1 + SlotSize * k;
            const int days = row[std::size_t(b)];
            const int onHour = row[std::size_t(b + 1)], onMinute = row[std::size_t(b + 2)];
            const int offHour = row[std::size_t(b + 3)], offMinute = row[std::size_t(b + 4)];
            // A slot is unused only when both hours are 255; a slot with just one time set is
            // still checked.
            if (onHour == NoTime && offHour == NoTime) continue;
            const QString line = QString::number(k + 1);
            // Compared as raw packed-BCD bytes: on 0x08:0x30 and off 0x08:0x30 are reported, with
            // "08:30" as the detail.
            if (onHour == offHour && onMinute == offMinute)
                scope.onChannel(Rule::SwitchingSameTimes, ch, QStringLiteral("HourOFF_%1").arg(k),
                                {line, Bcd2(onHour) + QLatin1Char(':') + Bcd2(onMinute)});
            if (days == 0)
                scope.onChannel(Rule::SwitchingNoDays, ch, QStringLiteral("DaysSet%1_0").arg(k + 1),
                                {line});
        }
    }
}

// Setpoint channels only. The range comes from the stored range bytes, or is fixed for a light
// setpoint, and then each limit in use must lie within it.
void CheckSetpoints(CheckScope& scope) {
    using namespace SetpointByte;
    // The lux meter's range is fixed; the stored range bytes are not its range.
    constexpr int LuxMin = 1, LuxMax = 1000000;
    constexpr int RangeMinLabel = 271, RangeMaxLabel = 272, LowLabel = 273, HighLabel = 274;
    const QChar sign = scope.decimalSign();
    const LanguageTable& texts = scope.texts;
    for (int ch = 0; ch <= scope.last; ++ch) {
        const std::uint8_t type = scope.image.type(ch);
        if (!isSetpoint(type)) continue;
        const Block& row = scope.image.ChannelData[ch];
        // A light setpoint keeps the fixed lux range and never reaches the empty-range test.
        int min = LuxMin, max = LuxMax;
        if (type != LightSetpoint) {
            min = AnalogValue::tenths(row, RangeMin);
            max = AnalogValue::tenths(row, RangeMax);
            // An empty or inverted range is reported once, and its limits are skipped, since none
            // of them could lie inside it.
            if (max <= min) {
                scope.onChannel(Rule::SetpointRangeEmpty, ch, QStringLiteral("T_RangeMax"),
                                {texts.text(RangeMaxLabel), AnalogValue::text(max, sign),
                                 texts.text(RangeMinLabel), AnalogValue::text(min, sign)});
                continue;
            }
        }
        // Two limits, or four with the second pair. Limit i sits at Limit1Low + LimitStep * i;
        // even i is a low limit, odd i a high one. For example, i = 3 is labelled with the high
        // text and " 2".
        const int limits = (row[Flags] & SetpointFlag::SecondPair) ? 4 : 2;
        for (int i = 0; i < limits; ++i) {
            const int value = AnalogValue::tenths(row, Limit1Low + LimitStep * i);
            // Both bounds are inclusive: a limit equal to min or max passes.
            if (value >= min && value <= max) continue;
            const QString label = texts.text(i % 2 ? HighLabel : LowLabel) + QLatin1Char(' ') +
                                  QString::number(i / 2 + 1);
            scope.onChannel(Rule::SetpointLimitOutside, ch, QStringLiteral("T_Setpoint_%1").arg(i),
                            {label, AnalogValue::text(value, sign), AnalogValue::text(min, sign),
                             AnalogValue::text(max, sign)});
        }
    }
}

/*
 * Works out the channel bytes a write sends but no page edits: a switching mode for each time slot
 * of realtime and master channels, the bus-cycle count of a roller blind's reverse time, and four
 * scaled limit bytes for the setpoint channels. For light setpoints the scale is logarithmic; for
 * the others it is linear. ComputeDerivedBytes picks the rule by type code and returns the first
 * value that does not fit. ApplyDerivedBytes runs it over copied blocks for channels 0 through the
 * last channel and tags any failure with its channel.
 */
#include "link/derived_bytes.h"

#include <cmath>
#include <cstdint>

#include "model/analog_value.h"
#include "model/channel_types.h"
#include "model/realtime_block.h"
#include "model/roller_blind.h"
#include "model/setpoint_block.h"
#include "model/settings_bytes.h"

namespace {
// num / den (den > 0) limited to 0..255, then rounded to the nearest integer, a half to the
// even neighbour. Exact: the operands are whole numbers.
std::uint8_t scaledByte(std::int64_t num, std::int64_t den) {
    // Values outside 0..255 are clamped before dividing, so the quotient always fits a byte. For
    // example, scaledByte(5, 2) gives q = 2 and twiceRest = 2, which equals den; q is even, so the
    // result stays 2. scaledByte(7, 2) gives q = 3, which is odd, so it rounds up to 4.
    if (num <= 0) return 0;
    if (num >= 255 * den) return 255;
    std::int64_t q = num / den;
    const std::int64_t twiceRest = 2 * (num % den);
    if (twiceRest > den || (twiceRest == den && (q % 2) == 1)) ++q;
    return static_cast<std::uint8_t>(q);
}

// These are the byte positions of the four limits, in the order their derived bytes are stored
// from DerivedLimits on. When a limit cannot be scaled, EmptyLimits gives each low/high pair the
// values 0 and 255.
constexpr int LimitBytes[] = {SetpointByte::Limit1Low, SetpointByte::Limit1High,
                              SetpointByte::Limit2Low, SetpointByte::Limit2High};
constexpr int ReverseTimeUnitText = 303;  // "ms"
constexpr std::uint8_t EmptyLimits[] = {0, 255, 0, 255};

// Each limit is mapped onto 0..255 across RangeMin..RangeMax in tenths as 255 * (limit - min) /
// (max - min). A zero span would divide by zero, so every byte takes its empty value instead. For
// example, with min 0 and max 1000 tenths, a limit of 250 tenths gives 63.75, which is stored as
// 64.
void setLimitBytesLinear(Block& block) {
    const std::int64_t low = AnalogValue::tenths(block, SetpointByte::RangeMin);
    std::int64_t span = AnalogValue::tenths(block, SetpointByte::RangeMax) - low;
    if (span == 0) {
        for (int i = 0; i < 4; ++i) block[SetpointByte::DerivedLimits + i] = EmptyLimits[i];
        return;
    }
    for (int i = 0; i < 4; ++i) {
        std::int64_t num = 255 * (AnalogValue::tenths(block, LimitBytes[i]) - low);
        std::int64_t den = span;
        // When max lies below min, both signs are flipped so that scaledByte still gets den > 0. A
        // limit beyond either end of the range then clamps to 0 or 255.
        if (den < 0) {
            num = -num;
            den = -den;
        }
        block[SetpointByte::DerivedLimits + i] = scaledByte(num, den);
    }
}

// Each light limit is stored as round(42.67 * log10(tenths)), capped at 255. A zero limit takes
// its empty value, since log10(0) is undefined. A negative limit stops the loop with a failure
// naming derived byte 4 + i, and the bytes before it stay written. For example, 1000 tenths gives
// log10 = 3, and 3 * 42.67 = 128.01 is stored as 128.
std::optional<DerivedByteFailure> setLimitBytesLux(Block& block) {
    for (int i = 0; i < 4; ++i) {
        const int t = AnalogValue::tenths(block, LimitBytes[i]);
        if (t == 0) {
            block[SetpointByte::DerivedLimits + i] = EmptyLimits[i];
            continue;
        }
        if (t < 0) {
            DerivedByteFailure failure;
            failure.value = Byte3toStr(block, LimitBytes[i], QLatin1Char('.'));
            failure.detail =
                QStringLiteral("byte %1: the logarithm of the limit %2 at byte %3 is undefined")
                    .arg(4 + i)
                    .arg(failure.value)
                    .arg(LimitBytes[i]);
            return failure;
        }
        // log10(10 * value) with the value in units is log10 of the value in tenths.
        const double scaled = std::fmin(std::log10(static_cast<double>(t)) * 42.67, 255.0);
        block[SetpointByte::DerivedLimits + i] = static_cast<std::uint8_t>(std::nearbyint(scaled));
    }
    return std::nullopt;
}
}  // namespace

// For each slot, the four bytes after its first byte are read as two high/low pairs, (a, b) and
// (c, d). The mode byte is chosen by whether a and c lie above or below 128.
void SetRealtimeModes(Block& block) {
    using namespace RealtimeByte;
    for (int s = 0; s < Slots; ++s) {
        const int on = FirstSlot + SlotSize * s + 1;
        const int a = block[on];
        const int b = block[on + 1];
        const int c = block[on + 2];
        const int d = block[on + 3];
        std::uint8_t mode = 0;
        // If a or c is exactly 128, no branch matches and the mode stays 0. When a and c are both
        // below 128, the larger 16-bit value decides: a = 10, c = 20 with b = d = 0 gives 5120 >
        // 2560, so the mode is 1. Equal or swapped values give 9.
        if (a > 128 && c > 128)
            mode = 0;
        else if (a > 128 && c < 128)
            mode = 2;
        else if (a < 128 && c > 128)
            mode = 4;
        else if (a < 128 && c < 128)
            mode = (c * 256 + d > a * 256 + b) ? 1 : 9;
        block[Modes + s] = mode;
    }
}

// Only the roller blind rule and the light setpoint rule can fail. Realtime, master and linear
// setpoint channels always succeed, and any other type writes nothing.
std::optional<DerivedByteFailure> ComputeDerivedBytes(Block& block, int type, int lastChannelByte) {
    switch (type) {
        case ChannelType::Realtime:
        case ChannelType::Master:
            SetRealtimeModes(block);
            return std::nullopt;
        case ChannelType::RollerBlind: {
            const int cycles = ReverseTimeCycles(block, lastChannelByte);
            // The cycle count is checked before it is narrowed to a byte.
            if (cycles > 255) {
                DerivedByteFailure failure;
                failure.value = QString::number(EffectiveReverseTime(StoredReverseTime(block)));
                failure.unitText = ReverseTimeUnitText;
                failure.detail = QStringLiteral("byte 2: reverse time %1 ms gives %2 bus cycles")
                                     .arg(failure.value)
                                     .arg(cycles);
                return failure;
            }
            block[RollerReverse::CyclesByte] = static_cast<std::uint8_t>(cycles);
            return std::nullopt;
        }
        case ChannelType::Setpoint:
        case ChannelType::WindSetpoint:
        case ChannelType::TemperatureSetpoint:
            setLimitBytesLinear(block);
            return std::nullopt;
        case ChannelType::LightSetpoint:
            return setLimitBytesLux(block);
        default:
            return std::nullopt;
    }
}

std::optional<DerivedByteFailure> ApplyDerivedBytes(ConfigImage& image) {
    auto blocks = image.ChannelData;
    const int lastByte = image.MainSettings[SettingsByte::LastChannel];
    for (int ch = 0; ch <= image.lastChannel(); ++ch) {
        // The type byte is masked down to its type code before a rule is chosen. The settings'
        // last-channel byte is passed on for the roller blind's cycle count.
        const int type = image.type(ch) & TypeMask;
        if (auto failure = ComputeDerivedBytes(blocks[ch], type, lastByte)) {
            failure->channel = ch;
            failure->type = type;
            failure->detail =
                QStringLiteral("channel %1 ").arg(Num_2_Channel(static_cast<std::uint8_t>(ch))) +
                failure->detail;
            return failure;
        }
    }
    image.ChannelData = blocks;
    return std::nullopt;
}

// Times the check before writing on a full 128-channel configuration, once sound and once
// full of findings, and prints the median and the worst of the runs.
//
// usage: bench_check [--runs N]      (default 200; English texts from Language/ beside it)
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "common/bench_run.h"
#include "files/config_check.h"
#include "model/analog_value.h"
#include "model/channel_text.h"
#include "model/channel_types.h"
#include "model/matrix_states.h"
#include "model/setpoint_block.h"

namespace {
// This target is printed only beside the broken figures.
constexpr double TargetMs = 10.0;

// Every channel in use, every kind of page the rules look at taking turns, every logic line,
// holiday period and SMS number set. Sound as built; `broken` adds a finding to most of them.
std::unique_ptr<ConfigImage> fullImage(bool broken) {
    using namespace ChannelType;
    // Channel ch gets Kinds[ch % 16]; for example, channel 20 gets Kinds[4], which is Setpoint.
    static constexpr std::uint8_t Kinds[] = {Timer,    Realtime, Master,    Intruder,
                                             Setpoint, Water,    Smoke + 1, Isa,
                                             Mono,     Motion,   FlipFlop,  TemperatureSetpoint,
                                             Mono,     FlipFlop, Mono,      Mono};
    auto image = std::make_unique<ConfigImage>();
    NewConfig(*image);
    // Setting LastChannel to 127 puts all 128 channels in use.
    image->MainSettings[SettingsByte::LastChannel] = ConfigImage::Channels - 1;
    for (int ch = 0; ch < ConfigImage::Channels; ++ch) {
        SetChannelType(*image, ch, Kinds[ch % std::size(Kinds)]);
        Block& row = image->ChannelData[ch];
        // other wraps around; for example, channel 125 refers to channel 5.
        const int other = (ch + 8) % ConfigImage::Channels;
        // This switches on the type as the image stores it after SetChannelType, not on the Kinds
        // entry.
        switch (image->type(ch)) {
            case Timer:
                row[15] = std::uint8_t(broken ? ChannelType::Blank : other);
                break;
            case Realtime:
            case Master:
                // Four groups of five bytes start at bytes 1, 6, 11 and 16. The broken image
                // changes the first and fourth byte of each group.
                for (int k = 0; k < 4; ++k) {
                    row[1 + 5 * k] = broken ? 0 : 0xFE;
                    row[2 + 5 * k] = 0x07;
                    row[4 + 5 * k] = broken ? 0x07 : 0x22;
                }
                row[21] = 1;
                // The On state is set toward every third channel, 0, 3 … 126, which is 43
                // channels.
                for (int t = 0; t < ConfigImage::Channels; t += 3)
                    PutMaster(*image, ch, t, MasterState::On);
                break;
            case Setpoint:
            case TemperatureSetpoint:
                // The range is -30.0 to 40.0 in tenths. The broken image sets the maximum to
                // -40.0, below the minimum.
                AnalogValue::setTenths(row, SetpointByte::RangeMin, -300);
                AnalogValue::setTenths(row, SetpointByte::RangeMax, broken ? -400 : 400);
                row[SetpointByte::Flags] = SetpointFlag::SecondPair | SetpointFlag::ExternalLimit;
                row[SetpointByte::Enable2Channel] = std::uint8_t(other);
                row[SetpointByte::VarLimitChannel] = std::uint8_t(other);
                break;
            default:
                // Byte 1 is filled only when it still holds ChannelRef::None.
                if (row[1] == ChannelRef::None) row[1] = std::uint8_t(other);
        }
    }
    // These run after the loop, so they replace the types channels 123 and 119 got from Kinds.
    SetChannelType(*image, 123, IntruderSiren);
    SetChannelType(*image, 119, CommonSiren);
    // Each logic line drives an output of its own: the pseudo-channels, then the plain channels.
    std::vector<int> plain;
    // Collects the Mono and FlipFlop channels in ascending order. Kinds has six of them per 16, so
    // there are 48 across 128 channels.
    for (int ch = 0; ch < ConfigImage::Channels; ++ch)
        if (image->type(ch) == Mono || image->type(ch) == FlipFlop) plain.push_back(ch);
    image->MainSettings[SettingsByte::CommonSirenSources] = broken ? 0 : 0x0F;
    constexpr int Pseudo = ChannelRef::NoneFirst - ChannelRef::PseudoFirst;
    for (int r = 0; r < ConfigImage::UsedLogicLines; ++r) {
        const int out =
            r < Pseudo ? ChannelRef::PseudoFirst + r : plain.at(std::size_t(r - Pseudo));
        // In the broken image the output is r % 8, so many lines share the same few outputs.
        image->LogicLine[r] = {std::uint8_t(broken ? r % 8 : out), std::uint8_t(r),
                               std::uint8_t(r + 1), std::uint8_t(0x04)};
    }
    // Only the first four bytes of each holiday period are written. The broken image changes the
    // second and third.
    for (int z = 0; z < SettingsByte::HolidayPeriodCount; ++z) {
        const int first = SettingsByte::HolidayPeriods + SettingsByte::HolidayPeriodSize * z;
        image->MainSettings[first] = 0x01 + z % 9;
        image->MainSettings[first + 1] = broken ? 0x31 : 0x10;
        image->MainSettings[first + 2] = broken ? 0x01 : 0x12;
        image->MainSettings[first + 3] = 0x20;
    }
    image->MainSettings[SettingsByte::EventOutput] = SettingsByte::EventOutputSms;
    image->MainSettings[SettingsByte::DialInRestriction] = 1;
    image->MainSettings[SettingsByte::DialInPassword] = 1;
    for (int k = 0; k < 8; ++k)
        image->SmsText[k] =
            broken ? QStringLiteral("45-%1").arg(k) : QStringLiteral("+45%1").arg(k);
    image->SmsText[8] = QStringLiteral("2080");
    return image;
}

}  // namespace

// Both images are built before timing, so only CheckConfiguration is measured. The count printed
// is the number of findings from the last run.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = Bench::Runs(app.arguments(), 200);

    LanguageTable texts;
    if (!Bench::LoadEnglish(texts)) return 1;

    const auto soundImage = fullImage(false);
    const Bench::Figures sound =
        Bench::Measure(runs, [&] { return CheckConfiguration(*soundImage, texts).size(); });
    const auto brokenImage = fullImage(true);
    const Bench::Figures broken =
        Bench::Measure(runs, [&] { return CheckConfiguration(*brokenImage, texts).size(); });
    std::printf("checking a full 128-channel configuration, %d runs\n", runs);
    std::printf("  sound:  median %.3f ms   max %.3f ms   (%zu findings)\n", sound.median,
                sound.worst, sound.count);
    std::printf(
        "  broken: median %.3f ms   max %.3f ms   (%zu findings)   (target: under %.1f ms)\n",
        broken.median, broken.worst, broken.count, TargetMs);
    return 0;
}

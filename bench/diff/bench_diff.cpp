// Times the comparison of two full 128-channel configurations, once equal and once differing
// in every field the pages show, and prints the median and the worst of the runs.
//
// usage: bench_diff [--runs N]      (default 200; English texts from Language/ beside it)
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "common/bench_run.h"
#include "files/config_diff.h"
#include "model/channel_types.h"
#include "model/matrix_states.h"

namespace {
constexpr double TargetMs = 20.0;

// Every channel in use, the kinds of page taking turns; roller blinds keep their companions.
std::unique_ptr<ConfigImage> fullImage(int seed) {
    // Even channel ch gets Kinds[(ch / 2) % 8]; for example, channel 6 gets Kinds[3], which is
    // RollerBlind.
    static constexpr std::uint8_t Kinds[] = {ChannelType::Timer,    ChannelType::Realtime,
                                             ChannelType::Master,   ChannelType::RollerBlind,
                                             ChannelType::Setpoint, ChannelType::RollerMaster,
                                             ChannelType::Mono,     ChannelType::ImpulseTimer};
    auto image = std::make_unique<ConfigImage>();
    NewConfig(*image);
    image->MainSettings[SettingsByte::LastChannel] = ConfigImage::Channels - 1;
    for (int ch = 0; ch < ConfigImage::Channels; ch += 2) {
        SetChannelType(*image, ch, Kinds[(ch / 2) % std::size(Kinds)]);
        // The odd channel after a kind that takes a companion is left as SetChannelType made it.
        // Every other odd channel becomes a Timer.
        if (!ChannelType::takesCompanion(image->type(ch)))
            SetChannelType(*image, ch + 1, ChannelType::Timer);
    }
    for (int ch = 0; ch < ConfigImage::Channels; ++ch) {
        // The bytes scale with seed, so images built with 1 and 3 differ in most bytes. The type
        // byte 0 is not touched.
        for (int i = 1; i < 32; ++i) image->ChannelData[ch][i] = std::uint8_t(seed * (ch + i));
        for (int i = 0; i < 32; ++i) image->ChannelExtra[ch][i] = std::uint8_t(seed * (ch ^ i));
        image->ChannelText[ch] = QStringLiteral("Channel %1 / %2").arg(ch).arg(seed);
        PutExchBit(*image, ch, (ch + seed) % 2);
    }
    for (int r = 0; r < ConfigImage::UsedLogicLines; ++r)
        image->LogicLine[r] = {std::uint8_t(r + seed), std::uint8_t(r), std::uint8_t(seed),
                               std::uint8_t(0x04 * (1 + (r + seed) % 3) | (seed ? 0x20 : 0))};
    // LastChannel is skipped, so both images keep all 128 channels in use.
    for (int i = 0; i <= ConfigImage::FileSettingsLast; ++i)
        if (i != SettingsByte::LastChannel) image->MainSettings[i] = std::uint8_t(i * seed);
    for (int k = 0; k < 9; ++k) image->SmsText[k] = QStringLiteral("+45%1").arg(k * seed);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = Bench::Runs(app.arguments(), 200);

    LanguageTable texts;
    if (!Bench::LoadEnglish(texts)) return 1;

    const auto a = fullImage(1);
    // Comparing a with itself gives the equal case, and comparing a with b gives the differing
    // case.
    const auto b = fullImage(3);
    const Bench::Figures equal =
        Bench::Measure(runs, [&] { return CompareImages(*a, *a, texts).size(); });
    const Bench::Figures different =
        Bench::Measure(runs, [&] { return CompareImages(*a, *b, texts).size(); });
    std::printf("comparing two full 128-channel configurations, %d runs\n", runs);
    std::printf("  equal:     median %.3f ms   max %.3f ms   (%zu lines)\n", equal.median,
                equal.worst, equal.count);
    std::printf(
        "  different: median %.3f ms   max %.3f ms   (%zu lines)   (target: under %.1f ms)\n",
        different.median, different.worst, different.count, TargetMs);
    return 0;
}

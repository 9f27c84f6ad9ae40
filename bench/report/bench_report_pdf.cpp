// Writes the channel list of a full 128-channel configuration as a PDF file, as File > Print
// and m2080ctl print do, and prints the time of each run and the size of the file against
// the targets (200 ms, 200 KB). The first run includes loading the fonts and icons.
//
// usage: bench_report_pdf [--runs N] [--language FILE] [--keep OUT.pdf]
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <QCommandLineParser>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "files/app_paths.h"
#include "files/language.h"
#include "files/settings_store.h"
#include "model/analog_value.h"
#include "model/channel_types.h"
#include "print/report_document.h"

namespace {
// The median time and the size of the last file are compared against these targets.
constexpr double TargetMs = 200;
constexpr double TargetKb = 200;

// Every channel in use, with the types that print the most lines, a full description each,
// every option flag combination.
std::unique_ptr<ConfigImage> fullConfiguration() {
    auto image = std::make_unique<ConfigImage>();
    ConfigImage& im = *image;
    NewConfig(im);
    // Channel ch gets Types[ch % 12], with the exceptions applied below.
    constexpr std::uint8_t Types[] = {3, 51, 25, 40, 0, 32, 12, 10, 2, 48, 6, 7};
    for (int ch = 0; ch < ConfigImage::Channels; ++ch) {
        // Skips a channel that an earlier SetChannelType already made a companion.
        if (ChannelType::isCompanion(im.type(ch))) continue;
        std::uint8_t type = Types[ch % std::size(Types)];
        // A type that takes a companion is used only on even channels below 127. Anywhere else,
        // type 3 is used instead, so the companion always has a channel.
        if (ChannelType::takesCompanion(type) && (ch % 2 != 0 || ch == 127)) type = 3;
        SetChannelType(im, ch, type);
        // The number is right-aligned in width 3, making "Channel   5 in the east wing, 1st" 33
        // characters, which are cut to 31.
        im.ChannelText[ch] = QStringLiteral("Channel %1 in the east wing, 1st").arg(ch, 3);
        im.ChannelText[ch].truncate(31);
        // ch % 4 goes in the top two bits, giving 0x00, 0x40, 0x80 and 0xC0 in turn.
        im.ChannelFlags[ch] = std::uint8_t((ch % 4) << 6);
        Block& b = im.ChannelData[ch];
        if (type == 3) b[1] = 0x8D, b[2] = 0x0E, b[7] = 30;
        if (type == 25) b[1] = 60, b[7] = 1, b[8] = 3;
        if (type == 51 || type == 48) {
            b[1] = 4;
            // Six tenth values are set at byte offsets 8 to 23, in steps of 3.
            AnalogValue::setTenths(b, 8, -300);
            AnalogValue::setTenths(b, 11, 400);
            AnalogValue::setTenths(b, 14, 50);
            AnalogValue::setTenths(b, 17, 125);
            AnalogValue::setTenths(b, 20, 60);
            AnalogValue::setTenths(b, 23, 130);
        }
    }
    im.LogicText[ConfigImage::GeneralText] = QStringLiteral("Benchmark: all 128 channels in use");
    im.FileTitle = QStringLiteral("Full.M80");
    return image;
}
}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform is used only when QT_QPA_PLATFORM is unset or empty.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Runs (10)."),
                                        QStringLiteral("N"), QStringLiteral("10"));
    const QCommandLineOption languageOption(QStringLiteral("language"),
                                            QStringLiteral("Language file (English)."),
                                            QStringLiteral("FILE"));
    const QCommandLineOption keepOption(QStringLiteral("keep"),
                                        QStringLiteral("Keep the last PDF here."),
                                        QStringLiteral("OUT.pdf"));
    parser.addOptions({runsOption, languageOption, keepOption});
    parser.process(app);

    const auto image = fullConfiguration();
    LanguageTable texts;
    AppSettings settings;
    settings.LanguageFile[0] =
        parser.isSet(languageOption)
            ? parser.value(languageOption)
            : AppSettings::defaultLanguageFiles(AppPaths::findProgramDir())[0];
    struct Quiet : Prompter {
        void message(const QString& t, const QString&, Icon) override {
            std::fprintf(stderr, "%s\n", qPrintable(t));
        }
        Answer askYesNo(const QString&, const QString&, Icon) override { return Answer::No; }
        // This local prompter answers No to yes/no/cancel as well.
        Answer askYesNoCancel(const QString&, const QString&, Icon) override { return Answer::No; }
        QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
        QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
        void beep() override {}
    } quiet;
    // On failure, the only output is whatever the prompter printed.
    if (!LoadLanguage(texts, settings, 0, 0, LanguageTable::MaxText, quiet, nullptr)) return 1;

    QTemporaryDir dir;
    // Without --keep, the file goes into a temporary folder that is removed at exit.
    const QString pdf = parser.isSet(keepOption) ? parser.value(keepOption)
                                                 : dir.filePath(QStringLiteral("list.pdf"));
    // A missing or non-numeric --runs gives 0, and this raises it to at least 1 run.
    const int runs = std::max(1, parser.value(runsOption).toInt());
    // The date and time are fixed, so the same input is rendered on every run.
    const ReportSource source{*image, texts, QDateTime(QDate(2026, 3, 9), QTime(14, 5))};
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        // Every run overwrites the same path. The first failure ends the program.
        if (WriteReportPdf(ReportKind::Channels, source, pdf) != PdfResult::Written) {
            std::fprintf(stderr, "the PDF could not be written: %s\n", qPrintable(pdf));
            return 1;
        }
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    // The first run is saved before sorting, because it includes loading the fonts and icons.
    const double first = ms.front();
    std::sort(ms.begin(), ms.end());
    // With an even count this takes the upper middle; for example, 10 runs give index 5.
    const double median = ms[ms.size() / 2];
    // The size is read from the file the last run wrote.
    const double kb = double(QFileInfo(pdf).size()) / 1024.0;
    std::printf("channel list of 128 channels as PDF, %d runs\n", runs);
    std::printf("  first run:  %8.1f ms\n", first);
    std::printf("  fastest:    %8.1f ms\n", ms.front());
    std::printf("  median:     %8.1f ms   (target < %.0f ms: %s)\n", median, TargetMs,
                median < TargetMs ? "met" : "MISSED");
    std::printf("  slowest:    %8.1f ms\n", ms.back());
    std::printf("  file size:  %8.1f KB   (target < %.0f KB: %s)\n", kb, TargetKb,
                kb < TargetKb ? "met" : "MISSED");
    return 0;
}

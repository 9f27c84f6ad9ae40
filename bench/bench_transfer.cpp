// Writes the example configuration and a full 128-channel configuration to m2080sim
// --baud-pace and reads each back, through the real serial port code, and prints the wall
// time of each transfer beside the line-rate minimum (characters x 10 / 9600 s) and the
// longest stall of the event loop meanwhile.
//
// usage: bench_transfer [--emulator PATH] [--language FILE] [--example FILE] [--idle SECONDS]
//
// Before the transfers it measures the event loop for --idle seconds (default 3) with nothing
// to do: on a busy machine that baseline shows how much of a stall is the machine's.

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "files/app_paths.h"
#include "files/config_file.h"
#include "files/language.h"
#include "files/prompter.h"
#include "link/serial_transfer.h"
#include "model/channel_types.h"

namespace {
using Clock = std::chrono::steady_clock;

// Answers every question without a user: messages go to stderr, yes/no gets No, yes/no/cancel gets
// Cancel, both file dialogs return an empty name and beep does nothing, so loading and transfers
// never wait for input.
class QuietPrompter : public Prompter {
  public:
    void message(const QString& text, const QString&, Icon) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    Answer askYesNo(const QString&, const QString&, Icon) override { return Answer::No; }
    Answer askYesNoCancel(const QString&, const QString&, Icon) override { return Answer::Cancel; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    void beep() override {}
};

// Every channel in use with a type that sends many parameter bytes, every description at its
// full 31 characters, every logic text at 256 characters: the longest write there is.
std::unique_ptr<ConfigImage> fullConfiguration() {
    auto image = std::make_unique<ConfigImage>();
    ConfigImage& im = *image;
    // NewConfig runs first, so anything the loops below do not set keeps its starting value.
    NewConfig(im);
    // Channel ch gets Types[ch % 10]; for example, channel 13 gets Types[3], which is 4.
    constexpr std::uint8_t Types[] = {6, 7, 3, 4, 5, 25, 42, 48, 50, 51};
    for (int ch = 0; ch < ConfigImage::Channels; ++ch) {
        const std::uint8_t type = Types[ch % std::size(Types)];
        Block& b = im.ChannelData[ch];
        // Bytes 1 to 31 get a pattern kept within 0..127; for example, ch 2 and i 1 give 14 + 13 =
        // 27. Byte 0 holds the type, which is written just after.
        for (int i = 1; i < 32; ++i) b[i] = static_cast<std::uint8_t>((ch * 7 + i * 13) & 0x7F);
        b[0] = type;
        // The type is stored in both byte 0 and OldChannelType, so the two agree for every
        // channel.
        im.OldChannelType[ch] = type;
        // All 32 extra bytes are filled, using the full byte range; for example, ch 1 and i 2 give
        // 3 + 22 + 1 = 26.
        for (int i = 0; i < 32; ++i)
            im.ChannelExtra[ch][i] = static_cast<std::uint8_t>((ch * 3 + i * 11 + 1) & 0xFF);
        // With the number padded to three digits, "Channel 005 description text ...." is 33
        // characters long, so left(31) leaves every description at exactly 31.
        im.ChannelText[ch] = QStringLiteral("Channel %1 description text ....")
                                 .arg(ch, 3, 10, QLatin1Char('0'))
                                 .left(31);
    }
    for (int r = 0; r < ConfigImage::UsedLogicLines; ++r)
        for (int i = 0; i < 4; ++i)
            im.LogicLine[r][i] = static_cast<std::uint8_t>((r * 5 + i + 1) & 0x7F);
    // There are nine texts, k = 0..8, and each is 256 copies of one letter, 'a' through 'i'.
    for (int k = 0; k <= 8; ++k) im.LogicText[k] = QString(256, QLatin1Char('a' + k));
    // Bytes 0 and 1 are left as NewConfig set them.
    for (int n = 2; n < 128; ++n)
        im.MainSettings[n] = static_cast<std::uint8_t>((n * 17 + 3) & 0x7F);
    // This overwrites the loop's value for byte 11, which would have been (187 + 3) & 0x7F = 62.
    im.MainSettings[11] = 127;
    // "SMS string 0 ..." is already 16 characters long, so left(16) keeps all of it.
    for (int k = 0; k < 9; ++k) im.SmsText[k] = QStringLiteral("SMS string %1 ...").arg(k).left(16);
    im.SmsIdInfo = QString(32, QLatin1Char('I'));
    return image;
}

// Gaps between the ticks of a 1 ms timer while it runs: the longest, and how many were longer
// than a 60 Hz frame (16 ms), beyond the 1 ms the timer waits by design.
class StallMeter : public QObject {
  public:
    static constexpr std::chrono::milliseconds Frame{16};

    // The timer is precise and set to 1 ms, so any tick that comes later than that shows time in
    // which the event loop could not run.
    StallMeter() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        connect(&timer_, &QTimer::timeout, this, [this] {
            const auto now = Clock::now();
            // A tick 18 ms after the previous one gives a gap of 17 ms, which counts as over
            // Frame. A tick that arrives early gives a negative gap.
            const auto gap = now - last_ - std::chrono::milliseconds(1);
            longest_ = std::max(longest_, gap);
            if (gap > Frame) ++overFrame_;
            ++ticks_;
            last_ = now;
        });
    }
    // This resets every figure and restarts last_, so the first gap is measured from this call and
    // not from construction or an earlier run.
    void start() {
        longest_ = {};
        overFrame_ = 0;
        ticks_ = 0;
        last_ = Clock::now();
        timer_.start();
    }
    void stop() { timer_.stop(); }
    double longestMs() const {
        // The result is clamped to 0 for the case where every tick came early and longest_ stayed
        // negative or zero.
        return std::max(0.0, std::chrono::duration<double, std::milli>(longest_).count());
    }
    long overFrame() const { return overFrame_; }
    long ticks() const { return ticks_; }

  private:
    QTimer timer_;
    Clock::time_point last_;
    Clock::duration longest_{};
    long overFrame_ = 0;
    long ticks_ = 0;
};

// The longest time one event took to handle (the event loop is blocked that long).
class BenchApp : public QCoreApplication {
  public:
    using QCoreApplication::QCoreApplication;
    // Every event delivery passes through here. depth_ counts nesting, so only the outermost
    // delivery is timed; events delivered from inside a handler are already part of that outer
    // time.
    bool notify(QObject* receiver, QEvent* event) override {
        if (depth_++ > 0) {
            const bool handled = QCoreApplication::notify(receiver, event);
            --depth_;
            return handled;
        }
        const auto begin = Clock::now();
        // The type and class name are read before delivery, because the receiver may be deleted
        // while it handles the event.
        const int type = event->type();
        const char* what = receiver->metaObject()->className();
        const bool handled = QCoreApplication::notify(receiver, event);
        const auto took = Clock::now() - begin;
        if (took > longest_) {
            longest_ = took;
            longestWhat_ = QStringLiteral("%1, event type %2").arg(QLatin1String(what)).arg(type);
        }
        --depth_;
        return handled;
    }
    void resetLongest() {
        longest_ = {};
        longestWhat_.clear();
    }
    double longestMs() const { return std::chrono::duration<double, std::milli>(longest_).count(); }
    QString longestWhat() const { return longestWhat_; }

  private:
    int depth_ = 0;
    Clock::duration longest_{};
    QString longestWhat_;
};

// Holds one transfer's results. seconds covers the start call plus the loop until finished, and
// startMs covers the start call alone. minimum is the line-rate time for characters. ok and detail
// come from the transfer's result.
struct Measure {
    double seconds = 0;
    double minimum = 0;
    double stallMs = 0;
    long stallsOverFrame = 0;
    double longestEventMs = 0;
    double startMs = 0;
    QString longestEvent;
    qint64 characters = 0;
    bool ok = false;
    QString detail;
};

// The finished signal is connected and the stall and event records are reset before the transfer
// starts. If the start call returns false, no loop runs and the figures cover only that call.
Measure measure(SerialTransfer& transfer, bool write, int answerCharacters) {
    StallMeter stalls;
    QEventLoop loop;
    QObject::connect(&transfer, &SerialTransfer::finished, &loop, &QEventLoop::quit);
    auto* app = static_cast<BenchApp*>(QCoreApplication::instance());
    app->resetLongest();
    stalls.start();
    QElapsedTimer clock;
    clock.start();
    // Starting runs in the OK button's handler: building the records and opening the port.
    const auto startBegin = Clock::now();
    const bool running = write ? transfer.Serial_write() : transfer.Serial_Read();
    const auto startTook = Clock::now() - startBegin;
    if (running) loop.exec();
    Measure m;
    m.startMs = std::chrono::duration<double, std::milli>(startTook).count();
    m.seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    stalls.stop();
    m.stallMs = stalls.longestMs();
    m.stallsOverFrame = stalls.overFrame();
    m.longestEventMs = app->longestMs();
    m.longestEvent = app->longestWhat();
    // Write: the records and the module's four-character verdict. Read: the request and the
    // answer as it came.
    m.characters = transfer.charsSent() + (write ? answerCharacters : transfer.charsReceived());
    // Each character takes 10 bit times at 9600 baud; for example, 4800 characters give 4800 × 10
    // / 9600 = 5.000 s.
    m.minimum = static_cast<double>(m.characters) * 10.0 / 9600.0;
    m.ok = transfer.result().success;
    m.detail = transfer.result().detail;
    return m;
}

void print(const char* what, const Measure& m) {
    // The figure is the percent over the minimum; for example, 5.5 s against 5.0 s prints +10.00
    // %.
    std::printf("%s: %lld characters in %.3f s; line-rate minimum %.3f s; over by %+.2f %%\n", what,
                static_cast<long long>(m.characters), m.seconds, m.minimum,
                100.0 * (m.seconds - m.minimum) / m.minimum);
    std::printf("  longest event-loop stall %.2f ms; stalls over 16 ms: %ld\n", m.stallMs,
                m.stallsOverFrame);
    std::printf("  longest single event %.2f ms (%s); starting it (OK handler) %.2f ms\n",
                m.longestEventMs, qPrintable(m.longestEvent), m.startMs);
    std::printf("  %s\n", m.ok ? "ok" : qPrintable(QStringLiteral("FAILED: ") + m.detail));
    std::fflush(stdout);
}
}  // namespace

// Loads the language, starts the emulator, and reads the port name it prints. It then measures an
// idle baseline and loads the example. Each configuration is written and read back, and the
// emulator is stopped at the end. The exit code is 0 only if every step succeeded.
int main(int argc, char** argv) {
    BenchApp app(argc, argv);
    const QStringList args = app.arguments();
    // This returns the word after the first occurrence of name. It falls back when name is absent
    // or is the last argument.
    auto option = [&](const QString& name, const QString& fallback) {
        const qsizetype at = args.indexOf(name);
        return at >= 0 && at + 1 < args.size() ? args[at + 1] : fallback;
    };
    const QString emulator =
        option(QStringLiteral("--emulator"), QCoreApplication::applicationDirPath() + "/m2080sim");
    // A missing or non-numeric --idle gives toInt 0, and this raises it to at least 1 second.
    const int idleSeconds =
        std::max(1, option(QStringLiteral("--idle"), QStringLiteral("3")).toInt());
    const QString language =
        option(QStringLiteral("--language"),
               AppSettings::defaultLanguageFiles(AppPaths::findProgramDir())[0]);

    LanguageTable texts;
    {
        AppSettings settings;
        settings.LanguageFile[0] = language;
        QuietPrompter quiet;
        // Settings and the prompter live only in this block; only the loaded texts are kept.
        if (!LoadLanguage(texts, settings, 0, 0, LanguageTable::MaxText, quiet, nullptr)) {
            std::fprintf(stderr, "bench_transfer: cannot load %s\n", qPrintable(language));
            return 1;
        }
    }

    QProcess sim;
    sim.start(emulator, {QStringLiteral("--baud-pace")});
    if (!sim.waitForStarted(5000)) {
        std::fprintf(stderr, "bench_transfer: cannot start %s\n", qPrintable(emulator));
        return 1;
    }
    // This waits until the emulator has printed a whole line, up to 5 s per wait. If a wait times
    // out, the loop ends, the line read is empty, and the check below stops the run.
    while (!sim.canReadLine() && sim.waitForReadyRead(5000)) {
    }
    const QString port = QString::fromLocal8Bit(sim.readLine()).trimmed();
    if (port.isEmpty()) {
        std::fprintf(stderr, "bench_transfer: the emulator named no port\n");
        return 1;
    }
    std::printf("m2080sim --baud-pace on %s\n", qPrintable(port));

    {
        // What the machine itself does to a 1 ms timer, with no transfer running.
        StallMeter idle;
        QEventLoop loop;
        // The single shot ends the loop after idleSeconds, and the StallMeter's ticks are the only
        // other work in it.
        QTimer::singleShot(idleSeconds * 1000, &loop, &QEventLoop::quit);
        idle.start();
        loop.exec();
        idle.stop();
        std::printf(
            "idle for %d s, no transfer: longest event-loop stall %.2f ms; stalls over 16 ms: "
            "%ld\n",
            idleSeconds, idle.longestMs(), idle.overFrame());
    }

    auto example = std::make_unique<ConfigImage>();
    NewConfig(*example);
    const QString exampleFile =
        option(QStringLiteral("--example"),
               AppPaths::findProgramDir() + QStringLiteral("/Data/Example.M80"));
    // A true result from LoadConfigFile is treated as failure here.
    if (LoadConfigFile(*example, exampleFile)) {
        std::fprintf(stderr, "bench_transfer: cannot load %s\n", qPrintable(exampleFile));
        return 1;
    }

    QuietPrompter prompter;
    bool allOk = true;
    // The example image is moved into this array, so example holds no image after this line.
    const std::pair<const char*, std::unique_ptr<ConfigImage>> configurations[] = {
        {"example", std::move(example)}, {"full 128 channels", fullConfiguration()}};
    for (const auto& [name, image] : configurations) {
        std::printf("%s:\n", name);
        SerialTransfer writer(*image, texts, prompter);
        writer.setPortName(port);
        const Measure write = measure(writer, true, SerialTransfer::VerdictCharacters);
        print("write", write);

        // The read goes into a fresh NewConfig image, so anything matching the source must have
        // come over the port.
        auto back = std::make_unique<ConfigImage>();
        NewConfig(*back);
        SerialTransfer reader(*back, texts, prompter);
        reader.setPortName(port);
        const Measure read = measure(reader, false, 0);
        print("read", read);

        // The check starts from read.ok and compares only descriptions and ChannelExtra blocks. It
        // stops at the first channel that differs.
        bool same = read.ok;
        for (int ch = 0; ch < ConfigImage::Channels && same; ++ch)
            same = back->ChannelText[ch] == image->ChannelText[ch] &&
                   back->ChannelExtra[ch] == image->ChannelExtra[ch];
        std::printf("read back %s the written descriptions and matrix blocks\n",
                    same ? "matches" : "DIFFERS FROM");
        allOk = allOk && write.ok && read.ok && same;
    }

    sim.terminate();
    // The emulator gets 3 s to exit after terminate and is then killed.
    if (!sim.waitForFinished(3000)) sim.kill();
    return allOk ? 0 : 1;
}

/*
 * Helpers that give tests files, configuration images and runs of the command-line tool. Where
 * something goes wrong, the helpers fail the test through QTest::qFail instead of handing back a
 * bad result. richImage fills every table of a new image with bytes and texts derived from their
 * positions, and sendableImage adjusts some of that image's bytes.
 */
#include "support/test_env.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QTest>

#include "files/config_file.h"
#include "model/channel_types.h"

QByteArray readFileBytes(const QString& path) {
    QFile f(path);
    // An unreadable file yields an empty array, so a caller cannot tell it apart from an empty
    // file.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void writeFileBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A test whose own files are not what it wrote proves nothing.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush())
        QTest::qFail(qPrintable(path + QStringLiteral(": ") + f.errorString()), __FILE__, __LINE__);
}

void saveImageFile(ConfigImage& image, const QString& path) {
    QString reason;
    if (!SaveConfigFile(image, path, &reason))
        QTest::qFail(qPrintable(path + QStringLiteral(": ") + reason), __FILE__, __LINE__);
}

std::unique_ptr<ConfigImage> newImage() {
    auto image = std::make_unique<ConfigImage>();
    NewConfig(*image);
    return image;
}

std::unique_ptr<ConfigImage> richImage() {
    auto image = newImage();
    ConfigImage& im = *image;
    for (int ch = 0; ch < ConfigImage::Channels; ++ch) {
        // Byte 0 is skipped because it takes the channel type below; for example, channel 2, byte
        // 1 gets (14 + 13) & 0xFF = 27.
        for (int i = 1; i < 32; ++i)
            im.ChannelData[ch][i] = static_cast<std::uint8_t>((ch * 7 + i * 13) & 0xFF);
        for (int i = 0; i < 32; ++i)
            im.ChannelExtra[ch][i] = static_cast<std::uint8_t>((ch * 3 + i * 11 + 1) & 0xFF);
        // Type codes cycle through 0..51 by channel number, so channel 53 gets type 1 again.
        const std::uint8_t type = static_cast<std::uint8_t>(ch % 52);
        im.ChannelData[ch][0] = type;
        im.OldChannelType[ch] = type;
        // The top two bits step through 0..3 channel by channel, and the lower six bits stay
        // clear.
        im.ChannelFlags[ch] = static_cast<std::uint8_t>((ch % 4) << 6);
        im.ChannelText[ch] = QStringLiteral("Kanal %1 æøå €").arg(ch);
    }
    for (int r = 0; r < ConfigImage::UsedLogicLines; ++r)
        for (int i = 0; i < 4; ++i)
            im.LogicLine[r][i] = static_cast<std::uint8_t>((r * 5 + i) & 0xFF);
    for (int k = 0; k < 8; ++k)
        im.LogicText[k] = QStringLiteral("Block %1, line one\r\nline two").arg(k);
    im.LogicText[8] = QStringLiteral("General description, with comma");
    for (int n = 0; n <= ConfigImage::FileSettingsLast; ++n)
        im.MainSettings[n] = static_cast<std::uint8_t>((n * 17 + 3) & 0xFF);
    // This is set after the loop so that the pattern cannot overwrite it.
    im.MainSettings[11] = 127;
    for (int k = 0; k < 14; ++k) im.SmsText[k] = QStringLiteral("SMS %1").arg(k);
    im.SmsIdInfo = QStringLiteral("Identification text of 32 chars");
    // This runs last, so it sees the id text assigned just above.
    SplitSmsIdInfo(im);
    return image;
}

std::unique_ptr<ConfigImage> sendableImage() {
    auto image = richImage();
    for (int ch = 0; ch < ConfigImage::Channels; ++ch) {
        Block& b = image->ChannelData[ch];
        if (b[0] == ChannelType::RollerBlind) b[3] = 4;
        // For type 49, bit 7 is cleared in each of bytes 14, 17, 20 and 23.
        if (b[0] == 49)
            for (int o : {14, 17, 20, 23}) b[o] &= 0x7F;
    }
    return image;
}

CtlRun runCtl(const QStringList& args, int timeoutMs) {
    QProcess p;
    p.start(QStringLiteral(M2080_BIN_DIR "/m2080ctl"), args);
    const bool finished = p.waitForFinished(timeoutMs);
    const QString command = QStringLiteral("m2080ctl ") + args.join(QLatin1Char(' '));
    QString failure;
    // A process that never started is already NotRunning when the wait returns false; one still
    // running has timed out.
    if (!finished && p.state() == QProcess::NotRunning)
        failure = command + QStringLiteral(" did not start: ") + p.errorString();
    else if (!finished)
        failure = command + QStringLiteral(" did not end within %1 ms").arg(timeoutMs);
    else if (p.exitStatus() == QProcess::CrashExit)
        failure = command + QStringLiteral(" crashed");
    // Only a process still running is killed, and it is waited for so that its exit code and
    // output can be read below.
    if (!finished) {
        p.kill();
        p.waitForFinished();
    }
    // Output is read after any kill, so a hung run still reports what it wrote before the timeout.
    CtlRun run{p.exitCode(), p.readAllStandardOutput(),
               QString::fromUtf8(p.readAllStandardError())};
    // A hang or a crash is never an answer, whatever exit code it leaves behind.
    if (!failure.isEmpty()) {
        run.code = -1;
        QTest::qFail(qPrintable(failure), __FILE__, __LINE__);
    }
    return run;
}

void settleLayouts() {
    // With a null receiver, posted LayoutRequest events are delivered to every object, while
    // events of other types stay queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

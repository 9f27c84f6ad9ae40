#pragma once

// Helpers for tests of the serial link against the module emulator m2080sim on a
// pseudo-terminal. Header-only, so only the tests that talk to the emulator carry it.

#include <QDeadlineTimer>
#include <QProcess>
#include <QSerialPort>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>
#include <memory>

#include "files/language.h"
#include "link/serial_transfer.h"
#include "model/config_image.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

namespace LinkTest {

// One emulator for one test: started in the constructor, stopped (SIGTERM) in the destructor.
class ModuleSim {
  public:
    static constexpr int StartMs = 5000;
    static constexpr int StopMs = 5000;

    explicit ModuleSim(const QStringList& options = {}) {
        process_.start(QStringLiteral(M2080_BIN_DIR "/m2080sim"), options);
        // The first line of its output names the line it serves.
        QDeadlineTimer deadline(StartMs);
        while (!process_.canReadLine() && process_.state() != QProcess::NotRunning &&
               !deadline.hasExpired())
            process_.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
        if (process_.canReadLine()) path_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
    }
    ~ModuleSim() { stop(); }
    ModuleSim(const ModuleSim&) = delete;
    ModuleSim& operator=(const ModuleSim&) = delete;

    bool ok() const { return !path_.isEmpty() && process_.state() == QProcess::Running; }
    QString path() const { return path_; }
    QString errors() { return QString::fromLocal8Bit(process_.readAllStandardError()); }
    QProcess& process() { return process_; }
    // Asks it to stop (SIGTERM); its exit code, or -1 when it had to be killed or crashed.
    int stop() {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(StopMs)) {
                process_.kill();
                process_.waitForFinished(StopMs);
                return -1;
            }
        }
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }

  private:
    QProcess process_;
    QString path_;
};

inline QString englishFile() {
    return QStringLiteral(M2080_SOURCE_DIR "/resources/Language/English.dat");
}

inline LanguageTable englishTexts() {
    LanguageTable texts;
    AppSettings settings;
    settings.LanguageFile[0] = englishFile();
    ScriptedPrompter quiet;
    LoadLanguage(texts, settings, 0, 0, LanguageTable::MaxText, quiet, nullptr);
    return texts;
}

// A new configuration on a short bus: a write of it takes a few kilobytes.
inline std::unique_ptr<ConfigImage> smallImage(int lastChannel = 7) {
    auto image = newImage();
    image->MainSettings[11] = static_cast<std::uint8_t>(lastChannel);
    for (int ch = 0; ch <= lastChannel; ++ch)
        image->ChannelText[ch] = QStringLiteral("Channel %1").arg(ch);
    return image;
}

// Whether nobody holds the device open: a second opener is refused while a port is open.
inline bool portIsFree(const QString& device) {
    QSerialPort port(device);
    if (!port.open(QIODevice::ReadWrite)) return false;
    port.close();
    return true;
}

// Fast enough that a full configuration goes out in a fraction of a second, slow enough that
// the module's answer arrives while records are still going out.
constexpr int TestPace = 400'000;

// One transfer against one line: image, texts, prompter and the state machine.
struct TransferRig {
    LanguageTable texts = englishTexts();
    ScriptedPrompter prompter;
    std::unique_ptr<ConfigImage> image;
    SerialTransfer transfer;
    QStringList statuses;

    TransferRig(std::unique_ptr<ConfigImage> im, const QString& port, int pace = TestPace)
        : image(std::move(im)), transfer(*image, texts, prompter) {
        transfer.setPortName(port);
        transfer.setPaceBaud(pace);
        QObject::connect(&transfer, &SerialTransfer::statusText, &transfer,
                         [this](int text) { statuses.append(QString::number(text)); });
        // As the serial dialog does: a newer module is taken only when the user says so.
        QObject::connect(&transfer, &SerialTransfer::confirmationNeeded, &transfer, [this] {
            if (prompter.askYesNo(texts.text(309), texts.text(5), Prompter::Icon::Warning) ==
                Prompter::Answer::Yes)
                transfer.acceptNewerFirmware();
            else
                transfer.declineNewerFirmware();
        });
    }
    TransferResult run(bool write, int timeoutMs = 20'000) {
        QSignalSpy done(&transfer, &SerialTransfer::finished);
        const bool running = write ? transfer.Serial_write() : transfer.Serial_Read();
        // A transfer that never ends is a fault, not a result to look at.
        if (running && !done.wait(timeoutMs))
            QTest::qFail(
                qPrintable(QStringLiteral("the transfer did not end within %1 ms").arg(timeoutMs)),
                __FILE__, __LINE__);
        return transfer.result();
    }
    TransferResult write(int timeoutMs = 20'000) { return run(true, timeoutMs); }
    TransferResult read(int timeoutMs = 20'000) { return run(false, timeoutMs); }
};

}  // namespace LinkTest

#pragma once

// Helpers for tests of the serial link against the module emulator m2080sim on a
// pseudo-terminal. Header-only, so only the tests that talk to the emulator carry it.

#include <QProcess>
#include <QSerialPort>
#include <QString>
#include <QStringList>
#include <memory>

#include "files/language.h"
#include "model/config_image.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

namespace LinkTest {

// One emulator for one test: started in the constructor, stopped (SIGTERM) in the destructor.
class ModuleSim {
  public:
    explicit ModuleSim(const QStringList& options = {}) {
        process_.setProgram(QStringLiteral(M2080_BIN_DIR "/m2080sim"));
        process_.setArguments(options);
        process_.start();
        if (!process_.waitForStarted(5000)) return;
        // The first line of its output names the line it serves.
        while (!process_.canReadLine() && process_.state() == QProcess::Running &&
               process_.waitForReadyRead(5000)) {
        }
        path_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
    }
    ~ModuleSim() { stop(); }
    ModuleSim(const ModuleSim&) = delete;
    ModuleSim& operator=(const ModuleSim&) = delete;

    bool ok() const { return !path_.isEmpty() && process_.state() == QProcess::Running; }
    QString path() const { return path_; }
    QString errors() { return QString::fromLocal8Bit(process_.readAllStandardError()); }
    void stop() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished(3000);
        }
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

}  // namespace LinkTest

#include "shell/emulator_process.h"

#include <QCoreApplication>
#include <QDir>

#ifdef Q_OS_LINUX
#include <sys/prctl.h>

#include <csignal>
#endif

namespace {
constexpr int StartTimeoutMs = 5000;
constexpr int StopWaitMs = 2000;
}  // namespace

EmulatorProcess::EmulatorProcess(QString program, QObject* parent)
    : QObject(parent), program_(std::move(program)) {
    process_.setProcessChannelMode(QProcess::SeparateChannels);
#ifdef Q_OS_LINUX
    // Should this program die without stopping it, the emulator goes too.
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
    startTimeout_.setSingleShot(true);
    startTimeout_.setInterval(StartTimeoutMs);
    connect(&startTimeout_, &QTimer::timeout, this, [this] {
        fail(QStringLiteral("%1 did not name its port within %2 s")
                 .arg(program_)
                 .arg(StartTimeoutMs / 1000));
    });
    connect(&process_, &QProcess::readyReadStandardOutput, this, &EmulatorProcess::readFirstLine);
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            fail(program_ + QStringLiteral(": ") + process_.errorString());
    });
    connect(&process_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus) {
        if (port_.isEmpty()) {
            const QString detail =
                QString::fromLocal8Bit(process_.readAllStandardError()).trimmed();
            fail(detail.isEmpty() ? QStringLiteral("%1 ended with code %2").arg(program_).arg(code)
                                  : detail);
            return;
        }
        port_.clear();
        emit ended();
    });
}

EmulatorProcess::~EmulatorProcess() {
    stop();
}

QString EmulatorProcess::besideExecutable() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("m2080sim"));
}

void EmulatorProcess::start() {
    if (process_.state() != QProcess::NotRunning) return;
    firstLine_.clear();
    port_.clear();
    startTimeout_.start();
    process_.start(program_, {});
}

void EmulatorProcess::stop() {
    startTimeout_.stop();
    if (process_.state() == QProcess::NotRunning) return;
    // Stopping on purpose is no news for the listeners.
    const QSignalBlocker quiet(process_);
    port_.clear();
    process_.terminate();
    if (!process_.waitForFinished(StopWaitMs)) {
        process_.kill();
        process_.waitForFinished(StopWaitMs);
    }
}

void EmulatorProcess::readFirstLine() {
    if (!port_.isEmpty()) {
        process_.readAllStandardOutput();  // only the first line means anything
        return;
    }
    firstLine_ += process_.readAllStandardOutput();
    const int end = firstLine_.indexOf('\n');
    if (end < 0) return;
    const QString path = QString::fromLocal8Bit(firstLine_.left(end)).trimmed();
    startTimeout_.stop();
    if (path.isEmpty()) {
        fail(program_ + QStringLiteral(" named no port"));
        return;
    }
    port_ = path;
    emit ready(port_);
}

void EmulatorProcess::fail(const QString& reason) {
    startTimeout_.stop();
    stop();
    emit failed(reason);
}

/*
 * Runs the emulator program as a child process and turns its life into the ready, failed and ended
 * signals. start launches it and arms a start timeout, and readFirstLine collects standard output
 * until the first full line, which becomes the port. stop asks it to terminate and arms a kill
 * timer; while stopping_ is set, the finished and error handlers only call stopDone, which runs
 * any start asked for during the stop. Outside a stop, ending before a port was named becomes
 * failed, and ending after becomes ended. The destructor waits briefly, then kills.
 */
#include "shell/emulator_process.h"

#include <QCoreApplication>
#include <QDir>
#include <utility>

#ifdef Q_OS_LINUX
#include <sys/prctl.h>

#include <csignal>
#endif

namespace {
constexpr int StartTimeoutMs = 5000;
constexpr int StopGraceMs = 2000;
// On exit the emulator gets a short while to save its memory before it is killed.
constexpr int ExitWaitMs = 500;
}  // namespace

EmulatorProcess::EmulatorProcess(QString program, QObject* parent)
    : QObject(parent), program_(std::move(program)) {
    // Standard error is kept apart from standard output, so the first line holds only the
    // emulator's port, and the error text is left for the failure message when it ends early.
    process_.setProcessChannelMode(QProcess::SeparateChannels);
#ifdef Q_OS_LINUX
    // Should this program die without stopping it, the emulator goes too.
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
    startTimeout_.setSingleShot(true);
    startTimeout_.setInterval(StartTimeoutMs);
    // Fires only if readFirstLine has not stopped it first; with 5000 ms the message reads "within
    // 5 s".
    connect(&startTimeout_, &QTimer::timeout, this, [this] {
        fail(QStringLiteral("%1 did not name its port within %2 s")
                 .arg(program_)
                 .arg(StartTimeoutMs / 1000));
    });
    killTimer_.setSingleShot(true);
    killTimer_.setInterval(StopGraceMs);
    // After the grace time the process is killed; its finished signal then reaches stopDone as
    // usual.
    connect(&killTimer_, &QTimer::timeout, this, [this] { process_.kill(); });
    connect(&process_, &QProcess::readyReadStandardOutput, this, &EmulatorProcess::readFirstLine);
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Other error kinds are ignored here. When a start fails no process ever ran, so this is
        // the only place that reports it or ends a stop.
        if (error != QProcess::FailedToStart) return;
        if (stopping_)
            stopDone();
        else
            fail(program_ + QStringLiteral(": ") + process_.errorString());
    });
    connect(&process_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus) {
        // Stopping on purpose is no news for the listeners.
        if (stopping_) {
            stopDone();
            return;
        }
        // An empty port means the emulator ended before naming one: its standard error text is the
        // reason, or "ended with code N" when it wrote nothing.
        if (port_.isEmpty()) {
            const QString detail =
                QString::fromLocal8Bit(process_.readAllStandardError()).trimmed();
            fail(detail.isEmpty() ? QStringLiteral("%1 ended with code %2").arg(program_).arg(code)
                                  : detail);
            return;
        }
        // The port is cleared before ended is emitted, so listeners already see isReady false.
        port_.clear();
        emit ended();
    });
}

EmulatorProcess::~EmulatorProcess() {
    if (!isRunning()) return;
    // The handlers are cut first, so a finished signal delivered during waitForFinished reaches no
    // handler of this object while it is being destroyed.
    disconnect(&process_, nullptr, this, nullptr);
    process_.terminate();
    if (!process_.waitForFinished(ExitWaitMs)) process_.kill();
}

QString EmulatorProcess::besideExecutable() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("m2080sim"));
}

void EmulatorProcess::start() {
    // A start during a stop is only remembered; stopDone runs it once the old process has ended.
    if (stopping_) {
        restartAfterStop_ = true;
        return;
    }
    if (isRunning()) return;
    firstLine_.clear();
    port_.clear();
    startTimeout_.start();
    process_.start(program_, {});
}

void EmulatorProcess::stop() {
    // A stop cancels a start remembered during an earlier stop. The port is cleared before the
    // running check, so isReady is false even when the process has already ended.
    startTimeout_.stop();
    restartAfterStop_ = false;
    port_.clear();
    // A second stop neither terminates again nor restarts the kill timer.
    if (!isRunning() || stopping_) return;
    stopping_ = true;
    process_.terminate();
    killTimer_.start();
}

void EmulatorProcess::stopDone() {
    stopping_ = false;
    killTimer_.stop();
    // The flag is read and cleared in one step; stopping_ is already false, so start goes on to
    // launch.
    if (std::exchange(restartAfterStop_, false)) start();
}

void EmulatorProcess::readFirstLine() {
    // Once the port is known, later output is read and thrown away so it does not pile up.
    if (!port_.isEmpty()) {
        process_.readAllStandardOutput();  // only the first line means anything
        return;
    }
    // Output may arrive in pieces; for example "ab" and then "c\n" give the line "abc" only on the
    // second call.
    firstLine_ += process_.readAllStandardOutput();
    const int end = firstLine_.indexOf('\n');
    if (end < 0) return;
    // Bytes after the newline are ignored, and trimming drops a trailing carriage return.
    const QString path = QString::fromLocal8Bit(firstLine_.left(end)).trimmed();
    // A whole line ends the start timeout, even an empty one, which is reported as a failure
    // below.
    startTimeout_.stop();
    if (path.isEmpty()) {
        fail(program_ + QStringLiteral(" named no port"));
        return;
    }
    port_ = path;
    emit ready(port_);
}

// The process is stopped before failed is emitted, so listeners see isReady false and a stop
// already under way.
void EmulatorProcess::fail(const QString& reason) {
    startTimeout_.stop();
    stop();
    emit failed(reason);
}

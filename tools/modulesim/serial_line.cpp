/*
 * Connects the line's descriptor to the emulator through two notifiers and two single-shot timers.
 * readSome() takes no more than the inbound pacer allows and emits received(); when the allowance
 * runs out, it disables the read notifier and lets readTimer_ turn it back on. send() queues bytes
 * in output_, and writeSome() drains them within the outbound pacer's allowance. It waits on
 * writeTimer_ for pacing and on the write notifier when the kernel buffer is full. Any other read
 * or write error ends in failed().
 */
#include "serial_line.h"

#include <unistd.h>

#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {
// Paced, wake up for a few characters at a time, not for every one.
constexpr std::int64_t WakeChunk = 8;
constexpr std::int64_t MaxChunk = 4096;
}  // namespace

SerialLine::SerialLine(int fd, int charsPerSecond, QObject* parent)
    : QObject(parent),
      fd_(fd),
      readable_(new QSocketNotifier(fd, QSocketNotifier::Read, this)),
      writable_(new QSocketNotifier(fd, QSocketNotifier::Write, this)),
      inPace_(charsPerSecond),
      outPace_(charsPerSecond) {
    writable_->setEnabled(false);
    readTimer_.setSingleShot(true);
    writeTimer_.setSingleShot(true);
    readTimer_.setTimerType(Qt::PreciseTimer);
    writeTimer_.setTimerType(Qt::PreciseTimer);
    connect(readable_, &QSocketNotifier::activated, this, &SerialLine::readSome);
    connect(writable_, &QSocketNotifier::activated, this, &SerialLine::writeSome);
    connect(&readTimer_, &QTimer::timeout, this, [this] { readable_->setEnabled(true); });
    connect(&writeTimer_, &QTimer::timeout, this, &SerialLine::writeSome);
}

void SerialLine::armTimer(QTimer& timer, const LinePacer& pacer, LinePacer::Clock::time_point now) {
    // An already running timer is left alone, so repeated calls never push the wake-up later; the
    // delay is at least 1 ms, so it is never zero.
    if (!timer.isActive()) timer.start(std::max<qint64>(1, pacer.until(WakeChunk, now).count()));
}

void SerialLine::readSome() {
    const auto now = LinePacer::Clock::now();
    // The pacer restarts at the first read after the descriptor ran dry, so pacing counts from
    // when characters arrive again.
    if (inIdle_) {
        inPace_.restart(now);
        inIdle_ = false;
    }
    const std::int64_t allowed = std::min(inPace_.due(now), MaxChunk);
    if (allowed <= 0) {
        // Leave the rest in the kernel until the line would have carried it.
        readable_->setEnabled(false);
        armTimer(readTimer_, inPace_, now);
        return;
    }
    char buffer[MaxChunk];
    const ssize_t n = ::read(fd_, buffer, static_cast<size_t>(allowed));
    if (n > 0) {
        inPace_.take(n);
        emit received(QByteArray(buffer, static_cast<qsizetype>(n)));
        return;
    }
    if (n < 0 && errno == EINTR) return;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        inIdle_ = true;  // caught up with the tool
        return;
    }
    // End of file or a hard error: both notifiers are turned off before failed() is emitted, so
    // the dead descriptor triggers nothing more.
    readable_->setEnabled(false);
    writable_->setEnabled(false);
    emit failed(n == 0 ? QStringLiteral("end of file on the line")
                       : QString::fromLocal8Bit(std::strerror(errno)));
}

void SerialLine::send(const QByteArray& bytes) {
    // Pacing restarts only when nothing is queued, so bytes added to an answer still going out
    // keep its running schedule.
    if (output_.isEmpty()) outPace_.restart(LinePacer::Clock::now());
    output_.append(bytes);
    writeSome();
}

void SerialLine::writeSome() {
    // Disabled on entry and turned back on only when write() reports EAGAIN, so a writable
    // descriptor does not wake the loop with nothing to do.
    writable_->setEnabled(false);
    while (!output_.isEmpty()) {
        const auto now = LinePacer::Clock::now();
        const std::int64_t allowed = std::min<std::int64_t>(outPace_.due(now), output_.size());
        if (allowed <= 0) {
            armTimer(writeTimer_, outPace_, now);
            return;
        }
        const ssize_t n = ::write(fd_, output_.constData(), static_cast<size_t>(allowed));
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                // The tool is not reading: wait until the line drains.
                writable_->setEnabled(true);
                return;
            }
            emit failed(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        outPace_.take(n);
        // A partial write removes just the n bytes written, and the loop goes on with the rest.
        output_.remove(0, n);
    }
}

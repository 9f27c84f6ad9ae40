#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <memory>

#include "link/line_countdown.h"
#include "link/link_clock.h"
#include "link/link_port.h"
#include "link/transfer_result.h"
#include "link/write_stream.h"

// Serial_write on an open line: hands the records over no faster than the line carries them,
// notices a module that interrupts while the data phases go out, waits for the verdict once
// the end record has left, and takes it.
//
// Pacing runs on the clock: a record is handed over when the line will have carried the one
// before it within HandAhead, so the port always holds the next record before the line falls
// idle, and never more than that ahead of the line. The verdict countdown starts when the end
// record has left the port and the line.
class TransferWriter {
  public:
    enum class Phase {
        Idle,
        Sending,   // records going out
        Draining,  // every record handed over, the last ones still on the line
        Waiting,   // waiting for the verdict
        Deciding,  // the verdict has arrived and is taken from the event loop
    };

    static constexpr int LineBaud = 9600;
    static constexpr int VerdictTicks = 12;      // about 6 s for the module's answer
    static constexpr int VerdictCharacters = 4;  // verdict, BEL, CR, LF
    // A module may say a few characters during a write; one that goes on and on is no module.
    static constexpr qsizetype MaxWriteAnswer = 1024;
    // How far ahead of the line a record may be handed over, so jitter of the event loop
    // never leaves the line idle between records.
    static constexpr std::chrono::milliseconds HandAhead{20};

    TransferWriter(LinkPort& port, LinkClock& clock, TransferEvents& events);
    ~TransferWriter();

    // The line rate paced against; 0 hands each record over as soon as the port has written
    // the previous one, for lines faster than any module's.
    void setPaceBaud(int baud) { paceBaud_ = baud < 0 ? 0 : baud; }
    int paceBaud() const { return paceBaud_; }

    // Starts sending the stream over the open port; `device` names it in failures.
    void start(WriteStream stream, const QString& device);
    // Before the end record: stops at once, reported as stopped (text 377). Afterwards: the
    // verdict is what has arrived.
    void cancel();

    Phase phase() const { return phase_; }
    bool running() const { return phase_ != Phase::Idle; }
    const TransferResult& result() const { return result_; }
    bool aborted() const { return aborted_; }
    bool timedOut() const { return countdown_.timedOut(); }
    qint64 charsSent() const { return charsSent_; }
    qint64 charsReceived() const { return charsReceived_; }
    // The records and the next to go out: the clock record may still be renewed.
    WriteStream& stream() { return stream_; }
    std::size_t next() const { return next_; }

  private:
    using Clock = LinkClock::Clock;

    void pump();
    void arm(Clock::duration wait);
    void handOver(const StreamRecord& record, Clock::time_point now);
    void onReadyRead();
    void onBytesWritten();
    void onFailure(LinkPort::Failure failure);
    void startVerdictWait();
    void takeVerdict();
    void failPort(const QString& detail, int text);
    void finish(TransferResult result);
    TransferResult baseResult() const;

    LinkPort& port_;
    LinkClock& clock_;
    TransferEvents& events_;
    std::unique_ptr<LinkTimer> pace_;
    LineCountdown countdown_;
    int paceBaud_ = LineBaud;
    QString device_;

    Phase phase_ = Phase::Idle;
    unsigned generation_ = 0;
    WriteStream stream_;
    std::size_t next_ = 0;
    int streamPhase_ = 0;
    bool aborted_ = false;
    bool talkative_ = false;  // more than MaxWriteAnswer characters arrived
    QByteArray input_;        // what the module sent during the write, null characters dropped
    Clock::time_point lineFreeAt_{};
    qint64 charsSent_ = 0;
    qint64 charsReceived_ = 0;
    TransferResult result_;
    PostGuard guard_;
};

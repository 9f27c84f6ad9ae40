#pragma once

#include <array>
#include <cstdint>

#include "link/line_countdown.h"
#include "link/link_clock.h"
#include "link/link_port.h"
#include "link/record_parser.h"
#include "link/transfer_result.h"
#include "model/memory_map.h"

// Serial_Read on an open line: sends the read request, parses the module's answer into a
// memory copy of its own, and ends when the end record is complete, the line falls silent or
// more arrives than a whole memory would take. The answer is good only when it is whole: the
// end record came, no record was bad, no buffer overflowed and good records brought back
// every byte the configuration takes. Nothing here touches the configuration.
class TransferReader {
  public:
    enum class Phase {
        Idle,
        Requesting,  // the read request going out
        Receiving,   // records coming in
        Evaluating,  // the answer is complete or the line gave up; judged from the event loop
    };
    using Memory = std::array<std::uint8_t, MemoryMap::Size>;

    static constexpr int FirstAnswerTicks = 3;  // about 1 to 1.5 s for the first character
    static constexpr int ReceiveTicks = 5;      // every character allows 2 to 2.5 s more
    static constexpr int ProgressMaximum = 64;
    // More than the whole 32 KB memory as records: a line that never stops talking.
    static constexpr qint64 MaxReadAnswer = 96 * 1024;

    TransferReader(LinkPort& port, LinkClock& clock, TransferEvents& events);

    // Sends the read request over the open port; false when the port would not take it.
    bool start();
    // Ends the read as failed.
    void cancel();
    // The port's receive buffer overflowed: "Rx buffer full" is shown, and the read, which
    // goes on to its end, fails.
    void receiveOverflow();

    Phase phase() const { return phase_; }
    bool running() const { return phase_ != Phase::Idle; }
    // After the end: whether the answer is whole, and what went wrong when it is not.
    bool complete() const { return complete_; }
    const TransferResult& result() const { return result_; }
    // The module's memory as it answered; whole only when complete().
    const Memory& memory() const { return memory_; }
    const RecordParser& parser() const { return parser_; }
    bool timedOut() const { return countdown_.timedOut(); }
    qint64 charsSent() const { return charsSent_; }
    qint64 charsReceived() const { return charsReceived_; }

  private:
    void onReadyRead();
    void onBytesWritten();
    void onFailure(LinkPort::Failure failure);
    void endReceive();
    void judge();
    void fail(const QString& detail, int text, bool retry);
    void finish();

    LinkPort& port_;
    LinkClock& clock_;
    TransferEvents& events_;
    LineCountdown countdown_;
    Memory memory_{};
    RecordParser parser_;

    Phase phase_ = Phase::Idle;
    unsigned generation_ = 0;
    bool overflow_ = false;
    bool complete_ = false;
    std::optional<qint64> overrunBaseline_;
    qint64 charsSent_ = 0;
    qint64 charsReceived_ = 0;
    TransferResult result_;
    PostGuard guard_;
};

/*
 * Runs one read through the port's callbacks. start() sends the request and arms the countdown,
 * and onBytesWritten() moves to Receiving once the request has left. onReadyRead() then feeds each
 * character to the parser and reloads the countdown. The complete end record, a silent countdown
 * or an oversized answer leads to endReceive(), which posts judge() to the event loop; judge() or
 * fail() sets the result and finish() reports ended(). A generation counter, bumped by start() and
 * finish(), lets work posted during an earlier read see that it is stale and do nothing.
 */
#include "link/transfer_reader.h"

#include "files/hex_record.h"
#include "files/team_texts.h"
#include "link/transfer_rules.h"
#include "link/transfer_texts.h"

TransferReader::TransferReader(LinkPort& port, LinkClock& clock, TransferEvents& events)
    : port_(port), clock_(clock), events_(events), countdown_(clock), parser_(memory_) {
    countdown_.onTick = [this](int left) { events_.tick(left); };
    // While Requesting, expiry means the request never left the port: a port failure without
    // retry. While Receiving, silence ends the answer and judge() decides.
    countdown_.onExpired = [this] {
        if (phase_ == Phase::Requesting)
            fail(QStringLiteral("the read request could not be sent"),
                 TransferText::CommunicationError, false);
        else if (phase_ == Phase::Receiving)
            endReceive();
    };
}

bool TransferReader::start() {
    // Callbacks still queued from a previous read carry the old generation and are ignored.
    ++generation_;
    parser_.reset();  // memory all 0, EndSeen 0, parser state 0, ReadStatus 0
    overflow_ = false;
    complete_ = false;
    charsSent_ = 0;
    charsReceived_ = 0;
    result_ = TransferResult{};
    result_.mode = TransferResult::Mode::Read;
    // Overruns before this read are the baseline, so only new ones count; when the port reports no
    // count, overruns are never checked.
    overrunBaseline_ = port_.receiveOverruns();
    port_.onReadyRead = [this] { onReadyRead(); };
    port_.onBytesWritten = [this](qint64) { onBytesWritten(); };
    port_.onFailure = [this](LinkPort::Failure failure) { onFailure(failure); };
    phase_ = Phase::Requesting;
    const QByteArray request(HexRecord::ReadRequest);
    // A short write returns false with phase Idle: no countdown runs and ended() is not emitted.
    if (port_.write(request) != request.size()) {
        phase_ = Phase::Idle;
        return false;
    }
    charsSent_ = request.size();
    countdown_.start(FirstAnswerTicks);
    return true;
}

void TransferReader::onBytesWritten() {
    if (phase_ != Phase::Requesting || port_.bytesToWrite() != 0) return;
    // The request is out: the module has about 1 to 1.5 s to begin its answer.
    phase_ = Phase::Receiving;
    // If characters arrived before the request had fully left, onReadyRead() already reloaded the
    // countdown with ReceiveTicks and it is left alone.
    if (charsReceived_ == 0) countdown_.start(FirstAnswerTicks);
}

void TransferReader::onReadyRead() {
    const QByteArray data = port_.readAll();
    // Counted before the phase check, so characters arriving after the read ended are still
    // included.
    charsReceived_ += data.size();
    if (phase_ != Phase::Requesting && phase_ != Phase::Receiving) return;
    for (const char c : data) {
        // NUL characters neither reach the parser nor extend the countdown.
        if (c == '\0') continue;
        parser_.Put_to_MemMap(c);
        countdown_.reload(ReceiveTicks);
    }
    if (parser_.progress() >= 0 && parser_.progress() <= ProgressMaximum)
        events_.showProgress(parser_.progress());
    if (phase_ != Phase::Requesting && phase_ != Phase::Receiving) return;
    if (const auto overruns = port_.receiveOverruns();
        overruns && overrunBaseline_ && *overruns > *overrunBaseline_) {
        overrunBaseline_ = overruns;
        receiveOverflow();
    }
    // The end record's checksum may still be on its way; it counts like any other.
    if (parser_.endRecordComplete()) {
        endReceive();
    } else if (charsReceived_ > MaxReadAnswer) {
        receiveOverflow();
        endReceive();
    }
}

void TransferReader::onFailure(LinkPort::Failure failure) {
    if (phase_ != Phase::Requesting && phase_ != Phase::Receiving) return;
    const bool lost = failure == LinkPort::Failure::Lost;
    const QString detail =
        lost ? QStringLiteral("the connection to the module was lost") : port_.errorString();
    const int text = lost ? TeamText::ConnectionLost : TransferText::CommunicationError;
    // The failure is handled from the event loop; generation and phase are checked again there, so
    // a read that has meanwhile ended or restarted is not failed.
    const unsigned generation = generation_;
    clock_.post(guard_.wrap([this, generation, detail, text] {
        if (generation == generation_ &&
            (phase_ == Phase::Requesting || phase_ == Phase::Receiving))
            fail(detail, text, false);
    }));
}

void TransferReader::receiveOverflow() {
    if (phase_ != Phase::Requesting && phase_ != Phase::Receiving) return;
    // Only the first overflow of a read posts the message.
    if (overflow_) return;
    overflow_ = true;
    // Shown from the event loop: the read goes on while the message is up.
    const unsigned generation = generation_;
    clock_.post(guard_.wrap([this, generation] {
        if (generation == generation_ && running()) events_.rxBufferFull();
    }));
}

void TransferReader::endReceive() {
    // Evaluating makes onReadyRead(), onFailure(), cancel() and countdown expiry do nothing until
    // the posted judge() runs.
    phase_ = Phase::Evaluating;
    countdown_.stop();
    const unsigned generation = generation_;
    clock_.post(guard_.wrap([this, generation] {
        if (generation == generation_ && phase_ == Phase::Evaluating) judge();
    }));
}

void TransferReader::cancel() {
    if (phase_ != Phase::Requesting && phase_ != Phase::Receiving) return;
    fail(QStringLiteral("the read was cancelled"), TransferText::NoAnswer, true);
}

void TransferReader::judge() {
    // Only a whole answer replaces the configuration: a bad record would leave zeros in its
    // place.
    if (overflow_) {
        fail(QStringLiteral("the receive buffer overflowed"), TransferText::NoAnswer, true);
        return;
    }
    if (!parser_.endSeen()) {
        // Example: nothing received gives "no answer from the module"; any character without an
        // end record gives "the answer has no end record".
        fail(parser_.recordsStored() == 0 && charsReceived_ == 0
                 ? QStringLiteral("no answer from the module")
                 : QStringLiteral("the answer has no end record"),
             TransferText::NoAnswer, true);
        return;
    }
    if (parser_.badRecordSeen()) {
        fail(QStringLiteral("the answer held a bad record (status %1)").arg(parser_.status()),
             TransferText::NoAnswer, true);
        return;
    }
    // An answer that leaves out part of the configuration would leave zeros in its place.
    if (!parser_.covers(0, MemoryMap::TakenBackEnd) ||
        !parser_.covers(MemoryMap::SmsTexts, MemoryMap::SmsTakenBackEnd)) {
        fail(QStringLiteral("the answer left out part of the configuration"),
             TransferText::NoAnswer, true);
        return;
    }
    events_.showProgress(ProgressMaximum);
    events_.showStatus(TransferText::DataReceived);
    complete_ = true;
    // Cleared first so fields from earlier use do not carry over; the firmware word is taken from
    // this read's memory copy.
    result_ = TransferResult{};
    result_.mode = TransferResult::Mode::Read;
    result_.text = TransferText::DataReceived;
    result_.firmware = ModuleFirmware::Version(memory_);
    result_.detail = QStringLiteral("%1 records read").arg(parser_.recordsStored());
    finish();
}

void TransferReader::fail(const QString& detail, int text, bool retry) {
    // A port that failed: OK then closes the dialog. An answer that failed: OK retries.
    result_ = TransferResult{};
    result_.mode = TransferResult::Mode::Read;
    result_.text = text;
    result_.offerRetry = retry;
    result_.transferDone = !retry;
    result_.cancelEnabled = true;
    result_.detail = detail;
    // Pending output is cleared only for port failures; failed answers keep the port for a retry.
    if (!retry) port_.clearOutput();
    complete_ = false;
    finish();
}

void TransferReader::finish() {
    countdown_.stop();
    // Invalidates any overflow message or judge() still queued for this read.
    ++generation_;
    phase_ = Phase::Idle;
    events_.ended();
}

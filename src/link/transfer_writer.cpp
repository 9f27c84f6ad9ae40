/*
 * Drives one write over an open port. start() resets the per-write state, hooks the port's
 * callbacks and arms the one-shot pace timer, whose timeouts run pump(). pump() hands the records
 * to handOver() one at a time, paced either by the computed moment the line falls free or, with a
 * pace of 0, by the port's bytesWritten. Once every record is out it drains, then
 * startVerdictWait() runs the countdown while onReadyRead() collects the module's answer.
 * takeVerdict(), cancel() and failPort() all end in finish(), which bumps generation_ so that
 * posted callbacks of an earlier write do nothing.
 */
#include "link/transfer_writer.h"

#include <algorithm>

#include "files/team_texts.h"
#include "link/transfer_rules.h"
#include "link/transfer_texts.h"

namespace {
// Rounds up to whole milliseconds, so the timer never fires before the moment asked for, and
// clamps to 0..60 s. A negative wait becomes 0: a 10-character record at 9600 baud needs about
// 10.4 ms, and 10.4 − 20 ms of HandAhead gives 0.
std::chrono::milliseconds waitMs(std::chrono::steady_clock::duration wait) {
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(wait).count();
    return std::chrono::milliseconds(std::clamp<long long>(ms, 0, 60'000));
}
}  // namespace

TransferWriter::TransferWriter(LinkPort& port, LinkClock& clock, TransferEvents& events)
    : port_(port),
      clock_(clock),
      events_(events),
      pace_(clock.timer(LinkClock::Repeat::Once)),
      countdown_(clock) {
    // The pace timer is the only thing that drives pump() while paced records go out.
    pace_->onTimeout = [this] { pump(); };
    countdown_.onTick = [this](int left) { events_.tick(left); };
    // After the verdict is posted (Deciding), expiry must not take a second verdict.
    countdown_.onExpired = [this] {
        if (phase_ == Phase::Waiting) takeVerdict();
    };
}

TransferWriter::~TransferWriter() = default;

void TransferWriter::start(WriteStream stream, const QString& device) {
    // Callbacks posted for the previous write compare against this counter and drop out.
    ++generation_;
    stream_ = std::move(stream);
    device_ = device;
    next_ = 0;
    streamPhase_ = 0;
    aborted_ = false;
    talkative_ = false;
    input_.clear();
    charsSent_ = 0;
    charsReceived_ = 0;
    result_ = baseResult();
    port_.onReadyRead = [this] { onReadyRead(); };
    port_.onBytesWritten = [this](qint64) { onBytesWritten(); };
    port_.onFailure = [this](LinkPort::Failure failure) { onFailure(failure); };
    phase_ = Phase::Sending;
    // The line counts as free now, so the first record goes out on the first pump(), which runs
    // from the event loop rather than inside start().
    lineFreeAt_ = clock_.now();
    arm(Clock::duration::zero());
}

TransferResult TransferWriter::baseResult() const {
    TransferResult r;
    r.mode = TransferResult::Mode::Write;
    r.aborted = aborted_;
    return r;
}

void TransferWriter::arm(Clock::duration wait) {
    pace_->start(waitMs(wait));
}

void TransferWriter::pump() {
    if (phase_ != Phase::Sending && phase_ != Phase::Draining) return;
    const Clock::time_point now = clock_.now();

    if (phase_ == Phase::Draining) {
        // The verdict wait starts when the end record has left the port and the line.
        if (port_.bytesToWrite() > 0) return;  // bytesWritten() comes back here
        if (now < lineFreeAt_)
            arm(lineFreeAt_ - now);
        else
            startVerdictWait();
        return;
    }
    if (paceBaud_ > 0) {
        // The next record is handed over while the previous one is still on the line.
        if (now + HandAhead < lineFreeAt_) {
            // The timer fires HandAhead before the line falls free, and pump() then hands the next
            // record over.
            arm(lineFreeAt_ - HandAhead - now);
            return;
        }
    } else if (port_.bytesToWrite() > 0) {
        return;  // unpaced: the port's own pace, one record at a time
    }

    auto& records = stream_.records;
    // The module interrupts by talking while the data phases go out.
    if (next_ > 0 && !aborted_ && !SentAfterAbort(records[next_ - 1].phase) && input_.size() > 1)
        aborted_ = true;
    if (aborted_)
        while (next_ < records.size() && !SentAfterAbort(records[next_].phase)) ++next_;
    if (next_ >= records.size()) {
        phase_ = Phase::Draining;
        arm(lineFreeAt_ > now ? lineFreeAt_ - now : Clock::duration::zero());
        return;
    }

    // The handler of phaseEntered may cancel or restart the writer, and this copy lets the check
    // below notice that.
    const unsigned generation = generation_;
    if (records[next_].phase != streamPhase_) {
        streamPhase_ = records[next_].phase;
        events_.phaseEntered(streamPhase_);
        if (generation != generation_ || phase_ != Phase::Sending) return;
        // A phase whose text is 0 leaves the status line as it is.
        const int text = PhaseStatusText(streamPhase_);
        if (text != 0) events_.showStatus(text);
    }
    const StreamRecord& record = records[next_];
    if (record.progressMaximum >= 0) events_.showProgressRange(record.progressMaximum);
    if (record.progress >= 0) events_.showProgress(record.progress);
    // Whoever heard the events may have cancelled.
    if (generation != generation_ || phase_ != Phase::Sending) return;
    handOver(record, now);
}

void TransferWriter::handOver(const StreamRecord& record, Clock::time_point now) {
    // A short write counts as a failure like an error, and the record is not counted as sent.
    if (port_.write(record.bytes) != record.bytes.size()) {
        failPort(QStringLiteral("%1: %2").arg(device_, port_.errorString()),
                 TransferText::CommunicationError);
        return;
    }
    charsSent_ += record.bytes.size();
    ++next_;
    if (paceBaud_ > 0) {
        // Ten bit times per character: 43 bytes at 9600 baud give 43 × 10^10 / 9600 ns, about 44.8
        // ms.
        const auto lineTime =
            std::chrono::nanoseconds(record.bytes.size() * 10'000'000'000LL / paceBaud_);
        // An idle line starts counting from now; a busy one queues the record behind the bytes
        // still on it.
        lineFreeAt_ =
            std::max(now, lineFreeAt_) + std::chrono::duration_cast<Clock::duration>(lineTime);
        arm(lineFreeAt_ - HandAhead - now);
    } else {
        lineFreeAt_ = now;
        // bytesWritten() brings the next record.
    }
}

// While paced records go out, the clock alone drives pump(), so bytesWritten only matters unpaced
// or while draining.
void TransferWriter::onBytesWritten() {
    // From the event loop, not from inside the port's signal: the next step may close it.
    if (phase_ == Phase::Draining || (phase_ == Phase::Sending && paceBaud_ == 0))
        arm(Clock::duration::zero());
}

void TransferWriter::onReadyRead() {
    const QByteArray data = port_.readAll();
    // Every received byte is counted, even after the verdict is taken.
    charsReceived_ += data.size();
    if (phase_ != Phase::Sending && phase_ != Phase::Draining && phase_ != Phase::Waiting) return;
    for (const char c : data) {
        if (c == '\0') continue;
        // The 1025th non-null character marks the line talkative, and the rest of the chunk is
        // dropped.
        if (input_.size() >= MaxWriteAnswer) {
            talkative_ = true;
            break;
        }
        input_.append(c);
    }
    // Sending stops at once and the port's output is cleared. The verdict runs from the event
    // loop, and only if no cancel or restart came first.
    if (talkative_) {
        // Never a verdict: a line that will not stop is no module to go on writing to.
        aborted_ = true;
        phase_ = Phase::Deciding;
        countdown_.stop();
        pace_->stop();
        port_.clearOutput();
        const unsigned generation = generation_;
        clock_.post(guard_.wrap([this, generation] {
            if (generation == generation_ && phase_ == Phase::Deciding) takeVerdict();
        }));
        return;
    }
    // Four characters complete the answer; the countdown stops so it cannot take a second verdict.
    if (phase_ == Phase::Waiting && input_.size() >= VerdictCharacters) {
        phase_ = Phase::Deciding;
        countdown_.stop();
        const unsigned generation = generation_;
        clock_.post(guard_.wrap([this, generation] {
            if (generation == generation_ && phase_ == Phase::Deciding) takeVerdict();
        }));
    }
}

void TransferWriter::onFailure(LinkPort::Failure failure) {
    // Once idle or deciding, the outcome is settled and a port failure changes nothing.
    if (phase_ == Phase::Idle || phase_ == Phase::Deciding) return;
    const bool lost = failure == LinkPort::Failure::Lost;
    const QString detail =
        lost ? QStringLiteral("the connection to the module was lost") : port_.errorString();
    const int text = lost ? TeamText::ConnectionLost : TransferText::CommunicationError;
    const unsigned generation = generation_;
    // The failure is reported later from the event loop and checked again, since a verdict or
    // cancel may finish the write in between.
    clock_.post(guard_.wrap([this, generation, detail, text] {
        if (generation == generation_ && phase_ != Phase::Idle && phase_ != Phase::Deciding)
            failPort(detail, text);
    }));
}

void TransferWriter::startVerdictWait() {
    // An interrupted write takes whatever has arrived, with no countdown.
    if (aborted_) {
        takeVerdict();
        return;
    }
    phase_ = Phase::Waiting;
    events_.showStatus(TransferText::Waiting);
    // The status handler may have cancelled.
    if (phase_ != Phase::Waiting) return;
    countdown_.start(VerdictTicks);
    // The answer may already be complete before the end record left the line.
    if (input_.size() >= VerdictCharacters) takeVerdict();
}

void TransferWriter::takeVerdict() {
    countdown_.stop();
    pace_->stop();
    if (!talkative_) {
        // Picks up bytes the port still holds, with the same null dropping and cap as
        // onReadyRead().
        for (const char c : port_.readAll())
            if (c != '\0' && input_.size() < MaxWriteAnswer) input_.append(c);
    }
    const WriteVerdict verdict = TakeWriteVerdict(input_);
    for (int i = 0; i < verdict.bells; ++i) events_.bell();

    TransferResult r = baseResult();
    r.verdict = verdict.code;
    r.text = WriteOutcomeText(verdict.code, aborted_);
    // Success means only the write-done text, and every other outcome offers a retry and keeps
    // Cancel enabled.
    r.success = r.text == TransferText::WriteDone;
    r.transferDone = r.success;
    r.offerRetry = !r.success;
    r.cancelEnabled = !r.success;
    // A talkative line wins over an interrupt, and an interrupt wins over the code. Verdict '4'
    // reads as no answer.
    if (talkative_)
        r.detail = QStringLiteral("the module did not stop talking during the write");
    else if (aborted_)
        r.detail = QStringLiteral("the module interrupted the write (verdict %1)")
                       .arg(QLatin1Char(verdict.code));
    else if (verdict.code == '4')
        r.detail = QStringLiteral("no answer from the module");
    else
        r.detail = QStringLiteral("verdict %1").arg(QLatin1Char(verdict.code));
    finish(r);
}

void TransferWriter::cancel() {
    switch (phase_) {
        case Phase::Sending: {
            // What the port still holds never reaches the module and no end record follows,
            // but the module may already have stored the records it got: it must be written
            // again.
            port_.clearOutput();
            TransferResult r = baseResult();
            r.text = TeamText::WriteCancelled;
            r.cancelled = true;
            r.offerRetry = true;
            r.cancelEnabled = true;
            r.detail = QStringLiteral("the write was cancelled before the end record");
            finish(r);
            break;
        }
        case Phase::Draining:
        case Phase::Waiting:
            // The end record is out; the module decides. Its answer so far is the verdict.
            takeVerdict();
            break;
        // Idle has nothing to stop, and in Deciding the posted verdict finishes the write.
        default:
            break;
    }
}

void TransferWriter::failPort(const QString& detail, int text) {
    // OK then closes the dialog; a write offers no Cancel any more.
    TransferResult r = baseResult();
    r.text = text;
    r.transferDone = true;
    r.detail = detail;
    // Nothing queued goes out after the failure.
    port_.clearOutput();
    finish(r);
}

// Timers stop and the generation moves on before ended(), so its handler can read result() and
// call start() again.
void TransferWriter::finish(TransferResult result) {
    countdown_.stop();
    pace_->stop();
    ++generation_;
    phase_ = Phase::Idle;
    result_ = std::move(result);
    events_.ended();
}

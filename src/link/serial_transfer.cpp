/*
 * Runs a write or a read of the module over one port, driving a TransferWriter or a TransferReader
 * and turning their events into Qt signals. Serial_write builds the write stream and starts the
 * writer, while Serial_Read starts the reader. The end of each unit comes back through unitEnded,
 * which may chain a verifying read after a good write, or ask for confirmation when the module's
 * firmware is newer. Every path ends in finish, which closes the port, clears the running flags
 * and emits finished. Status and progress signals are sent only when their value changes.
 */
#include "link/serial_transfer.h"

#include <QDateTime>

#include "files/hex_record.h"
#include "files/team_texts.h"
#include "link/serial_port_line.h"
#include "link/transfer_rules.h"
#include "link/transfer_texts.h"
#include "link/write_stream.h"
#include "link/write_verify.h"

namespace {
constexpr char RxBufferFull[] = "Rx buffer full";
// Where the module's clock travels: the record at the start of the settings.
constexpr int ClockRecordPhase = StreamPhase::Settings;
// ":" length, address and type of a record.
constexpr int RecordHeaderCharacters = 9;
}  // namespace

// Forwards the writer's and the reader's callbacks to this transfer. Status and progress go
// through the change-only emitters, and sounds and the buffer-full message go through the
// prompter.
class SerialTransfer::Events : public TransferEvents {
  public:
    explicit Events(SerialTransfer& t) : t_(t) {}
    void showStatus(int text) override { t_.emitStatus(text); }
    void showProgressRange(int maximum) override { t_.emitProgressRange(maximum); }
    void showProgress(int value) override { t_.emitProgress(value); }
    void bell() override { t_.prompter_.beep(); }
    void rxBufferFull() override {
        t_.prompter_.message(QString::fromLatin1(RxBufferFull), QString(), Prompter::Icon::None);
    }
    // On entering the settings phase, the clock record that has not yet been sent is rewritten
    // with the current time.
    void phaseEntered(int phase) override {
        if (phase == ClockRecordPhase) t_.refreshClockRecord();
    }
    void tick(int left) override { emit t_.ticked(left); }
    void ended() override { t_.unitEnded(); }

  private:
    SerialTransfer& t_;
};

SerialTransfer::SerialTransfer(ConfigImage& image, const LanguageTable& texts, Prompter& prompter,
                               QObject* parent)
    : SerialTransfer(image, texts, prompter, std::make_unique<SerialPortLine>(),
                     SystemLinkClock::instance(), parent) {}

// The writer and the reader work over the same port and report through the same forwarder. Which
// of them is current is decided by mode_ and verifying_.
SerialTransfer::SerialTransfer(ConfigImage& image, const LanguageTable& texts, Prompter& prompter,
                               std::unique_ptr<LinkPort> port, LinkClock& clock, QObject* parent)
    : QObject(parent),
      image_(image),
      texts_(texts),
      prompter_(prompter),
      port_(std::move(port)),
      clock_(clock),
      events_(std::make_unique<Events>(*this)),
      writer_(*port_, clock_, *events_),
      reader_(*port_, clock_, *events_) {}

SerialTransfer::~SerialTransfer() {
    if (port_->isOpen()) {
        port_->clearOutput();
        port_->close();
    }
}

// Confirming is tested before active_, because a transfer waiting for confirmation is still
// active. During a verify only Verifying is reported, not the reader's phases.
SerialTransfer::State SerialTransfer::state() const {
    if (confirming_) return State::Confirming;
    if (!active_) return State::Idle;
    if (verifying_) return State::Verifying;
    if (mode_ == Mode::Write) {
        switch (writer_.phase()) {
            case TransferWriter::Phase::Sending:
                return State::Sending;
            case TransferWriter::Phase::Draining:
                return State::Draining;
            case TransferWriter::Phase::Waiting:
                return State::Waiting;
            default:
                return State::Evaluating;
        }
    }
    switch (reader_.phase()) {
        case TransferReader::Phase::Requesting:
            return State::Requesting;
        case TransferReader::Phase::Receiving:
            return State::Receiving;
        default:
            return State::Evaluating;
    }
}

// A write reports the writer's counts until its verifying read starts. From then on, and
// throughout a read, the reader's counts are reported.
bool SerialTransfer::TimedOut() const {
    return mode_ == Mode::Write && !verifying_ ? writer_.timedOut() : reader_.timedOut();
}

qint64 SerialTransfer::charsSent() const {
    return mode_ == Mode::Write && !verifying_ ? writer_.charsSent() : reader_.charsSent();
}

qint64 SerialTransfer::charsReceived() const {
    return mode_ == Mode::Write && !verifying_ ? writer_.charsReceived() : reader_.charsReceived();
}

// The shown range and progress are reset to -1, so the first range and progress of every transfer
// are emitted even when they equal the previous transfer's.
void SerialTransfer::beginTransfer(Mode mode) {
    mode_ = mode;
    active_ = true;  // running from here on
    confirming_ = false;
    verifying_ = false;
    result_ = TransferResult{};
    result_.mode = mode;
    shownMaximum_ = -1;
    shownProgress_ = -1;
    shownStatus_ = 0;
    emit started(mode);
}

void SerialTransfer::emitStatus(int text) {
    if (text == shownStatus_) return;
    shownStatus_ = text;
    emit statusText(text);
}

void SerialTransfer::emitProgressRange(int maximum) {
    if (maximum == shownMaximum_) return;
    shownMaximum_ = maximum;
    emit progressRange(maximum);
}

void SerialTransfer::emitProgress(int value) {
    if (value == shownProgress_) return;
    shownProgress_ = value;
    emit progressValue(value);
}

// active_ is cleared before finished is emitted, so handlers of that signal see the transfer as
// Idle.
void SerialTransfer::finish(TransferResult result) {
    port_->close();
    active_ = false;
    confirming_ = false;
    verifying_ = false;
    result_ = std::move(result);
    emit finished(result_);
}

// A transfer that could not begin: OK then closes the dialog. A write offers no Cancel any
// more; a read does.
bool SerialTransfer::failAtOnce(TransferResult result) {
    // The mode is filled in here, so callers leave it unset.
    result.mode = mode_;
    result.transferDone = true;
    result.cancelEnabled = mode_ == Mode::Read;
    if (port_->isOpen()) port_->clearOutput();
    finish(std::move(result));
    return false;
}

// Does nothing when idle. While newer firmware awaits confirmation, cancelling declines it.
// Otherwise the cancel goes to the unit that is running, which is the reader during a verify.
void SerialTransfer::cancel() {
    if (!active_) return;
    if (confirming_) {
        declineNewerFirmware();
        return;
    }
    if (mode_ == Mode::Write && !verifying_)
        writer_.cancel();
    else
        reader_.cancel();
}

// ---------------------------------------------------------------------------------------------
// Write

bool SerialTransfer::Serial_write() {
    // started is emitted even for a write that then fails at once. Such a failure is reported
    // through finished, and this returns false.
    if (running()) return false;
    beginTransfer(Mode::Write);

    // The stream is built before the port opens, so a configuration that cannot be sent fails
    // without touching the port.
    auto built = BuildWriteStream(image_, texts_, QDateTime::currentDateTime());
    if (const auto* failure = std::get_if<StreamError>(&built)) {
        TransferResult r;
        r.text = failure->text;
        r.note = failure->note;
        r.detail = failure->detail;
        return failAtOnce(r);
    }
    if (!port_->open(portName_)) {
        TransferResult r;
        r.text = TransferText::CommunicationError;
        r.detail = QStringLiteral("%1: %2").arg(portName_, port_->errorString());
        return failAtOnce(r);
    }
    emitStatus(PhaseStatusText(StreamPhase::Parameters));
    emitProgressRange(image_.lastChannel());
    emitProgress(0);
    // The stream is moved into the writer, and refreshClockRecord later edits it in place through
    // writer_.stream().
    writer_.start(std::move(std::get<WriteStream>(built)), portName_);
    return true;
}

// The module's clock is set from the PC clock as the settings go out, not from the moment the
// write began: the data phases before them take tens of seconds at 9600 baud.
void SerialTransfer::refreshClockRecord() {
    // Only records from the writer's next unsent one onward are searched, and only while they are
    // still in the settings phase, so a record already sent is never changed. The match uses the
    // first nine characters (":" plus length, address and type), so the record at the same address
    // as the new clock record is the one replaced.
    if (!SetClockBytes(image_, QDateTime::currentDateTime())) return;
    const QByteArray clockRecord = MakeSettingsRecord(image_, 0, MemoryMap::Settings);
    const QByteArray prefix = clockRecord.left(RecordHeaderCharacters);
    auto& records = writer_.stream().records;
    for (std::size_t i = writer_.next(); i < records.size() && records[i].phase == ClockRecordPhase;
         ++i) {
        if (records[i].bytes.startsWith(prefix)) {
            records[i].bytes = clockRecord;
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Read

bool SerialTransfer::Serial_Read() {
    if (running()) return false;
    beginTransfer(Mode::Read);
    emitStatus(TransferText::Reading);
    // A failure to open the port and a failure to start the reader both report a communication
    // error carrying the port's error text.
    if (!port_->open(portName_) || !reader_.start()) {
        TransferResult r;
        r.text = TransferText::CommunicationError;
        r.detail = QStringLiteral("%1: %2").arg(portName_, port_->errorString());
        return failAtOnce(r);
    }
    emitProgressRange(ReadProgressMaximum);
    emitProgress(0);
    return true;
}

// The port is closed first, so a verifying read can open it afresh.
void SerialTransfer::unitEnded() {
    port_->close();
    if (verifying_) {
        endVerifying();
        return;
    }
    if (mode_ == Mode::Write) {
        if (verify_ && writer_.result().success) {
            startVerifying();
            return;
        }
        finish(writer_.result());
        return;
    }
    if (!reader_.complete()) {
        finish(reader_.result());
        return;
    }
    const int version = reader_.result().firmware;
    // A complete read from firmware that is not newer is taken at once. From newer firmware, the
    // transfer stays active with the port closed, waiting for acceptNewerFirmware or
    // declineNewerFirmware.
    if (ModuleFirmware::Classify(version) != ModuleFirmware::Check::Newer) {
        takeRead(version);
        return;
    }
    confirming_ = true;
    result_ = reader_.result();
    result_.needsConfirmation = true;
    emit confirmationNeeded(result_);
}

void SerialTransfer::acceptNewerFirmware() {
    // Both answers do nothing unless a confirmation is pending, so a repeated answer has no
    // effect.
    if (!confirming_) return;
    confirming_ = false;
    takeRead(reader_.result().firmware);
}

void SerialTransfer::declineNewerFirmware() {
    if (!confirming_) return;
    const int version = reader_.result().firmware;
    TransferResult r;
    r.mode = Mode::Read;
    r.text = TransferText::NoAnswer;
    r.offerRetry = true;
    r.cancelEnabled = true;
    r.firmware = version;
    r.detail = QStringLiteral("the module's firmware 0x%1 is newer than this program; not taken")
                   .arg(QString::number(version, 16).toUpper().rightJustified(4, QLatin1Char('0')));
    finish(r);
}

// The whole answer replaces the configuration, in one step.
void SerialTransfer::takeRead(int firmware) {
    // The reader's memory replaces MemMap and is unpacked into the configuration. For older
    // firmware, the settings it lacks are cleared. If ClearUnreadHolidayPeriods reports that it
    // cleared something, the result carries a note about it.
    image_.MemMap = reader_.memory();
    MemMapToConfig(image_);
    if (ModuleFirmware::Classify(firmware) == ModuleFirmware::Check::Older)
        ModuleFirmware::ClearSettingsUnknownToOlder(image_);
    const bool holidaysCleared = ClearUnreadHolidayPeriods(image_);
    image_.Changed = true;
    image_.FileTitle = QStringLiteral("Upload");

    TransferResult r = reader_.result();
    r.success = true;
    r.transferDone = true;
    r.needsConfirmation = false;
    if (holidaysCleared) {
        r.holidaysCleared = true;
        r.note = texts_.text(TeamText::HolidaysCleared);
    }
    finish(r);
}

// ---------------------------------------------------------------------------------------------
// Verify after write

void SerialTransfer::startVerifying() {
    // The write's result is kept in written_. The verifying read reuses reader_, and because
    // verifying_ is set, its end reaches endVerifying through unitEnded.
    written_ = writer_.result();
    verifying_ = true;
    emitStatus(TransferText::Reading);
    if (!port_->open(portName_) || !reader_.start()) {
        verifyFailed(written_, QStringLiteral("%1: %2").arg(portName_, port_->errorString()));
        return;
    }
    emitProgressRange(ReadProgressMaximum);
    emitProgress(0);
}

void SerialTransfer::endVerifying() {
    if (!reader_.complete()) {
        verifyFailed(written_, QStringLiteral("the module could not be read back: ") +
                                   reader_.result().detail);
        return;
    }
    TransferResult r = written_;
    r.firmware = reader_.result().firmware;
    // The differences are the places where the read-back memory does not hold what the written
    // stream sent. An empty list means the write is verified.
    r.differences = WrittenButNotKept(writer_.stream(), reader_.memory(), texts_);
    if (!r.differences.empty()) {
        const QString detail =
            QStringLiteral("the module read back differs from what was written in %1")
                .arg(r.differences.size() == 1
                         ? QStringLiteral("one place")
                         : QStringLiteral("%1 places").arg(r.differences.size()));
        verifyFailed(std::move(r), detail);
        return;
    }
    r.verified = true;
    r.note = texts_.more(MoreText::WriteVerified);
    finish(std::move(r));
}

// Verdict 0 but not confirmed: a failed write, to be written again.
void SerialTransfer::verifyFailed(TransferResult result, const QString& detail) {
    result.success = false;
    result.notConfirmed = true;
    // With no differences listed, the text says the module was not read back. Otherwise it says
    // the module did not keep what was written.
    result.text = result.differences.empty() ? MoreText::NotReadBack : MoreText::NotKept;
    result.note.clear();
    result.detail = detail;
    result.transferDone = false;
    result.offerRetry = true;
    result.cancelEnabled = true;
    if (port_->isOpen()) port_->clearOutput();
    finish(std::move(result));
}

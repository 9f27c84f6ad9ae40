#include "link/serial_transfer.h"

#include <QDateTime>
#include <algorithm>

#include "files/hex_record.h"
#include "files/team_texts.h"
#include "link/transfer_rules.h"
#include "link/transfer_texts.h"

#ifdef Q_OS_LINUX
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

namespace {
constexpr char RxBufferFull[] = "Rx buffer full";

// Receive overruns the driver has counted on this port; empty where the port keeps no count
// (a pseudo-terminal, other platforms).
std::optional<qint64> receiveOverruns(QSerialPort& port) {
#ifdef Q_OS_LINUX
    const int fd = static_cast<int>(port.handle());
    serial_icounter_struct counts{};
    if (fd >= 0 && ::ioctl(fd, TIOCGICOUNT, &counts) == 0)
        return static_cast<qint64>(counts.overrun) + static_cast<qint64>(counts.buf_overrun);
#else
    Q_UNUSED(port);
#endif
    return std::nullopt;
}

int waitMs(std::chrono::steady_clock::duration wait) {
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(wait).count();
    return static_cast<int>(std::clamp<long long>(ms, 0, 60'000));
}
}  // namespace

SerialTransfer::SerialTransfer(ConfigImage& image, const LanguageTable& texts, Prompter& prompter,
                               QObject* parent)
    : QObject(parent), image_(image), texts_(texts), prompter_(prompter), parser_(image.MemMap) {
    // Tick counts are what the user waits: a coarse timer may run 5 % fast.
    Timer1.setInterval(TickMs);
    Timer1.setTimerType(Qt::PreciseTimer);
    paceTimer_.setSingleShot(true);
    paceTimer_.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, &SerialTransfer::Timer1_Timer);
    connect(&paceTimer_, &QTimer::timeout, this, &SerialTransfer::pump);
    connect(&port_, &QSerialPort::readyRead, this, &SerialTransfer::onReadyRead);
    connect(&port_, &QSerialPort::bytesWritten, this, &SerialTransfer::onBytesWritten);
    connect(&port_, &QSerialPort::errorOccurred, this, &SerialTransfer::onPortError);
}

SerialTransfer::~SerialTransfer() {
    Timer1.stop();
    paceTimer_.stop();
    if (port_.isOpen()) {
        port_.clear(QSerialPort::Output);
        port_.close();
    }
}

template <typename Fn>
void SerialTransfer::later(Fn fn) {
    const unsigned generation = generation_;
    QMetaObject::invokeMethod(
        this,
        [this, generation, fn] {
            if (generation == generation_ && running()) fn();
        },
        Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------------------------
// Port

bool SerialTransfer::openPort() {
    port_.setPortName(portName_);
    port_.setBaudRate(QSerialPort::Baud9600);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (portName_.isEmpty() || !port_.open(QIODevice::ReadWrite)) return false;
    // Whatever the module said before this transfer is not part of its answer.
    port_.clear(QSerialPort::Input);
    port_.readAll();
    input_.clear();
    overrunBaseline_ = receiveOverruns(port_);
    return true;
}

void SerialTransfer::closePort() {
    if (port_.isOpen()) port_.close();
}

void SerialTransfer::onPortError(QSerialPort::SerialPortError error) {
    if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError) return;
    if (state_ == State::Idle || state_ == State::Evaluating) return;
    // A line that fails under an open port went away (the far end closed it, an adapter was
    // pulled); the system's own words for it ("Inappropriate ioctl for device") tell a user
    // nothing.
    const bool lost = error == QSerialPort::ReadError || error == QSerialPort::WriteError ||
                      error == QSerialPort::ResourceError;
    const QString detail =
        lost ? QStringLiteral("the connection to the module was lost") : port_.errorString();
    const int text = lost ? TeamText::ConnectionLost : TransferText::CommunicationError;
    later([this, detail, text] {
        if (state_ != State::Evaluating) failPort(detail, text);
    });
}

void SerialTransfer::onReadyRead() {
    const QByteArray data = port_.readAll();
    charsReceived_ += data.size();
    switch (state_) {
        case State::Sending:
        case State::Draining:
        case State::Waiting:
            for (const char c : data)
                if (c != '\0') input_.append(c);
            if (state_ == State::Waiting && input_.size() >= VerdictCharacters) {
                state_ = State::Evaluating;
                Timer1.stop();
                later([this] { takeVerdict(); });
            }
            break;
        case State::Requesting:
        case State::Receiving:
            for (const char c : data) {
                if (c == '\0') continue;
                parser_.Put_to_MemMap(c);
                idleTicks_ = ReceiveTicks;
            }
            readStatus_ = parser_.status();
            if (parser_.progress() >= 0 && parser_.progress() <= ReadProgressMaximum)
                emitProgress(parser_.progress());
            if (const auto overruns = receiveOverruns(port_);
                overruns && overrunBaseline_ && *overruns > *overrunBaseline_) {
                overrunBaseline_ = overruns;
                OnReceiveOverflow();
            }
            if (parser_.endSeen()) readStatus_ = RecordParser::Complete;
            // The end record's checksum may still be on its way; it counts like any other.
            if (parser_.endRecordComplete()) {
                endReceive();
            } else if (charsReceived_ > MaxReadAnswer) {
                OnReceiveOverflow();
                endReceive();
            }
            break;
        default:
            break;
    }
}

void SerialTransfer::onBytesWritten() {
    if (state_ == State::Requesting && port_.bytesToWrite() == 0) {
        // The request is out: the module has about 1 to 1.5 s to begin its answer.
        state_ = State::Receiving;
        if (charsReceived_ == 0) {
            timedOut_ = false;
            idleTicks_ = FirstAnswerTicks;
            Timer1.start();
        }
        return;
    }
    // From the event loop, not from inside the port's signal: the next step may close it.
    if (state_ == State::Sending || state_ == State::Draining) armPace(Clock::duration::zero());
}

void SerialTransfer::Timer1_Timer() {
    if (idleTicks_ - 1 > 0) {
        --idleTicks_;
        timedOut_ = false;
        return;
    }
    timedOut_ = true;
    Timer1.stop();
    switch (state_) {
        case State::Waiting:
            takeVerdict();
            break;
        case State::Requesting:
            failPort(QStringLiteral("the read request could not be sent"));
            break;
        case State::Receiving:
            endReceive();
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// Common

void SerialTransfer::beginTransfer(Mode mode) {
    ++generation_;
    mode_ = mode;
    result_ = TransferResult{};
    result_.mode = mode;
    timedOut_ = false;
    idleTicks_ = 0;
    aborted_ = false;
    input_.clear();
    charsSent_ = 0;
    charsReceived_ = 0;
    shownMaximum_ = -1;
    shownProgress_ = -1;
    shownStatus_ = 0;
    overflow_ = false;
    readStatus_ = RecordParser::InProgress;
    state_ = State::Evaluating;  // running from here on; the steps below set the real state
    emit started(mode);
}

void SerialTransfer::emitStatus(int text) {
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

TransferResult SerialTransfer::baseResult() const {
    TransferResult r;
    r.mode = mode_;
    r.aborted = aborted_;
    return r;
}

void SerialTransfer::failPort(const QString& detail, int text) {
    // OK then closes the dialog. A write offers no Cancel any more; a read does.
    TransferResult r = baseResult();
    r.text = text;
    r.transferDone = true;
    r.cancelEnabled = mode_ == Mode::Read;
    r.detail = detail;
    if (port_.isOpen()) port_.clear(QSerialPort::Output);
    finish(r);
}

void SerialTransfer::finish(TransferResult result) {
    Timer1.stop();
    paceTimer_.stop();
    closePort();
    state_ = State::Idle;
    result_ = std::move(result);
    emit finished(result_);
}

void SerialTransfer::cancel() {
    switch (state_) {
        case State::Sending: {
            // What the port still holds never reaches the module and no end record follows, but
            // the module may already have stored the records it got: it must be written again.
            paceTimer_.stop();
            port_.clear(QSerialPort::Output);
            TransferResult r = baseResult();
            r.text = TeamText::WriteCancelled;
            r.cancelled = true;
            r.offerRetry = true;
            r.cancelEnabled = true;
            r.detail = QStringLiteral("the write was cancelled before the end record");
            finish(r);
            break;
        }
        case State::Draining:
        case State::Waiting:
            // The end record is out; the module decides. Its answer so far is the verdict.
            takeVerdict();
            break;
        case State::Requesting:
        case State::Receiving: {
            TransferResult r = baseResult();
            r.text = TransferText::NoAnswer;
            r.offerRetry = true;
            r.cancelEnabled = true;
            r.detail = QStringLiteral("the read was cancelled");
            finish(r);
            break;
        }
        default:
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// Write

bool SerialTransfer::Serial_write() {
    if (running()) return false;
    beginTransfer(Mode::Write);

    auto built = BuildWriteStream(image_, texts_, QDateTime::currentDateTime());
    if (const auto* failure = std::get_if<StreamError>(&built)) {
        TransferResult r = baseResult();
        r.text = failure->text;
        r.note = failure->note;
        r.transferDone = true;
        r.detail = failure->detail;
        finish(r);
        return false;
    }
    stream_ = std::move(std::get<WriteStream>(built));

    if (!openPort()) {
        failPort(QStringLiteral("%1: %2").arg(portName_, port_.errorString()));
        return false;
    }
    emitStatus(PhaseStatusText(1));
    emitProgressRange(image_.lastChannel());
    emitProgress(0);
    state_ = State::Sending;
    next_ = 0;
    phase_ = 0;
    lineFreeAt_ = Clock::now();
    armPace(Clock::duration::zero());
    return true;
}

void SerialTransfer::armPace(Clock::duration wait) {
    paceTimer_.start(waitMs(wait));
}

void SerialTransfer::pump() {
    if (state_ != State::Sending && state_ != State::Draining) return;
    // Never ahead of the port: the previous record must have left its buffer.
    if (port_.bytesToWrite() > 0) return;  // bytesWritten() comes back here
    const Clock::time_point now = Clock::now();

    if (state_ == State::Draining) {
        if (now < lineFreeAt_)
            armPace(lineFreeAt_ - now);
        else
            startVerdictWait();
        return;
    }
    if (paceBaud_ > 0 && now + HandAhead < lineFreeAt_) {
        armPace(lineFreeAt_ - HandAhead - now);
        return;
    }

    auto& records = stream_.records;
    // The module interrupts by talking while the data phases go out.
    if (next_ > 0 && !aborted_ && !SentAfterAbort(records[next_ - 1].phase) && input_.size() > 1)
        aborted_ = true;
    if (aborted_)
        while (next_ < records.size() && !SentAfterAbort(records[next_].phase)) ++next_;
    if (next_ >= records.size()) {
        state_ = State::Draining;
        armPace(lineFreeAt_ > now ? lineFreeAt_ - now : Clock::duration::zero());
        return;
    }

    const unsigned generation = generation_;
    if (records[next_].phase != phase_) {
        phase_ = records[next_].phase;
        enterPhase(phase_);
    }
    const StreamRecord& record = records[next_];
    if (record.progressMaximum >= 0) emitProgressRange(record.progressMaximum);
    if (record.progress >= 0) emitProgress(record.progress);
    // Whoever heard the signals may have cancelled.
    if (generation != generation_ || state_ != State::Sending) return;
    if (port_.write(record.bytes) != record.bytes.size()) {
        failPort(QStringLiteral("%1: %2").arg(portName_, port_.errorString()));
        return;
    }
    charsSent_ += record.bytes.size();
    if (paceBaud_ > 0) {
        const auto lineTime =
            std::chrono::nanoseconds(record.bytes.size() * 10'000'000'000LL / paceBaud_);
        lineFreeAt_ =
            std::max(now, lineFreeAt_) + std::chrono::duration_cast<Clock::duration>(lineTime);
    } else {
        lineFreeAt_ = now;
    }
    ++next_;
    // The port reports the record written; pacing holds the next one back until then.
}

void SerialTransfer::enterPhase(int phase) {
    if (phase == 6) refreshClockRecord();
    const int text = PhaseStatusText(phase);
    if (text != 0 && text != shownStatus_) emitStatus(text);
}

// The module's clock is set from the PC clock as the settings go out, not from the moment the
// write began: the data phases before them take tens of seconds at 9600 baud.
void SerialTransfer::refreshClockRecord() {
    if (!SetClockBytes(image_, QDateTime::currentDateTime())) return;
    const QByteArray clockRecord = MakeSettingsRecord(image_, 0, MemoryMap::Settings);
    const QByteArray prefix = clockRecord.left(9);  // ":" length, address, type
    for (std::size_t i = next_; i < stream_.records.size() && stream_.records[i].phase == 6; ++i) {
        if (stream_.records[i].bytes.startsWith(prefix)) {
            stream_.records[i].bytes = clockRecord;
            return;
        }
    }
}

void SerialTransfer::startVerdictWait() {
    if (aborted_) {
        takeVerdict();
        return;
    }
    state_ = State::Waiting;
    emitStatus(TransferText::Waiting);
    timedOut_ = false;
    idleTicks_ = VerdictTicks;
    Timer1.start();
    if (input_.size() >= VerdictCharacters) takeVerdict();
}

void SerialTransfer::takeVerdict() {
    Timer1.stop();
    paceTimer_.stop();
    for (const char c : port_.readAll())
        if (c != '\0') input_.append(c);
    const WriteVerdict verdict = TakeWriteVerdict(input_);
    for (int i = 0; i < verdict.bells; ++i) prompter_.beep();

    TransferResult r = baseResult();
    r.verdict = verdict.code;
    r.text = WriteOutcomeText(verdict.code, aborted_);
    r.success = r.text == TransferText::WriteDone;
    r.transferDone = r.success;
    r.offerRetry = !r.success;
    r.cancelEnabled = !r.success;
    if (aborted_)
        r.detail = QStringLiteral("the module interrupted the write (verdict %1)")
                       .arg(QLatin1Char(verdict.code));
    else if (verdict.code == '4')
        r.detail = QStringLiteral("no answer from the module");
    else
        r.detail = QStringLiteral("verdict %1").arg(QLatin1Char(verdict.code));
    finish(r);
}

// ---------------------------------------------------------------------------------------------
// Read

bool SerialTransfer::Serial_Read() {
    if (running()) return false;
    beginTransfer(Mode::Read);
    parser_.reset();  // MemMap all 0, EndSeen 0, parser state 0, ReadStatus 0
    emitStatus(TransferText::Reading);
    if (!StartRead()) {
        failPort(QStringLiteral("%1: %2").arg(portName_, port_.errorString()));
        return false;
    }
    emitProgressRange(ReadProgressMaximum);
    emitProgress(0);
    return true;
}

bool SerialTransfer::StartRead() {
    if (!openPort()) return false;
    state_ = State::Requesting;
    const QByteArray request(HexRecord::ReadRequest);
    if (port_.write(request) != request.size()) return false;
    charsSent_ = request.size();
    timedOut_ = false;
    idleTicks_ = FirstAnswerTicks;
    Timer1.start();
    return true;
}

void SerialTransfer::StopRead() {
    Timer1.stop();
    closePort();
}

void SerialTransfer::OnReceiveOverflow() {
    if (state_ != State::Requesting && state_ != State::Receiving) return;
    if (overflow_) return;
    overflow_ = true;
    // Shown from the event loop: the read goes on while the message is up.
    later([this] {
        prompter_.message(QString::fromLatin1(RxBufferFull), QString(), Prompter::Icon::None);
    });
}

void SerialTransfer::endReceive() {
    state_ = State::Evaluating;
    Timer1.stop();
    later([this] { finishRead(); });
}

void SerialTransfer::finishRead() {
    StopRead();
    auto failed = [this](const QString& detail, int firmware = -1) {
        TransferResult r = baseResult();
        r.text = TransferText::NoAnswer;
        r.offerRetry = true;
        r.cancelEnabled = true;
        r.firmware = firmware;
        r.detail = detail;
        finish(r);
    };
    // Only a whole answer replaces the image: a bad record would leave zeros in its place.
    if (overflow_) {
        failed(QStringLiteral("the receive buffer overflowed"));
        return;
    }
    if (!parser_.endSeen()) {
        failed(parser_.recordsStored() == 0 && charsReceived_ == 0
                   ? QStringLiteral("no answer from the module")
                   : QStringLiteral("the answer has no end record"));
        return;
    }
    if (parser_.badRecordSeen()) {
        failed(QStringLiteral("the answer held a bad record (status %1)").arg(parser_.status()));
        return;
    }
    // An answer that leaves out part of the configuration would leave zeros in its place.
    if (!parser_.covers(0, MemoryMap::TakenBackEnd) ||
        !parser_.covers(MemoryMap::SmsTexts, MemoryMap::SmsTakenBackEnd)) {
        failed(QStringLiteral("the answer left out part of the configuration"));
        return;
    }

    emitProgress(ReadProgressMaximum);
    emitStatus(TransferText::DataReceived);
    const int version = ModuleFirmware::Version(image_);
    const ModuleFirmware::Check check = ModuleFirmware::Classify(version);
    if (check == ModuleFirmware::Check::Newer &&
        prompter_.askYesNo(texts_.text(TransferText::ReadNewerFirmware), texts_.text(5),
                           Prompter::Icon::Warning) != Prompter::Answer::Yes) {
        failed(QStringLiteral("the module's firmware 0x%1 is newer than this program; not taken")
                   .arg(QString::number(version, 16).toUpper().rightJustified(4, QLatin1Char('0'))),
               version);
        return;
    }
    MemMapToConfig(image_);
    if (check == ModuleFirmware::Check::Older) ModuleFirmware::ClearSettingsUnknownToOlder(image_);
    const bool holidaysCleared = ClearUnreadHolidayPeriods(image_);
    image_.Changed = true;
    image_.FileTitle = QStringLiteral("Upload");

    TransferResult r = baseResult();
    r.success = true;
    r.text = TransferText::DataReceived;
    r.transferDone = true;
    r.firmware = version;
    r.detail = QStringLiteral("%1 records read").arg(parser_.recordsStored());
    if (holidaysCleared) {
        r.holidaysCleared = true;
        r.note = texts_.text(TeamText::HolidaysCleared);
    }
    finish(r);
}

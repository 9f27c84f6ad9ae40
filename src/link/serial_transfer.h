#pragma once

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QTimer>
#include <chrono>
#include <optional>

#include "files/language.h"
#include "files/prompter.h"
#include "link/record_parser.h"
#include "link/write_stream.h"
#include "model/config_image.h"

// How a write or a read ended, and what the serial dialog shows for it.
struct TransferResult {
    enum class Mode { Write, Read };
    Mode mode = Mode::Write;
    bool success = false;        // verdict '0', or a complete read unpacked into the image
    int text = 0;                // language text of the status line
    bool transferDone = false;   // TransferDone: the next OK closes the dialog
    bool offerRetry = false;     // OK becomes "&" + text 175 and starts the transfer again
    bool cancelEnabled = false;  // Cancel usable afterwards
    char verdict = 0;            // write: '0'..'5' once a verdict was taken
    bool aborted = false;        // write: the module interrupted while records went out
    bool cancelled = false;      // write: stopped by the user before the end record
    int firmware = -1;           // read: the module's version word, -1 before a complete read
    QString detail;              // what happened, in English, for the command line
    QString note;  // shown under the status text, in the user's language; may be empty
    bool holidaysCleared = false;  // read: holiday periods 9..16 were set and are now empty
};

// Serial_write and Serial_Read: the dialogue with the module over a serial port at
// "9600,N,8,1", driven by the port's signals, a pacing timer and the 500 ms idle countdown
// (Timer1). Nothing here waits in a loop: each step returns to the event loop, so windows
// repaint and buttons answer throughout. Questions and beeps go through the prompter.
//
// Write: the records are handed to the port no faster than the line carries them (characters
// x 10 / baud against a steady clock, and never before the port has written the previous
// record), so the progress follows the line, a module that interrupts is noticed while data
// still go out, and the verdict countdown starts when the end record has left.
class SerialTransfer : public QObject {
    Q_OBJECT
  public:
    using Mode = TransferResult::Mode;
    enum class State {
        Idle,
        Sending,     // write: records going out
        Draining,    // write: every record handed, the last ones still on the line
        Waiting,     // write: waiting for the verdict
        Requesting,  // read: the read request going out
        Receiving,   // read: records coming in
        Evaluating,  // a result is being worked out (the version question may be open)
    };

    static constexpr int LineBaud = 9600;
    static constexpr int TickMs = 500;
    static constexpr int VerdictTicks = 12;  // about 6 s for the module's answer to a write
    static constexpr int FirstAnswerTicks =
        3;                                  // about 1 to 1.5 s for the first character of a read
    static constexpr int ReceiveTicks = 5;  // every character of a read allows 2 to 2.5 s more
    static constexpr int VerdictCharacters = 4;  // verdict, BEL, CR, LF
    static constexpr int ReadProgressMaximum = 64;
    // More than the whole 32 KB memory as records: a line that never stops talking.
    static constexpr qint64 MaxReadAnswer = 96 * 1024;
    // How far ahead of the line a record may be handed over, so jitter of the event loop
    // never leaves the line idle between records.
    static constexpr std::chrono::milliseconds HandAhead{20};

    SerialTransfer(ConfigImage& image, const LanguageTable& texts, Prompter& prompter,
                   QObject* parent = nullptr);
    ~SerialTransfer() override;

    // The device to open: a PortNames::PortDevice result or any device path.
    void setPortName(const QString& device) { portName_ = device; }
    QString portName() const { return portName_; }
    // The line rate the writer paces against (default 9600). 0: hand each record over as soon
    // as the port has written the previous one, for lines faster than any module's.
    void setPaceBaud(int baud) { paceBaud_ = baud < 0 ? 0 : baud; }
    int paceBaud() const { return paceBaud_; }

    // Start a write or a read. False when it ended at once (a port that cannot be opened, a
    // derived byte that does not fit, a transfer already running); finished() has been
    // emitted then. Otherwise the transfer runs on and ends with finished().
    bool Serial_write();
    bool Serial_Read();
    // Write: before the end record stops sending at once and reports the write as stopped,
    // the module perhaps holding part of it (text 377); while waiting for the verdict takes
    // the verdict from what has arrived.
    // Read: ends the read as failed, the image untouched.
    void cancel();
    // The port's receive buffer overflowed: "Rx buffer full" is shown, and the read, which
    // goes on to its end, fails like a time-out.
    void OnReceiveOverflow();

    bool running() const { return state_ != State::Idle; }
    State state() const { return state_; }
    Mode mode() const { return mode_; }
    const TransferResult& result() const { return result_; }

    // The link state of the dialog.
    int IdleTicks() const { return idleTicks_; }
    bool TimedOut() const { return timedOut_; }
    bool EndSeen() const { return parser_.endSeen(); }
    int ReadStatus() const { return readStatus_; }
    bool Aborted() const { return aborted_; }

    qint64 charsSent() const { return charsSent_; }
    qint64 charsReceived() const { return charsReceived_; }

  signals:
    void started(TransferResult::Mode mode);
    void statusText(int text);
    void progressRange(int maximum);
    void progressValue(int value);
    void finished(const TransferResult& result);

  private:
    using Clock = std::chrono::steady_clock;

    void beginTransfer(Mode mode);
    bool openPort();
    void closePort();
    bool StartRead();
    void StopRead();
    void Timer1_Timer();
    void onReadyRead();
    void onBytesWritten();
    void onPortError(QSerialPort::SerialPortError error);

    void pump();
    void armPace(Clock::duration wait);
    void enterPhase(int phase);
    void refreshClockRecord();
    void startVerdictWait();
    void takeVerdict();
    void endReceive();
    void finishRead();

    void emitStatus(int text);
    void emitProgressRange(int maximum);
    void emitProgress(int value);
    // Runs fn from the event loop unless this transfer has ended or another began meanwhile,
    // so nothing closes the port from inside one of its own signals.
    template <typename Fn>
    void later(Fn fn);
    TransferResult baseResult() const;
    void failPort(const QString& detail, int text = TransferText::CommunicationError);
    void finish(TransferResult result);

    ConfigImage& image_;
    const LanguageTable& texts_;
    Prompter& prompter_;
    QSerialPort port_;
    QString portName_;
    int paceBaud_ = LineBaud;

    State state_ = State::Idle;
    Mode mode_ = Mode::Write;
    unsigned generation_ = 0;
    TransferResult result_;

    QTimer Timer1;
    QTimer paceTimer_;
    int idleTicks_ = 0;
    bool timedOut_ = false;

    // Write
    WriteStream stream_;
    std::size_t next_ = 0;
    int phase_ = 0;
    bool aborted_ = false;
    QByteArray input_;  // what the module sent during the write, null characters dropped
    Clock::time_point lineFreeAt_{};
    int shownMaximum_ = -1;
    int shownProgress_ = -1;
    int shownStatus_ = 0;

    // Read
    RecordParser parser_;
    int readStatus_ = RecordParser::InProgress;
    bool overflow_ = false;
    std::optional<qint64> overrunBaseline_;

    qint64 charsSent_ = 0;
    qint64 charsReceived_ = 0;
};

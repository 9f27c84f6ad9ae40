#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "files/language.h"
#include "files/prompter.h"
#include "link/link_clock.h"
#include "link/link_port.h"
#include "link/transfer_reader.h"
#include "link/transfer_result.h"
#include "link/transfer_writer.h"
#include "model/config_image.h"

// Serial_write and Serial_Read: the dialogue with the module over a serial port at
// "9600,N,8,1", the writer and the reader over one line, reported to the serial dialog and the
// command line by signals. Nothing here waits in a loop: each step returns to the event loop,
// so windows repaint and buttons answer throughout. Nothing here asks the user either: a read
// of a module with newer firmware stops at confirmationNeeded() until the caller has asked.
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
        Evaluating,  // a result is being worked out
        Confirming,  // read: complete; waiting for the caller to accept newer firmware or not
        Verifying,   // write: verdict 0 taken; reading the module back to compare
    };

    static constexpr int LineBaud = TransferWriter::LineBaud;
    static constexpr int VerdictTicks = TransferWriter::VerdictTicks;
    static constexpr int FirstAnswerTicks = TransferReader::FirstAnswerTicks;
    static constexpr int VerdictCharacters = TransferWriter::VerdictCharacters;
    static constexpr int ReadProgressMaximum = TransferReader::ProgressMaximum;
    static constexpr qint64 MaxReadAnswer = TransferReader::MaxReadAnswer;

    SerialTransfer(ConfigImage& image, const LanguageTable& texts, Prompter& prompter,
                   QObject* parent = nullptr);
    // Over another line and clock than the serial port's and the system's.
    SerialTransfer(ConfigImage& image, const LanguageTable& texts, Prompter& prompter,
                   std::unique_ptr<LinkPort> port, LinkClock& clock, QObject* parent = nullptr);
    ~SerialTransfer() override;

    // The device to open: a PortNames::PortDevice result or any device path.
    void setPortName(const QString& device) { portName_ = device; }
    QString portName() const { return portName_; }
    // The line rate the writer paces against (default 9600). 0: hand each record over as soon
    // as the port has written the previous one, for lines faster than any module's.
    void setPaceBaud(int baud) { writer_.setPaceBaud(baud); }
    int paceBaud() const { return writer_.paceBaud(); }
    // After a write's verdict 0, read the module back and compare what it keeps with what was
    // sent; anything missing turns the write into a failed one. The open image is not touched
    // by that read.
    void setVerifyAfterWrite(bool on) { verify_ = on; }
    bool verifyAfterWrite() const { return verify_; }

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
    void OnReceiveOverflow() { reader_.receiveOverflow(); }
    // After confirmationNeeded(): take the module's configuration, or leave the image as it is.
    void acceptNewerFirmware();
    void declineNewerFirmware();

    bool running() const { return state() != State::Idle; }
    State state() const;
    Mode mode() const { return mode_; }
    const TransferResult& result() const { return result_; }

    // The link state of the dialog.
    bool TimedOut() const;
    bool EndSeen() const { return reader_.parser().endSeen(); }
    bool Aborted() const { return writer_.aborted(); }

    qint64 charsSent() const;
    qint64 charsReceived() const;

  signals:
    void started(TransferResult::Mode mode);
    void statusText(int text);
    void progressRange(int maximum);
    void progressValue(int value);
    // The idle countdown ticked; `left` ticks remain before it runs out.
    void ticked(int left);
    // A complete read of a module with newer firmware: ask the user, then accept or decline.
    void confirmationNeeded(const TransferResult& result);
    void finished(const TransferResult& result);

  private:
    class Events;
    friend class Events;

    void beginTransfer(Mode mode);
    bool failAtOnce(TransferResult result);
    void unitEnded();
    void takeRead(int firmware);
    void startVerifying();
    void endVerifying();
    void verifyFailed(TransferResult result, const QString& detail);
    void refreshClockRecord();
    void emitStatus(int text);
    void emitProgressRange(int maximum);
    void emitProgress(int value);
    void finish(TransferResult result);

    ConfigImage& image_;
    const LanguageTable& texts_;
    Prompter& prompter_;
    std::unique_ptr<LinkPort> port_;
    LinkClock& clock_;
    std::unique_ptr<Events> events_;
    TransferWriter writer_;
    TransferReader reader_;
    QString portName_;

    Mode mode_ = Mode::Write;
    bool active_ = false;
    bool confirming_ = false;
    bool verify_ = false;
    bool verifying_ = false;
    TransferResult written_;  // the write's own outcome while it is verified
    TransferResult result_;
    int shownMaximum_ = -1;
    int shownProgress_ = -1;
    int shownStatus_ = 0;
};

/*
 * Runs the write and read commands over a serial port without a window. Each builds a
 * SerialTransfer on an image, the language texts and a prompter, and the local run() drives it.
 * run() attaches a progress line on stderr, answers the newer-firmware question through the
 * prompter, spins an event loop until finished and then returns the transfer's TransferResult.
 * runWrite turns that result into messages and keeps a receipt after a successful write. runRead
 * starts from a new configuration, fills it through ReadModule and saves it. Messages and progress
 * go to stderr; only the differences found by --verify go to stdout.
 */
#include "cli/transfer_tools.h"

#include <QEventLoop>
#include <cstdio>
#include <memory>

#include "cli/cli_support.h"
#include "cli/receipt_tools.h"
#include "files/config_file.h"
#include "files/team_texts.h"
#include "files/write_receipts.h"
#include "link/port_names.h"
#include "link/serial_transfer.h"
#include "link/transfer_rules.h"
#include "link/transfer_texts.h"

namespace TransferTools {

const char WriteHelp[] =
    "Writes the configuration FILE to the module on PORT (1, 2 or a device path such as\n"
    "/dev/ttyUSB0) as File Write does: the records at 9600 baud, the module clock from the PC\n"
    "clock, then the module's verdict. The display captions and SMS alarm texts come from the\n"
    "language file (English by default). Progress goes to standard error.\n"
    "--verify reads the module back after verdict 0 and compares what it holds with what was\n"
    "sent; every difference is printed and the write counts as failed.\n"
    "After a successful write a receipt is kept (see m2080ctl receipts); one that cannot be\n"
    "kept is a warning.\n"
    "Exit 0 only when the module answered verdict 0 (and, with --verify, holds what was\n"
    "written); 1 for any other outcome.";

const char ReadHelp[] =
    "Reads the configuration from the module on PORT (1, 2 or a device path) as File Read does\n"
    "and saves it as the configuration file FILE. Only a complete answer (the end record\n"
    "arrived, no bad record) is saved. A module with firmware newer than 0x0300 is refused\n"
    "unless --accept-newer is given. Progress goes to standard error.\n"
    "Exit 0 when the read was complete and the file saved; 1 otherwise.";

namespace {
using namespace Cli;

// What the status line says, in the command line's English.
QString statusWords(int text) {
    // Any code not named here gives an empty string, which ProgressLine ignores, so the line keeps
    // showing the previous step.
    switch (text) {
        case TransferText::SendingParameters:
            return QStringLiteral("sending channel parameters");
        case TransferText::SendingTexts:
            return QStringLiteral("sending texts");
        case TransferText::SendingLogicLines:
            return QStringLiteral("sending logic lines");
        case TransferText::SendingLogicTexts:
            return QStringLiteral("sending logic descriptions");
        case TransferText::Reading:
            return QStringLiteral("reading from the module");
        case TransferText::Waiting:
            return QStringLiteral("waiting for the module's answer");
        case TransferText::DataReceived:
            return QStringLiteral("data received");
        default:
            return QString();
    }
}

// One line on stderr that follows the transfer, rewritten in place.
class ProgressLine {
  public:
    // A new status resets the count, a range only stores the maximum, and each value redraws the
    // line with both.
    explicit ProgressLine(SerialTransfer& transfer) {
        QObject::connect(&transfer, &SerialTransfer::statusText, &transfer, [this](int text) {
            const QString words = statusWords(text);
            if (words.isEmpty()) return;
            what_ = words;
            value_ = -1;  // the numbers of the new step come with its first record
            show();
        });
        // The new maximum is not drawn at once; it appears with the next value.
        QObject::connect(&transfer, &SerialTransfer::progressRange, &transfer,
                         [this](int maximum) { maximum_ = maximum; });
        QObject::connect(&transfer, &SerialTransfer::progressValue, &transfer, [this](int value) {
            value_ = value;
            show();
        });
    }
    // Ending in the destructor closes a pending status line with a newline, even when the caller
    // leaves early.
    ~ProgressLine() { end(); }
    void end() {
        if (!shown_) return;
        std::fputc('\n', stderr);
        std::fflush(stderr);
        shown_ = false;
    }

  private:
    void show() {
        QString line = what_;
        // Numbers are added only once a positive maximum and a value have both arrived, giving for
        // example "sending texts 3/40".
        if (maximum_ > 0 && value_ >= 0) line += QStringLiteral(" %1/%2").arg(value_).arg(maximum_);
        // An unchanged line writes nothing, so repeated values do not flood stderr.
        if (line == last_) return;
        const QByteArray text = ('\r' + line.leftJustified(last_.size())).toLocal8Bit();
        std::fputs(text.constData(), stderr);
        std::fflush(stderr);
        last_ = line;
        // shown_ marks that stderr sits on an unfinished line, so end() writes the newline once
        // only.
        shown_ = true;
    }

    QString what_;
    QString last_;
    int maximum_ = 0;
    int value_ = -1;
    bool shown_ = false;
};

// Runs one transfer to its end on the event loop.
TransferResult run(SerialTransfer& transfer, bool write, Prompter& prompter,
                   const LanguageTable& texts) {
    // Progress lives only for this call. end() is called before returning, so the caller's
    // messages start on a fresh line.
    ProgressLine progress(transfer);
    QEventLoop loop;
    // finished quits the loop, so exec() returns only when the transfer is over.
    QObject::connect(&transfer, &SerialTransfer::finished, &loop, &QEventLoop::quit);
    // A module with newer firmware: --accept-newer answers the question.
    QObject::connect(
        &transfer, &SerialTransfer::confirmationNeeded, &transfer,
        [&transfer, &prompter, &texts] {
            if (prompter.askYesNo(texts.text(TransferText::ReadNewerFirmware), QString(),
                                  Prompter::Icon::Warning) == Prompter::Answer::Yes)
                transfer.acceptNewerFirmware();
            else
                transfer.declineNewerFirmware();
        },
        Qt::QueuedConnection);
    // Serial_write and Serial_Read return whether a transfer got under way. When it did not, the
    // loop is never entered and the result is taken at once.
    const bool running = write ? transfer.Serial_write() : transfer.Serial_Read();
    if (running) loop.exec();
    progress.end();
    return transfer.result();
}

// With no --port the result is nullopt. A --port that PortArgument refuses is passed through too,
// and the commands report it as a bad port.
std::optional<QString> portOption(const Args& args) {
    const auto port = args.option(QStringLiteral("--port"));
    if (!port) return std::nullopt;
    return PortNames::PortArgument(*port);
}

// For example 768 gives "0x0300" and 10 gives "0x000A". Values wider than four digits are not cut.
QString hex4(int value) {
    return QStringLiteral("0x") +
           QString::number(value, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}
}  // namespace

int runWrite(const QStringList& argv) {
    const Args args = parseArgs(argv, {QStringLiteral("--port"), QStringLiteral("--lang")},
                                {QStringLiteral("--verify")});
    const auto port = portOption(args);
    if (!args.error.isEmpty() || args.positional.size() != 1 || !port) {
        // A parse error comes first. When --port was given and there is exactly one file, the port
        // is to blame; otherwise the usage is shown, so a good port with the wrong number of files
        // also shows the usage.
        err(!args.error.isEmpty() ? args.error
            : args.option(QStringLiteral("--port")) && args.positional.size() == 1
                ? QStringLiteral("--port wants 1, 2 or a device path")
                : QStringLiteral("usage: m2080ctl ") + QLatin1String(WriteUsage));
        return BadUsage;
    }
    // The transfer is built on this image and changes it during the write, which is why the
    // receipt below takes the image after the write.
    auto image = std::make_unique<ConfigImage>();
    if (!loadConfig(args.positional[0], *image)) return Failed;
    LanguageTable texts;
    if (!loadNeededTexts(args, texts)) return Failed;

    StderrPrompter prompter;
    SerialTransfer transfer(*image, texts, prompter);
    transfer.setPortName(*port);
    transfer.setVerifyAfterWrite(args.flag(QStringLiteral("--verify")));
    // The clock bytes are taken before the write, because the write puts the PC clock into the
    // image; the receipt keeps both.
    const auto clockBefore = WriteReceipts::clockBytesOf(*image);
    const TransferResult r = run(transfer, true, prompter, texts);
    // This is checked before r.text. A write the module accepted but that --verify found to differ
    // fails, with every difference printed on stdout.
    if (r.notConfirmed) {
        err(QStringLiteral("The module accepted the write (verdict 0), but it is not confirmed: ") +
            r.detail + QLatin1Char('.'));
        for (const Difference& d : r.differences) out(d.text);
        return Failed;
    }
    // r.text holds either a TransferText or a TeamText code, so both kinds of case appear here.
    switch (r.text) {
        case TransferText::WriteDone:
            err(r.verified ? QStringLiteral("Written and verified: the module holds the "
                                            "configuration as written (firmware %1).")
                                 .arg(hex4(r.firmware))
                           : QStringLiteral(
                                 "Written: the module accepted the configuration (verdict 0)."));
            // The image now holds what went out: derived bytes and clock included.
            ReceiptTools::keepAfterWrite(*image, clockBefore, r, *port, args.positional[0]);
            // Only WriteDone returns Ok; every other branch breaks to Failed.
            return Ok;
        case TransferText::CommunicationError:
            err(QStringLiteral("Communication error: ") + r.detail);
            break;
        case TeamText::CannotSend:
            err(QStringLiteral("The configuration cannot be sent, nothing was written: ") +
                r.detail + QLatin1Char('.'));
            break;
        case TeamText::ConnectionLost:
            err(QStringLiteral(
                "The connection to the module was lost: the write is not complete."));
            break;
        case TransferText::NoAnswer:
            err(QStringLiteral("No answer from the module: the write is not confirmed."));
            break;
        // The remaining outcomes are told apart by aborted and by the verdict character. A verdict
        // of '5' is reported as an answer without a verdict. The verdict is printed as its
        // character, so '3' gives "verdict 3".
        default:
            if (r.aborted)
                err(QStringLiteral(
                        "The module interrupted the write (verdict %1): the write failed.")
                        .arg(QLatin1Char(r.verdict)));
            else if (r.verdict == '5')
                err(QStringLiteral(
                    "The module answered without a verdict: the write is not confirmed."));
            else
                err(QStringLiteral("The module reported an error (verdict %1): the write failed.")
                        .arg(QLatin1Char(r.verdict)));
            break;
    }
    return Failed;
}

int runRead(const QStringList& argv) {
    const Args args = parseArgs(argv, {QStringLiteral("--port"), QStringLiteral("-o")},
                                {QStringLiteral("--accept-newer")});
    const auto port = portOption(args);
    const auto output = args.option(QStringLiteral("-o"));
    if (!args.error.isEmpty() || !args.positional.isEmpty() || !port || !output ||
        output->isEmpty()) {
        // Unlike write, the port message here needs only a --port that was given but did not
        // resolve, whatever else is wrong.
        err(!args.error.isEmpty() ? args.error
            : args.option(QStringLiteral("--port")) && !port
                ? QStringLiteral("--port wants 1, 2 or a device path")
                : QStringLiteral("usage: m2080ctl ") + QLatin1String(ReadUsage));
        return BadUsage;
    }
    LanguageTable texts;
    loadTexts(languageFile(args), texts);
    auto image = std::make_unique<ConfigImage>();
    // The image starts as NewConfig makes it, and the read then fills it.
    NewConfig(*image);
    int firmware = 0;
    // ReadModule prints its own failure messages, so only the exit status is left to set.
    if (!ReadModule(*port, args.flag(QStringLiteral("--accept-newer")), texts, *image, &firmware))
        return Failed;
    QString error;
    if (!SaveConfigFile(*image, *output, &error)) {
        err(QStringLiteral("The configuration was read but could not be saved to %1: %2")
                .arg(*output, error));
        return Failed;
    }
    // The success message goes to stderr too, so stdout stays empty.
    err(QStringLiteral("Read: the module's configuration (firmware %1) saved to %2.")
            .arg(hex4(firmware), *output));
    return Ok;
}

bool ReadModule(const QString& port, bool acceptNewer, const LanguageTable& texts,
                ConfigImage& image, int* firmware) {
    // The question is put into a copy, so the caller's table keeps its own text. The copy is
    // declared before the transfer, so it is destroyed after the transfer that refers to it.
    auto asked = std::make_unique<LanguageTable>(texts);
    // The question is answered by the command line; it is asked in English.
    asked->LangText[TransferText::ReadNewerFirmware] = QStringLiteral(
        "The module's firmware is newer than this program supports. Read it anyway?");
    // The prompter is built with Yes or No from acceptNewer, and run() gives that answer to the
    // transfer.
    StderrPrompter prompter(acceptNewer ? Prompter::Answer::Yes : Prompter::Answer::No);
    SerialTransfer transfer(image, *asked, prompter);
    transfer.setPortName(port);
    const TransferResult r = run(transfer, false, prompter, *asked);
    // The firmware is stored even when the read fails; runRead uses it only on success.
    if (firmware) *firmware = r.firmware;
    if (r.success) return true;
    // The checks run in order: communication error, lost connection, firmware above
    // ModuleFirmware::Supported, then any other failure. For example, firmware 0x0310 without
    // --accept-newer gives the "Not read" message.
    if (r.text == TransferText::CommunicationError)
        err(QStringLiteral("Communication error: ") + r.detail);
    else if (r.text == TeamText::ConnectionLost)
        err(QStringLiteral("The connection to the module was lost: nothing was read."));
    else if (r.firmware > ModuleFirmware::Supported)
        err(QStringLiteral("Not read: the module's firmware %1 is newer than 0x0300 "
                           "(--accept-newer reads it anyway).")
                .arg(hex4(r.firmware)));
    else
        err(QStringLiteral("The read failed: ") + r.detail + QLatin1Char('.'));
    return false;
}

}  // namespace TransferTools

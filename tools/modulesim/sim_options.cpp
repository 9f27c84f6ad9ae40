/*
 * Turns the command line into SimOptions with QCommandLineParser. Help and version end the program
 * with exit code 0 and their text. Parse errors, positional arguments, empty paths and bad numbers
 * end it with exit code 2 and a message prefixed with the program name. Only a command line that
 * passes every check yields options. Options left unset keep the defaults declared in SimOptions,
 * so a count of 0 means the fault is off.
 */
#include "sim_options.h"

#include <QCommandLineParser>

namespace {
// A record count: a whole number from 1 up.
bool parseCount(const QString& text, int& out) {
    // toInt with base 10 refuses text that is not a whole decimal number; values below 1 are
    // refused too, since 0 is the off value.
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok || value < 1) return false;
    // out is written only on success, so a refused count never leaves a partly set field.
    out = value;
    return true;
}
}  // namespace

SimOptionsResult ParseSimOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Emulates a Halvitron M2080 module on a serial line at 9600 baud.\n"
        "Without --device it opens a pseudo-terminal; the first line of standard output is the\n"
        "path of the line it serves. It runs until it is stopped (SIGTERM or SIGINT)."));
    // The returned options are kept so that isSet() can test for --help and --version below.
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption device(
        QStringLiteral("device"),
        QStringLiteral("Serve this serial device instead of a pseudo-terminal."),
        QStringLiteral("path"));
    const QCommandLineOption memory(
        QStringLiteral("memory"),
        QStringLiteral("Load the 32 KB memory from this raw file if it exists; "
                       "save it there after every completed write and when it stops."),
        QStringLiteral("file"));
    const QCommandLineOption firmware(
        QStringLiteral("firmware"),
        QStringLiteral("Firmware version kept at 0x3A00 (default 0x0300)."),
        QStringLiteral("0xNNNN"));
    const QCommandLineOption baudPace(
        QStringLiteral("baud-pace"),
        QStringLiteral("Take and send characters at 9600 baud (960 a second)."));
    const QCommandLineOption verbose(
        QStringLiteral("verbose"),
        QStringLiteral("Tell on standard error what happens on the line."));
    const QCommandLineOption silent(QStringLiteral("silent"),
                                    QStringLiteral("Fault: never answer."));
    const QCommandLineOption corrupt(
        QStringLiteral("corrupt-record"),
        QStringLiteral("Fault: a wrong checksum in the Nth record sent "
                       "(counted from 1 over the whole run)."),
        QStringLiteral("N"));
    const QCommandLineOption noEnd(
        QStringLiteral("no-end"),
        QStringLiteral("Fault: leave out the end record of a read answer."));
    const QCommandLineOption noise(
        QStringLiteral("noise"),
        QStringLiteral("Fault: blank lines, stray line ends and noise between the records of a "
                       "read answer, and a record after its end record."));
    const QCommandLineOption interrupt(
        QStringLiteral("interrupt-after"),
        QStringLiteral("Fault: after the Nth record of a write send \"1\" BEL CR LF, "
                       "store nothing more of it and leave its end record "
                       "unanswered."),
        QStringLiteral("N"));
    const QCommandLineOption drop(
        QStringLiteral("drop-record"),
        QStringLiteral("Fault: take the Nth data record of every write as usual but do not "
                       "store it; the write is still answered with verdict 0."),
        QStringLiteral("N"));
    parser.addOptions({device, memory, firmware, baudPace, verbose, silent, corrupt, noEnd, noise,
                       interrupt, drop});

    SimOptionsResult result;
    // Fills in the exit code and message and returns the result with options left empty, which
    // tells the caller to stop.
    auto usageError = [&](const QString& text) {
        result.exitCode = 2;
        result.message = QStringLiteral("m2080sim: ") + text + QStringLiteral("\n");
        return result;
    };
    // parse() does not act on --help or --version by itself, unlike process(), so both are checked
    // right after.
    if (!parser.parse(arguments)) return usageError(parser.errorText());
    // Help is checked before anything else, so it wins over --version and over any bad values
    // later on the line.
    if (parser.isSet(helpOption)) {
        result.message = parser.helpText();
        return result;
    }
    if (parser.isSet(versionOption)) {
        result.message =
            QStringLiteral("m2080sim ") + QStringLiteral(M2080_SIM_VERSION) + QStringLiteral("\n");
        return result;
    }
    // The emulator takes no positional arguments; only the first stray one is named in the
    // message.
    if (!parser.positionalArguments().isEmpty())
        return usageError(
            QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first()));

    SimOptions options;
    options.device = parser.value(device);
    options.memoryFile = parser.value(memory);
    // value() gives an empty string both for an unset option and for an empty one such as
    // --device=, so isSet() tells the two apart.
    if (parser.isSet(device) && options.device.isEmpty())
        return usageError(QStringLiteral("--device needs a path"));
    if (parser.isSet(memory) && options.memoryFile.isEmpty())
        return usageError(QStringLiteral("--memory needs a file"));
    if (parser.isSet(firmware)) {
        bool ok = false;
        // Base 0 lets toUInt read both 0x0300 and 768 as the same value; anything above 0xFFFF is
        // refused before the narrowing cast.
        const uint value = parser.value(firmware).toUInt(&ok, 0);
        if (!ok || value > 0xFFFF)
            return usageError(QStringLiteral("--firmware wants a 16-bit number such as 0x0300"));
        options.firmware = static_cast<std::uint16_t>(value);
    }
    // A count option is parsed only when it was given; an unset one keeps 0, its off value.
    if (parser.isSet(corrupt) && !parseCount(parser.value(corrupt), options.corruptRecord))
        return usageError(QStringLiteral("--corrupt-record wants a record number from 1 up"));
    if (parser.isSet(interrupt) && !parseCount(parser.value(interrupt), options.interruptAfter))
        return usageError(QStringLiteral("--interrupt-after wants a record number from 1 up"));
    if (parser.isSet(drop) && !parseCount(parser.value(drop), options.dropRecord))
        return usageError(QStringLiteral("--drop-record wants a record number from 1 up"));
    // Plain switches need no checking; isSet() alone is their value.
    options.baudPace = parser.isSet(baudPace);
    options.verbose = parser.isSet(verbose);
    options.silent = parser.isSet(silent);
    options.noEnd = parser.isSet(noEnd);
    options.noise = parser.isSet(noise);
    // Setting options marks the result as one to run with; exitCode stays 0 and message stays
    // empty.
    result.options = options;
    return result;
}

// m2080sim: a Halvitron M2080 module on a pseudo-terminal, so the tool can be tried and its
// link tested without hardware. The first line of standard output is the line's path.
#include <QCoreApplication>
#include <cstdio>

#include "module_emulator.h"
#include "module_memory.h"
#include "pty_device.h"
#include "quit_on_signal.h"
#include "serial_line.h"
#include "sim_options.h"

namespace {
constexpr int CharsPerSecond = 960;  // 9600 baud, 10 bits a character

int fail(const QString& text) {
    std::fprintf(stderr, "m2080sim: %s\n", qPrintable(text));
    return 1;
}
}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("m2080sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(M2080_SIM_VERSION));

    const SimOptionsResult parsed = ParseSimOptions(QCoreApplication::arguments());
    if (!parsed.options) {
        std::fputs(qPrintable(parsed.message), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    const SimOptions& options = *parsed.options;

    ModuleMemory memory(options.firmware);
    QString error;
    if (!options.memoryFile.isEmpty() && !memory.load(options.memoryFile, &error))
        return fail(error);

    PtyDevice line;
    const bool opened =
        options.device.isEmpty() ? line.openPseudoTerminal() : line.openDevice(options.device);
    if (!opened) return fail(line.errorString());

    QuitOnSignal quitOnSignal;
    if (!quitOnSignal.isValid()) return fail(QStringLiteral("cannot watch for signals"));

    SerialLine serial(line.fd(), options.baudPace ? CharsPerSecond : 0);
    ModuleEmulator module(memory,
                          {.silent = options.silent,
                           .corruptRecord = options.corruptRecord,
                           .noEnd = options.noEnd,
                           .noise = options.noise,
                           .interruptAfter = options.interruptAfter,
                           .dropRecord = options.dropRecord},
                          options.verbose);
    QObject::connect(&serial, &SerialLine::received, &module, &ModuleEmulator::receive);
    QObject::connect(&module, &ModuleEmulator::send, &serial, &SerialLine::send);
    QObject::connect(&serial, &SerialLine::failed, &app, [&](const QString& reason) {
        fail(line.path() + QStringLiteral(": ") + reason);
        QCoreApplication::exit(1);
    });
    QObject::connect(&module, &ModuleEmulator::writeCompleted, &app, [&] {
        if (options.memoryFile.isEmpty() || !memory.dirty()) return;
        QString saveError;
        if (!memory.save(options.memoryFile, &saveError)) fail(saveError);
    });

    std::printf("%s\n", qPrintable(line.path()));
    std::fflush(stdout);
    if (options.verbose)
        std::fprintf(stderr, "m2080sim: serving %s, firmware 0x%04X%s\n", qPrintable(line.path()),
                     options.firmware, options.baudPace ? ", 960 characters a second" : "");
    const int code = app.exec();
    // The module keeps what it stored even without an end record; a save that failed earlier
    // gets its last chance here, and a stop that still cannot save is no clean exit.
    if (!options.memoryFile.isEmpty() && memory.dirty() && !memory.save(options.memoryFile, &error))
        return fail(error);
    return code;
}

/*
 * Entry point of the command-line tool: it joins four command tables into one list, picks the
 * command whose name equals the first argument and runs it with the remaining arguments, returning
 * its result as the exit status. makeApplication builds a GUI application only for print, so the
 * other commands need no platform plugin. With no argument, or with an unknown command, it prints
 * usage or an error and returns BadUsage. "--help", "-h" or "help" as the command prints the usage
 * and returns Ok.
 */
#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>

#include "cli/cli_support.h"
#include "cli/commands.h"

namespace {
// The order of the tables sets the order of the commands in the usage text and, should two share a
// name, decides which one main runs, since the first match wins.
std::vector<Command> allCommands() {
    std::vector<Command> all = FileCommandsTable();
    for (const Command& c : LinkCommandsTable()) all.push_back(c);
    for (const Command& c : PrintCommandsTable()) all.push_back(c);
    for (const Command& c : CompareCommandsTable()) all.push_back(c);
    return all;
}

void printUsage() {
    QString text = QStringLiteral(
        "m2080ctl - command-line companion of the Halvitron M2080 configuration tool\n\n"
        "usage: m2080ctl COMMAND [ARGS]\n       m2080ctl COMMAND --help\n\ncommands:\n");
    for (const Command& c : allCommands())
        text += QStringLiteral("  ") + QLatin1String(c.usage) + QLatin1Char('\n');
    text += QStringLiteral(
        "\nexit status: 0 success, 1 failure, 2 bad usage, 3 nothing to print (print);\n"
        "             diff and compare: 0 equal, 1 different, 2 error;\n"
        "             check: 4 warnings only, 5 errors");
    Cli::out(text);
}

// Reports are painted with fonts and pictures, which takes the GUI part of Qt; no window is
// ever shown, so it runs on the offscreen platform unless the caller chose another.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv) {
    // Only the first raw argument is looked at, because no application exists yet to parse the
    // list; "print" must therefore be the first word.
    const bool paints = argc > 1 && QByteArrayView(argv[1]) == "print";
    if (!paints) return std::make_unique<QCoreApplication>(argc, argv);
    // A platform the caller set in QT_QPA_PLATFORM is kept; only an unset or empty one becomes
    // offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}
}  // namespace

int main(int argc, char** argv) {
    const auto app = makeApplication(argc, argv);
    // mid(1) drops the program name, so args holds the command followed by its own arguments.
    QStringList args = app->arguments().mid(1);
    if (args.isEmpty()) {
        printUsage();
        return Cli::BadUsage;
    }
    const QString name = args.takeFirst();
    if (name == QLatin1String("--help") || name == QLatin1String("-h") ||
        name == QLatin1String("help")) {
        printUsage();
        return Cli::Ok;
    }
    for (const Command& c : allCommands()) {
        if (name != QLatin1String(c.name)) continue;
        // The whole argument list is searched, so "--help" or "-h" anywhere after the command
        // shows its help instead of running it, even where it stands as an option's value.
        if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
            Cli::out(QStringLiteral("usage: m2080ctl ") + QLatin1String(c.usage) +
                     QStringLiteral("\n\n") + QLatin1String(c.help));
            return Cli::Ok;
        }
        return c.run(args);
    }
    Cli::err(QStringLiteral("unknown command: ") + name + QStringLiteral(" (see m2080ctl --help)"));
    return Cli::BadUsage;
}

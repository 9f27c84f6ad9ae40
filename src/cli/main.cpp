#include <QCoreApplication>

#include "cli/cli_support.h"
#include "cli/commands.h"

namespace {
std::vector<Command> allCommands() {
    std::vector<Command> all = FileCommandsTable();
    for (const Command& c : LinkCommandsTable()) all.push_back(c);
    return all;
}

void printUsage() {
    QString text = QStringLiteral(
        "m2080ctl - command-line companion of the Halvitron M2080 configuration tool\n\n"
        "usage: m2080ctl COMMAND [ARGS]\n       m2080ctl COMMAND --help\n\ncommands:\n");
    for (const Command& c : allCommands())
        text += QStringLiteral("  ") + QLatin1String(c.usage) + QLatin1Char('\n');
    text += QStringLiteral("\nexit status: 0 success, 1 failure, 2 bad usage");
    Cli::out(text);
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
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

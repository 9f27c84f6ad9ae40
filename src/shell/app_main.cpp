#include "shell/app_main.h"

#include <QApplication>
#include <QFileInfo>
#include <QStringList>

#include "shell/f_main.h"
#include "shell/qt_prompter.h"
#include "shell/startup.h"

int RunM2080Config(int argc, char* argv[], const std::function<void(F_main&)>& onStarted) {
    Q_INIT_RESOURCE(icons);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("m2080config"));
    QGuiApplication::setDesktopFileName(QStringLiteral("m2080config"));

    QtPrompter prompter;
    M2080Application program(AppPaths::standard(), prompter);
    // Absolute, so a running instance started elsewhere finds the file too.
    const QStringList args = QApplication::arguments();
    const QString file = args.size() > 1 ? QFileInfo(args.at(1)).absoluteFilePath() : QString();
    // A second start with a file ends once the running instance has taken it, or has not.
    program.onHandOverEnded = [](bool taken) { QCoreApplication::exit(taken ? 0 : 1); };
    if (!program.StartUp(file)) {
        if (!program.handingOver()) return 1;
        // Its only window is the message when nobody took the file; closing it ends nothing.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        return QApplication::exec();
    }
    prompter.setMainWindow(program.mainWindow());
    if (!file.isEmpty()) program.mainWindow()->openPath(file);
    if (onStarted) onStarted(*program.mainWindow());
    return QApplication::exec();
}

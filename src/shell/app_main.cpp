#include "shell/app_main.h"

#include <QApplication>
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
    if (!program.StartUp()) return 1;
    prompter.setMainWindow(program.mainWindow());
    const QStringList args = QApplication::arguments();
    if (args.size() > 1) program.mainWindow()->openPath(args.at(1));
    if (onStarted) onStarted(*program.mainWindow());
    return QApplication::exec();
}

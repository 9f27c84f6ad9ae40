#include "files/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

QString AppPaths::findProgramDir() {
    const QString exeDir = QCoreApplication::applicationDirPath();
    if (!exeDir.isEmpty() && QDir(exeDir).exists(QStringLiteral("Language"))) return exeDir;
    return QStringLiteral(M2080_DATA_DIR);
}

AppPaths AppPaths::standard() {
    const QString override = qEnvironmentVariable("M2080_CONFIG_DIR");
    if (!override.isEmpty()) return inFolder(override, findProgramDir());
    AppPaths paths;
    paths.programDir = findProgramDir();
    paths.settingsFile = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/VEXOM2080/VEXOM2080.ini");
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) runtime = QDir::tempPath();
    paths.lockFile = runtime + QStringLiteral("/m2080config.lock");
    paths.dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                    QStringLiteral("/VEXOM2080");
    return paths;
}

AppPaths AppPaths::inFolder(const QString& folder, const QString& programDir) {
    QDir().mkpath(folder);
    return {programDir, folder + QStringLiteral("/VEXOM2080.ini"),
            folder + QStringLiteral("/m2080config.lock"), folder};
}

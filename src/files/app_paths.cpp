/*
 * Works out where the program reads its bundled data and where the user's settings, instance lock,
 * socket and own files go. standard() hands everything but the program folder to inFolder when
 * M2080_CONFIG_DIR is set; otherwise it takes per-user locations from QStandardPaths. Both paths
 * derive the socket name from the lock path through socketBeside.
 */
#include "files/app_paths.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

QString AppPaths::findProgramDir() {
    const QString exeDir = QCoreApplication::applicationDirPath();
    // A Language folder beside the executable wins; otherwise the folder fixed at build time is
    // used.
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
    // Where the platform has no runtime location, the lock goes to the temp folder.
    if (runtime.isEmpty()) runtime = QDir::tempPath();
    paths.lockFile = runtime + QStringLiteral("/m2080config.lock");
    paths.socketName = socketBeside(paths.lockFile);
    paths.dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                    QStringLiteral("/VEXOM2080");
    return paths;
}

AppPaths AppPaths::inFolder(const QString& folder, const QString& programDir) {
    // The folder is created first so that settings and lock can be written there.
    QDir().mkpath(folder);
    const QString lock = folder + QStringLiteral("/m2080config.lock");
    return {programDir, folder + QStringLiteral("/VEXOM2080.ini"), lock, socketBeside(lock),
            folder};
}

QString AppPaths::socketBeside(const QString& lockFile) {
#ifdef Q_OS_WIN
    // Pipe names are global: the lock's path, which is the user's own, makes it theirs.
    const QByteArray hash = QCryptographicHash::hash(lockFile.toUtf8(), QCryptographicHash::Sha1);
    // Keeps 16 hex digits (8 bytes) of the SHA-1, so a given lock path always yields the same
    // short name.
    return QStringLiteral("m2080config-") + QString::fromLatin1(hash.toHex().left(16));
#else
    QString name = lockFile;
    // E.g. …/m2080config.lock becomes …/m2080config.socket.
    if (name.endsWith(QLatin1String(".lock"))) name.chop(5);
    return name + QStringLiteral(".socket");
#endif
}

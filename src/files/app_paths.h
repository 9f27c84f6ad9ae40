#pragma once

#include <QString>

// Where the program finds its data and keeps its settings and instance lock. Tests and
// scripts point all of it at a folder of their own, so nothing touches the user's store.
struct AppPaths {
    QString programDir;    // holds Language/, Data/ and oem/
    QString settingsFile;  // the per-user settings store (INI)
    QString lockFile;      // the single-instance lock
    QString socketName;    // where the running instance takes files a second start names
    QString dataDir;       // the user's own files the program keeps (receipts of writes)

    // Beside the executable when a Language folder is there (a build tree or a portable
    // copy), else the installed data folder. M2080_CONFIG_DIR moves settings, lock and data.
    static AppPaths standard();
    static AppPaths inFolder(const QString& folder, const QString& programDir);
    static QString findProgramDir();
    // The running instance's socket beside its lock: a path of the user's own on Unix, a
    // pipe name made from the lock's path on Windows.
    static QString socketBeside(const QString& lockFile);
};

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "files/app_paths.h"
#include "model/config_image.h"

// A private settings folder per test, so tests never touch the user's store and can run
// in parallel.
struct TestEnv {
    QTemporaryDir dir;
    AppPaths paths =
        AppPaths::inFolder(dir.path() + QStringLiteral("/config"),
                           QStringLiteral(M2080_SOURCE_DIR) + QStringLiteral("/resources"));
    QString file(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
};

QByteArray readFileBytes(const QString& path);
void writeFileBytes(const QString& path, const QByteArray& bytes);
// Saves an image as the tool does, for a test's own files; a failed save fails the test.
void saveImageFile(ConfigImage& image, const QString& path);
// A new image on the heap (it holds the 32 KB module copy).
std::unique_ptr<ConfigImage> newImage();
// Lays out whatever asked for it since the last change, at once: only the pending layout
// requests are delivered, no other event runs and nothing waits.
void settleLayouts();
// An image with something in every table, for round trips.
std::unique_ptr<ConfigImage> richImage();
// richImage with the few values the derived bytes cannot send made sendable: roller-blind
// run times a bus cycle count fits, logarithmic limits above zero.
std::unique_ptr<ConfigImage> sendableImage();

// One run of the command-line tool. A run that does not start, hangs past timeoutMs or
// crashes fails the test and has the code -1.
struct CtlRun {
    int code = -1;
    QByteArray out;
    QString err;
    QString outText() const { return QString::fromUtf8(out); }
};
CtlRun runCtl(const QStringList& args, int timeoutMs = 60000);

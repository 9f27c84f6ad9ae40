/*
 * Reads a whole file into memory only when it is no larger than SmallFileLimit. On failure it
 * returns false and reports the reason through the optional error text.
 */
#include "files/small_file.h"

#include <QFile>

bool ReadSmallFile(const QString& path, QByteArray& data, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    if (file.size() > SmallFileLimit) {
        if (error)
            *error = QStringLiteral("larger than %1 MiB").arg(SmallFileLimit / (1024 * 1024));
        return false;
    }
    // Reading at most limit + 1 bytes catches a file that grew after the size check: 4 MiB + 1
    // bytes read is refused.
    data = file.read(SmallFileLimit + 1);
    if (file.error() != QFileDevice::NoError || data.size() > SmallFileLimit) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

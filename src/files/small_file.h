#pragma once

#include <QByteArray>
#include <QString>

// Reads a whole text file of the tool (configuration, language, help). These are a few
// dozen kilobytes; anything far larger is not one of them and is refused before it is read,
// so a wrong choice in a file dialog cannot freeze the window or exhaust memory.
inline constexpr qint64 SmallFileLimit = 4 * 1024 * 1024;
bool ReadSmallFile(const QString& path, QByteArray& data, QString* error = nullptr);

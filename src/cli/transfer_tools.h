#pragma once

#include <QStringList>

#include "files/language.h"
#include "model/config_image.h"

// m2080ctl write and read: File Write and File Read over a serial port, without a window.
namespace TransferTools {
inline constexpr char WriteUsage[] = "write FILE --port PORT [--verify] [--lang LANGUAGEFILE]";
extern const char WriteHelp[];
int runWrite(const QStringList& args);

inline constexpr char ReadUsage[] = "read --port PORT -o FILE [--accept-newer]";
extern const char ReadHelp[];
int runRead(const QStringList& args);

// Reads the module on port into image as read does, its failures said on stderr; a module with
// newer firmware is taken only with acceptNewer. False when nothing was read.
bool ReadModule(const QString& port, bool acceptNewer, const LanguageTable& texts,
                ConfigImage& image, int* firmware = nullptr);
}  // namespace TransferTools

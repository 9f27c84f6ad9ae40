#pragma once

#include <QStringList>

// m2080ctl write and read: File Write and File Read over a serial port, without a window.
namespace TransferTools {
inline constexpr char WriteUsage[] = "write FILE --port PORT [--verify] [--lang LANGUAGEFILE]";
extern const char WriteHelp[];
int runWrite(const QStringList& args);

inline constexpr char ReadUsage[] = "read --port PORT -o FILE [--accept-newer]";
extern const char ReadHelp[];
int runRead(const QStringList& args);
}  // namespace TransferTools

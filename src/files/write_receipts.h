#pragma once

#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "files/config_diff.h"
#include "files/language.h"
#include "model/config_image.h"

// What was written to a module, kept after every successful write in the user's data folder:
// the image as it was sent, as a configuration file, beside a small header file. Names start
// with the time of the write, so they sort in the order the writes were made.
struct WriteReceipt {
    QDateTime written;
    QString port;
    int firmware = -1;   // the module's version word; -1 when the write did not learn it
    int device = 0;      // the device number the configuration gives the module
    QString program;     // the program's version
    QString file;        // the configuration file that was open, empty for an unsaved one
    QString configPath;  // the receipt's configuration file
    QString headerPath;  // the receipt's header file
};

namespace WriteReceipts {
inline constexpr char ConfigSuffix[] = ".M80";
inline constexpr char HeaderSuffix[] = ".receipt";

// <data folder>/receipts; empty for no data folder.
QString folderIn(const QString& dataDir);

// The module clock bytes of a configuration. A write sets them from the PC clock; a receipt
// keeps those the configuration had before, so it compares equal with the file written (the
// header holds the time of the write).
using ClockBytes = std::array<std::uint8_t, 8>;
ClockBytes clockBytesOf(const ConfigImage& image);

// Keeps `sent` (with the clock bytes it had before the write) and a header from `receipt`
// (written, port, firmware, file; device and program are filled in here), and sets the
// receipt's paths. False, with the reason, when the folder or either file cannot be written;
// nothing half-written is left then.
bool keep(const QString& folder, const ConfigImage& sent, const ClockBytes& clockBefore,
          WriteReceipt& receipt, QString* error = nullptr);

// Every receipt in the folder, newest first, only those of one device number when given.
// A header that cannot be read, or one whose configuration file is gone, is passed over.
std::vector<WriteReceipt> list(const QString& folder, std::optional<int> device = std::nullopt);

// Every difference from a configuration to a receipt's image. The module clock a write sets
// is not the configuration's own and is left out.
std::vector<Difference> compareWith(const ConfigImage& receipt, const ConfigImage& configuration,
                                    const LanguageTable& texts, const DiffOptions& options = {});

// "0x0300", or "?" when not known.
QString firmwareText(int firmware);
}  // namespace WriteReceipts

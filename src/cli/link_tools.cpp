/*
 * Provides the records command and the table of link commands, which joins records with the write,
 * read and receipts commands from TransferTools and ReceiptTools. records loads a configuration
 * file and the language texts, then builds the write stream with BuildWriteStream at the --clock
 * time. It writes the stream's bytes unchanged to standard output. It returns 2 for bad usage or a
 * bad --clock, and 1 when loading, building or writing fails.
 */
#include <QDateTime>
#include <cstdio>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/receipt_tools.h"
#include "cli/transfer_tools.h"
#include "link/write_stream.h"

namespace {
using namespace Cli;

int runRecords(const QStringList& argv) {
    const Args args = parseArgs(argv, {QStringLiteral("--clock"), QStringLiteral("--lang")}, {});
    if (!args.error.isEmpty() || args.positional.size() != 1) {
        err(args.error.isEmpty() ? QStringLiteral("usage: m2080ctl records FILE [--clock "
                                                  "\"YYYY-MM-DD HH:MM:SS\"] [--lang LANGUAGEFILE]")
                                 : args.error);
        return BadUsage;
    }
    // The clock is checked before the file is loaded, so a bad --clock is reported as a usage
    // error even when the file is damaged.
    const auto clock = clockOption(args);
    if (!clock) return BadUsage;
    ConfigImage image;
    if (!loadConfig(args.positional[0], image)) return Failed;
    // The display captions and the SMS alarm texts are part of what is sent.
    LanguageTable texts;
    if (!loadNeededTexts(args, texts)) return Failed;

    const auto result = BuildWriteStream(image, texts, *clock);
    // A StreamError is returned before anything reaches stdout, so a failed build leaves the
    // output empty.
    if (const auto* failure = std::get_if<StreamError>(&result)) {
        err(QStringLiteral("The configuration cannot be sent: ") + failure->detail);
        return Failed;
    }
    // The bytes go out through fwrite rather than out, which would re-encode them as UTF-8 and add
    // a newline after the end record.
    const QByteArray bytes = std::get<WriteStream>(result).allBytes();
    // A short write and a failed flush both count as failure, so a truncated stream never ends
    // with exit code 0.
    if (std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) !=
            static_cast<std::size_t>(bytes.size()) ||
        std::fflush(stdout) != 0) {
        err(QStringLiteral("The records could not be written to standard output."));
        return Failed;
    }
    return Ok;
}
}  // namespace

// The link commands: records here, the serial write and read beside it.
const std::vector<Command>& LinkCommandsTable() {
    // write, read and receipts take their usage and help strings from their own modules, so each
    // text is kept in one place.
    static const std::vector<Command> table = {
        {"records", "records FILE [--clock \"YYYY-MM-DD HH:MM:SS\"] [--lang LANGUAGEFILE]",
         "Writes to standard output exactly the bytes File Write sends for FILE, in order: every\n"
         "record with its CR LF, the end record without one, texts in Windows-1252. The module "
         "clock\n"
         "is set from --clock (default: now); the display captions and SMS alarm texts come from "
         "the\n"
         "language file (English by default). A derived byte that does not fit prints nothing and\n"
         "exits 1.",
         runRecords},
        {"write", TransferTools::WriteUsage, TransferTools::WriteHelp, TransferTools::runWrite},
        {"read", TransferTools::ReadUsage, TransferTools::ReadHelp, TransferTools::runRead},
        {"receipts", ReceiptTools::Usage, ReceiptTools::Help, ReceiptTools::run},
    };
    return table;
}

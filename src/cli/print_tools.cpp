/*
 * Implements the print command. It checks the arguments, resolves the report name, loads the
 * configuration and the language texts, and passes them to WriteReportPdf. It then turns the
 * PdfResult into an exit status: Ok, the local NothingToPrint (3) or Failed. PrintCommandsTable
 * hands runPrint, with its usage and help texts, to main's combined table.
 */
#include <QDateTime>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "files/recent_files.h"
#include "print/report_document.h"

namespace {
using namespace Cli;

constexpr int NothingToPrint = 3;

constexpr char Usage[] =
    "usage: m2080ctl print REPORT FILE -o OUT.pdf [--lang LANGUAGEFILE] [--clock \"YYYY-MM-DD "
    "HH:MM:SS\"]\n       REPORT: channels, master, realtime, logic or sms";

int runPrint(const QStringList& argv) {
    // Three options take a value, and there are no flags.
    const Args args = parseArgs(
        argv, {QStringLiteral("-o"), QStringLiteral("--lang"), QStringLiteral("--clock")}, {});
    const auto out = args.option(QStringLiteral("-o"));
    // An empty -o value is bad usage just like a missing one. A parse error is shown in preference
    // to the usage text.
    if (!args.error.isEmpty() || args.positional.size() != 2 || !out || out->isEmpty()) {
        err(args.error.isEmpty() ? QLatin1String(Usage) : args.error);
        return BadUsage;
    }
    const auto kind = ReportByName(args.positional[0]);
    if (!kind) {
        err(QStringLiteral("unknown report: ") + args.positional[0] + QLatin1Char('\n') +
            QLatin1String(Usage));
        return BadUsage;
    }
    // A clock that clockOption rejects ends as bad usage, and nothing more is printed here.
    const auto clock = clockOption(args);
    if (!clock) return BadUsage;
    ConfigImage image;
    if (!loadConfig(args.positional[1], image)) return Failed;
    image.FileTitle = FileNameOfPath(args.positional[1]);  // as File > Open names it
    LanguageTable texts;
    // loadNeededTexts is given the arguments, so which texts it loads follows --lang.
    if (!loadNeededTexts(args, texts)) return Failed;

    switch (WriteReportPdf(*kind, ReportSource{image, texts, *clock}, *out)) {
        case PdfResult::Written:
            return Ok;
        case PdfResult::NothingToPrint:
            // When the language table has no text for this message, the English fallback is
            // printed instead.
            err(texts.text(NothingToPrintText).isEmpty() ? QStringLiteral("Nothing to print.")
                                                         : texts.text(NothingToPrintText));
            return NothingToPrint;
        case PdfResult::CannotWrite:
            // CannotWrite, like any value the switch does not handle, leaves the switch and ends
            // with the shared write error and Failed.
            break;
    }
    err(QStringLiteral("The PDF file could not be written: ") + *out);
    return Failed;
}
}  // namespace

const std::vector<Command>& PrintCommandsTable() {
    // The static table is built once, on the first call, so the returned reference stays valid for
    // the life of the program.
    static const std::vector<Command> table{
        {"print",
         "print REPORT FILE -o OUT.pdf [--lang LANGUAGEFILE] [--clock \"YYYY-MM-DD HH:MM:SS\"]",
         "Writes a report of the configuration FILE as a PDF file, as File > Print draws it.\n"
         "REPORT is channels (the channel list), master (master functions), realtime (the\n"
         "realtime channels with the holiday periods), logic (the logic blocks) or sms (the SMS\n"
         "and dial-in settings). Texts come from the language file (English by default); the\n"
         "header shows the current time, or the one given with --clock. Needs no display.\n"
         "Exit status 3 when the configuration has nothing for the report: the message is\n"
         "printed and no file is written.",
         runPrint},
    };
    return table;
}

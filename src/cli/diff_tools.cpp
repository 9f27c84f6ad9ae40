/*
 * Provides the diff and compare commands and their table. diff loads two configuration files and
 * prints what CompareImages finds. compare loads one file and reads a module over a port, through
 * TransferTools::ReadModule, into a copy of that file. It then prints what CompareWithModule
 * finds. Both print one difference per line and return 0 for equal, 1 for different and 2 for any
 * failure.
 */
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/transfer_tools.h"
#include "files/config_diff.h"
#include "link/module_compare.h"
#include "link/port_names.h"

using namespace Cli;

namespace {
// diff has its own exit codes: 1 is the answer "different", so every failure is 2.
constexpr int Equal = 0, Different = 1, Error = 2;

// Argument errors, load failures and missing texts all return 2, so a script can tell them apart
// from "different".
int runDiff(const QStringList& argv) {
    const Args args = parseArgs(argv, {QStringLiteral("--lang")}, {QStringLiteral("--secrets")});
    if (!args.error.isEmpty() || args.positional.size() != 2) {
        err(args.error.isEmpty()
                ? QStringLiteral("usage: m2080ctl diff A B [--lang LANGUAGEFILE] [--secrets]")
                : args.error);
        return Error;
    }
    ConfigImage before, after;
    // The second file is only loaded if the first one succeeds, so at most one load error is
    // printed.
    if (!loadConfig(args.positional[0], before) || !loadConfig(args.positional[1], after))
        return Error;
    LanguageTable texts;
    // The texts are required because each difference is named in the words of the language file.
    // The texts load after both configurations, so a bad language file is reported last.
    if (!loadNeededTexts(args, texts)) return Error;
    const auto differences = CompareImages(before, after, texts,
                                           {.showSecrets = args.flag(QStringLiteral("--secrets"))});
    for (const Difference& d : differences) out(d.text);
    return differences.empty() ? Equal : Different;
}
constexpr char CompareUsage[] =
    "compare FILE --port PORT [--lang LANGUAGEFILE] [--secrets] [--accept-newer]";

int runCompare(const QStringList& argv) {
    const Args args = parseArgs(argv, {QStringLiteral("--port"), QStringLiteral("--lang")},
                                {QStringLiteral("--secrets"), QStringLiteral("--accept-newer")});
    const auto portValue = args.option(QStringLiteral("--port"));
    const auto port = portValue ? PortNames::PortArgument(*portValue) : std::nullopt;
    // The message follows the first fault found. A parse error comes first. Next comes a port
    // value that PortArgument rejected while the rest is right. Otherwise the full usage line is
    // printed.
    if (!args.error.isEmpty() || args.positional.size() != 1 || !port) {
        err(!args.error.isEmpty() ? args.error
            : portValue && args.positional.size() == 1
                ? QStringLiteral("--port wants 1, 2 or a device path")
                : QStringLiteral("usage: m2080ctl ") + QLatin1String(CompareUsage));
        return Error;
    }
    auto open = std::make_unique<ConfigImage>();
    if (!loadConfig(args.positional[0], *open)) return Error;
    auto texts = std::make_unique<LanguageTable>();
    if (!loadNeededTexts(args, *texts)) return Error;
    // Read aside, as the program's Compare with module does.
    auto read = std::make_unique<ConfigImage>(*open);
    // The read fills a copy of the open file, not the file's own image, so both stay available for
    // the comparison. A failed read returns 2, like any other failure.
    if (!TransferTools::ReadModule(*port, args.flag(QStringLiteral("--accept-newer")), *texts,
                                   *read))
        return Error;
    const auto differences =
        CompareWithModule(*open, *read, *texts, args.flag(QStringLiteral("--secrets")));
    for (const Difference& d : differences) out(d.text);
    return differences.empty() ? Equal : Different;
}
}  // namespace

// The table is built once on the first call. compare shares CompareUsage between its entry and its
// usage error, so the two cannot drift apart.
const std::vector<Command>& CompareCommandsTable() {
    static const std::vector<Command> table = {
        {"diff", "diff A B [--lang LANGUAGEFILE] [--secrets]",
         "Prints every difference from configuration file A to B, one per line, named as the\n"
         "pages name them, in the language of the language file (English by default). SMS\n"
         "numbers and the dial-in password show only \"changed\" unless --secrets is given.\n"
         "Exit status: 0 equal, 1 different, 2 error.",
         runDiff},
        {"compare", CompareUsage,
         "Reads the module on PORT (1, 2 or a device path) as read does and prints every\n"
         "difference from the configuration FILE, as it would be written, to what the module\n"
         "holds, one per line, as diff prints them. What a read never brings back as written\n"
         "(the module's clock and firmware word, the settings beyond the read range such as\n"
         "holiday periods 9 to 16, the display captions) is not compared.\n"
         "Exit status: 0 equal, 1 different, 2 error (the read included).",
         runCompare},
    };
    return table;
}

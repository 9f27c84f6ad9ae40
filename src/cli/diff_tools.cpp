#include "cli/cli_support.h"
#include "cli/commands.h"
#include "files/config_diff.h"

using namespace Cli;

namespace {
// diff has its own exit codes: 1 is the answer "different", so every failure is 2.
constexpr int Equal = 0, Different = 1, Error = 2;

int runDiff(const QStringList& argv) {
    const Args args = parseArgs(argv, {QStringLiteral("--lang")}, {QStringLiteral("--secrets")});
    if (!args.error.isEmpty() || args.positional.size() != 2) {
        err(args.error.isEmpty()
                ? QStringLiteral("usage: m2080ctl diff A B [--lang LANGUAGEFILE] [--secrets]")
                : args.error);
        return Error;
    }
    ConfigImage before, after;
    if (!loadConfig(args.positional[0], before) || !loadConfig(args.positional[1], after))
        return Error;
    LanguageTable texts;
    if (!loadNeededTexts(args, texts)) return Error;
    const auto differences = CompareImages(before, after, texts,
                                           {.showSecrets = args.flag(QStringLiteral("--secrets"))});
    for (const Difference& d : differences) out(d.text);
    return differences.empty() ? Equal : Different;
}
}  // namespace

const std::vector<Command>& CompareCommandsTable() {
    static const std::vector<Command> table = {
        {"diff", "diff A B [--lang LANGUAGEFILE] [--secrets]",
         "Prints every difference from configuration file A to B, one per line, named as the\n"
         "pages name them, in the language of the language file (English by default). SMS\n"
         "numbers and the dial-in password show only \"changed\" unless --secrets is given.\n"
         "Exit status: 0 equal, 1 different, 2 error.",
         runDiff},
    };
    return table;
}

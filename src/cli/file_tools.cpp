/*
 * Provides the check, copy and list commands, which work on a configuration file alone, and their
 * table. Each command parses its arguments with parseArgs and loads the file through loadConfig.
 * Each returns 0 on success, 1 when loading or saving fails and 2 on bad usage, and check adds 4
 * and 5 for findings. check and list use language texts only for names and messages, and carry on
 * without them. The exception is list, which insists on a file named with --lang.
 */
#include <map>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "files/config_check.h"
#include "files/config_file.h"
#include "model/channel_types.h"

namespace {
using namespace Cli;

// Falls back to "type N" when the name text comes back empty; for example, type 7 then prints as
// "type 7".
QString typeName(const LanguageTable& texts, int type) {
    const QString name = texts.text(ChannelType::nameText(static_cast<std::uint8_t>(type)));
    return name.isEmpty() ? QStringLiteral("type %1").arg(type) : name;
}

int runCheck(const QStringList& argv) {
    const Args args = parseArgs(argv, {QStringLiteral("--lang")}, {});
    if (!args.error.isEmpty() || args.positional.size() != 1) {
        err(args.error.isEmpty() ? QStringLiteral("usage: m2080ctl check FILE") : args.error);
        return BadUsage;
    }
    const QString path = args.positional[0];
    ConfigImage image;
    QString identifier;
    if (!loadConfig(path, image, &identifier)) return Failed;
    LanguageTable texts;
    // The result is ignored, because a missing or bad language file does not stop the summary or
    // the check.
    loadTexts(languageFile(args), texts);

    // A std::map keeps the types in ascending order for the printout, and operator[] starts each
    // count at zero.
    std::map<int, int> perType;
    int descriptions = 0;
    // Channels run from 0 to lastChannel inclusive, so the count printed below is lastChannel + 1.
    for (int ch = 0; ch <= image.lastChannel(); ++ch) {
        ++perType[image.type(ch)];
        if (!image.ChannelText[ch].isEmpty()) ++descriptions;
    }
    int logicLines = 0;
    // A logic line counts as used when its byte at index 3 is non-zero, and only the first
    // UsedLogicLines lines are looked at.
    for (int r = 0; r < ConfigImage::UsedLogicLines; ++r)
        if (image.LogicLine[r][3] != 0) ++logicLines;

    out(QStringLiteral("File: ") + path);
    out(QStringLiteral("Identifier: ") + identifier);
    out(QStringLiteral("Last channel: %1 (%2 channels)")
            .arg(Num_2_Channel(static_cast<std::uint8_t>(image.lastChannel())))
            .arg(image.lastChannel() + 1));
    out(QStringLiteral("Channels by type:"));
    for (const auto& [type, count] : perType)
        out(QStringLiteral("  %1 %2: %3").arg(type, 2).arg(typeName(texts, type)).arg(count));
    out(QStringLiteral("Descriptions set: %1").arg(descriptions));
    out(QStringLiteral("Logic lines in use: %1").arg(logicLines));

    const std::vector<Finding> findings = CheckConfiguration(image, texts);
    if (findings.empty()) {
        out(texts.more(MoreText::NoFindings));
        return Ok;
    }
    // Any error gives 5; otherwise the findings give 4.
    const FindingCount count = CountFindings(findings);
    out(CountText(count, texts) + QLatin1Char(':'));
    for (const Finding& f : findings)
        out(QStringLiteral("  ") + SeverityText(f.severity, texts) + QStringLiteral(": ") + f.text);
    return count.errors ? FoundErrors : FoundWarnings;
}

// OUT is only written after IN has loaded without error, so a damaged IN never reaches the save.
int runCopy(const QStringList& argv) {
    const Args args = parseArgs(argv, {}, {});
    if (!args.error.isEmpty() || args.positional.size() != 2) {
        err(args.error.isEmpty() ? QStringLiteral("usage: m2080ctl copy IN OUT") : args.error);
        return BadUsage;
    }
    ConfigImage image;
    if (!loadConfig(args.positional[0], image)) return Failed;
    QString reason;
    // SaveConfigFile fills reason on failure, and the message shows it after the target path.
    if (!SaveConfigFile(image, args.positional[1], &reason)) {
        err(QStringLiteral("The configuration could not be saved: ") + args.positional[1] +
            QStringLiteral(": ") + reason);
        return Failed;
    }
    return Ok;
}

int runList(const QStringList& argv) {
    const Args args = parseArgs(argv, {QStringLiteral("--lang")}, {});
    if (!args.error.isEmpty() || args.positional.size() != 1) {
        err(args.error.isEmpty() ? QStringLiteral("usage: m2080ctl list FILE [--lang LANGUAGEFILE]")
                                 : args.error);
        return BadUsage;
    }
    ConfigImage image;
    if (!loadConfig(args.positional[0], image)) return Failed;
    // Without a language file type names are numbers, unless one was named on purpose.
    LanguageTable texts;
    // A language file named on purpose must load. Otherwise the default file is tried quietly and
    // its failure is ignored.
    if (args.option(QStringLiteral("--lang"))) {
        if (!loadNeededTexts(args, texts)) return Failed;
    } else {
        loadTexts(languageFile(args), texts);
    }
    for (int ch = 0; ch <= image.lastChannel(); ++ch) {
        // Line breaks in a description become spaces, with CR LF replaced first so each pair gives
        // one space. This keeps exactly one line per channel.
        QString description = image.ChannelText[ch];
        description.replace(QLatin1String("\r\n"), QLatin1String(" "))
            .replace(QLatin1Char('\n'), QLatin1Char(' '));
        // Columns are separated by tabs: the channel address as Num_2_Channel writes it, the type
        // name, then the description.
        out(Num_2_Channel(static_cast<std::uint8_t>(ch)) + QLatin1Char('\t') +
            typeName(texts, image.type(ch)) + QLatin1Char('\t') + description);
    }
    return Ok;
}
}  // namespace

// The table is built once on the first call and returned by reference, so its entries stay valid
// for the rest of the program.
const std::vector<Command>& FileCommandsTable() {
    static const std::vector<Command> table = {
        {"check", "check FILE [--lang LANGUAGEFILE]",
         "Loads FILE as File Open does and prints what it holds: identifier, last channel, "
         "channels of\n"
         "each type, descriptions set and logic lines in use, then the findings of the check "
         "before\n"
         "writing. Exit 0 sound, 1 damaged or unreadable (naming the line and value), 4 "
         "warnings only,\n"
         "5 errors.",
         runCheck},
        {"copy", "copy IN OUT",
         "Loads IN and saves it to OUT exactly as File Save does. A damaged IN leaves OUT "
         "untouched.",
         runCopy},
        {"list", "list FILE [--lang LANGUAGEFILE]",
         "Prints one line per channel up to the last channel: address, tab, type name, tab,\n"
         "description. Type names come from the language file (English by default).",
         runList},
    };
    return table;
}

// The language and help file reader on any file: it loads or refuses, and never takes a text
// longer than a window shows.
#include <QDir>
#include <QFile>

#include "files/language.h"
#include "files/quiet_prompter.h"
#include "fuzz_input.h"

namespace {
// Builds a path in one temporary folder for every run; the static initializer creates the folder
// only on the first call, and each run overwrites the same two files.
QString scratchFile(const QString& name) {
    static const QString folder = [] {
        const QString f = QDir::tempPath() + QStringLiteral("/m2080-fuzz-language");
        QDir().mkpath(f);
        return f;
    }();
    return folder + QLatin1Char('/') + name;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // Both scratch files get the same bytes; a failed or short write ends the run early, so only
    // whole inputs are tested.
    for (const char* name : {"Fuz.dat", "Fuz_hlp.dat"}) {
        QFile file(scratchFile(QLatin1String(name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return 0;
    }
    AppSettings settings;
    settings.LanguageFile[0] = scratchFile(QStringLiteral("Fuz.dat"));
    LanguageTable table;
    QuietPrompter quiet;
    // Both loads' results are ignored: refusing the file is an allowed outcome, and only what ends
    // up in the tables is checked below.
    LoadLanguage(table, settings, 0, 0, LanguageTable::MaxText, quiet, nullptr);
    LoadLanguage(table, settings, 0, 1, LanguageTable::MaxHelp, quiet, nullptr);
    for (const QString& t : table.LangText)
        if (t.size() > LanguageTable::MaxTextLength) fuzzFinding("an overlong text was taken");
    for (const QString& t : table.HelpText)
        if (t.size() > LanguageTable::MaxTextLength) fuzzFinding("an overlong help was taken");
    AppSettings chosen;
    // The outcome of CheckLanguageFile is not checked, so only a crash or sanitizer report from it
    // counts here.
    CheckLanguageFile(chosen, scratchFile(QStringLiteral("Fuz.dat")), 1, quiet);
    return 0;
}

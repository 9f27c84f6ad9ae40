/*
 * Provides shared helpers for the command-line tool: output to stderr and stdout, a prompter that
 * gives a preset answer, a small argument parser, and loaders for language texts, the --clock
 * option and configuration files. A command first runs parseArgs, then queries the result with
 * option and flag. It then loads what it needs through loadConfig, loadNeededTexts or loadTexts.
 * loadConfig, loadNeededTexts and clockOption print their own message on failure, so the caller
 * only returns an exit code.
 */
#include "cli/cli_support.h"

#include <QFile>
#include <cstdio>

#include "files/app_paths.h"
#include "files/file_commands.h"

namespace Cli {

// Errors use the local 8-bit encoding and are flushed at once, so they are not held back behind
// buffered output.
void err(const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

// Standard output is written as UTF-8 and is not flushed here; stdio flushes it at a normal exit.
void out(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

void StderrPrompter::message(const QString& text, const QString&, Icon) {
    err(text);
}

// Logs the question with the preset answer appended, as "text -> No" by default, and returns that
// answer without waiting.
Prompter::Answer StderrPrompter::askYesNo(const QString& text, const QString&, Icon) {
    err(text + (answer_ == Answer::Yes ? QStringLiteral(" -> Yes") : QStringLiteral(" -> No")));
    return answer_;
}

// Never answers Cancel: the three-way question gets the same preset Yes or No.
Prompter::Answer StderrPrompter::askYesNoCancel(const QString& text, const QString& title,
                                                Icon icon) {
    return askYesNo(text, title, icon);
}

// Returns the first value given for name, so a repeated option keeps its first value.
std::optional<QString> Args::option(const QString& name) const {
    for (const auto& [key, value] : options)
        if (key == name) return value;
    return std::nullopt;
}

Args parseArgs(const QStringList& args, const QStringList& valueOptions,
               const QStringList& flagOptions) {
    Args parsed;
    // A value option takes the next argument whatever it looks like, so "--lang --x" gives --lang
    // the value "--x".
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (valueOptions.contains(a)) {
            if (i + 1 >= args.size()) {
                parsed.error = a + QStringLiteral(" needs a value");
                return parsed;
            }
            parsed.options.append({a, args[++i]});
        } else if (flagOptions.contains(a)) {
            parsed.flags.append(a);
        } else if (a.startsWith(QLatin1String("--")) ||
                   (a.startsWith(QLatin1Char('-')) && a.size() > 1)) {
            parsed.error = QStringLiteral("unknown option ") + a;
            return parsed;
        } else {
            parsed.positional.append(a);
        }
    }
    return parsed;
}

QString languageFile(const Args& args) {
    if (const auto lang = args.option(QStringLiteral("--lang"))) return *lang;
    return AppSettings::defaultLanguageFiles(AppPaths::findProgramDir())[0];
}

namespace {
// Keeps the preset No answer but drops messages, so a bad language file fails without output.
class SilentPrompter : public StderrPrompter {
  public:
    void message(const QString&, const QString&, Icon) override {}
};
}  // namespace

bool loadTexts(const QString& file, LanguageTable& texts) {
    AppSettings settings;
    settings.LanguageFile[0] = file;
    SilentPrompter quiet;
    // On failure the table is reset to empty, so a partly filled table never reaches the caller.
    if (LoadLanguage(texts, settings, 0, 0, LanguageTable::MaxText, quiet, nullptr)) return true;
    texts = LanguageTable{};
    return false;
}

bool loadNeededTexts(const Args& args, LanguageTable& texts) {
    const QString file = languageFile(args);
    if (loadTexts(file, texts)) return true;
    err(QStringLiteral("Bad or Corrupted language file... ") + file);
    return false;
}

std::optional<QDateTime> clockOption(const Args& args) {
    const auto text = args.option(QStringLiteral("--clock"));
    if (!text) return QDateTime::currentDateTime();
    // Only this exact form is accepted, so a value without seconds is not a valid date and time.
    const QDateTime clock = QDateTime::fromString(*text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (clock.isValid()) return clock;
    err(QStringLiteral("--clock needs a date and time as \"YYYY-MM-DD HH:MM:SS\": ") + *text);
    return std::nullopt;
}

// The image is reset with NewConfig before loading, so loading always starts from the same
// defaults.
bool loadConfig(const QString& path, ConfigImage& image, QString* identifier) {
    NewConfig(image);
    const ConfigFile::LoadError error = LoadConfigFile(image, path, identifier);
    if (!error) return true;
    // Messages of the command-line tool are English whatever the program's language is.
    err(DescribeLoadError(error, path, LanguageTable{}));
    return false;
}

}  // namespace Cli

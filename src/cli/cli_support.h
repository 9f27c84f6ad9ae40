#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

#include "files/language.h"
#include "files/prompter.h"
#include "model/config_image.h"

namespace Cli {
inline constexpr int Ok = 0;
inline constexpr int Failed = 1;
inline constexpr int BadUsage = 2;
// check: the configuration loads, and the check before writing finds something.
inline constexpr int FoundWarnings = 4;
inline constexpr int FoundErrors = 5;

// Messages go to stderr in English; questions take the answer given on the command line.
class StderrPrompter : public Prompter {
  public:
    explicit StderrPrompter(Answer answer = Answer::No) : answer_(answer) {}
    void message(const QString& text, const QString& title, Icon icon) override;
    Answer askYesNo(const QString& text, const QString& title, Icon icon) override;
    Answer askYesNoCancel(const QString& text, const QString& title, Icon icon) override;
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    void beep() override {}

  private:
    Answer answer_;
};

void err(const QString& text);
void out(const QString& text);

// Arguments after the command: positional values and --name value / --flag options.
struct Args {
    QStringList positional;
    QStringList flags;
    QList<QPair<QString, QString>> options;
    QString error;
    std::optional<QString> option(const QString& name) const;
    bool flag(const QString& name) const { return flags.contains(name); }
};
// valueOptions take a value, flagOptions do not; anything else is bad usage.
Args parseArgs(const QStringList& args, const QStringList& valueOptions,
               const QStringList& flagOptions);

// The language file named by --lang, else the English file the program would find.
QString languageFile(const Args& args);
// Loads language texts quietly; false (and an empty table) when the file is missing or bad.
bool loadTexts(const QString& file, LanguageTable& texts);
// The texts of languageFile(args), which the command cannot do without; says so on failure.
bool loadNeededTexts(const Args& args, LanguageTable& texts);

// Reads a configuration file with the rules of File Open; prints the message on failure.
// The --clock option as a date and time, the current time without it; empty (with the message
// shown) when it is no date and time.
std::optional<QDateTime> clockOption(const Args& args);
bool loadConfig(const QString& path, ConfigImage& image, QString* identifier = nullptr);
}  // namespace Cli

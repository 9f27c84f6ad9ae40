#pragma once

#include <QString>
#include <array>

#include "files/more_texts.h"
#include "files/prompter.h"
#include "files/settings_store.h"

// Every visible text of the tool, by number, in the current language.
struct LanguageTable {
    static constexpr int MaxText = 400;
    static constexpr int MaxHelp = 2000;
    // More than any window shows: the longest shipped help text has under 1,800 characters. A
    // longer text marks the file as damaged.
    static constexpr int MaxTextLength = 4000;
    std::array<QString, MaxText + 1> LangText;
    std::array<QString, MaxHelp + 1> HelpText;
    // The companion file's texts, MoreText::First up; empty where it gave none.
    std::array<QString, MoreText::Count> MoreTexts;

    QString text(int n) const { return n >= 0 && n <= MaxText ? LangText[n] : QString(); }
    QString help(int n) const { return n >= 0 && n <= MaxHelp ? HelpText[n] : QString(); }
    // A companion text, or its built-in English where the companion gave none.
    QString more(int n) const;
    bool isEmpty() const;
};

namespace LanguageMessages {
inline constexpr char BadLanguage[] = "Bad or Corrupted language file...";
inline constexpr char BadHelp[] = "Bad or Corrupted Help file...";
}  // namespace LanguageMessages

// The help file that belongs to a language file: folder, first three characters of the
// file name, "_hlp.dat" (English.dat -> Eng_hlp.dat).
QString HelpFilePath(const QString& languageFile);

// kind 0 loads LangText 0..maxno from LanguageFile(lang), kind 1 HelpText from its help file.
// A bad record keeps what came before it and is reported (false). A missing language file
// changes nothing and is reported (false). Help texts never stay from before: a missing help
// file empties them silently (true), an unreadable one empties them and is reported (false).
// A good kind-0 load also takes the companion texts from MoreTextsPath (none without one).
// After a good kind-0 load CurrentLanguage = lang and, given a store, it is stored there.
bool LoadLanguage(LanguageTable& table, AppSettings& settings, int lang, int kind, int maxno,
                  Prompter& prompter, SettingsStore* store);
// The language texts at start-up: those of CurrentLanguage, or the first language's when
// that file gave none. Returns the language whose help texts belong to what was loaded.
int LoadStartLanguage(LanguageTable& table, AppSettings& settings, Prompter& prompter,
                      SettingsStore* store);
// LoadStartLanguage followed by the help texts of that language.
void LoadCurrentLanguage(LanguageTable& table, AppSettings& settings, Prompter& prompter,
                         SettingsStore* store);

// Installs path as language slot when it holds records 330 and 331 and no number outside 0..400.
bool CheckLanguageFile(AppSettings& settings, const QString& path, int slot, Prompter& prompter);

// A menu text as a title or label: accelerator marks removed ("&COM port" -> "COM port",
// "&&" -> "&").
QString WithoutAccelerators(const QString& caption);

struct HelpBox {
    QString text;
    QString title;
};
HelpBox ShowHelp(const LanguageTable& table, int topic, const QString& caption);

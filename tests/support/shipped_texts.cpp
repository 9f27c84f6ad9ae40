/*
 * Loads one shipped language file into a fresh table through LoadLanguage, answering any prompts
 * with a scripted prompter, and ends the whole test run with qFatal if loading fails.
 */
#include "support/shipped_texts.h"

#include "support/scripted_prompter.h"

LanguageTable LoadShippedTexts(int lang) {
    AppSettings settings;
    settings.LanguageFile[0] =
        QStringLiteral(M2080_BIN_DIR "/Language/") + QLatin1String(ShippedLanguageFiles[lang]);
    LanguageTable table;
    ScriptedPrompter prompter;
    if (!LoadLanguage(table, settings, 0, 0, LanguageTable::MaxText, prompter, nullptr))
        qFatal("shipped language file missing");
    return table;
}

#include "files/language_locale.h"

#include "files/team_texts.h"

// Turns the language file's locale code into a QLocale, falling back to English when the code is
// missing or unknown.
QLocale LanguageLocale(const LanguageTable& texts) {
    const QString code = texts.text(TeamText::LocaleCode).trimmed();
    if (!code.isEmpty()) {
        const QLocale locale(code);
        if (locale.language() != QLocale::C) return locale;
    }
    return QLocale(QLocale::English);
}

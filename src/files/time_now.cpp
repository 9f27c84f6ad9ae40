/*
 * Builds the clock text from the language's weekday name, a locale-dependent long date and the
 * 24-hour time. The two-argument form derives the locale from the texts.
 */
#include "files/time_now.h"

#include "files/language_locale.h"
#include "model/time_text.h"

QString GetTimeNow(const LanguageTable& texts, const QDateTime& now, const QLocale& locale) {
    return texts.text(WeekdayText(now.date())) + QStringLiteral("  ") +
           LongDateText(now.date(), locale) + QStringLiteral("  ") +
           now.time().toString(QStringLiteral("HH:mm"));
}

QString GetTimeNow(const LanguageTable& texts, const QDateTime& now) {
    return GetTimeNow(texts, now, LanguageLocale(texts));
}

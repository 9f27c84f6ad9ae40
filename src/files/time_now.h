#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include "files/language.h"

// The clock text of the main settings page and the report header: weekday name, two
// spaces, the long date, two spaces, the time "HH:MM". The month is named in the language
// of the texts (their locale code) unless a locale is given.
QString GetTimeNow(const LanguageTable& texts, const QDateTime& now, const QLocale& locale);
QString GetTimeNow(const LanguageTable& texts, const QDateTime& now);

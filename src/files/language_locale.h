#pragma once

#include <QLocale>

#include "files/language.h"

// The locale of the loaded language, from the code its file gives (team text LocaleCode).
// A file without a code, or with one Qt does not know, counts as English.
QLocale LanguageLocale(const LanguageTable& texts);

#pragma once

#include <QChar>
#include <QString>
#include <cstdint>

#include "files/language.h"

// How the lists of differences and of findings name things, as the pages name them.

// The type's name in the language; a code no language text names (only a damaged file holds
// one) is shown as its number.
QString TypeNameOf(const LanguageTable& texts, std::uint8_t type);
// "Logic block 2, line 4" for logic line r (0..).
QString LogicLineName(const LanguageTable& texts, int r);
// The language's decimal sign; "." where its locale has none of one character.
QChar DecimalSignOf(const LanguageTable& texts);

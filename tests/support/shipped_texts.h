#pragma once

#include "files/language.h"

// The language files the program ships, by their place in the language menu.
inline constexpr const char* ShippedLanguageFiles[3] = {"English.dat", "Deutsch.dat", "Dansk.dat"};

// The texts of shipped language lang (0..2), companion included; a missing file ends the test.
LanguageTable LoadShippedTexts(int lang);

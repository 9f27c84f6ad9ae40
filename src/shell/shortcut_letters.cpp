/*
 * Works out each shortcut's letter from the language table and tests key codes against those
 * letters.
 */
#include "shell/shortcut_letters.h"

namespace {
// One fallback letter per Shortcut, in enum order; the extra char holds the string's terminating
// NUL.
constexpr char Defaults[ShortcutCount + 1] = "BLHDMNOSARWX";
}

QChar ShortcutLetters::defaultLetter(Shortcut s) {
    return QLatin1Char(Defaults[static_cast<int>(s)]);
}

ShortcutLetters::ShortcutLetters(const LanguageTable& texts) {
    for (int i = 0; i < ShortcutCount; ++i) {
        const auto s = static_cast<Shortcut>(i);
        const QString text = texts.text(textNumber(s));
        // Example: a text "Datei" gives 'D', a lower case first letter is raised, and an empty
        // text keeps the default.
        letters_[i] = text.isEmpty() ? defaultLetter(s) : text.at(0).toUpper();
    }
}

bool ShortcutLetters::matches(Shortcut s, int keyCode) const {
    // Key codes of zero or below never match.
    return keyCode > 0 && QChar::toUpper(char32_t(keyCode)) == letter(s).unicode();
}

bool ShortcutLetters::takesCtrlKey(int keyCode) const {
    for (int i = 0; i < ShortcutCount; ++i) {
        const auto s = static_cast<Shortcut>(i);
        // Exit is skipped because it goes with Alt, not Ctrl.
        if (s != Shortcut::Exit && matches(s, keyCode)) return true;
    }
    return false;
}

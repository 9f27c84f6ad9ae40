#pragma once

#include <QChar>
#include <array>

#include "files/language.h"

// The twelve shortcut letters of the main window: the first character of a language text,
// or a fixed letter when the text is empty. Ctrl for all but Exit, which takes Alt.
enum class Shortcut {
    Basic,
    Logic,
    Holiday,
    Exchange,
    Sms,
    New,
    Open,
    Save,
    SaveAs,
    Read,
    Write,
    Exit
};
inline constexpr int ShortcutCount = 12;

class ShortcutLetters {
  public:
    ShortcutLetters() = default;
    explicit ShortcutLetters(const LanguageTable& texts);

    QChar letter(Shortcut s) const { return letters_[static_cast<int>(s)]; }
    // Whether a key code (the letter's character code for letters) names the letter, compared
    // as upper case so that letters such as Æ match as well.
    bool matches(Shortcut s, int keyCode) const;

    static int textNumber(Shortcut s) { return 340 + static_cast<int>(s); }
    static QChar defaultLetter(Shortcut s);

  private:
    std::array<QChar, ShortcutCount> letters_{};
};

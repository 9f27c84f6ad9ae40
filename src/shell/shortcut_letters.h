#pragma once

#include <QChar>
#include <array>

#include "files/language.h"

// The main window's keyboard shortcuts follow the language: each letter is the first
// character of its text, so the menu caption and the key agree; an empty text keeps the
// English letter. Exit goes with Alt, all others with Ctrl.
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
// Edit > Undo and Redo go with Ctrl and these letters, unless a language's shortcut takes them.
inline constexpr char UndoLetter = 'Z';
inline constexpr char RedoLetter = 'Y';

class ShortcutLetters {
  public:
    ShortcutLetters() = default;
    explicit ShortcutLetters(const LanguageTable& texts);

    QChar letter(Shortcut s) const { return letters_[static_cast<int>(s)]; }
    // Whether a key code (the letter's character code for letters) names the letter, compared
    // as upper case so that letters such as Æ match as well.
    bool matches(Shortcut s, int keyCode) const;
    // Whether one of the Ctrl shortcuts uses the key; such a key is no Undo or Redo key.
    bool takesCtrlKey(int keyCode) const;

    static int textNumber(Shortcut s) { return 340 + static_cast<int>(s); }
    static QChar defaultLetter(Shortcut s);

  private:
    std::array<QChar, ShortcutCount> letters_{};
};

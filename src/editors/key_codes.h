#pragma once

#include <QString>

class QKeyEvent;

// Handlers compare Windows virtual-key codes, so they read like the behaviour they build.
namespace Vk {
inline constexpr int Back = 8, Tab = 9, Enter = 13, Shift = 16, Control = 17, Menu = 18,
                     Escape = 27, Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36,
                     Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46,
                     Digit0 = 48, Digit9 = 57, A = 65, Z = 90, Apps = 93, Numpad0 = 96,
                     Numpad9 = 105, Multiply = 106, Add = 107, Subtract = 109, Decimal = 110,
                     Divide = 111, F1 = 112, F12 = 123, Plus = 187, Comma = 188, Minus = 189,
                     Period = 190, Slash = 191, Oem102 = 226;
}  // namespace Vk

struct KeyPress {
    int code = 0;  // Windows virtual-key code, 0 when the key has none
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    QString text;  // the character the key produced, if any

    // A main-row digit with Shift is a symbol, never a digit.
    bool isDigit() const { return digit() >= 0; }
    bool isNumpadDigit() const { return code >= Vk::Numpad0 && code <= Vk::Numpad9; }
    // 0..9 for a digit key of the main row or the numeric pad, else -1.
    int digit() const;
    // The upper-case character of a letter key (also for letters such as Æ), else a null QChar.
    QChar upperChar() const;
};

// Layout-dependent keys are mapped by the character they produce: '+' plain (187), '-' (189),
// '/' (191, what Shift with a digit gives on the keyboards served: the rising edge of a logic
// input; never a digit), '\' and '<' (the extra key beside left Shift) as 226.
KeyPress ToKeyPress(const QKeyEvent& event);

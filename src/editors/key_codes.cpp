/*
 * Translates Qt key events into KeyPress values carrying Windows virtual-key codes and modifier
 * flags, so the option handlers compare codes without Qt key names. ToKeyPress tries ranges first
 * (digits, function keys, A..Z), then a fixed table, then layout-dependent characters, and last a
 * letter fallback. The digit and upperChar helpers read back the result.
 */
#include "editors/key_codes.h"

#include <QKeyEvent>

int KeyPress::digit() const {
    // Shift is checked only for main-row digits; a numpad digit stays a digit with Shift held.
    if (code >= Vk::Digit0 && code <= Vk::Digit9) return shift ? -1 : code - Vk::Digit0;
    if (isNumpadDigit()) return code - Vk::Numpad0;
    return -1;
}

QChar KeyPress::upperChar() const {
    // Only a single produced character counts; an empty or longer text gives a null QChar.
    if (text.size() != 1 || !text[0].isLetter()) return {};
    return text[0].toUpper();
}

namespace {
struct KeyMap {
    int qtKey;
    int vk;
};
// Keys whose Qt names differ from their virtual-key codes; Return and Enter both become Enter, and
// Alt becomes Menu.
constexpr KeyMap Table[] = {
    {Qt::Key_Backspace, Vk::Back},  {Qt::Key_Tab, Vk::Tab},           {Qt::Key_Return, Vk::Enter},
    {Qt::Key_Enter, Vk::Enter},     {Qt::Key_Escape, Vk::Escape},     {Qt::Key_Space, Vk::Space},
    {Qt::Key_PageUp, Vk::PageUp},   {Qt::Key_PageDown, Vk::PageDown}, {Qt::Key_End, Vk::End},
    {Qt::Key_Home, Vk::Home},       {Qt::Key_Left, Vk::Left},         {Qt::Key_Up, Vk::Up},
    {Qt::Key_Right, Vk::Right},     {Qt::Key_Down, Vk::Down},         {Qt::Key_Insert, Vk::Insert},
    {Qt::Key_Delete, Vk::Delete},   {Qt::Key_Menu, Vk::Apps},         {Qt::Key_Shift, Vk::Shift},
    {Qt::Key_Control, Vk::Control}, {Qt::Key_Alt, Vk::Menu},
};
}  // namespace

KeyPress ToKeyPress(const QKeyEvent& event) {
    KeyPress key;
    const Qt::KeyboardModifiers mods = event.modifiers();
    key.shift = mods & Qt::ShiftModifier;
    key.ctrl = mods & Qt::ControlModifier;
    key.alt = mods & Qt::AltModifier;
    key.text = event.text();
    const int k = event.key();
    const bool keypad = mods & Qt::KeypadModifier;

    // Digits are checked before the table so the keypad flag can pick the numpad codes: keypad 7
    // gives 96 + 7 = 103.
    if (k >= Qt::Key_0 && k <= Qt::Key_9) {
        key.code = (keypad ? Vk::Numpad0 : Vk::Digit0) + (k - Qt::Key_0);
        return key;
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) {
        key.code = Vk::F1 + (k - Qt::Key_F1);
        return key;
    }
    // Qt letter keys run A..Z in order, so C maps to Vk::A + 2.
    if (k >= Qt::Key_A && k <= Qt::Key_Z) {
        key.code = Vk::A + (k - Qt::Key_A);
        return key;
    }
    for (const KeyMap& m : Table)
        if (m.qtKey == k) {
            key.code = m.vk;
            return key;
        }
    switch (k) {
        case Qt::Key_Plus:
            // Shift is cleared here and for the extra key, because the code already names the
            // character, whatever the layout needed to type it.
            key.code = keypad ? Vk::Add : Vk::Plus;
            key.shift = false;
            break;
        case Qt::Key_Minus:
            key.code = keypad ? Vk::Subtract : Vk::Minus;
            key.shift = false;
            break;
        case Qt::Key_Asterisk:
            key.code = Vk::Multiply;
            break;
        case Qt::Key_Slash:
            key.code = keypad ? Vk::Divide : Vk::Slash;
            break;
        case Qt::Key_Backslash:
        case Qt::Key_Less:  // the key beside the left Shift on German and Danish keyboards
            key.code = Vk::Oem102;
            key.shift = false;
            break;
        case Qt::Key_Comma:
            key.code = Vk::Comma;
            break;
        case Qt::Key_Period:
            key.code = keypad ? Vk::Decimal : Vk::Period;
            break;
        default: {
            // Letters beyond A..Z (Æ, Ø, Å, Ä, Ö, Ü) keep their character as the code for the
            // shortcut match, also when Ctrl or Alt swallowed the text.
            QChar letter = key.upperChar();
            // With no usable text, the Qt key itself is tried when it is a letter below 0x10000,
            // so it fits in one QChar.
            if (letter.isNull() && k > 0 && k < 0x10000 && QChar(char16_t(k)).isLetter())
                letter = QChar(char16_t(k)).toUpper();
            // The code is the upper-case Unicode value: æ gives Æ, 198.
            if (!letter.isNull()) key.code = letter.unicode();
            break;
        }
    }
    return key;
}

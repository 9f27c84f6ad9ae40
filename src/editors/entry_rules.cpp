/*
 * Pure functions that turn one key or digit into a new stored value and the text its box shows;
 * the options context wraps them with its FirstKeystroke flag and its widgets. The digit functions
 * take firstKeystroke by reference and clear it, so the first digit after focus replaces the old
 * value and later digits shift it left. TimerPartIn builds on NumInDec and keeps the three parts
 * and the seconds count of one row in step.
 */
#include "editors/entry_rules.h"

#include <algorithm>

#include "model/channel_text.h"

namespace Entry {

bool isClearKey(int keyCode) {
    return keyCode == 109 || keyCode == 189 || keyCode == 46;
}

int digitOf(int keyCode) {
    if (keyCode >= 48 && keyCode <= 57) return keyCode - 48;
    if (keyCode >= 96 && keyCode <= 105) return keyCode - 96;
    return -1;
}

Result NumIn(bool& firstKeystroke, int oldval, int minval, int maxval, int keyval) {
    int value;
    if (firstKeystroke) {
        value = keyval;
        firstKeystroke = false;
    } else {
        // Shifts the BCD value one nibble left and keeps the last two digits: 0x12 followed by 3
        // gives 0x123 % 256 = 0x23.
        value = (oldval * 16 + keyval) % 256;
    }
    if (value < minval) value = minval;
    // A value over the maximum restarts with the digit alone: with maxval 0x12, 0x01 followed by 5
    // gives 0x15 > 0x12, so 0x05.
    if (value > maxval) value = keyval;
    // The digit that restarts the field may itself lie below the minimum (0 in a month).
    if (value < minval) value = minval;
    return {value, Bcd2(value)};
}

Result NumInDec(bool& firstKeystroke, int oldval, int maxval, int keyval, const QString& mask) {
    int value;
    if (firstKeystroke) {
        value = keyval;
        firstKeystroke = false;
    } else {
        // Keeps the last three decimal digits: with maxval 59, 5 followed by 7 gives 57, and a
        // following 3 gives 573 > 59, so 3.
        value = (oldval * 10 + keyval) % 1000;
    }
    if (value > maxval) value = keyval;
    return {value, FormatMask(value, mask)};
}

bool NummaxRangeIn(bool& firstKeystroke, int stored, int keyCode, int maxrange, Result& out) {
    const int d = digitOf(keyCode);
    // A key that is no digit leaves firstKeystroke set, so the next digit still replaces the
    // value.
    if (d < 0) return false;
    int value;
    if (firstKeystroke) {
        value = d;
        firstKeystroke = false;
    } else {
        value = (stored * 10 + d) % 1000;
    }
    if (value > maxrange) value = d;
    out = {value, FormatMask(value, QStringLiteral("000"))};
    return true;
}

ChannelResult ChannelIn(std::uint8_t stored, int keyCode, bool pseudo) {
    // The low three bits are the position and the other five the group; a letter keeps the
    // position and a digit keeps the group.
    const int p = stored & 7;
    const int g = stored & 248;
    if (isClearKey(keyCode)) return {ChannelRef::None, true};
    // C (67) with stored position 3 gives 2 * 8 + 3 = 19.
    if (keyCode >= 65 && keyCode <= 80) return {std::uint8_t((keyCode - 65) * 8 + p), true};
    // The key 1 is position 0, so '3' with group bits 16 gives 2 + 16 = 18.
    if (keyCode >= 49 && keyCode <= 56) return {std::uint8_t(keyCode - 49 + g), true};
    if (keyCode >= 97 && keyCode <= 104) return {std::uint8_t(keyCode - 97 + g), true};
    if (pseudo) {
        switch (keyCode) {
            case 88:
                return {std::uint8_t(ChannelRef::PseudoFirst + p), true};  // X
            case 89:
                return {std::uint8_t(ChannelRef::PseudoFirst + 8 + p), true};  // Y
            case 90:
                return {std::uint8_t(ChannelRef::PseudoFirst + 16 + p), true};  // Z
            case 87:
                return {std::uint8_t(ChannelRef::PseudoFirst + 24 + p), true};  // W
            default:
                break;
        }
    }
    return {stored, false};
}

std::array<QString, 3> TimerPartIn(Block& row, int time, int part, int digit,
                                   bool& firstKeystroke) {
    const int of1 = time == 0 ? 0 : 6;
    const int first = time == 0 ? 16 : 19;
    int parts[3] = {row[first], row[first + 1], row[first + 2]};
    const int seconds = SecondsAt(row, of1);
    // Stored parts that do not add up to the count are rebuilt from it: 3725 seconds gives 1, 2
    // and 5.
    if (parts[0] * 3600 + parts[1] * 60 + parts[2] != seconds) {
        parts[0] = seconds / 3600;
        parts[1] = seconds % 3600 / 60;
        parts[2] = seconds % 60;
    }
    const QString mask = QStringLiteral("00");
    parts[part] = NumInDec(firstKeystroke, parts[part], part == 0 ? 99 : 59, digit, mask).value;
    std::array<QString, 3> texts;
    for (int i = 0; i < 3; ++i) {
        texts[i] = FormatMask(parts[i], mask);
        // Hours above 255 exist only in a loaded count; the count keeps them.
        row[first + i] = std::uint8_t(std::min(parts[i], 255));
    }
    // Capped so the count fits the three bytes written below.
    const int s = std::min(parts[0] * 3600 + parts[1] * 60 + parts[2], 0xFFFFFF);
    // The count is stored low byte first: 3725 seconds is 141, 14, 0.
    row[of1 + 1] = std::uint8_t(s % 256);
    row[of1 + 2] = std::uint8_t((s / 256) % 256);
    row[of1 + 3] = std::uint8_t(s / 65536);
    return texts;
}

QString StripQuotes(QString t) {
    t.replace(QLatin1Char('"'), QLatin1Char('\''));
    return t;
}

}  // namespace Entry

#include "editors/entry_rules.h"

#include <algorithm>

namespace Entry {

bool isClearKey(int keyCode) {
    return keyCode == 109 || keyCode == 189 || keyCode == 46;
}

int digitOf(int keyCode) {
    if (keyCode >= 48 && keyCode <= 57) return keyCode - 48;
    if (keyCode >= 96 && keyCode <= 105) return keyCode - 96;
    return -1;
}

QString FormatMask(int value, const QString& mask) {
    return QStringLiteral("%1").arg(value, int(mask.size()), 10, QLatin1Char('0'));
}

QString Bcd2(int value) {
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

Result NumIn(bool& firstKeystroke, int oldval, int minval, int maxval, int keyval) {
    int value;
    if (firstKeystroke) {
        value = keyval;
        firstKeystroke = false;
    } else {
        value = (oldval * 16 + keyval) % 256;
    }
    if (value < minval) value = minval;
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
        value = (oldval * 10 + keyval) % 1000;
    }
    if (value > maxval) value = keyval;
    return {value, FormatMask(value, mask)};
}

bool NummaxRangeIn(bool& firstKeystroke, int stored, int keyCode, int maxrange, Result& out) {
    const int d = digitOf(keyCode);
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
    const int p = stored & 7;
    const int g = stored & 248;
    if (isClearKey(keyCode)) return {248, true};
    if (keyCode >= 65 && keyCode <= 80) return {std::uint8_t((keyCode - 65) * 8 + p), true};
    if (keyCode >= 49 && keyCode <= 56) return {std::uint8_t(keyCode - 49 + g), true};
    if (keyCode >= 97 && keyCode <= 104) return {std::uint8_t(keyCode - 97 + g), true};
    if (pseudo) {
        switch (keyCode) {
            case 88:
                return {std::uint8_t(128 + p), true};  // X
            case 89:
                return {std::uint8_t(136 + p), true};  // Y
            case 90:
                return {std::uint8_t(144 + p), true};  // Z
            case 87:
                return {std::uint8_t(152 + p), true};  // W
            default:
                break;
        }
    }
    return {stored, false};
}

QString LogicChannel(int value, int chmode, int oi1i2) {
    if (value >= 160) return QStringLiteral("-----");
    QString prefix;
    if (oi1i2 == 1) {
        switch (chmode & 160) {
            case 0:
                prefix = QStringLiteral("  ");
                break;
            case 32:
                prefix = QStringLiteral("--");
                break;
            case 128:
                prefix = QStringLiteral("/ ");
                break;
            default:
                prefix = QStringLiteral("\\ ");
                break;
        }
    } else if (oi1i2 == 2) {
        switch (chmode & 80) {
            case 0:
                prefix = QStringLiteral("  ");
                break;
            case 16:
                prefix = QStringLiteral("--");
                break;
            case 64:
                prefix = QStringLiteral("/ ");
                break;
            default:
                prefix = QStringLiteral("\\ ");
                break;
        }
    }
    const QChar digit = QChar(char16_t(u'1' + (value & 7)));
    if (value >= 128) {
        static const char16_t pseudo[] = {u'X', u'Y', u'Z', u'W'};
        return prefix + QChar(pseudo[((value & 152) - 128) / 8]) + digit;
    }
    return prefix + QChar(char16_t(u'A' + (value & 120) / 8)) + digit;
}

int SecondsAt(const Block& row, int of1) {
    return row[of1 + 1] + row[of1 + 2] * 256 + row[of1 + 3] * 65536;
}

std::array<QString, 3> SekToTimer(const Block& row, int of1) {
    const int s = SecondsAt(row, of1);
    const int hours = s / 3600;
    const int minutes = (s - 3600 * hours) / 60;
    const int seconds = s - 3600 * hours - 60 * minutes;
    const QString mask = QStringLiteral("00");
    return {FormatMask(hours, mask), FormatMask(minutes, mask), FormatMask(seconds, mask)};
}

std::array<QString, 3> TimerPartIn(Block& row, int time, int part, int digit,
                                   bool& firstKeystroke) {
    const int of1 = time == 0 ? 0 : 6;
    const int first = time == 0 ? 16 : 19;
    int parts[3] = {row[first], row[first + 1], row[first + 2]};
    const int seconds = SecondsAt(row, of1);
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
    const int s = std::min(parts[0] * 3600 + parts[1] * 60 + parts[2], 0xFFFFFF);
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

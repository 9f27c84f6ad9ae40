/*
 * Converts between QChar and single Windows-1252 bytes. Bytes 0x80..0x9F go through HighTable, and
 * every other byte is the code point of the same number. byteOf does the reverse lookup, and
 * fromChar writes '?' for a character it cannot find.
 */
#include "model/cp1252.h"

#include <algorithm>
#include <array>

namespace {
// 0x80..0x9F; 0 marks the five codes the code page leaves undefined (kept as C1 controls).
constexpr std::array<char16_t, 32> HighTable = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr int NotStored = -1;

int byteOf(QChar ch) {
    const char16_t u = ch.unicode();
    // ASCII and 0xA0..0xFF are the same in both directions, so U+00E9 is byte 0xE9.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (int i = 0; i < 32; ++i) {
        if (HighTable[i] == u) return 0x80 + i;
        // An undefined slot stores its own C1 control, so such a byte survives decode and encode
        // unchanged.
        if (HighTable[i] == 0 && u == 0x80 + i) return u;
    }
    return NotStored;
}
}  // namespace

QChar Cp1252::toChar(std::uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9F && HighTable[byte - 0x80] != 0)
        return QChar(HighTable[byte - 0x80]);
    return QChar(byte);
}

bool Cp1252::canStore(QChar ch) {
    return byteOf(ch) != NotStored;
}

bool Cp1252::canStore(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar ch) { return canStore(ch); });
}

std::uint8_t Cp1252::fromChar(QChar ch) {
    const int byte = byteOf(ch);
    return static_cast<std::uint8_t>(byte == NotStored ? '?' : byte);
}

QString Cp1252::decode(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    // Each byte becomes exactly one character, and none is dropped.
    for (char c : bytes) text.append(toChar(static_cast<std::uint8_t>(c)));
    return text;
}

QByteArray Cp1252::encode(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar ch : text) bytes.append(static_cast<char>(fromChar(ch)));
    return bytes;
}

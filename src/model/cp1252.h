#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <cstdint>

// Text leaves and enters the tool one byte per character in the Windows-1252 code page
// (files, language files and the module). Characters outside the code page become '?', so the
// text boxes refuse them before they reach the image.
namespace Cp1252 {
// True when the code page holds the character, so it is stored as it was typed.
bool canStore(QChar ch);
bool canStore(const QString& text);
QChar toChar(std::uint8_t byte);
std::uint8_t fromChar(QChar ch);
QString decode(const QByteArray& bytes);
QByteArray encode(const QString& text);
}  // namespace Cp1252

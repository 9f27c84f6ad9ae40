#pragma once

#include <QPixmap>
#include <QString>
#include <cstdint>

// The grid's type icons: Image2(code) and the alternates Image3(0) (inverted mono) and
// Image3(7) (master under realtime control), drawn from the SVG resources at the screen's
// pixel ratio so they stay crisp.
namespace TypeIcons {
QString image2Path(std::uint8_t code);
QString image3Path(std::uint8_t code);
// The icon the grid shows for a channel, from its type and parameter block.
QString cellIconPath(std::uint8_t type, std::uint8_t byte1, std::uint8_t byte21);
// Rendered once per path and ratio; a missing resource gives a null pixmap.
QPixmap pixmap(const QString& path, qreal devicePixelRatio);
}  // namespace TypeIcons

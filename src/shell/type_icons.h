#pragma once

#include <QPixmap>
#include <QString>

// The icons drawn from the SVG resources (paths from IconPaths) at the screen's pixel ratio,
// so they stay crisp.
namespace TypeIcons {
// Rendered once per path and ratio; a missing resource gives a null pixmap.
QPixmap pixmap(const QString& path, qreal devicePixelRatio);
}  // namespace TypeIcons

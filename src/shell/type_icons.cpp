/*
 * Renders an SVG file at a device pixel ratio into a transparent pixmap and keeps it in
 * QPixmapCache under path and ratio.
 */
#include "shell/type_icons.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <cmath>

namespace TypeIcons {

QPixmap pixmap(const QString& path, qreal devicePixelRatio) {
    const QString key = path + QLatin1Char('@') + QString::number(devicePixelRatio);
    QPixmap result;
    if (QPixmapCache::find(key, &result)) return result;
    QSvgRenderer renderer(path);
    if (renderer.isValid()) {
        // Every edge of the drawings sits on a whole pixel of their own size.
        const QSize size = renderer.defaultSize();
        // Rounded up: a 16×16 drawing at ratio 1.5 gives 24×24 pixels, and at 1.25 gives 20×20.
        result = QPixmap(QSize(int(std::ceil(size.width() * devicePixelRatio)),
                               int(std::ceil(size.height() * devicePixelRatio))));
        result.fill(Qt::transparent);
        QPainter painter(&result);
        renderer.render(&painter);
        painter.end();
        result.setDevicePixelRatio(devicePixelRatio);
    }
    // A null pixmap is not cached, so an invalid path is tried again on each call.
    if (!result.isNull()) QPixmapCache::insert(key, result);
    return result;
}

}  // namespace TypeIcons

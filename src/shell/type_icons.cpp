#include "shell/type_icons.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <cmath>

#include "model/channel_types.h"

namespace TypeIcons {

QString image2Path(std::uint8_t code) {
    return QStringLiteral(":/icons/type/%1.svg").arg(code & TypeMask, 2, 10, QLatin1Char('0'));
}

QString image3Path(std::uint8_t code) {
    if (code == ChannelType::Mono) return QStringLiteral(":/icons/type/00-inverted.svg");
    if (code == ChannelType::Master) return QStringLiteral(":/icons/type/07-realtime.svg");
    return image2Path(code);
}

QString cellIconPath(std::uint8_t type, std::uint8_t byte1, std::uint8_t byte21) {
    if (type == ChannelType::Mono && byte1 == 1) return image3Path(type);
    if (type == ChannelType::Master && byte21 == 1) return image3Path(type);
    return image2Path(type);
}

QPixmap pixmap(const QString& path, qreal devicePixelRatio) {
    const QString key = path + QLatin1Char('@') + QString::number(devicePixelRatio);
    QPixmap result;
    if (QPixmapCache::find(key, &result)) return result;
    QSvgRenderer renderer(path);
    if (renderer.isValid()) {
        // Every edge of the drawings sits on a whole pixel of their own size.
        const QSize size = renderer.defaultSize();
        result = QPixmap(QSize(int(std::ceil(size.width() * devicePixelRatio)),
                               int(std::ceil(size.height() * devicePixelRatio))));
        result.fill(Qt::transparent);
        QPainter painter(&result);
        renderer.render(&painter);
        painter.end();
        result.setDevicePixelRatio(devicePixelRatio);
    }
    if (!result.isNull()) QPixmapCache::insert(key, result);
    return result;
}

}  // namespace TypeIcons

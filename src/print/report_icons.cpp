/*
 * Registers the icon resource once, then reports each picture number's SVG default size in twips.
 * Sizes are cached per number, empty ones included.
 */
#include "print/report_icons.h"

#include <QHash>
#include <QSvgRenderer>

#include "model/icon_paths.h"
#include "print/report_canvas.h"

// Resource initialisers live in the global namespace.
static void initIconResource() {
    Q_INIT_RESOURCE(icons);
}

void InitReportIcons() {
    // A function-local static is initialised once, even across threads, so repeated calls register
    // nothing more.
    static const bool done = [] {
        initIconResource();
        return true;
    }();
    (void)done;
}

QSizeF IconSizeTwips(int picno) {
    InitReportIcons();
    static QHash<int, QSizeF> sizes;
    const auto found = sizes.constFind(picno);
    if (found != sizes.constEnd()) return *found;
    const QString path = IconPaths::picture(picno);
    QSizeF size;
    if (!path.isEmpty()) {
        const QSvgRenderer renderer(path);
        size = QSizeF(renderer.defaultSize()) * ReportCanvas::TwipsPerPixel;
    }
    // An empty size is cached too, so a number without a path is looked up only once.
    sizes.insert(picno, size);
    return size;
}

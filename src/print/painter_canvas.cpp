/*
 * Implements the report canvas with a QPainter on a paged device, a printer or a PDF writer. The
 * constructor scales the painter so one unit is one twip, and fonts get a pixel size in those
 * units. As a result, report coordinates, text metrics and icon sizes are all in twips. Icons are
 * SVG renderers created on first use for each picture number and then cached. A failed page break
 * is kept in ok_ and reported by end().
 */
#include "print/painter_canvas.h"

#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>

#include "model/icon_paths.h"
#include "print/report_icons.h"

namespace {
constexpr double TwipsPerInch = 1440.0;
constexpr double MarginMm = 5.0;  // where a printer's printable area starts as a rule
}  // namespace

void SetReportPage(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                                     QPageLayout::Millimeter));
}

PainterCanvas::PainterCanvas(QPagedPaintDevice& device) : device_(device) {
    InitReportIcons();
    if (!painter_.begin(&device_)) {
        ok_ = false;
        return;
    }
    // One unit of the painter is one twip, whatever the device's resolution.
    painter_.scale(device_.logicalDpiX() / TwipsPerInch, device_.logicalDpiY() / TwipsPerInch);
    painter_.setPen(Qt::black);
    painter_.setRenderHint(QPainter::Antialiasing);
}

PainterCanvas::~PainterCanvas() {
    // Ends painting when end() was never called.
    if (painter_.isActive()) painter_.end();
}

QFont PainterCanvas::font(int points, bool bold) const {
    QFont f(family_);
    // The pixel size is in painter units, that is twips: a 10-point font is 10 × TwipsPerPoint
    // units high, and its metrics come out in the same units.
    f.setPixelSize(points * TwipsPerPoint);
    f.setBold(bold);
    return f;
}

void PainterCanvas::text(double x, double y, int points, bool bold, const QString& text) {
    if (!painter_.isActive() || text.isEmpty()) return;
    const QFont f = font(points, bold);
    painter_.setFont(f);
    // y is the top of the text, but drawText needs the baseline, so the font's ascent is added.
    painter_.drawText(QPointF(x, y + QFontMetricsF(f).ascent()), text);
}

double PainterCanvas::textWidth(int points, bool bold, const QString& text) {
    // Measured from the font alone, without the painter, so measuring works even when painting
    // could not start.
    return QFontMetricsF(font(points, bold)).horizontalAdvance(text);
}

double PainterCanvas::textHeight(int points, bool bold, const QString&) {
    return QFontMetricsF(font(points, bold)).height();
}

void PainterCanvas::fillRect(double x1, double y1, double x2, double y2) {
    if (!painter_.isActive()) return;
    painter_.fillRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)), Qt::black);
}

void PainterCanvas::icon(double x, double y, int picno) {
    if (!painter_.isActive()) return;
    auto found = icons_.find(picno);
    if (found == icons_.end()) {
        const QString path = IconPaths::picture(picno);
        // With no path nothing is drawn and nothing is cached, so the lookup repeats on the next
        // call.
        if (path.isEmpty()) return;
        found = icons_.insert(picno, std::make_shared<QSvgRenderer>(path));
    }
    (*found)->render(&painter_, QRectF(QPointF(x, y), IconSizeTwips(picno)));
}

void PainterCanvas::newPage() {
    // A failed page break is not reported here; it makes end() return false.
    if (painter_.isActive() && !device_.newPage()) ok_ = false;
}

bool PainterCanvas::end() {
    if (!painter_.isActive()) return false;
    // False if the painter fails to end or any page break failed.
    return painter_.end() && ok_;
}

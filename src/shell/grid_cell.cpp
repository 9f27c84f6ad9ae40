/*
 * Shows one grid cell: the type icon inset by Frame pixels and, while the border flag is set, a
 * one-pixel outline in the window text colour. It also turns mouse input into pressed and clicked
 * signals that carry the cell's channel. setIcon and setBorder act only on a change and then
 * repaint. A plain left press sets leftDown_, which the next release reads to decide on a click.
 */
#include "shell/grid_cell.h"

#include <QMouseEvent>
#include <QPainter>

#include "shell/main_geometry.h"
#include "shell/type_icons.h"

namespace {
constexpr int Frame = 1;  // room for the border on every side, so the icon never shifts
}

GridCell::GridCell(int channel, QWidget* parent) : QWidget(parent), channel_(channel) {
    setObjectName(QStringLiteral("Image1_%1").arg(channel));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    resize(MainGeometry::px(MainGeometry::CellSize), MainGeometry::px(MainGeometry::CellSize));
}

void GridCell::setIcon(const QString& resourcePath) {
    if (resourcePath == icon_) return;
    icon_ = resourcePath;
    const QPixmap picture = TypeIcons::pixmap(icon_, 1.0);
    const int cell = MainGeometry::px(MainGeometry::CellSize);
    // Sized from the icon at ratio 1.0 plus Frame on each side, so a 22x22 picture gives a 24x24
    // cell; without a picture the cell falls back to the square cell size.
    resize(picture.isNull() ? QSize(cell, cell) : picture.size() + QSize(2 * Frame, 2 * Frame));
    update();
}

void GridCell::setBorder(bool on) {
    if (on == border_) return;
    border_ = on;
    update();
}

void GridCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPixmap picture = TypeIcons::pixmap(icon_, devicePixelRatioF());
    if (!picture.isNull()) painter.drawPixmap(Frame, Frame, picture);
    if (border_) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void GridCell::mousePressEvent(QMouseEvent* event) {
    leftDown_ = event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier;
    emit pressed(channel_, event->button(), event->modifiers(), event->globalPosition().toPoint());
}

void GridCell::mouseReleaseEvent(QMouseEvent* event) {
    // A click: the left button pressed and released on this cell, as the grid's Click event.
    const bool click = leftDown_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    leftDown_ = false;
    if (click) emit clicked(channel_);
}

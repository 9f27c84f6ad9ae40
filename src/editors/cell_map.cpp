/*
 * Draws a grid of equal cells, with optional row labels on the left and column labels on top. Each
 * cell's state picks a picture from the plain set or, at the cursor, from the cursor set. relayout
 * measures the labels from the font, and cellRect and cellAt convert between cell numbers and
 * pixels with a Gap between cells; painting and the input handlers rely on both. The cursor stays
 * between 0 and last_. Arrow keys move it through moveCursor and left clicks through setCursor,
 * while signals hand clicks, the row menu and edge hits to the page. A font change re-runs
 * relayout.
 */
#include "editors/cell_map.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "editors/key_codes.h"

namespace {
constexpr int LabelPadding = 3;  // pixels between a label and its cells
}  // namespace

// At first every cell is shown, since last_ is set to cells - 1. columns must be above 0, because
// cellRect and the other geometry divide by it.
CellMap::CellMap(int cells, int columns, QSize cellSize, QWidget* parent)
    : QWidget(parent),
      columns_(columns),
      cellSize_(cellSize),
      states_(static_cast<std::size_t>(cells), 0),
      last_(cells - 1) {
    // Strong focus lets both Tab and a click give the map the keyboard focus that arrow keys need.
    setFocusPolicy(Qt::StrongFocus);
    relayout();
}

void CellMap::setPictures(std::vector<QIcon> plain, std::vector<QIcon> cursor) {
    plain_ = std::move(plain);
    cursorPictures_ = std::move(cursor);
    update();
}

void CellMap::setRowLabels(const QStringList& labels) {
    rowLabels_ = labels;
    relayout();
}

void CellMap::setColumnLabels(const QStringList& labels) {
    columnLabels_ = labels;
    relayout();
}

void CellMap::setState(int cell, int state) {
    // at() throws for a cell number out of range. An unchanged state repaints nothing, and a
    // hidden cell keeps its new state without a repaint.
    if (states_.at(cell) == state) return;
    states_[cell] = state;
    if (isCellShown(cell)) update(cellRect(cell));
}

void CellMap::setLastCell(int last) {
    // For example, with 128 cells setLastCell(200) gives 127 and -5 gives 0. A cursor past the new
    // last cell moves to it, and the whole map repaints because cells appear or vanish.
    last_ = std::clamp(last, 0, cellCount() - 1);
    cursor_ = std::min(cursor_, last_);
    update();
}

void CellMap::setCursor(int cell) {
    // Both the old and the new cursor cell repaint, so the cursor picture moves across.
    cell = std::clamp(cell, 0, last_);
    if (cell == cursor_) return;
    update(cellRect(cursor_));
    cursor_ = cell;
    update(cellRect(cursor_));
}

bool CellMap::moveCursor(int keyCode) {
    int to = -1;
    switch (keyCode) {
        case Vk::Up:
            // Up and Down move a whole row. With 16 columns, cursor 20 goes up to 4, while cursor
            // 5 on the top row stays put. Down is taken only when the target cell is shown.
            if (cursor_ >= columns_) to = cursor_ - columns_;
            break;
        case Vk::Down:
            if (cursor_ + columns_ <= last_) to = cursor_ + columns_;
            break;
        case Vk::Left:
            // Left and Right run across row ends, so cell 16 moves left to 15, the end of the row
            // above.
            if (cursor_ > 0) to = cursor_ - 1;
            break;
        case Vk::Right:
            if (cursor_ < last_) to = cursor_ + 1;
            break;
        default:
            break;
    }
    if (to < 0) return false;
    setCursor(to);
    return true;
}

QPoint CellMap::origin() const {
    return {labelWidth_, labelHeight_};
}

// For example, with 16 columns and 12x12 cells, cell 17 is row 1, column 1, drawn at origin plus
// (13, 13).
QRect CellMap::cellRect(int cell) const {
    const int row = cell / columns_, column = cell % columns_;
    return {origin() + QPoint(column * (cellSize_.width() + Gap), row * (cellSize_.height() + Gap)),
            cellSize_};
}

int CellMap::cellAt(const QPoint& pos) const {
    const QPoint p = pos - origin();
    if (p.x() < 0 || p.y() < 0) return -1;
    // The pitch is a cell plus Gap, so the division finds the cell whose slot holds the point.
    const int column = p.x() / (cellSize_.width() + Gap);
    const int row = p.y() / (cellSize_.height() + Gap);
    // Points right of the last column are refused here. Points below the last shown row give a
    // cell past last_, which isCellShown refuses.
    if (column >= columns_) return -1;
    const int cell = row * columns_ + column;
    // The gap between cells belongs to no cell.
    if (!isCellShown(cell) || !cellRect(cell).contains(pos)) return -1;
    return cell;
}

void CellMap::relayout() {
    const QFontMetrics metrics = fontMetrics();
    labelWidth_ = 0;
    for (const QString& label : rowLabels_)
        labelWidth_ = std::max(labelWidth_, metrics.horizontalAdvance(label) + LabelPadding);
    labelHeight_ = columnLabels_.isEmpty() ? 0 : metrics.height() + LabelPadding;
    // updateGeometry makes layouts ask sizeHint again after the labels change size.
    updateGeometry();
    update();
}

QSize CellMap::sizeHint() const {
    // All cells count here, not only the shown ones, so hiding cells with setLastCell does not
    // shrink the widget. Rows round up: 64 cells in 16 columns take 4 rows, 65 take 5.
    const int rows = (cellCount() + columns_ - 1) / columns_;
    return {labelWidth_ + columns_ * (cellSize_.width() + Gap),
            labelHeight_ + rows * (cellSize_.height() + Gap)};
}

const QIcon* CellMap::pictureOf(int cell) const {
    const std::vector<QIcon>& set = cell == cursor_ ? cursorPictures_ : plain_;
    const int s = states_[cell];
    // A state with no picture in the set gives null, and that cell is drawn empty.
    return s >= 0 && s < static_cast<int>(set.size()) ? &set[s] : nullptr;
}

void CellMap::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.setPen(palette().color(QPalette::WindowText));
    // Only rows holding shown cells get labels: last_ 31 with 16 columns gives 2 rows.
    const int rows = (last_ + columns_) / columns_;
    for (int row = 0; row < rows && row < rowLabels_.size(); ++row) {
        // The label ends LabelPadding short of the cells and is right-aligned against them.
        const QRect r(0, cellRect(row * columns_).top(), labelWidth_ - LabelPadding,
                      cellSize_.height());
        if (r.intersects(dirty))
            painter.drawText(r, Qt::AlignRight | Qt::AlignVCenter, rowLabels_[row]);
    }
    for (int column = 0; column < columns_ && column < columnLabels_.size(); ++column) {
        const QRect r(cellRect(column).left(), 0, cellSize_.width(), labelHeight_ - LabelPadding);
        if (r.intersects(dirty)) painter.drawText(r, Qt::AlignCenter, columnLabels_[column]);
    }
    // Only cells up to last_ are painted, so hidden cells stay blank; cells outside the dirty
    // rectangle are skipped.
    for (int cell = 0; cell <= last_; ++cell) {
        const QRect r = cellRect(cell);
        if (!r.intersects(dirty)) continue;
        if (const QIcon* picture = pictureOf(cell)) picture->paint(&painter, r);
    }
}

void CellMap::mousePressEvent(QMouseEvent* event) {
    const int cell = cellAt(event->position().toPoint());
    // A press off the shown cells (a gap, a label or a hidden cell) goes to QWidget untouched.
    if (cell < 0) return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::RightButton) {
        // The right button names the cell's row for the menu and leaves the cursor where it is.
        emit groupMenuRequested(cell / columns_, event->globalPosition().toPoint());
    } else if (event->button() == Qt::LeftButton) {
        setCursor(cell);
        emit cellClicked(cell);
    }
    event->accept();
}

void CellMap::keyPressEvent(QKeyEvent* event) {
    // ToKeyPress turns the event into the key code that moveCursor tests; other keys go to QWidget
    // for the page.
    const int code = ToKeyPress(*event).code;
    const bool arrow = code == Vk::Up || code == Vk::Down || code == Vk::Left || code == Vk::Right;
    if (!arrow) return QWidget::keyPressEvent(event);
    if (!moveCursor(code)) emit edgeReached();
    event->accept();
}

void CellMap::contextMenuEvent(QContextMenuEvent* event) {
    // The right button has opened the menu on press already.
    if (event->reason() == QContextMenuEvent::Keyboard)
        emit groupMenuRequested(cursor_ / columns_, mapToGlobal(cellRect(cursor_).center()));
    event->accept();
}

void CellMap::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A new font changes the label sizes, so the layout is measured again.
    if (event->type() == QEvent::FontChange) relayout();
}

#pragma once

#include <QIcon>
#include <QSize>
#include <QStringList>
#include <QWidget>
#include <vector>

class QKeyEvent;

// A painted map of cells in rows of equal length: the 128-cell channel matrix (master, flash
// pattern, exchange mask) and the 64-cell roller-master map. Every cell shows the picture of
// its state, the cursor cell the cursor picture of its state. The map owns the cursor and
// moves it with the arrow keys, bounded by the last cell in use; cells above it are hidden.
// What a state means, and every other key, click and the group menu, belong to the page.
class CellMap : public QWidget {
    Q_OBJECT
  public:
    CellMap(int cells, int columns, QSize cellSize, QWidget* parent = nullptr);

    int cellCount() const { return static_cast<int>(states_.size()); }
    int columns() const { return columns_; }
    // Pictures by state; cursor[s] is state s under the cursor.
    void setPictures(std::vector<QIcon> plain, std::vector<QIcon> cursor);
    void setRowLabels(const QStringList& labels);
    void setColumnLabels(const QStringList& labels);

    int state(int cell) const { return states_.at(cell); }
    void setState(int cell, int state);

    // Cells 0..last are shown and reachable; the cursor is pulled back into them.
    void setLastCell(int last);
    int lastCell() const { return last_; }
    bool isCellShown(int cell) const { return cell >= 0 && cell <= last_; }

    int cursor() const { return cursor_; }
    void setCursor(int cell);
    // Moves the cursor one cell for an arrow key code; false at an edge (nothing moves) and
    // for any other key.
    bool moveCursor(int keyCode);

    // Where a cell is drawn, and which shown cell lies under a point (-1 for none).
    QRect cellRect(int cell) const;
    int cellAt(const QPoint& pos) const;
    QSize sizeHint() const override;

  signals:
    // The left button on a shown cell; the cursor is already there.
    void cellClicked(int cell);
    // The right button on a shown cell, or the menu key: the group menu of the cell's row.
    void groupMenuRequested(int row, const QPoint& globalPos);
    // An arrow key at the edge of the map: the page beeps.
    void edgeReached();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    static constexpr int Gap = 1;  // pixels between cells
    QPoint origin() const;
    void relayout();
    const QIcon* pictureOf(int cell) const;

    int columns_;
    QSize cellSize_;
    std::vector<int> states_;
    std::vector<QIcon> plain_;
    std::vector<QIcon> cursorPictures_;
    QStringList rowLabels_;
    QStringList columnLabels_;
    int last_;
    int cursor_ = 0;
    int labelWidth_ = 0;
    int labelHeight_ = 0;
};

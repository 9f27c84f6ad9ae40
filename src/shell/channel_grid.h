#pragma once

#include <QWidget>
#include <array>

#include "model/config_image.h"

class GridCell;
class QLabel;

// The channel grid: sixteen rows (groups A..P) of eight cells with their header labels.
// It only shows; the main window decides what every cell shows and handles its keys.
class ChannelGrid : public QWidget {
    Q_OBJECT
  public:
    explicit ChannelGrid(QWidget* parent);

    GridCell* cell(int n) const { return cells_[n & 127]; }
    QLabel* headerLabel(int index) const { return labels_[index]; }

  signals:
    void cellPressed(int channel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                     const QPoint& globalPos);
    void cellClicked(int channel);

  private:
    std::array<GridCell*, ConfigImage::Channels> cells_{};
    std::array<QLabel*, 24> labels_{};
};

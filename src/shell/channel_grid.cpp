/*
 * Builds the grid's fixed-size canvas. It places twenty-four header labels where MainGeometry puts
 * them, then adds one GridCell per channel. Each cell's press and click signals are passed on
 * unchanged as the grid's own signals.
 */
#include "shell/channel_grid.h"

#include <QLabel>

#include "shell/grid_cell.h"
#include "shell/main_geometry.h"

ChannelGrid::ChannelGrid(QWidget* parent) : QWidget(parent) {
    using namespace MainGeometry;
    setObjectName(QStringLiteral("ChannelGrid"));
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(px(CanvasWidth), px(CanvasHeight));
    for (int i = 0; i < 24; ++i) {
        // The first sixteen labels are the row letters A to P, and labels 16 to 23 are the column
        // digits 1 to 8; for example, i = 18 gives "3" at columnLabel(2).
        const bool row = i < 16;
        auto* label =
            new QLabel(row ? QString(QChar(u'A' + i)) : QString(QChar(u'1' + i - 16)), this);
        label->setObjectName(QStringLiteral("L_CHG_%1").arg(i));
        label->setGeometry(row ? rowLabel(i) : columnLabel(i - 16));
        label->setAlignment(row ? Qt::AlignCenter : Qt::AlignHCenter | Qt::AlignBottom);
        labels_[i] = label;
    }
    for (int n = 0; n < ConfigImage::Channels; ++n) {
        auto* c = new GridCell(n, this);
        c->move(cellOrigin(n));
        connect(c, &GridCell::pressed, this, &ChannelGrid::cellPressed);
        connect(c, &GridCell::clicked, this, &ChannelGrid::cellClicked);
        cells_[n] = c;
    }
}

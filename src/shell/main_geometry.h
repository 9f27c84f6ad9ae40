#pragma once

#include <QPoint>
#include <QRect>

#include "model/twips.h"

// The main window's layout in twips, the unit its cells are laid out in.
namespace MainGeometry {
inline constexpr int px(int twips) {
    return Twips::toPixels(twips);
}

// The window sits at the top left; the options window starts where it ends.
inline constexpr int Left = 0, Top = 0, Width = 4410, Height = 6800;
// The client area below the menu bar: the window less its two 60-twip borders, and the
// grid with a bottom margin as wide as the top one.
inline constexpr int CanvasWidth = Width - 2 * 60, CanvasHeight = 6090 + 90;

// Cells Image1(n): 330 x 330 on a pitch of 480 across and 360 down.
inline constexpr int CellLeft = 480, CellTop = 360, CellPitchX = 480, CellPitchY = 360,
                     CellSize = 330;
inline QPoint cellOrigin(int n) {
    return {px(CellLeft + CellPitchX * (n % 8)), px(CellTop + CellPitchY * (n / 8))};
}
// Header labels L_CHG: 0..15 the group letters on the left, 16..23 the position digits on top.
inline constexpr int RowLabelLeft = 120, ColumnLabelTop = 90, LabelSize = 255;
inline QRect rowLabel(int row) {
    return {px(RowLabelLeft), px(CellTop + CellPitchY * row), px(CellSize), px(CellSize)};
}
inline QRect columnLabel(int column) {
    return {px(CellLeft + CellPitchX * column), px(ColumnLabelTop), px(CellSize), px(LabelSize)};
}
}  // namespace MainGeometry

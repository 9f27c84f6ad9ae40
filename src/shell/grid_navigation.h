#pragma once

#include "model/config_image.h"

// Where a key moves the grid's selection, and whether it beeps instead (or as well).
struct GridMove {
    int channel;
    bool beep = false;
};

namespace GridNavigation {
// The cell a channel is shown in: a hidden companion is shown by the roller blind before it,
// and a channel above the last channel by the last visible one.
int visibleChannel(const ConfigImage& image, int channel);
// Up, Down, Left, Right, Home and End by their key codes; other codes do not move.
GridMove move(const ConfigImage& image, int cur, int keyCode);
// "Step right": after Right and after every type key.
GridMove stepRight(const ConfigImage& image, int cur);
}  // namespace GridNavigation

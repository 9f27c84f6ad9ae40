#pragma once

#include "model/config_image.h"

// The group commands of a matrix page: a whole group of eight channels at once. The target
// is the matrix block of the channel whose matrix is edited (bytes 0..15 the on bitmap,
// 16..31 the included bitmap, one byte per group), or the data-exchange mask (settings
// 64..79).
enum class GroupTarget { ChannelMatrix, ExchangeMask };

// Each returns false and changes nothing for a group outside 0..15, for a group that starts
// above the last channel, and for Group Off on the exchange mask, which has no "off".
// On a matrix only the targets a master can switch (up to the last channel) change: a
// whole-byte write would also include channels the page can neither show nor clear. The
// exchange mask takes the whole byte. Otherwise Changed is set.
// matrixChannel names the matrix block; the exchange mask ignores it.
bool M_gruppeOn(ConfigImage& image, GroupTarget target, int matrixChannel, int group);
bool M_gruppeOff(ConfigImage& image, GroupTarget target, int matrixChannel, int group);
bool M_GruppeX(ConfigImage& image, GroupTarget target, int matrixChannel, int group);

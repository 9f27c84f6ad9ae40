#pragma once

#include "model/config_image.h"

// The group commands of a matrix page's menu, for the eight channels of one row at once. They
// work on what the page shows: the matrix block of the page's own channel (an on byte and an
// included byte per row, see matrix_states.h), or the exchange mask in the settings.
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

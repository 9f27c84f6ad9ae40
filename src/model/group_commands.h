#pragma once

#include "model/config_image.h"

// The group commands of a matrix page: a whole group of eight channels at once. The target
// is the matrix block of the current channel (bytes 0..15 the on bitmap, 16..31 the
// included bitmap, one byte per group), or the data-exchange mask (settings 64..79).
enum class GroupTarget { ChannelMatrix, ExchangeMask };

// Each returns false and changes nothing for a group outside 0..15, and for Group Off on
// the exchange mask, which has no "off". Otherwise the bytes are set and Changed is set.
bool M_gruppeOn(ConfigImage& image, GroupTarget target, int group);
bool M_gruppeOff(ConfigImage& image, GroupTarget target, int group);
bool M_GruppeX(ConfigImage& image, GroupTarget target, int group);

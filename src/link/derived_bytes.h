#pragma once

#include <QString>
#include <optional>

#include "model/config_image.h"

// Parameter bytes the module needs but no page edits directly; they are worked out from the
// edited bytes just before a write.

// Types 6 and 7: bytes 28..31 tell the module how each of the four time slots switches.
void SetRealtimeModes(Block& block);

// Writes the derived bytes of one channel block of the given type code. Returns what did not
// fit when a value is out of a byte's range or cannot be computed; the block may then be
// partly written, so callers work on a copy.
std::optional<QString> ComputeDerivedBytes(Block& block, int type, int lastChannelByte);

// Every channel 0..last channel: the derived bytes are computed into a copy and only copied
// into the image when all of them fit. On failure the image is untouched and the text says
// which channel and byte failed.
std::optional<QString> ApplyDerivedBytes(ConfigImage& image);

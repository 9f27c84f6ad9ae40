#pragma once

#include <QString>
#include <optional>

#include "model/config_image.h"

// Parameter bytes the module needs but no page edits directly; they are worked out from the
// edited bytes just before a write.

// Types 6 and 7: bytes 28..31 tell the module how each of the four time slots switches.
void SetRealtimeModes(Block& block);

// An edited value whose derived byte does not fit (or cannot be computed).
struct DerivedByteFailure {
    int channel = -1;
    int type = 0;      // type code of the channel
    QString value;     // the value as the user entered it: "2100" (ms) or "-5.0"
    int unitText = 0;  // language text of the value's unit, 0 for none
    QString detail;    // which byte and why, in English, for logs and the command line
};

// Writes the derived bytes of one channel block of the given type code. Returns what did not
// fit when a value is out of a byte's range or cannot be computed (channel left -1); the block
// may then be partly written, so callers work on a copy.
std::optional<DerivedByteFailure> ComputeDerivedBytes(Block& block, int type, int lastChannelByte);

// Every channel 0..last channel: the derived bytes are computed into a copy and only copied
// into the image when all of them fit. On failure the image is untouched and the failure says
// which channel and value.
std::optional<DerivedByteFailure> ApplyDerivedBytes(ConfigImage& image);

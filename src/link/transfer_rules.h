#pragma once

#include <QByteArrayView>

#include "model/config_image.h"

// The small decisions of a transfer, apart from the port and the clock.

// The module's answer to a write, from the characters waiting after the end record.
struct WriteVerdict {
    char code = '5';  // '0' good, '1'..'3' the module's error, '4' no answer, '5' none of these
    int bells = 0;    // BEL characters, one beep each
};
// Fewer than 3 characters: '4' (and no beep). Otherwise every BEL beeps and the last of
// '0'..'3' wins; '5' when none came.
WriteVerdict TakeWriteVerdict(QByteArrayView waiting);

// The status text of a finished write: WriteDone only for verdict '0' of a write the module
// did not interrupt; NoAnswer for no answer; ModuleError for everything else (an error
// verdict, an interrupted write, an answer without a verdict).
int WriteOutcomeText(char verdict, bool aborted);

namespace ModuleFirmware {
inline constexpr int Supported = 0x0300;
enum class Check { Older, Supported, Newer };
// The version word the module keeps at settings bytes 0 and 1 (high byte first) of a memory
// copy.
int Version(const std::array<std::uint8_t, MemoryMap::Size>& memMap);
inline int Version(const ConfigImage& image) {
    return Version(image.MemMap);
}
// A version whose high byte is 0x80 or more counts as newer.
Check Classify(int version);
// Settings a module older than 0x0300 does not have: bytes 13, 14 and 52..55 become 0.
void ClearSettingsUnknownToOlder(ConfigImage& image);
}  // namespace ModuleFirmware

#pragma once

#include "model/config_image.h"

// The reverse time of a roller blind (type 40): milliseconds in bytes 3 (high) and 4 (low)
// of its parameter block, sent to the module as bus cycles in byte 2.
namespace RollerReverse {
inline constexpr int HighByte = 3;
inline constexpr int LowByte = 4;
inline constexpr int CyclesByte = 2;
inline constexpr int Min = 500;
inline constexpr int Max = 2000;
}  // namespace RollerReverse

// The reverse time as stored.
int StoredReverseTime(const Block& block);
// The reverse time that counts (shown, printed, sent): a stored value below Min counts as Min.
int EffectiveReverseTime(int stored);
// This many milliseconds make one bus cycle on a bus of lastChannelByte + 1 channels
// (settings byte LastChannel): (byte + 7) * 0.976 to the nearest whole number.
int RollerBlindDivisor(int lastChannelByte);
// The effective reverse time of a block in whole bus cycles; may exceed a byte.
int ReverseTimeCycles(const Block& block, int lastChannelByte);

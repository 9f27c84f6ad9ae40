#include "model/roller_blind.h"

#include <algorithm>

int StoredReverseTime(const Block& block) {
    return block[RollerReverse::HighByte] * 256 + block[RollerReverse::LowByte];
}

int EffectiveReverseTime(int stored) {
    return std::max(stored, RollerReverse::Min);
}

int RollerBlindDivisor(int lastChannelByte) {
    // In thousandths no product ends in a half, so rounding up from .5 is exact.
    return ((lastChannelByte + 7) * 976 + 500) / 1000;
}

int ReverseTimeCycles(const Block& block, int lastChannelByte) {
    return EffectiveReverseTime(StoredReverseTime(block)) / RollerBlindDivisor(lastChannelByte);
}

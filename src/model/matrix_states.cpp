/*
 * Reads and writes single cells of the bit maps kept in a master's matrix block and in the
 * settings exchange mask. A channel c maps to byte c / 8 and mask 0x80 >> c % 8. For channel 10
 * that is byte 1, mask 0x20. A roller pair p maps to byte p / 4 and two bits from the top. The
 * CellBits functions give the same positions the getters and putters use.
 */
#include "model/matrix_states.h"

#include "model/channel_types.h"
#include "model/settings_bytes.h"

namespace {
constexpr int IncludedBitmap = 16;

std::uint8_t bitOf(int channel) {
    return std::uint8_t(0x80 >> (channel % 8));
}

void setBit(std::uint8_t& byte, std::uint8_t bit, bool on) {
    byte = on ? std::uint8_t(byte | bit) : std::uint8_t(byte & ~bit);
}

// The two bits of a roller pair within its byte: pair 0 of a byte holds the top two.
std::uint8_t pairMask(int pair) {
    // For pair 5: 5 % 4 is 1, so the mask is 0xC0 >> 2 = 0x30, in byte 1.
    return std::uint8_t(0xC0 >> (2 * (pair % 4)));
}
}  // namespace

CellBits MasterOnBits(int target) {
    return {target / 8, bitOf(target)};
}

CellBits MasterIncludedBits(int target) {
    return {IncludedBitmap + target / 8, bitOf(target)};
}

CellBits RollerPairBits(int pair) {
    return {pair / 4, pairMask(pair)};
}

CellBits ExchangeBits(int channel) {
    return {SettingsByte::ExchangeMask + channel / 8, bitOf(channel)};
}

bool MasterCanSwitch(std::uint8_t type) {
    return type <= ChannelType::Realtime || type == ChannelType::Motion ||
           type >= ChannelType::RollerMaster;
}

int GetMaster(const ConfigImage& image, int master, int target) {
    if (!MasterCanSwitch(image.type(target))) return MasterState::NotUsable;
    const Block& matrix = image.ChannelExtra[master];
    const std::uint8_t bit = bitOf(target);
    // Without the included bit, the target is LeftAlone whatever its on bit holds.
    if (!(matrix[IncludedBitmap + target / 8] & bit)) return MasterState::LeftAlone;
    return (matrix[target / 8] & bit) ? MasterState::On : MasterState::Off;
}

void PutMaster(ConfigImage& image, int master, int target, int state) {
    Block& matrix = image.ChannelExtra[master];
    const std::uint8_t bit = bitOf(target);
    std::uint8_t& on = matrix[target / 8];
    std::uint8_t& included = matrix[IncludedBitmap + target / 8];
    switch (state) {
        case MasterState::Off:
            setBit(included, bit, true);
            setBit(on, bit, false);
            break;
        case MasterState::On:
            setBit(included, bit, true);
            setBit(on, bit, true);
            break;
        case MasterState::LeftAlone:
            setBit(included, bit, false);
            // The on bit is cleared too, so a target that is not included carries no stale on bit.
            setBit(on, bit, false);
            break;
        default:
            break;
    }
}

int GetRmSt(const ConfigImage& image, int master, int pair) {
    if (image.type(2 * pair) != ChannelType::RollerBlind) return RollerPairState::NotRollerBlind;
    const std::uint8_t mask = pairMask(pair);
    // A pair with only one of its two bits set counts as NotControlled.
    return (image.ChannelExtra[master][pair / 4] & mask) == mask ? RollerPairState::Controlled
                                                                 : RollerPairState::NotControlled;
}

void PutRmSt(ConfigImage& image, int master, int pair, int activate) {
    setBit(image.ChannelExtra[master][pair / 4], pairMask(pair), activate != 0);
}

int GetExchBit(const ConfigImage& image, int channel) {
    return (image.MainSettings[SettingsByte::ExchangeMask + channel / 8] & bitOf(channel)) ? 1 : 0;
}

void PutExchBit(ConfigImage& image, int channel, int st) {
    setBit(image.MainSettings[SettingsByte::ExchangeMask + channel / 8], bitOf(channel), st != 0);
}

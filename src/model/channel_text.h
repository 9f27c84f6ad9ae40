#pragma once

#include <QString>
#include <cstdint>

// A channel reference byte names another channel inside a parameter block: 0..127 a bus
// channel, 128..159 the pseudo-channels X, Y, Z and W (eight positions each), 160 and above
// no channel.
namespace ChannelRef {
inline constexpr std::uint8_t PseudoFirst = 128;  // X1; Y1 136, Z1 144, W1 152
inline constexpr std::uint8_t NoneFirst = 160;
inline constexpr std::uint8_t None = 248;  // what a page writes for "no channel"
}  // namespace ChannelRef

// Text of a channel reference byte ("B4", "X3", "-----" for none). A logic input (oi1i2 1 or
// 2) gets the two-character prefix of its mode in chmode: plain, inverted "--", rising "/ ",
// falling "\ ".
QString LogicChannel(int value, int chmode, int oi1i2);

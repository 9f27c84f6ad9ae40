#pragma once

#include "model/config_image.h"

// The cell maps that the matrix pages edit and the reports print. None of these touches
// Changed; the page that calls them decides.

// Where one cell of a map lies: the byte (in the matrix block, or in MainSettings for the
// exchange mask) and the bits of the cell in it.
struct CellBits {
    int byte;
    std::uint8_t mask;
};

// Master-function matrix (and the intruder siren's flash pattern) in the matrix block of the
// editing channel: bytes 0..15 the on bitmap, 16..31 the included bitmap, target c at byte
// c / 8 with mask 0x80 >> c % 8.
namespace MasterState {
inline constexpr int NotUsable = 0;  // the target's type cannot be switched by a master
inline constexpr int Off = 1;        // included, switched off
inline constexpr int On = 2;         // included, switched on
inline constexpr int LeftAlone = 3;  // not included
}  // namespace MasterState

// True for the types a master may switch: 0..6, the motion detector and every code from 42.
bool MasterCanSwitch(std::uint8_t type);
// State of target in the matrix of channel master.
int GetMaster(const ConfigImage& image, int master, int target);
// The on bit and the included bit of target in a master's matrix.
CellBits MasterOnBits(int target);
CellBits MasterIncludedBits(int target);
// Writes state Off, On or LeftAlone for target; NotUsable (and anything else) writes nothing.
void PutMaster(ConfigImage& image, int master, int target, int state);

// Roller-blind master map in bytes 0..15 of the master's matrix block: two bits per pair of
// channels 2i, 2i + 1, four pairs per byte from the high bits down.
namespace RollerPairState {
inline constexpr int NotRollerBlind = -1;
inline constexpr int NotControlled = 0;
inline constexpr int Controlled = 3;
}  // namespace RollerPairState
inline constexpr int RollerPairs = 64;

// State of pair in the map of master: NotRollerBlind when channel 2 * pair is no roller
// blind; Controlled only when both bits of the pair are set.
int GetRmSt(const ConfigImage& image, int master, int pair);
CellBits RollerPairBits(int pair);
// activate 0 clears both bits of the pair, anything else sets both.
void PutRmSt(ConfigImage& image, int master, int pair, int activate);

// Data-exchange mask, settings bytes ExchangeMask.., channel c at mask 0x80 >> c % 8.
// 1 when channel c is exchanged, else 0.
int GetExchBit(const ConfigImage& image, int channel);
CellBits ExchangeBits(int channel);
// st 1 (any nonzero) sets the channel's bit, 0 clears it.
void PutExchBit(ConfigImage& image, int channel, int st);

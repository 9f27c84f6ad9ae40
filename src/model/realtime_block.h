#pragma once

// Where a realtime or master channel keeps its switching slots, so the difference list can pass
// over the mode bytes the write fills in and the write can find each slot's times.
namespace RealtimeByte {
inline constexpr int Slots = 4;
inline constexpr int FirstSlot = 1;  // a slot starts with its day bits, then its times
inline constexpr int SlotSize = 5;
inline constexpr int Modes = 28;  // one per slot, worked out by the write
}  // namespace RealtimeByte

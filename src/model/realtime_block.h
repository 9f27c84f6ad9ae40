#pragma once

// The parameter block of a realtime or master channel: four switching slots of five bytes (day
// set, on hour, on minute, off hour, off minute), then one switching mode per slot that the
// write works out from the slot's times.
namespace RealtimeByte {
inline constexpr int Slots = 4;
inline constexpr int FirstSlot = 1;
inline constexpr int SlotSize = 5;
inline constexpr int Modes = 28;  // derived: one byte per slot
}  // namespace RealtimeByte

#pragma once

#include <cstdint>

// Where a setpoint channel (types 48..51) keeps its settings in its parameter block: the page
// edits them, the write derives the module's limit bytes from them, the channel list prints
// them. Values from RangeMin on are 3-byte analogue values in tenths.
namespace SetpointByte {
inline constexpr int Flags = 1;
inline constexpr int DisableChannel = 2;
inline constexpr int Enable2Channel = 3;  // also the start channel the report prints
inline constexpr int DerivedLimits = 4;   // 4..7: the limits scaled to a byte for the module
inline constexpr int RangeMin = 8;
inline constexpr int RangeMax = 11;
inline constexpr int Limit1Low = 14;
inline constexpr int Limit1High = 17;
inline constexpr int Limit2Low = 20;
inline constexpr int Limit2High = 23;
inline constexpr int LimitStep = 3;  // limit i at Limit1Low + 3 i
inline constexpr int VarLimitChannel = 26;
}  // namespace SetpointByte

// Bits of SetpointByte::Flags.
namespace SetpointFlag {
inline constexpr std::uint8_t ControlOutput = 1;
inline constexpr std::uint8_t Inverted = 2;
inline constexpr std::uint8_t SecondPair = 4;
inline constexpr std::uint8_t ExternalLimit = 8;
}  // namespace SetpointFlag

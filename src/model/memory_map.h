#pragma once

#include <cstdint>

// Where the module keeps each table in its 32 KB memory; record addresses use these.
namespace MemoryMap {
inline constexpr std::uint16_t ChannelBlocks = 0x0000;    // 32 bytes per channel
inline constexpr std::uint16_t MatrixBlocks = 0x1000;     // 32 bytes per channel
inline constexpr std::uint16_t ChannelTexts = 0x2000;     // 32 bytes per channel, 31 sent
inline constexpr std::uint16_t LogicTexts = 0x3000;       // 256 bytes per block, 0..8
inline constexpr std::uint16_t LogicLines = 0x3900;       // 4 bytes per line, 0..63
inline constexpr std::uint16_t Settings = 0x3A00;         // settings bytes 0..191
inline constexpr std::uint16_t SettingsUnused = 0x3AC0;   // never written by the tool
inline constexpr std::uint16_t DisplayCaptions = 0x3AE0;  // 31 characters
inline constexpr std::uint16_t SmsTexts = 0x3B00;         // 16 bytes per string, 0..15
inline constexpr std::uint16_t SettingsHigh = 0x3CA0;     // settings bytes 192..223
inline constexpr std::uint16_t ReadEnd = 0x3C00;          // a read returns 0x0000..0x3BFF
inline constexpr int Size = 0x8000;

inline constexpr int BlockSize = 32;
inline constexpr int LogicTextSize = 256;
inline constexpr int LogicLineSize = 4;
inline constexpr int SmsTextSize = 16;
inline constexpr int SettingsLowCount = 192;   // bytes 0..191 at Settings
inline constexpr int SettingsHighFirst = 192;  // bytes 192..223 at SettingsHigh
inline constexpr int SettingsReadCount = 128;  // a read takes back bytes 0..127
// What a read takes back: everything below the settings bytes it does not read, and the SMS
// strings. A good answer covers both ranges.
inline constexpr int TakenBackEnd = Settings + SettingsReadCount;  // 0x0000..0x3A7F
inline constexpr int SmsTakenBackEnd = ReadEnd;                    // 0x3B00..0x3BFF
}  // namespace MemoryMap

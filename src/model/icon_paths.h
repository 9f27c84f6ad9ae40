#pragma once

#include <QString>
#include <cstdint>

// Resource paths of the icons by the numbers the windows and reports use for them. Drawing
// them is the windows' business; the paths are agreed in resources/icons/README.md.
namespace IconPaths {
// Image2(code): the type icon of a code (bits 0..5).
QString image2(std::uint8_t code);
// Image3(code): the alternate icon of mono (inverted) and master (under realtime control);
// any other code has none and gets its type icon.
QString image3(std::uint8_t code);
// The icon the grid shows for a channel, from its type and parameter bytes 1 and 21.
QString cell(std::uint8_t type, std::uint8_t byte1, std::uint8_t byte21);

// Report picture numbers.
inline constexpr int InvertedMono = 100;
inline constexpr int RealtimeMaster = 107;
inline constexpr int OptionFlagsBase = 64;  // + flags / 64: 65, 66, 67
inline constexpr int WeekdayEmpty = 68;
inline constexpr int WeekdayMarked = 69;
inline constexpr int MasterStateBase = 70;  // + master state 0..3
inline constexpr int RollerNotBlind = 74;
inline constexpr int RollerControlled = 75;
inline constexpr int RollerNotControlled = 76;
inline constexpr int EventPrinter = 77;
inline constexpr int EventSms = 78;
// The icon of report picture number picno; empty for a number without one.
QString picture(int picno);

// I_Master_types(n), n = 0..7: the four matrix cell states, then the same under the cursor.
QString matrixCell(int n);
// Roller-master map cell of a pair state (-1, 0 or 3), plain or under the cursor.
QString rollerMapCell(int pairState, bool cursor);
}  // namespace IconPaths

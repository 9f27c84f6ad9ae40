#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "model/config_image.h"

// Address text of a channel: "A1".."P8", "---" for 128 and above. Values below 128 are
// first reduced with AND 127 and the caller's variable follows (so -1 gives "P8").
QString Num_2_Channel(int& n);
QString Num_2_Channel(std::uint8_t n);

namespace ChannelType {
inline constexpr std::uint8_t Mono = 0;
inline constexpr std::uint8_t Blank = 1;
inline constexpr std::uint8_t FlipFlop = 2;
inline constexpr std::uint8_t Timer = 3;
inline constexpr std::uint8_t ImpulseTimer = 4;
inline constexpr std::uint8_t OnePulseTimer = 5;
inline constexpr std::uint8_t Realtime = 6;
inline constexpr std::uint8_t Master = 7;
inline constexpr std::uint8_t Intruder = 8;
inline constexpr std::uint8_t Water = 14;
inline constexpr std::uint8_t Smoke = 19;
inline constexpr std::uint8_t CommonSiren = 24;
inline constexpr std::uint8_t Motion = 25;
inline constexpr std::uint8_t Counter = 26;
inline constexpr std::uint8_t Thermostat = 28;
inline constexpr std::uint8_t NightSetback = 29;
inline constexpr std::uint8_t BusTime = 30;
inline constexpr std::uint8_t Multiplexer = 31;
inline constexpr std::uint8_t Isa = 32;
inline constexpr std::uint8_t RollerBlind = 40;
inline constexpr std::uint8_t RollerCompanion = 41;
inline constexpr std::uint8_t RollerMaster = 42;
inline constexpr std::uint8_t RollerMasterCompanion = 43;
inline constexpr std::uint8_t Setpoint = 48;  // Mesurix general sensor
inline constexpr std::uint8_t LightSetpoint = 49;
inline constexpr std::uint8_t WindSetpoint = 50;
inline constexpr std::uint8_t TemperatureSetpoint = 51;

// The codes the module knows; others can only come from a damaged file or module.
bool exists(std::uint8_t code);
// Language text with the type's display name.
inline int nameText(std::uint8_t code) {
    return 100 + (code & TypeMask);
}
// A roller blind or roller-blind master takes over the next channel.
inline bool takesCompanion(std::uint8_t code) {
    return code == RollerBlind || code == RollerMaster;
}
inline bool isCompanion(std::uint8_t code) {
    return code == RollerCompanion || code == RollerMasterCompanion;
}
// The roles of the intruder alarm; Intruder (8) is the passive detector.
inline constexpr std::uint8_t IntruderActive = 9;
inline constexpr std::uint8_t IntruderManualArm = 10;
inline constexpr std::uint8_t IntruderDoorSwitchArm = 11;
inline constexpr std::uint8_t IntruderSiren = 12;
inline constexpr std::uint8_t IntruderCallOut = 13;
inline constexpr std::uint8_t IntruderCodeLockArm = 27;
}  // namespace ChannelType

// The channel-type pop-up menu: entries 0..31 with gaps; 9, 19 and 29 are separators.
struct TypeMenuEntry {
    int index;
    int typeCode;     // -1 for a separator
    int captionText;  // language text of the run-time caption, -1 for a separator
    const char* defaultCaption;
};
inline constexpr int TypeMenuSize = 32;
const std::vector<TypeMenuEntry>& TypeMenuEntries();
// The type code that menu entry `index` selects, or -1.
int TypeMenuCode(int index);

// Enabled state of the menu entries for the current channel (indexed by entry 0..31).
std::array<bool, TypeMenuSize> Manage_popup_ChtypeSel(const ConfigImage& image);

// Gives channel ch the type with its defaults; returns every channel whose cell must be
// redrawn (ch and, where one was released or taken, its companion).
std::vector<int> SetChannelType(ConfigImage& image, int ch, std::uint8_t type);

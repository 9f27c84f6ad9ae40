#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "model/config_image.h"

// The channel types of the water, smoke and ISA alarms. Each family has roles that only one
// channel may hold (reset, siren, call-out; for ISA also acknowledge and lamp test).
namespace AlarmType {
// Water and smoke: the family's first code plus the role.
inline constexpr std::uint8_t WaterFirst = 14;
inline constexpr std::uint8_t SmokeFirst = 19;
inline constexpr int Passive = 0, Active = 1, Reset = 2, Siren = 3, CallOut = 4;
inline constexpr int WaterSmokeRoles = 5;

inline constexpr std::uint8_t IsaPassive = 32;
inline constexpr std::uint8_t IsaActive = 33;
inline constexpr std::uint8_t IsaAcknowledge = 34;
inline constexpr std::uint8_t IsaReset = 35;
inline constexpr std::uint8_t IsaLampTest = 36;
inline constexpr std::uint8_t IsaSiren = 37;
inline constexpr int IsaRoles = 6;

// The codes of a family: first and the roles after it.
std::vector<std::uint8_t> Codes(std::uint8_t first, int roles);
}  // namespace AlarmType

namespace AlarmRoles {
// The channel among 0..last that holds type code (the last one found), or -1.
int Holder(const ConfigImage& image, std::uint8_t code, int last);
// Whether channel ch may take a one-channel role: no other channel among 0..last holds it.
bool Free(const ConfigImage& image, int ch, std::uint8_t code, int last);
// The scan bound of a family: water looks at the channels in use only, smoke and ISA at all.
inline int WaterScanLast(const ConfigImage& image) {
    return image.lastChannel();
}
inline constexpr int AllChannelsLast = ConfigImage::Channels - 1;
}  // namespace AlarmRoles

// The ISA siren time as its boxes show it: "»»»" for none, else two digits.
QString IsaSirenTimeText(std::uint8_t value);

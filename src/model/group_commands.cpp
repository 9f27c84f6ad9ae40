#include "model/group_commands.h"

#include "model/settings_bytes.h"

namespace {
constexpr int Groups = 16;
constexpr int IncludedOffset = 16;

bool setGroup(ConfigImage& image, GroupTarget target, int group, std::uint8_t on,
              std::uint8_t included) {
    if (group < 0 || group >= Groups) return false;
    if (target == GroupTarget::ExchangeMask) {
        // One bit per exchanged channel; "on" and "included" are the same thing here.
        image.MainSettings[SettingsByte::ExchangeMask + group] = on;
    } else {
        Block& matrix = image.ChannelExtra[image.CurChannel & 127];
        matrix[group] = on;
        matrix[IncludedOffset + group] = included;
    }
    image.Changed = true;
    return true;
}
}  // namespace

bool M_gruppeOn(ConfigImage& image, GroupTarget target, int group) {
    return setGroup(image, target, group, 255, 255);
}

bool M_gruppeOff(ConfigImage& image, GroupTarget target, int group) {
    if (target == GroupTarget::ExchangeMask) return false;
    return setGroup(image, target, group, 0, 255);
}

bool M_GruppeX(ConfigImage& image, GroupTarget target, int group) {
    return setGroup(image, target, group, 0, 0);
}

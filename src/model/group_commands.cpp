/*
 * Applies one master state to a row of eight channels. On a matrix it calls PutMaster on the
 * matrix block of the given channel; on the exchange mask it writes one whole settings byte. Every
 * command that passes the bounds checks sets Changed.
 */
#include "model/group_commands.h"

#include <algorithm>

#include "model/matrix_states.h"
#include "model/settings_bytes.h"

namespace {
constexpr int Groups = 16;
constexpr int GroupSize = 8;

bool setGroup(ConfigImage& image, GroupTarget target, int matrixChannel, int group,
              int masterState) {
    if (group < 0 || group >= Groups || group * GroupSize > image.lastChannel()) return false;
    // Group X is not On, so on the exchange mask it clears the byte.
    if (target == GroupTarget::ExchangeMask) {
        // One bit per exchanged channel; "on" and "included" are the same thing here.
        image.MainSettings[SettingsByte::ExchangeMask + group] =
            masterState == MasterState::On ? 255 : 0;
    } else {
        if (matrixChannel < 0 || matrixChannel >= ConfigImage::Channels) return false;
        // The row ends at the last channel, so group 2 with last channel 20 covers 16..20.
        const int last = std::min(group * GroupSize + GroupSize - 1, image.lastChannel());
        for (int c = group * GroupSize; c <= last; ++c)
            if (MasterCanSwitch(image.type(c))) PutMaster(image, matrixChannel, c, masterState);
    }
    // Changed is set even when no channel in the row passes MasterCanSwitch.
    image.Changed = true;
    return true;
}
}  // namespace

bool M_gruppeOn(ConfigImage& image, GroupTarget target, int matrixChannel, int group) {
    return setGroup(image, target, matrixChannel, group, MasterState::On);
}

bool M_gruppeOff(ConfigImage& image, GroupTarget target, int matrixChannel, int group) {
    if (target == GroupTarget::ExchangeMask) return false;
    return setGroup(image, target, matrixChannel, group, MasterState::Off);
}

bool M_GruppeX(ConfigImage& image, GroupTarget target, int matrixChannel, int group) {
    return setGroup(image, target, matrixChannel, group, MasterState::LeftAlone);
}

#include "shell/grid_navigation.h"

#include "editors/key_codes.h"
#include "model/channel_types.h"

namespace GridNavigation {
namespace {
bool isCompanion(const ConfigImage& image, int ch) {
    return ChannelType::isCompanion(image.type(ch));
}

// After Up, Down and Left a companion gives way to the roller blind that owns it.
int ownerOf(const ConfigImage& image, int ch) {
    return ch > 0 && isCompanion(image, ch) ? ch - 1 : ch;
}
}  // namespace

int visibleChannel(const ConfigImage& image, int channel) {
    const int last = image.lastChannel();
    return ownerOf(image, channel > last ? last : (channel < 0 ? 0 : channel));
}

GridMove stepRight(const ConfigImage& image, int cur) {
    const int last = image.lastChannel();
    if (cur >= last) return {cur, true};
    int next = cur + 1;
    if (isCompanion(image, next)) {
        next = cur + 2;
        if (next >= last) return {last - 1, true};
    }
    return {next, false};
}

GridMove move(const ConfigImage& image, int cur, int keyCode) {
    const int last = image.lastChannel();
    switch (keyCode) {
        case Vk::Up:
            return cur < 8 ? GridMove{cur, true} : GridMove{ownerOf(image, cur - 8)};
        case Vk::Down:
            return cur < last - 7 ? GridMove{ownerOf(image, cur + 8)} : GridMove{cur, true};
        case Vk::Left:
            return cur == 0 ? GridMove{cur, true} : GridMove{ownerOf(image, cur - 1)};
        case Vk::Right:
            return stepRight(image, cur);
        case Vk::Home:
            return {0};
        // The last channel may be the hidden half of a roller blind: land on the blind.
        case Vk::End:
            return {ownerOf(image, last)};
        default:
            return {cur};
    }
}
}  // namespace GridNavigation

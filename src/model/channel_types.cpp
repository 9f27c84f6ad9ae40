/*
 * Gives channel type codes their behaviour: address text, the type menu with its enabled state,
 * and the change of a channel's type. SetChannelType resets a channel to the blank template and
 * lays the new type's default bytes over it. It also keeps a roller pair's companion in the next
 * channel in step. It writes OldChannelType for every channel it changes, so later reservation
 * snapshots start from the new types.
 */
#include "model/channel_types.h"

#include <algorithm>

#include "model/channel_text.h"

QString Num_2_Channel(int& n) {
    if (n >= 128) return QStringLiteral("---");
    n &= 127;
    // Eight channels per letter: 11 gives B (11 / 8 = 1) and digit 4 (11 % 8 + 1).
    const QChar address[2] = {QChar(char16_t(u'A' + n / 8)), QChar(char16_t(u'1' + n % 8))};
    return QString(address, 2);
}

QString Num_2_Channel(std::uint8_t n) {
    int value = n;
    return Num_2_Channel(value);
}

bool ChannelType::exists(std::uint8_t code) {
    // Known codes are 0..37, 40..43 and 48..51, so 38, 39 and 44..47 are not known.
    return code <= 37 || (code >= 40 && code <= 43) || (code >= 48 && code <= 51);
}

const std::vector<TypeMenuEntry>& TypeMenuEntries() {
    // A menu index missing from this list selects no type, the same as a separator.
    static const std::vector<TypeMenuEntry> entries = {
        {0, 1, 30, "-1 blank"},
        {1, 0, 20, "-0 mono"},
        {2, 2, 21, "-2 flipflop"},
        {3, 3, 22, "-3 timer"},
        {4, 6, 23, "-6 Realtime"},
        {5, 7, 24, "-7 Master function"},
        {9, -1, -1, "-"},
        {10, 48, 148, "-48 Mesurix Setpoint"},
        {11, 25, 125, "-25 Motion Detctor"},
        {12, 28, 33, "-28 Thermostat"},
        {13, 29, 34, "-29 NightSetback"},
        {19, -1, -1, "-"},
        {20, 32, 29, "-32 ISA alarm"},
        {21, 19, 26, "-19 Smoke Alarm"},
        {22, 8, 27, "-8 Intruder alarm"},
        {23, 14, 25, "-14 Water alarm"},
        {24, 24, 28, "-24 Common Sirene"},
        {29, -1, -1, "-"},
        {30, 42, 39, "-42 Rollerblind Master"},
        {31, 40, 35, "-40 RollerBlind"},
    };
    return entries;
}

int TypeMenuCode(int index) {
    const auto& entries = TypeMenuEntries();
    // Entries skip indexes, so the search matches the index field rather than the position; an
    // unlisted index gives -1.
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [index](const TypeMenuEntry& e) { return e.index == index; });
    return it == entries.end() ? -1 : it->typeCode;
}

std::array<bool, TypeMenuSize> Manage_popup_ChtypeSel(const ConfigImage& image) {
    std::array<bool, TypeMenuSize> enabled;
    enabled.fill(true);
    const int cur = image.CurChannel;
    const bool even = cur % 2 == 0;
    // Roller entries are enabled only on even channels, so the companion lands on the odd channel
    // after it.
    enabled[30] = even;
    enabled[31] = even;
    int siren = -1;
    // Only channels up to the last one are counted. With several sirens the highest is kept, so
    // the lower siren's own channel also sees entry 24 disabled.
    for (int ch = 0; ch <= image.lastChannel(); ++ch)
        if (image.type(ch) == ChannelType::CommonSiren) siren = ch;
    enabled[24] = siren < 0 || siren == cur;
    return enabled;
}

namespace {
void resetChannel(ConfigImage& image, int ch) {
    // Only the parameter and matrix blocks start over; flags, text and logic line keep their
    // contents.
    image.ChannelData[ch] = image.EmptyChannel;
    image.ChannelData[ch][0] = ChannelType::Blank;  // the template's byte 0, whatever it holds
    image.ChannelExtra[ch].fill(0);
}

struct Default {
    int byte;
    std::uint8_t value;
};

// Bytes a new type writes over the blank template.
std::vector<Default> defaultsOf(std::uint8_t type) {
    static const std::vector<Default> clockSlots = {{2, 255},  {4, 255},  {7, 255},  {9, 255},
                                                    {12, 255}, {14, 255}, {17, 255}, {19, 255}};
    switch (type) {
        case ChannelType::Timer:
            return {{15, ChannelRef::None}};
        case ChannelType::Realtime:
        case ChannelType::Master:
            return clockSlots;
        case ChannelType::Intruder:
        case ChannelType::Water:
        case ChannelType::Smoke:
        case ChannelType::Isa:
            return {{1, ChannelRef::None}};
        case ChannelType::RollerBlind:
            return {{1, 0}, {5, ChannelRef::None}};
        case ChannelType::RollerMaster:
            return {{1, 0}, {2, ChannelRef::None}, {3, ChannelRef::None}};
        case ChannelType::Setpoint:
            return {{1, 0},   {2, ChannelRef::None}, {3, ChannelRef::None}, {5, 255},
                    {7, 255}, {26, ChannelRef::None}};
        default:
            return {};
    }
}
}  // namespace

std::vector<int> SetChannelType(ConfigImage& image, int ch, std::uint8_t type) {
    std::vector<int> touched{ch};
    const int next = ch + 1;
    // Only a real companion is released, so a damaged file can never wipe an unrelated channel.
    if (ChannelType::takesCompanion(image.type(ch)) && next < ConfigImage::Channels &&
        ChannelType::isCompanion(image.type(next))) {
        // The old companion goes back to blank before ch itself is reset.
        resetChannel(image, next);
        image.OldChannelType[next] = ChannelType::Blank;
        touched.push_back(next);
    }
    resetChannel(image, ch);
    // Defaults are written after the reset, so a changed type never keeps bytes of the old one.
    for (const Default& d : defaultsOf(type)) image.ChannelData[ch][d.byte] = d.value;
    // Channel 127 has no next channel and takes a roller type without a companion. Channel 4 set
    // to RollerBlind makes 5 a RollerCompanion and returns {4, 5}. Setting 4 back to Timer
    // releases 5 and again returns {4, 5}.
    if (ChannelType::takesCompanion(type) && next < ConfigImage::Channels) {
        const std::uint8_t companion = type == ChannelType::RollerBlind
                                           ? ChannelType::RollerCompanion
                                           : ChannelType::RollerMasterCompanion;
        // The next channel is reset whatever type it held.
        resetChannel(image, next);
        image.ChannelData[next][0] = companion;
        image.OldChannelType[next] = companion;
        // If the old companion was released in this call, next is already listed.
        if (std::find(touched.begin(), touched.end(), next) == touched.end())
            touched.push_back(next);
    }
    // Byte 0 is written last, replacing the Blank that resetChannel left.
    image.ChannelData[ch][0] = type;
    image.OldChannelType[ch] = type;
    image.Changed = true;
    return touched;
}

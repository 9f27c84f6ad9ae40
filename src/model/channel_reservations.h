#pragma once

#include "model/config_image.h"

// The main settings whose choices reserve fixed channel ranges, and the corrections of stored
// values their lists cannot show. A reservation writes the reserved type code into byte 0 of
// each channel; OldChannelType serves as the snapshot every new choice starts from, so trying
// several entries in a row never accumulates reservations.

struct ChannelRange {
    int first;
    int last;
};

namespace MainSettingsList {
// Combo_NoChannels: "128", "120", ... "16"; entry i keeps channels 0..127 - 8i.
inline constexpr int NoChannelsEntries = 15;
inline constexpr int MuxCountEntries = 16;  // "---", "2" .. "16"
inline constexpr int MuxDelayEntries = 8;   // 1, 2, 4 .. 128
inline constexpr int BusTimeEntries = 8;    // "---", "C-D" .. "O-P"
inline constexpr int CounterEntries = 5;    // "---", "0..99" .. "0..99999999"
inline constexpr int EventEntries = 2;      // printer, SMS
}  // namespace MainSettingsList

// The last channel (settings byte LastChannel) that entry index of Combo_NoChannels keeps.
int NoChannelsLast(int index);
// The entry that shows a stored last channel: (127 - last) / 8 to the nearest whole number,
// a half to the even neighbour. Outside 0..NoChannelsEntries - 1 for a value no entry shows.
int NoChannelsIndex(int lastChannel);
// Item data of Combo_Counter entry index: the counter takes channels 8 .. 8 + this.
int CounterExtent(int index);

// Brings every reserving and list setting into its list's range: the last channel to the
// nearest entry, a count, delay, output or counter choice beyond its list to 0, the summer
// time switch and the event output to 0 or 1. The corrections stay in the image.
void CorrectMainSettings(ConfigImage& image);

// The channels whose types each reserving list snapshots when it receives the focus.
inline constexpr ChannelRange NoChannelsSnapshot{0, 127};
inline constexpr ChannelRange MultiplexerSnapshot{0, 3};
inline constexpr ChannelRange BusTimeSnapshot{0, 127};
inline constexpr ChannelRange CounterSnapshot{8, 127};
void SnapshotTypes(ConfigImage& image, ChannelRange range);

// The channels a choice reserves; empty (last < first) for entry 0.
ChannelRange MultiplexerChannels(int index);
ChannelRange BusTimeChannels(int index);
ChannelRange CounterChannels(int index);

// Each rewrites the channel types for list entry index from the snapshot; none touches the
// settings byte, Changed or OldChannelType.
void ReserveMultiplexer(ConfigImage& image, int index);
void ReserveBusTimeOutput(ConfigImage& image, int index);
void ReserveCounter(ConfigImage& image, int index);

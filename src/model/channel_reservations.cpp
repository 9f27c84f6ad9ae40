/*
 * Keeps the reserving main settings inside their lists and rewrites channel types for each choice.
 * CorrectMainSettings clamps stored bytes to their lists. SnapshotTypes copies byte 0 of a range
 * into OldChannelType. Each Reserve function rebuilds the types of its snapshot range from that
 * copy and then marks the reserved range, so a range marked by an earlier entry goes back to what
 * it held. No Reserve function writes the snapshot, so it has to hold the types from before the
 * list's first choice.
 */
#include "model/channel_reservations.h"

#include "model/channel_types.h"
#include "model/settings_bytes.h"

namespace {
// Entry i's counter spans channels 8 .. 8 + CounterExtents[i], so entry 1 gives 8..23 and entry 4
// gives 8..47.
constexpr int CounterExtents[MainSettingsList::CounterEntries] = {0, 15, 23, 31, 39};
constexpr int MultiplexerChannelCount = 4;
constexpr int BusTimeChannelCount = 16;  // two groups
constexpr int CounterFirst = 8;          // B1
constexpr int CounterReleaseLast = 47;   // F8, the end of the largest counter

void setType(ConfigImage& image, int ch, std::uint8_t type) {
    image.ChannelData[ch][0] = type;
}

// Back to the snapshot type, a stale reservation of the same kind becoming blank.
void restore(ConfigImage& image, int ch, std::uint8_t reserved) {
    setType(image, ch, image.OldChannelType[ch]);
    if (image.type(ch) == reserved) setType(image, ch, ChannelType::Blank);
}

bool inRange(int ch, ChannelRange range) {
    return ch >= range.first && ch <= range.last;
}

// A stored byte beyond its list becomes 0.
void limit(std::uint8_t& byte, int entries) {
    if (byte >= entries) byte = 0;
}
}  // namespace

int NoChannelsLast(int index) {
    return 127 - 8 * index;
}

int NoChannelsIndex(int lastChannel) {
    const int n = 127 - lastChannel;
    if (n < 0) return -1;
    int index = n / 8;
    const int rest = n % 8;
    // Rounds half to even. Last 99 gives n 28, index 3 and rest 4; the index is odd, so the result
    // is 4. Last 91 gives n 36, index 4 and rest 4, so it stays 4.
    if (rest > 4 || (rest == 4 && index % 2 == 1)) ++index;
    return index;
}

int CounterExtent(int index) {
    return index >= 0 && index < MainSettingsList::CounterEntries ? CounterExtents[index] : 0;
}

void CorrectMainSettings(ConfigImage& image) {
    using namespace SettingsByte;
    using namespace MainSettingsList;
    auto& s = image.MainSettings;
    if (s[AutoSummerWinter] != 0) s[AutoSummerWinter] = 1;
    const int index = NoChannelsIndex(s[LastChannel]);
    // A last channel above 127 gives -1 and returns to 127. Last 0 gives n 127, which rounds to
    // 16, so it becomes entry 14's last channel, 15.
    if (index < 0)
        s[LastChannel] = std::uint8_t(NoChannelsLast(0));
    else if (index >= NoChannelsEntries)
        s[LastChannel] = std::uint8_t(NoChannelsLast(NoChannelsEntries - 1));
    limit(s[MuxCount], MuxCountEntries);
    limit(s[MuxDelay], MuxDelayEntries);
    limit(s[CounterSize], CounterEntries);
    if (s[EventOutput] != EventOutputPrinter) s[EventOutput] = EventOutputSms;
    limit(s[BusTimeOutput], BusTimeEntries);
}

void SnapshotTypes(ConfigImage& image, ChannelRange range) {
    for (int ch = range.first; ch <= range.last; ++ch) image.OldChannelType[ch] = image.type(ch);
}

ChannelRange MultiplexerChannels(int index) {
    // Every count above entry 0 reserves the same four channels, 0..3.
    if (index <= 0) return {0, -1};
    return {0, MultiplexerChannelCount - 1};
}

ChannelRange BusTimeChannels(int index) {
    if (index <= 0) return {0, -1};
    // Entry 1 gives 16..31 and entry 7 gives 112..127; each entry is 16 channels.
    return {BusTimeChannelCount * index, BusTimeChannelCount * index + BusTimeChannelCount - 1};
}

ChannelRange CounterChannels(int index) {
    if (index <= 0) return {0, -1};
    return {CounterFirst, CounterFirst + CounterExtent(index)};
}

void ReserveMultiplexer(ConfigImage& image, int index) {
    const ChannelRange reserved = MultiplexerChannels(index);
    for (int ch = MultiplexerSnapshot.first; ch <= MultiplexerSnapshot.last; ++ch) {
        if (inRange(ch, reserved))
            setType(image, ch, ChannelType::Multiplexer);
        else
            restore(image, ch, ChannelType::Multiplexer);
    }
}

void ReserveBusTimeOutput(ConfigImage& image, int index) {
    const ChannelRange reserved = BusTimeChannels(index);
    for (int ch = BusTimeSnapshot.first; ch <= BusTimeSnapshot.last; ++ch) {
        // Restore runs first for each channel, so a bus time type kept in the snapshot turns blank
        // before the new range is marked over it.
        restore(image, ch, ChannelType::BusTime);
        if (inRange(ch, reserved)) setType(image, ch, ChannelType::BusTime);
    }
}

void ReserveCounter(ConfigImage& image, int index) {
    for (int ch = CounterSnapshot.first; ch <= CounterSnapshot.last; ++ch)
        setType(image, ch, image.OldChannelType[ch]);
    const ChannelRange reserved = CounterChannels(index);
    // With a counter only the counter area is cleared of stale counters; without one, all.
    const int releaseLast = index > 0 ? CounterReleaseLast : CounterSnapshot.last;
    // With counter entry 4, channels 8..47 become Counter, while a Counter that the snapshot holds
    // in 48..127 stays.
    for (int ch = CounterSnapshot.first; ch <= releaseLast; ++ch) {
        if (inRange(ch, reserved))
            setType(image, ch, ChannelType::Counter);
        else if (image.type(ch) == ChannelType::Counter)
            setType(image, ch, ChannelType::Blank);
    }
}

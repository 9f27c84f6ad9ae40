/*
 * Builds and refreshes the ConfigImage. NewConfig produces an empty configuration. MemMapToConfig
 * unpacks the module memory image in MemMap into the channel, logic, settings and text fields.
 * Byte 0 of a channel is split on reading into a type in ChannelData and flags in ChannelFlags,
 * and storedTypeByte joins them again. LogicUsed is derived from the logic lines, so
 * RefreshLogicUsed has to follow any change to them.
 */
#include "model/config_image.h"

#include <algorithm>

#include "model/cp1252.h"
#include "model/settings_bytes.h"

std::uint8_t ConfigImage::storedTypeByte(int ch) const {
    // Type 40 with flags 0x80 gives 0xA8.
    return static_cast<std::uint8_t>((ChannelData[ch][0] & TypeMask) |
                                     (ChannelFlags[ch] & FlagsMask));
}

void ConfigImage::setStoredTypeByte(int ch, std::uint8_t stored) {
    ChannelFlags[ch] = stored & FlagsMask;
    ChannelData[ch][0] = stored & TypeMask;
}

void NewConfig(ConfigImage& image) {
    image.EmptyChannel.fill(0);
    image.EmptyLogicLine.fill(0);
    // Holiday periods 8..15 (bytes 128..159) go too, so New does not inherit half a calendar.
    constexpr int HolidaysEnd = SettingsByte::HolidayPeriods +
                                SettingsByte::HolidayPeriodSize * SettingsByte::HolidayPeriodCount;
    // Settings bytes from HolidaysEnd upward keep their contents.
    std::fill_n(image.MainSettings.begin(), HolidaysEnd, std::uint8_t{0});
    for (int k = 0; k <= 8; ++k) {
        image.LogicText[k].clear();
        image.SmsText[k].clear();
    }
    image.SmsIdInfo.clear();
    // The template is marked Blank (1) before the loop copies it into every channel.
    image.EmptyChannel[0] = 1;
    for (int ch = 0; ch < ConfigImage::Channels; ++ch) {
        image.ChannelData[ch] = image.EmptyChannel;
        image.ChannelExtra[ch].fill(0);
        image.ChannelText[ch].clear();
        image.LogicLine[ch] = image.EmptyLogicLine;
        // The snapshot also starts at Blank, matching byte 0.
        image.OldChannelType[ch] = 1;
        image.ChannelFlags[ch] = 0;
    }
    using namespace SettingsByte;
    image.MainSettings[LastChannel] = 127;
    image.MainSettings[WaterResetTime] = 2;
    image.MainSettings[SmokeResetTime] = 2;
    image.MainSettings[DeviceNumber] = 1;
    image.MainSettings[SmsResponseTime] = 1;
    image.Changed = false;
    image.CurChannel = 0;
    image.CurChannelSel1 = 0;
    image.CurChannelSel2 = 0;
    image.CurLogicBlock = 0;
    // Every line is zeroed at this point, so byte 3 is 0 everywhere and LogicUsed stays all zero.
    RefreshLogicUsed(image);
}

void RefreshLogicUsed(ConfigImage& image) {
    image.LogicUsed.fill(0);
    for (int r = 0; r < ConfigImage::UsedLogicLines; ++r) {
        const auto& line = image.LogicLine[r];
        // A line counts only when byte 3 is nonzero, and byte 0 names its channel. A value of 128
        // or more would index past LogicUsed, so it is skipped. Several lines on one channel
        // simply mark it again.
        if (line[3] != 0 && line[0] < 128) image.LogicUsed[line[0]] = -1;
    }
}

namespace {
// Characters of a memory range whose code passes the filter; others are skipped, not ended at.
template <typename Keep>
QString textFrom(const ConfigImage& image, int address, int length, Keep keep) {
    QString text;
    for (int i = 0; i < length; ++i) {
        const std::uint8_t byte = image.MemMap[address + i];
        if (keep(byte)) text.append(Cp1252::toChar(byte));
    }
    return text;
}
}  // namespace

void MemMapToConfig(ConfigImage& image) {
    using namespace MemoryMap;
    for (int ch = 0; ch < ConfigImage::Channels; ++ch) {
        for (int i = 0; i < BlockSize; ++i) {
            image.ChannelData[ch][i] = image.MemMap[ChannelBlocks + BlockSize * ch + i];
            image.ChannelExtra[ch][i] = image.MemMap[MatrixBlocks + BlockSize * ch + i];
        }
        // The split comes first, so OldChannelType takes the type without flag bits; a stored 0xA8
        // leaves 40 in both.
        image.setStoredTypeByte(ch, image.ChannelData[ch][0]);
        image.OldChannelType[ch] = image.ChannelData[ch][0];
    }
    // Only the first 64 logic lines are read, and the rest of LogicLine keeps its contents.
    for (int r = 0; r < ConfigImage::UsedLogicLines; ++r)
        for (int i = 0; i < LogicLineSize; ++i)
            image.LogicLine[r][i] = image.MemMap[LogicLines + LogicLineSize * r + i];
    for (int n = 0; n < SettingsReadCount; ++n) image.MainSettings[n] = image.MemMap[Settings + n];
    // A last channel read as zero is taken as all 128 channels.
    if (image.MainSettings[SettingsByte::LastChannel] == 0)
        image.MainSettings[SettingsByte::LastChannel] = 127;
    for (int ch = 0; ch < ConfigImage::Channels; ++ch)
        image.ChannelText[ch] = textFrom(image, ChannelTexts + BlockSize * ch, BlockSize,
                                         [](std::uint8_t b) { return b > 30; });
    for (int k = 0; k <= 8; ++k)
        image.LogicText[k] = textFrom(image, LogicTexts + LogicTextSize * k, LogicTextSize,
                                      [](std::uint8_t b) { return b > 7; });
    for (int k = 0; k < 16; ++k)
        image.SmsText[k] = textFrom(image, SmsTexts + SmsTextSize * k, SmsTextSize,
                                    [](std::uint8_t b) { return b > 30 && b < 254; });
    // SmsIdInfo is the two 16-byte halves joined, and SplitSmsIdInfo reverses this.
    image.SmsIdInfo = image.SmsText[14] + image.SmsText[15];
}

bool ClearUnreadHolidayPeriods(ConfigImage& image) {
    using namespace SettingsByte;
    constexpr int HolidaysEnd = HolidayPeriods + HolidayPeriodSize * HolidayPeriodCount;
    // The read count must end inside the holiday area, so first..last is a non-empty range.
    static_assert(MemoryMap::SettingsReadCount > HolidayPeriods &&
                  MemoryMap::SettingsReadCount < HolidaysEnd);
    const auto first = image.MainSettings.begin() + MemoryMap::SettingsReadCount;
    const auto last = image.MainSettings.begin() + HolidaysEnd;
    // The check runs before the fill, so the result reports what the earlier configuration left.
    const bool anySet = std::any_of(first, last, [](std::uint8_t b) { return b != 0; });
    std::fill(first, last, std::uint8_t{0});
    return anySet;
}

void SplitSmsIdInfo(ConfigImage& image) {
    image.SmsText[14] = image.SmsIdInfo.left(16);
    // Anything past 32 characters is lost, and a shorter SmsIdInfo leaves SmsText 15 short or
    // empty.
    image.SmsText[15] = image.SmsIdInfo.mid(16, 16);
}

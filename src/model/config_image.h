#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "model/memory_map.h"
#include "model/settings_bytes.h"

using Block = std::array<std::uint8_t, 32>;

// The complete configuration of one module as the tool holds it. The application owns
// exactly one; windows and pages work on a reference to it.
struct ConfigImage {
    static constexpr int Channels = 128;
    static constexpr int UsedLogicLines = 64;
    static constexpr int LogicBlocks = 8;
    static constexpr int GeneralText = 8;  // LogicText entry of the whole configuration
    static constexpr int SettingsCount = 257;
    static constexpr int FileSettingsLast = 248;  // bytes 0..248 are kept in files

    std::array<Block, 129> ChannelData{};  // [ch][byte]; row 128 is never used
    std::array<std::uint8_t, Channels> ChannelFlags{};
    std::array<std::uint8_t, Channels> OldChannelType{};
    std::array<Block, Channels> ChannelExtra{};
    std::array<QString, Channels> ChannelText;
    std::array<std::array<std::uint8_t, 4>, Channels> LogicLine{};
    std::array<QString, 9> LogicText;
    std::array<std::uint8_t, SettingsCount> MainSettings{};
    std::array<QString, 17> SmsText;
    QString SmsIdInfo;
    std::array<std::int16_t, Channels> LogicUsed{};
    Block EmptyChannel{};
    std::array<std::uint8_t, 4> EmptyLogicLine{};
    std::array<std::uint8_t, MemoryMap::Size> MemMap{};

    bool Changed = false;
    QString FilePath;
    QString FileTitle;
    std::uint8_t CurChannel = 0;
    std::uint8_t CurChannelSel1 = 0;  // selection state kept by the editors
    std::uint8_t CurChannelSel2 = 0;
    std::uint8_t CurLogicBlock = 0;

    // The last channel in use; a damaged value above 127 bounds every loop as 127.
    int lastChannel() const {
        const int last = MainSettings[SettingsByte::LastChannel];
        return last > 127 ? 127 : last;
    }
    std::uint8_t type(int ch) const { return ChannelData[ch][0]; }
    // Byte 0 as stored in files and sent to the module: type OR flags.
    std::uint8_t storedTypeByte(int ch) const;
    // Splits a stored byte 0 into type (bits 0..5) and flags (bits 6, 7).
    void setStoredTypeByte(int ch, std::uint8_t stored);
};

inline constexpr std::uint8_t TypeMask = 0x3F;
inline constexpr std::uint8_t FlagsMask = 0xC0;

void NewConfig(ConfigImage& image);
void RefreshLogicUsed(ConfigImage& image);
void MemMapToConfig(ConfigImage& image);
// Empties the settings bytes a read does not take back but that belong to one configuration
// (holiday periods 9..16), so a read never keeps them from the configuration open before.
// True when any of them was set.
bool ClearUnreadHolidayPeriods(ConfigImage& image);
// Keeps SmsText 14 and 15 equal to the two halves of SmsIdInfo before storing or sending.
void SplitSmsIdInfo(ConfigImage& image);

#pragma once

// The most characters each free text of the image holds. A line break of a multi-line text is
// stored as CR LF and counts two.
namespace TextLimit {
inline constexpr int ChannelDescription = 31;  // ChannelText, one per channel
inline constexpr int SmsNumber = 16;           // SmsText 0..7, recipients and dial-in numbers
inline constexpr int DialInPassword = 4;       // SmsText 8
inline constexpr int SmsIdentification = 31;   // SmsIdInfo
inline constexpr int LogicText = 256;          // LogicText: block notes, general description
}  // namespace TextLimit

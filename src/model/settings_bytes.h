#pragma once

// Where each module-wide setting lives in MainSettings. Bytes without a name here are
// carried unchanged.
namespace SettingsByte {
// Module firmware version as read back, high byte first.
inline constexpr int FirmwareHigh = 0;
inline constexpr int FirmwareLow = 1;
inline constexpr int UsePcTime = 2;
// The module clock, set before every write: packed BCD except the weekday
// (1 Monday .. 7 Sunday).
inline constexpr int ClockHours = 3;
inline constexpr int ClockMinutes = 4;
inline constexpr int ClockDay = 5;
inline constexpr int ClockWeekday = 6;
inline constexpr int ClockMonth = 7;
inline constexpr int ClockCentury = 8;
inline constexpr int ClockYear = 9;
inline constexpr int ClockSeconds = 10;
// The highest channel index in use.
inline constexpr int LastChannel = 11;
inline constexpr int AutoSummerWinter = 12;
inline constexpr int EventOutput = 13;  // EventOutputPrinter or EventOutputSms
inline constexpr int DialOutMethod = 14;

inline constexpr int IntruderSirenTime = 16;
inline constexpr int IntruderCallOutDelay = 17;
inline constexpr int IntruderArmingDelay = 18;
inline constexpr int IntruderDisarmingTime = 19;
inline constexpr int WaterCallOutDelay = 24;
inline constexpr int WaterSirenTime = 25;
inline constexpr int WaterResetTime = 26;
inline constexpr int SmokeSirenTime = 32;
inline constexpr int SmokeCallOutDelay = 33;
inline constexpr int SmokeResetTime = 34;
inline constexpr int IsaSirenTime = 40;
inline constexpr int IsaOperationMode = 41;
inline constexpr int CommonSirenSources = 42;

inline constexpr int MuxCount = 48;  // 0 no multiplexer
inline constexpr int MuxDelay = 49;
inline constexpr int BusTimeOutput = 50;  // 0 none, i = groups 2i and 2i + 1
inline constexpr int DeviceNumber = 51;
inline constexpr int CounterSize = 52;  // 0 no counter
inline constexpr int DialInPassword = 53;
inline constexpr int DialInRestriction = 54;
inline constexpr int SmsResponseTime = 55;

// One bit per channel, one byte per group of eight.
inline constexpr int ExchangeMask = 64;
inline constexpr int ExchangeMaskBytes = 16;
// Sixteen periods of four bytes: start month, start day, end month, end day.
inline constexpr int HolidayPeriods = 96;
inline constexpr int HolidayPeriodSize = 4;
inline constexpr int HolidayPeriodCount = 16;

// Values of EventOutput.
inline constexpr int EventOutputPrinter = 0;
inline constexpr int EventOutputSms = 1;

// Bits of CommonSirenSources: the alarms that sound the common siren; bits 4..7 stay 0.
inline constexpr int CommonSirenWater = 1;
inline constexpr int CommonSirenIntruder = 2;
inline constexpr int CommonSirenSmoke = 4;
inline constexpr int CommonSirenIsa = 8;
// IsaSirenTime of an ISA alarm that sounds no siren.
inline constexpr int IsaSirenTimeNone = 255;
// Values of IsaOperationMode; a reset input anywhere forces Normal.
inline constexpr int IsaModeNormal = 0;
inline constexpr int IsaModeAutoReset = 1;
}  // namespace SettingsByte

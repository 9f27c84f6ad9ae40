#pragma once

// Language texts the team added to the documented ones.
namespace TeamText {
// The language file's locale code ("en", "de", "da"): number and date formats.
inline constexpr int LocaleCode = 362;
// A value whose derived byte does not fit: the configuration cannot be sent.
inline constexpr int CannotSend = 363;
// The line went away under a transfer (the other end closed it, an adapter was pulled).
inline constexpr int ConnectionLost = 364;
// A read cleared holiday periods 9..16, which the module does not give back.
inline constexpr int HolidaysCleared = 365;
inline constexpr int SaveFailed = 370;
inline constexpr int FileDamaged = 371;
inline constexpr int Line = 372;
inline constexpr int NotAByte = 373;
inline constexpr int EndsEarly = 374;
inline constexpr int ModuleEmulator = 375;
inline constexpr int EmulatorFailed = 376;
inline constexpr int WriteCancelled = 377;
inline constexpr int SavedAsPdf = 378;
inline constexpr int NoPrinter = 379;
inline constexpr int FileUnreadable = 380;
inline constexpr int OtherPort = 381;
}  // namespace TeamText

#pragma once

#include <QString>
#include <span>

// Texts numbered beyond what a language file may hold. They live in a companion file beside
// the language file (English.dat -> English.more.dat), same record format, numbers from First
// up. A text the companion lacks is shown in the English built into the program.
namespace MoreText {
inline constexpr int First = 1000;
// Room for every feature's block; a number without a built-in text is unused.
inline constexpr int Last = 1199;
inline constexpr int Count = Last - First + 1;

// Difference list: 1000..
inline constexpr int TypeChange = 1000;
inline constexpr int OtherSettings = 1001;
inline constexpr int Added = 1002;
inline constexpr int Removed = 1003;
inline constexpr int Changed = 1004;
inline constexpr int Line = 1005;
inline constexpr int HolidayPeriod = 1006;
inline constexpr int SmsNumber = 1007;
inline constexpr int DialInPassword = 1008;
inline constexpr int CheckedOn = 1009;
inline constexpr int CheckedOff = 1010;
inline constexpr int Differences = 1011;

// Verify after write and write receipts: 1040..1069
inline constexpr int NotKept = 1040;
inline constexpr int NotReadBack = 1041;
inline constexpr int WriteVerified = 1042;
inline constexpr int VerifyAfterWrite = 1043;
inline constexpr int WriteHistoryMenu = 1044;
inline constexpr int WriteHistory = 1045;
inline constexpr int ReceiptNotKept = 1046;
inline constexpr int ReceiptWritten = 1047;
inline constexpr int ReceiptPort = 1049;
inline constexpr int ReceiptFirmware = 1050;
inline constexpr int ReceiptFile = 1051;
inline constexpr int AllDevices = 1052;
inline constexpr int OpenReceipt = 1053;
inline constexpr int CompareReceipt = 1054;
inline constexpr int NoDifferences = 1055;
inline constexpr int CloseButton = 1056;
inline constexpr int ReceiptUnreadable = 1057;
inline constexpr int NoReceipts = 1058;

// Undo and redo: 1130..
inline constexpr int Undo = 1130;
inline constexpr int Redo = 1131;
// Files from outside the menus: 1140..
inline constexpr int DropOneFile = 1140;

struct Entry {
    int number;
    const char* english;
};
// Every text the program uses, in number order, with its built-in English.
std::span<const Entry> entries();

// The English text built into the program; empty for a number no text uses.
QString builtIn(int n);
}  // namespace MoreText

// The companion of a language file: its name with ".dat" replaced by ".more.dat".
QString MoreTextsPath(const QString& languageFile);

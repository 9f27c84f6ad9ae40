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

// Compare windows: 1012..1039
inline constexpr int CompareWithFile = 1012;
inline constexpr int CompareWithModule = 1013;
inline constexpr int OpenConfiguration = 1014;
inline constexpr int FileWord = 1015;
inline constexpr int ModuleWord = 1016;
inline constexpr int ShowFilter = 1017;
inline constexpr int AllGroups = 1018;
inline constexpr int Group = 1019;
inline constexpr int ModuleWide = 1020;
inline constexpr int CopyAsText = 1021;
inline constexpr int PrintButton = 1022;
inline constexpr int CloseButton = 1023;
inline constexpr int NoDifferences = 1024;
inline constexpr int NoneInGroup = 1025;
inline constexpr int LeftOutOfModuleCompare = 1026;
inline constexpr int ShowSecrets = 1027;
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
inline constexpr int HistoryClose = 1056;
inline constexpr int ReceiptUnreadable = 1057;
inline constexpr int NoReceipts = 1058;
// Configuration check: 1070..
inline constexpr int CheckConfiguration = 1070;
inline constexpr int CheckError = 1071;
inline constexpr int CheckWarning = 1072;
inline constexpr int NoFindings = 1073;
inline constexpr int OneError = 1074;
inline constexpr int Errors = 1075;
inline constexpr int OneWarning = 1076;
inline constexpr int Warnings = 1077;
inline constexpr int WriteAnyway = 1078;
inline constexpr int ShowFindings = 1079;
inline constexpr int WriteButton = 1080;
inline constexpr int CancelButton = 1081;
inline constexpr int DialInNumber = 1082;
inline constexpr int AlarmOutputWithoutDetector = 1083;
inline constexpr int CommonSirenWithoutDetector = 1084;
inline constexpr int DetectorWithoutOutput = 1085;
inline constexpr int SmsWithoutRecipient = 1086;
inline constexpr int PhoneNumberInvalid = 1087;
inline constexpr int DialInWithoutNumber = 1088;
inline constexpr int PasswordEmpty = 1089;
inline constexpr int ReferenceAboveLast = 1090;
inline constexpr int ReferenceToBlank = 1091;
inline constexpr int LogicOutputDriven = 1092;
inline constexpr int LogicOutputTwice = 1093;
inline constexpr int MatrixAboveLast = 1094;
inline constexpr int MasterWithoutTarget = 1095;
inline constexpr int HolidayDayMissing = 1096;
inline constexpr int HolidayEndBeforeStart = 1097;
inline constexpr int SwitchingSameTimes = 1098;
inline constexpr int SwitchingNoDays = 1099;
inline constexpr int SetpointRangeEmpty = 1100;
inline constexpr int SetpointLimitOutside = 1101;
inline constexpr int ExchangeWithDevice = 1102;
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

/*
 * Holds the built-in English of every companion text in one table sorted by number, checked at
 * compile time, and answers lookups from it. builtIn finds a text by binary search, which works
 * only because the table is strictly ascending. LanguageTable::more falls back to it wherever the
 * companion file gave nothing. entries exposes the whole table, and MoreTextsPath derives the
 * companion file's name from a language file's name. Numbers in First..Last without a row, such as
 * 1048 or the gaps between feature blocks, give an empty text.
 */
#include "files/more_texts.h"

#include <algorithm>
#include <array>

namespace {
using MoreText::Entry;

// In number order; each feature keeps its rows together.
constexpr std::array Table = {
    Entry{MoreText::TypeChange, "type"},
    Entry{MoreText::OtherSettings, "other settings"},
    Entry{MoreText::Added, "added"},
    Entry{MoreText::Removed, "removed"},
    Entry{MoreText::Changed, "changed"},
    Entry{MoreText::Line, "line"},
    Entry{MoreText::HolidayPeriod, "Holiday period"},
    Entry{MoreText::SmsNumber, "SMS number"},
    Entry{MoreText::DialInPassword, "Dial-in password"},
    Entry{MoreText::CheckedOn, "on"},
    Entry{MoreText::CheckedOff, "off"},
    Entry{MoreText::Differences, "Differences"},
    Entry{MoreText::CompareWithFile, "Compare with file..."},
    Entry{MoreText::CompareWithModule, "Compare with module"},
    Entry{MoreText::OpenConfiguration, "Open configuration"},
    Entry{MoreText::FileWord, "file"},
    Entry{MoreText::ModuleWord, "module"},
    Entry{MoreText::ShowFilter, "Show"},
    Entry{MoreText::AllGroups, "All"},
    Entry{MoreText::Group, "Group"},
    Entry{MoreText::ModuleWide, "Module-wide settings"},
    Entry{MoreText::CopyAsText, "Copy as text"},
    Entry{MoreText::PrintButton, "Print"},
    Entry{MoreText::CloseButton, "Close"},
    Entry{MoreText::NoDifferences, "No differences."},
    Entry{MoreText::NoneInGroup, "No differences in this group."},
    Entry{MoreText::LeftOutOfModuleCompare,
          "Not compared, because a read does not bring them back as written: the module's clock "
          "and firmware word, the settings beyond the read range (holiday periods 9 to 16) and the "
          "display captions."},
    Entry{MoreText::ShowSecrets, "Show SMS numbers and password"},
    Entry{MoreText::NotKept,
          "The write is not confirmed: the module does not hold everything that was written."},
    Entry{MoreText::NotReadBack,
          "The write is not confirmed: the module could not be read back to verify it."},
    Entry{MoreText::WriteVerified, "Verified: the module holds what was written."},
    Entry{MoreText::VerifyAfterWrite, "&Verify after write"},
    Entry{MoreText::WriteHistoryMenu, "Write &history..."},
    Entry{MoreText::WriteHistory, "Write history"},
    Entry{MoreText::ReceiptNotKept,
          "The configuration was written, but no receipt of the write could be kept in %1: %2"},
    Entry{MoreText::ReceiptWritten, "Written"},
    Entry{MoreText::ReceiptPort, "Port"},
    Entry{MoreText::ReceiptFirmware, "Firmware"},
    Entry{MoreText::ReceiptFile, "File"},
    Entry{MoreText::AllDevices, "All devices"},
    Entry{MoreText::OpenReceipt, "&Open"},
    Entry{MoreText::CompareReceipt, "&Compare with open configuration"},
    Entry{MoreText::HistoryClose, "&Close"},
    Entry{MoreText::ReceiptUnreadable, "The receipt could not be read: %1"},
    Entry{MoreText::NoReceipts, "No write has been kept yet."},
    Entry{MoreText::CheckConfiguration, "Check configuration"},
    Entry{MoreText::CheckError, "error"},
    Entry{MoreText::CheckWarning, "warning"},
    Entry{MoreText::NoFindings, "No findings: the configuration is sound."},
    Entry{MoreText::OneError, "1 error"},
    Entry{MoreText::Errors, "%1 errors"},
    Entry{MoreText::OneWarning, "1 warning"},
    Entry{MoreText::Warnings, "%1 warnings"},
    Entry{MoreText::WriteAnyway, "%1: write anyway?"},
    Entry{MoreText::ShowFindings, "Show"},
    Entry{MoreText::WriteButton, "Write"},
    Entry{MoreText::CancelButton, "Cancel"},
    Entry{MoreText::DialInNumber, "Dial-in number"},
    Entry{MoreText::AlarmOutputWithoutDetector, "no detector of this alarm is in use"},
    Entry{MoreText::CommonSirenWithoutDetector, "sounds for the %1, which has no detector in use"},
    Entry{MoreText::DetectorWithoutOutput, "no siren and no call-out of this alarm is in use"},
    Entry{MoreText::SmsWithoutRecipient, "SMS event output is on, but no SMS number is given"},
    Entry{MoreText::PhoneNumberInvalid,
          "%1 %2 is not a valid phone number (digits, an optional leading +)"},
    Entry{MoreText::DialInWithoutNumber,
          "dial-in is allowed from the listed numbers only, but none is listed"},
    Entry{MoreText::PasswordEmpty, "a dial-in password is required, but none is given"},
    Entry{MoreText::ReferenceAboveLast, "%1 %2 lies above the last channel in use"},
    Entry{MoreText::ReferenceToBlank, "%1 %2 is a blank channel"},
    Entry{MoreText::LogicOutputDriven, "%1 %2 is already driven by its channel type (%3)"},
    Entry{MoreText::LogicOutputTwice, "%1 %2 is also driven by %3"},
    Entry{MoreText::MatrixAboveLast, "includes channels above the last channel in use: %1"},
    Entry{MoreText::MasterWithoutTarget, "switches no channel"},
    Entry{MoreText::HolidayDayMissing, "%1 %2 is not a day of the year"},
    Entry{MoreText::HolidayEndBeforeStart,
          "ends before it starts (%1 - %2), so it runs over the new year"},
    Entry{MoreText::SwitchingSameTimes, "line %1: the off time equals the on time (%2)"},
    Entry{MoreText::SwitchingNoDays, "line %1: times are set, but no day is ticked"},
    Entry{MoreText::SetpointRangeEmpty, "%1 %2 is not above %3 %4"},
    Entry{MoreText::SetpointLimitOutside, "%1 %2 lies outside the range %3 .. %4"},
    Entry{
        MoreText::ExchangeWithDevice,
        "channels are marked for data exchange, but only device number 0 exchanges data (now %1)"},
    Entry{MoreText::Undo, "Undo"},
    Entry{MoreText::Redo, "Redo"},
    Entry{MoreText::DropOneFile, "Drop one configuration file at a time."},
};

// Each number must lie in First..Last and be strictly greater than the one before it. Strictly
// ascending also rules out duplicates, so lower_bound in builtIn finds at most one match and never
// an earlier, wrong row.
constexpr bool inOrderAndInRange() {
    for (std::size_t i = 0; i < Table.size(); ++i) {
        if (Table[i].number < MoreText::First || Table[i].number > MoreText::Last) return false;
        if (i > 0 && Table[i - 1].number >= Table[i].number) return false;
    }
    return true;
}
// A row added out of order, twice, or outside the companion range stops the build instead of
// silently breaking lookups.
static_assert(inOrderAndInRange(), "companion texts: numbers in order, once, First..Last");
}  // namespace

// The span points into the static table, so it stays valid for the whole run of the program.
std::span<const Entry> MoreText::entries() {
    return Table;
}

// lower_bound stops at the first row whose number is not below n. For n = 1048 it lands on
// ReceiptPort (1049); the numbers differ, so the result is empty. A number below 1000 lands on the
// first row and is also rejected, and one above the last row reaches end().
QString MoreText::builtIn(int n) {
    const auto it = std::lower_bound(Table.begin(), Table.end(), n,
                                     [](const Entry& e, int number) { return e.number < number; });
    if (it == Table.end() || it->number != n) return {};
    // The bytes are read as Latin-1; every text in the table is plain ASCII.
    return QLatin1String(it->english);
}

QString MoreTextsPath(const QString& languageFile) {
    const QLatin1String dat(".dat");
    // The suffix is matched in any case, but the replacement is always lower case: "English.DAT"
    // becomes "English.more.dat". A name without ".dat", such as "lang.txt", simply gains the
    // suffix: "lang.txt.more.dat".
    if (languageFile.endsWith(dat, Qt::CaseInsensitive))
        return languageFile.chopped(dat.size()) + QStringLiteral(".more.dat");
    return languageFile + QStringLiteral(".more.dat");
}

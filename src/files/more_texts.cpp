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
    Entry{MoreText::NoDifferences, "No differences."},
    Entry{MoreText::CloseButton, "&Close"},
    Entry{MoreText::ReceiptUnreadable, "The receipt could not be read: %1"},
    Entry{MoreText::NoReceipts, "No write has been kept yet."},
    Entry{MoreText::Undo, "Undo"},
    Entry{MoreText::Redo, "Redo"},
    Entry{MoreText::DropOneFile, "Drop one configuration file at a time."},
};

constexpr bool inOrderAndInRange() {
    for (std::size_t i = 0; i < Table.size(); ++i) {
        if (Table[i].number < MoreText::First || Table[i].number > MoreText::Last) return false;
        if (i > 0 && Table[i - 1].number >= Table[i].number) return false;
    }
    return true;
}
static_assert(inOrderAndInRange(), "companion texts: numbers in order, once, First..Last");
}  // namespace

std::span<const Entry> MoreText::entries() {
    return Table;
}

QString MoreText::builtIn(int n) {
    const auto it = std::lower_bound(Table.begin(), Table.end(), n,
                                     [](const Entry& e, int number) { return e.number < number; });
    if (it == Table.end() || it->number != n) return {};
    return QLatin1String(it->english);
}

QString MoreTextsPath(const QString& languageFile) {
    const QLatin1String dat(".dat");
    if (languageFile.endsWith(dat, Qt::CaseInsensitive))
        return languageFile.chopped(dat.size()) + QStringLiteral(".more.dat");
    return languageFile + QStringLiteral(".more.dat");
}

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

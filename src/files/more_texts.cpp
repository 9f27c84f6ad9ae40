#include "files/more_texts.h"

#include <array>

namespace {
constexpr std::array<const char*, MoreText::Count> English = {
    "type",              // TypeChange
    "other settings",    // OtherSettings
    "added",             // Added
    "removed",           // Removed
    "changed",           // Changed
    "line",              // Line
    "Holiday period",    // HolidayPeriod
    "SMS number",        // SmsNumber
    "Dial-in password",  // DialInPassword
    "on",                // CheckedOn
    "off",               // CheckedOff
    "Differences",       // Differences
};
}  // namespace

QString MoreText::builtIn(int n) {
    if (n < First || n > Last) return {};
    return QLatin1String(English[std::size_t(n - First)]);
}

QString MoreTextsPath(const QString& languageFile) {
    const QLatin1String dat(".dat");
    if (languageFile.endsWith(dat, Qt::CaseInsensitive))
        return languageFile.chopped(dat.size()) + QStringLiteral(".more.dat");
    return languageFile + QStringLiteral(".more.dat");
}

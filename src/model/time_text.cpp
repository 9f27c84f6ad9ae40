/*
 * Formats clock values and durations from the image as text. SecondsAt reads the 24-bit seconds
 * count and SekToTimer splits it into hours, minutes and seconds. For 3725 seconds that gives
 * "01", "02", "05", which DurationText joins as "01:02:05".
 */
#include "model/time_text.h"

#include <QRegularExpression>

namespace {
constexpr int SundayText = 189;
}  // namespace

QString FormatMask(int value, const QString& mask) {
    return QStringLiteral("%1").arg(value, int(mask.size()), 10, QLatin1Char('0'));
}

QString Bcd2(int value) {
    // Base 16 turns BCD into its decimal digits: 0x23 gives "23", and toUpper affects only invalid
    // nibbles.
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

int SecondsAt(const Block& row, int of1) {
    return row[of1 + 1] + row[of1 + 2] * 256 + row[of1 + 3] * 65536;
}

std::array<QString, 3> SekToTimer(const Block& row, int of1) {
    const int s = SecondsAt(row, of1);
    const int hours = s / 3600;
    const int minutes = (s - 3600 * hours) / 60;
    const int seconds = s - 3600 * hours - 60 * minutes;
    const QString mask = QStringLiteral("00");
    return {FormatMask(hours, mask), FormatMask(minutes, mask), FormatMask(seconds, mask)};
}

QString DurationText(const Block& row, int of1) {
    const auto parts = SekToTimer(row, of1);
    return parts[0] + QLatin1Char(':') + parts[1] + QLatin1Char(':') + parts[2];
}

QString LongDateText(const QDate& date, const QLocale& locale) {
    // The weekday name leads the clock text already; a format that names it again drops it.
    QString format = locale.dateFormat(QLocale::LongFormat);
    // Strips a leading "dddd, " or a trailing ", dddd" from the locale format.
    static const QRegularExpression weekday(QStringLiteral("^d{3,4}[,.]?\\s*|[,.]?\\s*d{3,4}$"));
    format.remove(weekday);
    return locale.toString(date, format);
}

int WeekdayText(const QDate& date) {
    // Sunday gives 7 % 7 = 0, which is 189; Monday gives 190.
    return SundayText + date.dayOfWeek() % 7;  // Qt counts 1 Monday .. 7 Sunday
}

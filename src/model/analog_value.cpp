/*
 * Converts between three-byte sign-magnitude setpoint values, integer tenths and text. setTenths()
 * writes back what tenths() reads for magnitudes up to MaxMagnitude, and typedTenths() yields the
 * double that setTenths() rounds.
 */
#include "model/analog_value.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

int AnalogValue::tenths(const Block& block, int index) {
    // Bytes 0x80 0x01 0x02 give magnitude 258 with the sign set, that is −258 tenths, shown as
    // "-25.8".
    const int magnitude = (block[index] & 0x7F) * 65536 + block[index + 1] * 256 + block[index + 2];
    return (block[index] & 0x80) ? -magnitude : magnitude;
}

void AnalogValue::setTenths(Block& block, int index, double tenths) {
    const double rounded = std::nearbyint(tenths);
    const bool negative = rounded < 0;
    // Magnitudes beyond 23 bits are clamped: 9,000,000 tenths are stored as 8,388,607.
    const double limited = std::fmin(std::fabs(rounded), MaxMagnitude);
    const int magnitude = std::isnan(limited) ? 0 : static_cast<int>(limited);
    block[index] = static_cast<std::uint8_t>((negative ? 0x80 : 0) | (magnitude >> 16));
    block[index + 1] = static_cast<std::uint8_t>((magnitude >> 8) & 0xFF);
    block[index + 2] = static_cast<std::uint8_t>(magnitude & 0xFF);
}

std::optional<double> AnalogValue::typedTenths(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^([+-]?)([0-9]*)(?:[.,]([0-9]*))?$"));
    const QRegularExpressionMatch m = number.match(text.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    const QString whole = m.captured(2), fraction = m.captured(3);
    if (whole.isEmpty() && fraction.isEmpty()) return std::nullopt;
    // Exactly three fraction digits are refused, even when the whole part is empty.
    if (m.capturedLength(3) == 3) return std::nullopt;
    // Moving the decimal sign one digit to the right gives tenths without a rounding step.
    const QString shifted = QStringLiteral("0") + whole +
                            (fraction.isEmpty() ? QStringLiteral("0") : fraction.left(1)) +
                            QLatin1Char('.') + fraction.mid(1) + QLatin1Char('0');
    bool ok = false;
    const double tenths = QLocale::c().toDouble(shifted, &ok);
    if (!ok || !std::isfinite(tenths)) return std::nullopt;
    return m.captured(1) == QLatin1String("-") ? -tenths : tenths;
}

QString AnalogValue::text(int tenths, QChar decimalSign) {
    // −5 tenths give "-0" + sign + "5", and 123 give "12" + sign + "3".
    const int magnitude = tenths < 0 ? -tenths : tenths;
    return (tenths < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 10) +
           decimalSign + QString::number(magnitude % 10);
}

QString Byte3toStr(const Block& block, int index, QChar decimalSign) {
    return AnalogValue::text(AnalogValue::tenths(block, index), decimalSign);
}

#pragma once

#include <QChar>
#include <QString>
#include <cstdint>
#include <optional>

#include "model/config_image.h"

// Analogue values of a setpoint block: three bytes, high byte first, bit 7 of the first byte
// the sign, the other 23 bits the magnitude in tenths. The setpoint page shows them as
// tenths / 10 with one decimal, so the value in tenths is exactly what the user sees.
namespace AnalogValue {
inline constexpr int MaxMagnitude = 0x7FFFFF;
// The value in tenths (negative with the sign bit; a negative zero reads as 0).
int tenths(const Block& block, int index);
// Stores tenths rounded to a whole number, in sign-magnitude form; the magnitude is limited
// to 23 bits.
void setTenths(Block& block, int index, double tenths);
// A value the user typed, in tenths and not yet rounded: an optional sign, digits, and "." or
// "," as the decimal sign. Nothing else is a number. A decimal sign followed by exactly three
// digits ("100.000", "1,000") is refused too: a German or Danish user writes the thousands
// separator so, and would get a value a thousand times smaller.
std::optional<double> typedTenths(const QString& text);
}  // namespace AnalogValue

namespace AnalogValue {
// Tenths with the mask "0.0" and the given decimal sign.
QString text(int tenths, QChar decimalSign);
}  // namespace AnalogValue

// Text of the 3-byte value at byte index with the mask "0.0": at least one digit before the
// decimal sign and exactly one after it ("-12.5", "0.0", "100000.0").
QString Byte3toStr(const Block& block, int index, QChar decimalSign);

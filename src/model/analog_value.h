#pragma once

#include <QChar>
#include <QString>
#include <cstdint>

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
}  // namespace AnalogValue

// Text of the 3-byte value at byte index with the mask "0.0": at least one digit before the
// decimal sign and exactly one after it ("-12.5", "0.0", "100000.0").
QString Byte3toStr(const Block& block, int index, QChar decimalSign);

#include "model/analog_value.h"

#include <cmath>

int AnalogValue::tenths(const Block& block, int index) {
    const int magnitude = (block[index] & 0x7F) * 65536 + block[index + 1] * 256 + block[index + 2];
    return (block[index] & 0x80) ? -magnitude : magnitude;
}

void AnalogValue::setTenths(Block& block, int index, double tenths) {
    const double rounded = std::nearbyint(tenths);
    const bool negative = rounded < 0;
    const double limited = std::fmin(std::fabs(rounded), MaxMagnitude);
    const int magnitude = std::isnan(limited) ? 0 : static_cast<int>(limited);
    block[index] = static_cast<std::uint8_t>((negative ? 0x80 : 0) | (magnitude >> 16));
    block[index + 1] = static_cast<std::uint8_t>((magnitude >> 8) & 0xFF);
    block[index + 2] = static_cast<std::uint8_t>(magnitude & 0xFF);
}

QString Byte3toStr(const Block& block, int index, QChar decimalSign) {
    const int t = AnalogValue::tenths(block, index);
    const int magnitude = t < 0 ? -t : t;
    return (t < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 10) +
           decimalSign + QString::number(magnitude % 10);
}

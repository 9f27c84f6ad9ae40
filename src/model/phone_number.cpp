#include "model/phone_number.h"

// An empty string is accepted. A lone '+' is rejected, as is any character outside ASCII '0'..'9'.
bool PhoneNumberValid(const QString& number) {
    const qsizetype first = number.startsWith(QLatin1Char('+')) ? 1 : 0;
    if (number.isEmpty()) return true;
    if (number.size() == first) return false;
    for (qsizetype i = first; i < number.size(); ++i)
        if (number[i] < QLatin1Char('0') || number[i] > QLatin1Char('9')) return false;
    return true;
}

/*
 * Helpers for alarm roles that only one channel may hold. Holder() scans channels 0..last, capped
 * at the image's channel count, so Free() also accepts the channel that holds the role itself.
 * IsaSirenTimeText() formats a settings byte.
 */
#include "model/alarm_roles.h"

#include "model/settings_bytes.h"
#include "model/time_text.h"

std::vector<std::uint8_t> AlarmType::Codes(std::uint8_t first, int roles) {
    std::vector<std::uint8_t> codes;
    for (int role = 0; role < roles; ++role) codes.push_back(std::uint8_t(first + role));
    return codes;
}

int AlarmRoles::Holder(const ConfigImage& image, std::uint8_t code, int last) {
    int holder = -1;
    // With duplicates the highest channel wins: codes on channels 3 and 7 report 7.
    for (int c = 0; c <= last && c < ConfigImage::Channels; ++c)
        if (image.type(c) == code) holder = c;
    return holder;
}

bool AlarmRoles::Free(const ConfigImage& image, int ch, std::uint8_t code, int last) {
    const int holder = Holder(image, code, last);
    return holder < 0 || holder == ch;
}

QString IsaSirenTimeText(std::uint8_t value) {
    if (value == SettingsByte::IsaSirenTimeNone) return QStringLiteral("»»»");
    return FormatMask(value, QStringLiteral("00"));
}

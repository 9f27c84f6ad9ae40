/*
 * Checks the module-wide settings: holiday periods, the SMS page and the exchange mask. Each
 * function reads MainSettings or SmsText bytes of the image and reports through
 * CheckScope::onPage, with a head naming the page or the holiday period. Dates are stored as
 * packed BCD and decoded by the helpers above the checks.
 */
#include <QDate>

#include "files/check_rules.h"
#include "model/phone_number.h"
#include "model/time_text.h"

namespace {
using Check::Rule;

// A packed-BCD byte as its number, or -1 when a digit is beyond 9.
int fromBcd(int value) {
    // For example, 0x29 gives 29 and 0x2A gives -1.
    const int tens = value >> 4, units = value & 0x0F;
    return tens > 9 || units > 9 ? -1 : tens * 10 + units;
}

// Whether day and month (packed BCD) name a day of some year; 29 February does.
bool dayExists(int bcdMonth, int bcdDay) {
    // A leap year makes 29 February valid. A -1 from fromBcd is an invalid month or day, so QDate
    // reports the date invalid.
    constexpr int LeapYear = 2000;
    return QDate(LeapYear, fromBcd(bcdMonth), fromBcd(bcdDay)).isValid();
}

// Day first: month 0x03 and day 0x15 give "15.03".
QString dayText(int bcdMonth, int bcdDay) {
    return Bcd2(bcdDay) + QLatin1Char('.') + Bcd2(bcdMonth);
}
}  // namespace

void CheckHolidays(CheckScope& scope) {
    using namespace SettingsByte;
    // 0x12 is 12 in packed BCD.
    constexpr int LastMonth = 0x12;  // a start month above it shows as an empty period
    constexpr int FromLabel = 265, ToLabel = 266;
    for (int z = 0; z < HolidayPeriodCount; ++z) {
        const auto at = [&](int i) {
            return int(
                scope.image.MainSettings[std::size_t(HolidayPeriods + HolidayPeriodSize * z + i)]);
        };
        const int startMonth = at(0), startDay = at(1), endMonth = at(2), endDay = at(3);
        // A start month of 0, or above 12, leaves the period out; its end is not checked.
        if (startMonth == 0 || startMonth > LastMonth) continue;
        const QString head =
            scope.texts.more(MoreText::HolidayPeriod) + QLatin1Char(' ') + QString::number(z + 1);
        const bool startExists = dayExists(startMonth, startDay);
        const bool endExists = dayExists(endMonth, endDay);
        if (!startExists)
            scope.onPage(Rule::HolidayDayMissing, head, QStringLiteral("T_DateStart_%1").arg(z),
                         {scope.texts.text(FromLabel), dayText(startMonth, startDay)});
        if (!endExists)
            scope.onPage(Rule::HolidayDayMissing, head, QStringLiteral("T_DateEnd_%1").arg(z),
                         {scope.texts.text(ToLabel), dayText(endMonth, endDay)});
        // Only when both days exist, so neither fromBcd can be -1. Days are compared as month *
        // 100 + day: start 15.11 is 1115 and end 10.02 is 210, so it is reported.
        if (startExists && endExists &&
            (fromBcd(endMonth) * 100 + fromBcd(endDay) <
             fromBcd(startMonth) * 100 + fromBcd(startDay)))
            scope.onPage(Rule::HolidayEndBeforeStart, head, QStringLiteral("T_MonthEnd_%1").arg(z),
                         {dayText(startMonth, startDay), dayText(endMonth, endDay)});
    }
}

// The first four SmsText entries are recipient numbers, entries 4..7 dial-in numbers, and entry 8
// the dial-in password.
void CheckSms(CheckScope& scope) {
    using namespace SettingsByte;
    const ConfigImage& image = scope.image;
    // The numbers, the dial-in rules and the page are there only while SMS is the event output.
    if (image.MainSettings[EventOutput] != EventOutputSms) return;
    constexpr int Recipients = 4, Numbers = 8, Password = 8, PageTitle = 210;
    const QString head = scope.texts.text(PageTitle);
    const auto box = [](int i) { return QStringLiteral("Txt_PhoneNo_%1").arg(i); };
    // Whether any of SmsText[first] up to SmsText[first + count - 1] is non-empty.
    const auto anyOf = [&](int first, int count) {
        for (int i = first; i < first + count; ++i)
            if (!image.SmsText[std::size_t(i)].isEmpty()) return true;
        return false;
    };
    if (!anyOf(0, Recipients)) scope.onPage(Rule::SmsWithoutRecipient, head, box(0));
    for (int i = 0; i < Numbers; ++i) {
        // Each of the eight numbers is passed to PhoneNumberValid, filled or not.
        if (PhoneNumberValid(image.SmsText[std::size_t(i)])) continue;
        const int name = i < Recipients ? MoreText::SmsNumber : MoreText::DialInNumber;
        scope.onPage(Rule::PhoneNumberInvalid, head, box(i),
                     {scope.texts.more(name), QString::number(i % Recipients + 1)});
    }
    if (image.MainSettings[DialInRestriction] != 0 && !anyOf(Recipients, Numbers - Recipients))
        scope.onPage(Rule::DialInWithoutNumber, head, box(Recipients));
    if (image.MainSettings[DialInPassword] != 0 && image.SmsText[Password].isEmpty())
        scope.onPage(Rule::PasswordEmpty, head, QStringLiteral("Txt_DialInPassword"));
}

// Reports at most once: the first non-zero mask byte gives the single finding, and the function
// returns. Device number 0 never reports.
void CheckExchange(CheckScope& scope) {
    using namespace SettingsByte;
    constexpr int PageTitle = 9;
    const auto& settings = scope.image.MainSettings;
    const int device = settings[DeviceNumber];
    if (device == 0) return;
    for (int i = ExchangeMask; i < ExchangeMask + ExchangeMaskBytes; ++i) {
        if (settings[std::size_t(i)] == 0) continue;
        scope.onPage(Rule::ExchangeWithDevice, scope.texts.text(PageTitle),
                     QStringLiteral("T_DeviceNo"), {QString::number(device)});
        return;
    }
}

#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <array>

#include "model/config_image.h"

// Texts of the clock values and durations kept in the image.

// value written with at least as many digits as the mask has ("00" -> 07, "000" -> 007).
QString FormatMask(int value, const QString& mask);
// A packed-BCD byte as its two decimal digits (its hexadecimal form: 0x23 -> "23").
QString Bcd2(int value);

// The 24-bit little-endian seconds count in bytes of1 + 1 .. of1 + 3 of a parameter block.
int SecondsAt(const Block& row, int of1);
// Hours, minutes and seconds ("00") of that count; hours above 99 keep all their digits.
std::array<QString, 3> SekToTimer(const Block& row, int of1);
// The same joined as "HH:MM:SS".
QString DurationText(const Block& row, int of1);

// The date in the locale's long format, without the weekday name that the format may hold.
QString LongDateText(const QDate& date, const QLocale& locale);
// Language text of the weekday name: 189 Sunday .. 195 Saturday.
int WeekdayText(const QDate& date);

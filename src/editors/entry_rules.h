#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "model/config_image.h"
#include "model/time_text.h"

// The entry rules of the setup pages without any widget: each takes the stored value and the
// key, and gives the new value and the text its box shows. The options window applies them to
// its boxes; tests drive them from tables.
namespace Entry {

struct Result {
    int value = 0;
    QString text;
};

// The key codes that empty a channel reference, a time or a date: keypad minus, minus, Delete.
bool isClearKey(int keyCode);
// 0..9 for a digit key of the main row or the numeric pad, else -1.
int digitOf(int keyCode);

// Two decimal digits held as packed BCD (hours, minutes, days, months); the bounds are packed too.
Result NumIn(bool& firstKeystroke, int oldval, int minval, int maxval, int keyval);
// Decimal, up to three digits; a value above maxval restarts with the digit typed.
Result NumInDec(bool& firstKeystroke, int oldval, int maxval, int keyval, const QString& mask);
// Decimal byte typed by raw key code; false (and nothing changed) for a key that is no digit.
bool NummaxRangeIn(bool& firstKeystroke, int stored, int keyCode, int maxrange, Result& out);
// Channel reference byte after a raw key: letters A..P set the group, digits 1..8 the position,
// minus or Delete give "none" (ChannelRef::None); pseudo adds X, Y, Z and W. Other keys keep the
// byte (accepted = false).
struct ChannelResult {
    std::uint8_t value = 0;
    bool accepted = false;
};
ChannelResult ChannelIn(std::uint8_t stored, int keyCode, bool pseudo);

// A digit typed into one part (0 hours, 1 minutes, 2 seconds) of a timer time: time 0 is the
// seconds count in bytes 1..3 with its entered parts in bytes 16..18, time 1 bytes 7..9 with
// 19..21. The part follows NumInDec (hours up to 99, minutes and seconds up to 59); the other
// two parts are the ones shown, which come from the seconds count when the stored parts
// disagree with it; hours above 99 of a loaded count stay. Writes the parts and the count,
// and gives the three texts to show.
std::array<QString, 3> TimerPartIn(Block& row, int time, int part, int digit, bool& firstKeystroke);

// Every double quote becomes an apostrophe; the length stays.
QString StripQuotes(QString t);

}  // namespace Entry

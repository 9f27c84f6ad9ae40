#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "editors/key_codes.h"

// The keys of the four boxes of a logic line, without any widget: each rule takes the line's
// bytes and a key, changes the bytes and tells whether the box took the key.
namespace LogicEntry {

using Line = std::array<std::uint8_t, 4>;

// "And", "Or", "Xor", or empty for a line without an operation.
QString operationName(std::uint8_t mode);

// Letters A..P choose the group, digits 1..8 the position; X, Y, Z and W a pseudo-channel.
bool OutputKey(Line& line, const KeyPress& key);
// Input 1 or 2: the channel as for the output, and its modifier: '-' or Delete toggles
// inverted, '+' plain, '/' rising edge, '<' or '\' falling edge, keypad '/' and '*' toggle
// the edge. Edges exist on bus channels only; choosing X, Y, Z or W turns an edge off.
bool InputKey(Line& line, int input, const KeyPress& key);
// A, O and X choose And, Or and Xor; Space or Delete puts the line out of use and keeps its
// channels.
bool OperationKey(Line& line, const KeyPress& key);

}  // namespace LogicEntry

#pragma once

#include <QLatin1String>
#include <cstdint>

// The four bytes of a logic line: the output and the two inputs as channel reference bytes,
// and the mode byte with the operation and the modifier of each input. A line is in use when
// its mode byte is not 0.
namespace LogicLineByte {
inline constexpr int Output = 0;
inline constexpr int Input1 = 1;
inline constexpr int Input2 = 2;
inline constexpr int Mode = 3;
}  // namespace LogicLineByte

namespace LogicMode {
// Where the mode byte keeps the operation; None marks a line that is not in use.
inline constexpr std::uint8_t OperationMask = 0x0C;
inline constexpr int OperationShift = 2;
enum Operation { None = 0, And = 1, Or = 2, Xor = 3 };
// Unused by the module; cleared when an operation is chosen so old files leave no trace there.
inline constexpr std::uint8_t SpareBits = 0x03;
inline int operationOf(std::uint8_t mode) {
    return (mode & OperationMask) >> OperationShift;
}
// "And", "Or", "Xor", or empty for a line without an operation.
inline QLatin1String operationName(std::uint8_t mode) {
    static constexpr const char* names[] = {"", "And", "Or", "Xor"};
    return QLatin1String(names[operationOf(mode)]);
}

// The modifier bits of one input: both bits clear plain, the inverted bit alone inverted,
// the edge bit (the rising value) alone a rising edge, both a falling edge.
struct InputBits {
    std::uint8_t mask;
    std::uint8_t inverted;
    std::uint8_t rising;
    std::uint8_t falling;
};
inline constexpr InputBits Input1Bits{0xA0, 0x20, 0x80, 0xA0};
inline constexpr InputBits Input2Bits{0x50, 0x10, 0x40, 0x50};
// input 1 or 2
inline constexpr const InputBits& bitsOf(int input) {
    return input == 1 ? Input1Bits : Input2Bits;
}
}  // namespace LogicMode

/*
 * Keyboard rules for a logic line's four bytes: output channel, two input channels, and a mode
 * byte holding the operation and each input's modifier. A channel byte packs the group in bits
 * 3..6 and the position in bits 0..2, with bit 7 set for the pseudo-channels X, Y, Z and W. The
 * helpers channelKey, pseudoKey and setModifier serve both the output rule and the input rule.
 * Each rule returns false for a key it does not take and leaves the line unchanged.
 */
#include "editors/logic_entry.h"

#include "editors/entry_rules.h"
#include "model/channel_text.h"
#include "model/logic_line.h"

namespace {
using namespace LogicMode;

constexpr std::uint8_t GroupBits = 0x78;  // group A..P of a bus channel, X..W of a pseudo
constexpr std::uint8_t PositionBits = 0x07;
constexpr int LastGroupKey = Vk::A + 15;  // P

struct PseudoKey {
    int code;
    std::uint8_t first;
};
// Each pseudo-channel takes eight positions from its first byte: Y at position 2 is 136 + 2 = 138.
constexpr PseudoKey Pseudo[] = {{'X', 128}, {'Y', 136}, {'Z', 144}, {'W', 152}};

// The channel part of a box; true when the key names a group, a position or a pseudo-channel.
bool channelKey(std::uint8_t& ref, const KeyPress& key) {
    if (key.code >= Vk::A && key.code <= LastGroupKey) {
        // The mask also drops bit 7, so a letter turns a pseudo reference back into a bus group: X
        // at position 2 (130) followed by C gives 2 | 16 = 18.
        ref = std::uint8_t((ref & PositionBits) | ((key.code - Vk::A) << 3));
        return true;
    }
    const int d = key.digit();
    if (d >= 1 && d <= 8) {
        // The digit keeps the group and the pseudo bit: 130 followed by 5 gives 128 | 4 = 132.
        ref = std::uint8_t((ref & ~PositionBits) | (d - 1));
        return true;
    }
    return false;
}

const PseudoKey* pseudoKey(const KeyPress& key) {
    for (const PseudoKey& p : Pseudo)
        if (key.code == p.code) return &p;
    return nullptr;
}

void setModifier(std::uint8_t& mode, const InputBits& bits, std::uint8_t modifier) {
    // Clears the input's whole modifier field before setting the new one, so two modifiers never
    // combine.
    mode = std::uint8_t((mode & ~bits.mask) | modifier);
}
}  // namespace

QString LogicEntry::operationName(std::uint8_t mode) {
    return LogicMode::operationName(mode);
}

bool LogicEntry::OutputKey(Line& line, const KeyPress& key) {
    std::uint8_t& out = line[LogicLineByte::Output];
    if (const PseudoKey* p = pseudoKey(key)) {
        // The old position stays; only the group and the pseudo bit change.
        out = std::uint8_t((out & PositionBits) | p->first);
        return true;
    }
    return channelKey(out, key);
}

bool LogicEntry::InputKey(Line& line, int input, const KeyPress& key) {
    std::uint8_t& ref = line[input == 1 ? LogicLineByte::Input1 : LogicLineByte::Input2];
    std::uint8_t& mode = line[LogicLineByte::Mode];
    const InputBits& bits = bitsOf(input);
    if (const PseudoKey* p = pseudoKey(key)) {
        ref = std::uint8_t((ref & PositionBits) | p->first);
        // A pseudo-channel has no edge: the edge bit goes, so a rising edge becomes plain and
        // a falling one inverted. The other input keeps its modifier.
        mode = std::uint8_t(mode & ~bits.rising);
        return true;
    }
    if (channelKey(ref, key)) return true;

    if (Entry::isClearKey(key.code)) {
        const bool inverted = mode & bits.inverted;
        // A second minus turns inverted off; from plain or from any edge it sets plain inverted
        // and drops the edge.
        setModifier(mode, bits, inverted ? 0 : bits.inverted);
        return true;
    }
    if (key.code == Vk::Plus || key.code == Vk::Add) {
        setModifier(mode, bits, 0);
        return true;
    }
    const bool edgeKey = key.code == Vk::Slash || key.code == Vk::Divide ||
                         key.code == Vk::Multiply || key.code == Vk::Oem102;
    // Edge keys on a pseudo-channel are refused and leave the mode as it is.
    if (!edgeKey || ref >= ChannelRef::PseudoFirst) return false;
    switch (key.code) {
        case Vk::Slash:
            setModifier(mode, bits, bits.rising);
            break;
        case Vk::Oem102:
            setModifier(mode, bits, bits.falling);
            break;
        default:  // keypad '/' and '*'
            // Rising becomes falling; any other modifier, plain or inverted included, becomes
            // rising.
            setModifier(mode, bits, (mode & bits.mask) == bits.rising ? bits.falling : bits.rising);
            break;
    }
    return true;
}

bool LogicEntry::OperationKey(Line& line, const KeyPress& key) {
    std::uint8_t& mode = line[LogicLineByte::Mode];
    // Keeps both inputs' modifiers and drops the operation and spare bits before the new operation
    // goes in.
    const std::uint8_t modifiers = mode & ~(OperationMask | SpareBits);
    switch (key.code) {
        case 'A':
            mode = std::uint8_t(modifiers | (And << OperationShift));
            return true;
        case 'O':
            mode = std::uint8_t(modifiers | (Or << OperationShift));
            return true;
        case 'X':
            mode = std::uint8_t(modifiers | (Xor << OperationShift));
            return true;
        case Vk::Space:
        case Vk::Delete:
            // Zero also clears both inputs' modifiers; the channel bytes are not touched.
            mode = 0;
            return true;
        default:
            return false;
    }
}

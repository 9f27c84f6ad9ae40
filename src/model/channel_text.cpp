/*
 * Turns a channel reference byte into its display text, with the mode prefix for a logic input.
 */
#include "model/channel_text.h"

#include "model/logic_line.h"

namespace {
QString prefixOf(int chmode, const LogicMode::InputBits& input) {
    const int bits = chmode & input.mask;
    if (bits == 0) return QStringLiteral("  ");
    if (bits == input.inverted) return QStringLiteral("--");
    if (bits == input.rising) return QStringLiteral("/ ");
    return QStringLiteral("\\ ");
}
}  // namespace

QString LogicChannel(int value, int chmode, int oi1i2) {
    if (value >= ChannelRef::NoneFirst) return QStringLiteral("-----");
    QString prefix;
    if (oi1i2 == 1)
        prefix = prefixOf(chmode, LogicMode::Input1Bits);
    else if (oi1i2 == 2)
        prefix = prefixOf(chmode, LogicMode::Input2Bits);
    const QChar digit = QChar(char16_t(u'1' + (value & 7)));
    if (value >= ChannelRef::PseudoFirst) {
        static const char16_t pseudo[] = {u'X', u'Y', u'Z', u'W'};
        // The mask keeps bits 3, 4 and 7. 138 gives (136 - 128) / 8 = 1, which is Y, and digit 3:
        // "Y3".
        return prefix + QChar(pseudo[((value & 152) - ChannelRef::PseudoFirst) / 8]) + digit;
    }
    // Bits 3..6 pick the letter. 11 gives 8 / 8 = 1, which is B, and digit 4: "B4".
    return prefix + QChar(char16_t(u'A' + (value & 120) / 8)) + digit;
}

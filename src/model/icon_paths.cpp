/*
 * Maps type codes, report picture numbers, matrix cell states and roller pair states to icon
 * resource paths. Any input without an icon yields an empty string.
 */
#include "model/icon_paths.h"

#include "model/channel_types.h"
#include "model/matrix_states.h"

namespace IconPaths {

QString image2(std::uint8_t code) {
    // Flag bits are masked off and the number is padded to two digits, so 0x47 gives "07.svg".
    return QStringLiteral(":/icons/type/%1.svg").arg(code & TypeMask, 2, 10, QLatin1Char('0'));
}

QString image3(std::uint8_t code) {
    if (code == ChannelType::Mono) return QStringLiteral(":/icons/type/00-inverted.svg");
    if (code == ChannelType::Master) return QStringLiteral(":/icons/type/07-realtime.svg");
    return image2(code);
}

QString cell(std::uint8_t type, std::uint8_t byte1, std::uint8_t byte21) {
    // Byte 1 equal to 1 picks the inverted mono icon, and byte 21 equal to 1 picks the realtime
    // master icon.
    if (type == ChannelType::Mono && byte1 == 1) return image3(type);
    if (type == ChannelType::Master && byte21 == 1) return image3(type);
    return image2(type);
}

QString picture(int picno) {
    if (picno >= 0 && picno <= TypeMask) return image2(std::uint8_t(picno));
    // Numbers 65..78 have report icons, while 64 and 79..99 give an empty path.
    if (picno > OptionFlagsBase && picno <= EventSms)
        return QStringLiteral(":/icons/report/%1.svg").arg(picno);
    if (picno == InvertedMono) return image3(ChannelType::Mono);
    if (picno == RealtimeMaster) return image3(ChannelType::Master);
    return {};
}

QString matrixCell(int n) {
    if (n < 0 || n > 7) return {};
    return QStringLiteral(":/icons/matrix/%1.svg").arg(n);
}

QString rollerMapCell(int pairState, bool cursor) {
    // Rmstat(0..2) under the cursor, RmOf / RmEnable / RmSelect otherwise.
    int k = 0;
    // The three known states map to 0..2, and any other state returns an empty path.
    if (pairState == RollerPairState::NotControlled)
        k = 1;
    else if (pairState == RollerPairState::Controlled)
        k = 2;
    else if (pairState != RollerPairState::NotRollerBlind)
        return {};
    static const char* const plain[] = {"rmof", "rmenable", "rmselect"};
    return cursor ? QStringLiteral(":/icons/rollermaster/rmstat%1.svg").arg(k)
                  : QStringLiteral(":/icons/rollermaster/%1.svg").arg(QLatin1String(plain[k]));
}

}  // namespace IconPaths

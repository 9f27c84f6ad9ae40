#include "link/record_parser.h"

RecordParser::RecordParser(std::array<std::uint8_t, MemoryMap::Size>& memMap) : MemMap(memMap) {}

void RecordParser::reset() {
    MemMap.fill(0);
    ParseState = 0;
    Nibble = 0;
    recordBad_ = false;
    status_ = InProgress;
    endSeen_ = false;
    endComplete_ = false;
    bad_ = false;
    stored_ = 0;
    progress_ = -1;
}

void RecordParser::fail(int code) {
    status_ = code;
    bad_ = true;
}

void RecordParser::Put_to_MemMap(char c) {
    const auto code = static_cast<unsigned char>(c);
    // Whatever follows the end record is not part of the answer, however the line splits it.
    if (endComplete_) return;
    if (code == ':') {
        // A record that has not reached its checksum is cut short: it counts as bad, since
        // its range would otherwise stay zero in a read that looks good.
        if (ParseState != 0) fail(CutShort);
        ParseState = 0;
    } else if (ParseState == 0) {
        // Line ends, blank lines and noise between records are no record at all.
        return;
    } else if (code >= '0' && code <= '9')
        Nibble = code & 15;
    else if (code >= 'A' && code <= 'F')
        Nibble = code - 55;
    // Any other character keeps the last digit's value and still advances the state.

    switch (ParseState) {
        case 0:
            RecSum = 0;
            RecLen = 0;
            RecType = 0;
            recordBad_ = false;
            ParseState = 1;
            break;
        case 1:
            RecLen = 16 * Nibble;
            ParseState = 2;
            break;
        case 2:
            RecLen += Nibble;
            DataIndex = 0;
            RecSum = RecLen;
            if (RecLen > 32) {
                fail(TooLong);
                recordBad_ = true;
            }
            ParseState = 3;
            break;
        case 3:
            AddrHi = 16 * Nibble;
            ParseState = 4;
            break;
        case 4:
            AddrHi += Nibble;
            RecSum += AddrHi;
            ParseState = 5;
            if (AddrHi > 0x50) {
                fail(BadAddress);
                recordBad_ = true;
            }
            break;
        case 5:
            AddrLo = 16 * Nibble;
            ParseState = 6;
            break;
        case 6:
            AddrLo += Nibble;
            RecSum += AddrLo;
            ParseState = 7;
            break;
        case 7:
            RecType = 16 * Nibble;
            ParseState = 8;
            break;
        case 8:
            RecType += Nibble;
            RecSum += RecType;
            if (RecType == 0) {
                ParseState = 9;
            } else if (RecType == 1) {
                endSeen_ = true;
                ParseState = 11;
            } else {
                fail(BadType);
                ParseState = 0;
            }
            break;
        case 9:
            DataByte = 16 * Nibble;
            ParseState = 10;
            break;
        case 10:
            DataByte += Nibble;
            // RecLen has two hex digits, so DataIndex stays below 256 and inside RecBuf.
            RecBuf[static_cast<std::size_t>(DataIndex)] = static_cast<std::uint8_t>(DataByte);
            RecSum += DataByte;
            ++DataIndex;
            ParseState = DataIndex >= RecLen ? 11 : 9;
            break;
        case 11:
            RecChk = 16 * Nibble;
            ParseState = 12;
            break;
        case 12:
            RecChk += Nibble;
            RecSum = (RecSum + RecChk) & 255;
            if (RecType == 1) endComplete_ = true;
            if (RecSum != 0) {
                fail(BadChecksum);
            } else if (RecLen > 0 && !recordBad_) {
                // A record that announced a bad length or address is dropped like a damaged one,
                // and nothing lands beyond the module copy.
                const int address = AddrHi * 256 + AddrLo;
                if (address + RecLen <= MemoryMap::Size) {
                    for (int i = 0; i < RecLen; ++i)
                        MemMap[static_cast<std::size_t>(address + i)] =
                            RecBuf[static_cast<std::size_t>(i)];
                    ++stored_;
                    progress_ = AddrHi;
                }
            }
            ParseState = 0;
            break;
        default:
            ParseState = 0;
            break;
    }
}

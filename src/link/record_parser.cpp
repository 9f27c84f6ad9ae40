#include "link/record_parser.h"

namespace {
constexpr int MaxData = 32;           // data bytes a record may announce
constexpr int MaxAddressHigh = 0x50;  // highest address high byte of the module's memory
constexpr int DataType = 0;
constexpr int EndType = 1;
}  // namespace

RecordParser::RecordParser(std::array<std::uint8_t, MemoryMap::Size>& memMap) : MemMap(memMap) {}

void RecordParser::reset() {
    MemMap.fill(0);
    ParseState = Step::BetweenRecords;
    Nibble = 0;
    recordBad_ = false;
    status_ = InProgress;
    endSeen_ = false;
    endComplete_ = false;
    bad_ = false;
    stored_ = 0;
    progress_ = -1;
    covered_.reset();
}

bool RecordParser::covers(int first, int end) const {
    for (int address = first; address < end; ++address)
        if (!covered_.test(static_cast<std::size_t>(address))) return false;
    return true;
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
        if (ParseState != Step::BetweenRecords) fail(CutShort);
        ParseState = Step::BetweenRecords;
    } else if (ParseState == Step::BetweenRecords) {
        // Line ends, blank lines and noise between records are no record at all.
        return;
    } else if (code >= '0' && code <= '9')
        Nibble = code & 15;
    else if (code >= 'A' && code <= 'F')
        Nibble = code - 'A' + 10;
    // Any other character keeps the last digit's value and still advances the state.

    switch (ParseState) {
        case Step::BetweenRecords:
            RecSum = 0;
            RecLen = 0;
            RecType = 0;
            recordBad_ = false;
            ParseState = Step::LengthHigh;
            break;
        case Step::LengthHigh:
            RecLen = 16 * Nibble;
            ParseState = Step::LengthLow;
            break;
        case Step::LengthLow:
            RecLen += Nibble;
            DataIndex = 0;
            RecSum = RecLen;
            if (RecLen > MaxData) {
                fail(TooLong);
                recordBad_ = true;
            }
            ParseState = Step::AddressHighHigh;
            break;
        case Step::AddressHighHigh:
            AddrHi = 16 * Nibble;
            ParseState = Step::AddressHighLow;
            break;
        case Step::AddressHighLow:
            AddrHi += Nibble;
            RecSum += AddrHi;
            ParseState = Step::AddressLowHigh;
            if (AddrHi > MaxAddressHigh) {
                fail(BadAddress);
                recordBad_ = true;
            }
            break;
        case Step::AddressLowHigh:
            AddrLo = 16 * Nibble;
            ParseState = Step::AddressLowLow;
            break;
        case Step::AddressLowLow:
            AddrLo += Nibble;
            RecSum += AddrLo;
            ParseState = Step::TypeHigh;
            break;
        case Step::TypeHigh:
            RecType = 16 * Nibble;
            ParseState = Step::TypeLow;
            break;
        case Step::TypeLow:
            RecType += Nibble;
            RecSum += RecType;
            if (RecType == DataType) {
                ParseState = Step::DataHigh;
            } else if (RecType == EndType) {
                endSeen_ = true;
                ParseState = Step::ChecksumHigh;
            } else {
                fail(BadType);
                ParseState = Step::BetweenRecords;
            }
            break;
        case Step::DataHigh:
            DataByte = 16 * Nibble;
            ParseState = Step::DataLow;
            break;
        case Step::DataLow:
            DataByte += Nibble;
            // RecLen has two hex digits, so DataIndex stays below 256 and inside RecBuf.
            RecBuf[static_cast<std::size_t>(DataIndex)] = static_cast<std::uint8_t>(DataByte);
            RecSum += DataByte;
            ++DataIndex;
            ParseState = DataIndex >= RecLen ? Step::ChecksumHigh : Step::DataHigh;
            break;
        case Step::ChecksumHigh:
            RecChk = 16 * Nibble;
            ParseState = Step::ChecksumLow;
            break;
        case Step::ChecksumLow:
            RecChk += Nibble;
            RecSum = (RecSum + RecChk) & 255;
            if (RecType == EndType) endComplete_ = true;
            if (RecSum != 0) {
                fail(BadChecksum);
            } else if (RecLen > 0 && !recordBad_) {
                // A record that announced a bad length or address is dropped like a damaged one,
                // and nothing lands beyond the module copy.
                const int address = AddrHi * 256 + AddrLo;
                if (address + RecLen <= MemoryMap::Size) {
                    for (int i = 0; i < RecLen; ++i) {
                        MemMap[static_cast<std::size_t>(address + i)] =
                            RecBuf[static_cast<std::size_t>(i)];
                        covered_.set(static_cast<std::size_t>(address + i));
                    }
                    ++stored_;
                    progress_ = AddrHi;
                }
            }
            ParseState = Step::BetweenRecords;
            break;
    }
}

/*
 * Builds Intel HEX data records for the module. build writes the colon, byte count, big-endian
 * address, type 00, the data and the checksum as upper-case hex, then CR LF. The Make functions
 * choose which ConfigImage bytes go into a record and at which address, mostly a base plus a fixed
 * stride per channel, block or line.
 */
#include "files/hex_record.h"

#include <array>
#include <vector>

#include "model/cp1252.h"

namespace {
void appendHex(QByteArray& out, std::uint8_t byte) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    out.append(Digits[byte >> 4]);
    out.append(Digits[byte & 0x0F]);
}
}  // namespace

std::uint8_t HexRecord::checksum(std::uint16_t address, std::uint8_t type,
                                 std::span<const std::uint8_t> data) {
    // The sum covers the count byte, both address bytes, the type and every data byte. The outer %
    // 256 turns a zero remainder into 00 rather than 256. Example: one byte 01 at 0010 sums to
    // 0x12, so the checksum is 0xEE.
    unsigned sum = data.size() + (address >> 8) + (address & 0xFF) + type;
    for (std::uint8_t b : data) sum += b;
    return static_cast<std::uint8_t>((256 - sum % 256) % 256);
}

QByteArray HexRecord::build(std::uint16_t address, std::span<const std::uint8_t> data) {
    QByteArray out;
    // Besides the data: 1 colon, 2 count, 4 address, 2 type, 2 checksum and 2 for CR LF make 13
    // characters.
    out.reserve(13 + 2 * static_cast<int>(data.size()));
    out.append(':');
    appendHex(out, static_cast<std::uint8_t>(data.size()));
    appendHex(out, static_cast<std::uint8_t>(address >> 8));
    appendHex(out, static_cast<std::uint8_t>(address & 0xFF));
    out.append("00");
    for (std::uint8_t b : data) appendHex(out, b);
    appendHex(out, checksum(address, 0, data));
    out.append("\r\n");
    return out;
}

int HexRecord::parameterCount(std::uint8_t type) {
    switch (type) {
        case 0:
        case 2:
        case 8:
        case 9:
        case 14:
        case 15:
        case 19:
        case 20:
        case 22:
            return 1;
        case 12:
        case 32:
        case 33:
            return 2;
        case 3:
        case 4:
        case 5:
            return 21;
        case 6:
        case 7:
            return 31;
        case 25:
            return 18;
        case 40:
            return 7;
        case 42:
            return 10;
        case 48:
        case 49:
        case 50:
        case 51:
            return 26;
        // An unlisted type sends only its type byte.
        default:
            return 0;
    }
}

QByteArray MakeChannelRecord(const ConfigImage& image, int ch) {
    const std::uint8_t type = image.type(ch) & TypeMask;
    // Copies the type byte and its parameters from the start of the channel's block. The largest
    // count, 31, makes 32 bytes, matching the 32-byte address stride per channel, so channel 3
    // lands at ChannelBlocks + 96.
    std::vector<std::uint8_t> data(
        image.ChannelData[ch].begin(),
        image.ChannelData[ch].begin() + 1 + HexRecord::parameterCount(type));
    // The impulse timer goes out without its option flags.
    data[0] = type == 4 ? type : image.storedTypeByte(ch);
    return HexRecord::build(static_cast<std::uint16_t>(MemoryMap::ChannelBlocks + 32 * ch), data);
}

QByteArray MakeExtraRecord(const ConfigImage& image, int ch, std::uint16_t base) {
    return HexRecord::build(static_cast<std::uint16_t>(base + 32 * ch), image.ChannelExtra[ch]);
}

QByteArray MakeTextRecord(std::uint16_t address, const QString& text) {
    if (text.isEmpty()) return {};
    const QByteArray bytes = Cp1252::encode(text.left(31));
    return HexRecord::build(address,
                            std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                      static_cast<std::size_t>(bytes.size())));
}

QByteArray MakeLogicTextRecord(const ConfigImage& image, int block, int offset,
                               std::uint16_t base) {
    // Blocks lie 256 address bytes apart and go out in 32-character slices, so block 1 at offset
    // 64 goes to base + 320. An offset at or past the end of the text gives an empty slice and no
    // record.
    const QString slice = image.LogicText[block].mid(offset, 32);
    if (slice.isEmpty()) return {};
    const QByteArray bytes = Cp1252::encode(slice);
    return HexRecord::build(static_cast<std::uint16_t>(base + 256 * block + offset),
                            std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                      static_cast<std::size_t>(bytes.size())));
}

QByteArray MakeLogicRecord(const ConfigImage& image, int line, std::uint16_t base) {
    return HexRecord::build(static_cast<std::uint16_t>(base + 4 * line), image.LogicLine[line]);
}

QByteArray MakeSettingsRecord(const ConfigImage& image, int offset, std::uint16_t address) {
    // Always sends 32 bytes from offset, so offset + 32 must not pass the end of MainSettings.
    return HexRecord::build(address, std::span(image.MainSettings.begin() + offset, 32));
}

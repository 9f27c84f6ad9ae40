#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <span>

#include "model/config_image.h"

// Records in the Intel HEX syntax towards the module: upper-case digits, two's-complement
// checksum, CR LF after every built record. An empty QByteArray means "nothing to send".
namespace HexRecord {
inline constexpr char EndRecord[] = ":00000001FF";
// Sent exactly as written; its field-by-field reading does not match its checksum.
inline constexpr char ReadRequest[] = ":658D0930D20B37";

QByteArray build(std::uint16_t address, std::span<const std::uint8_t> data);
std::uint8_t checksum(std::uint16_t address, std::uint8_t type, std::span<const std::uint8_t> data);
// Parameter bytes (after the type byte) that a channel of this type sends.
int parameterCount(std::uint8_t type);
}  // namespace HexRecord

QByteArray MakeChannelRecord(const ConfigImage& image, int ch);
QByteArray MakeExtraRecord(const ConfigImage& image, int ch,
                           std::uint16_t base = MemoryMap::MatrixBlocks);
QByteArray MakeTextRecord(std::uint16_t address, const QString& text);
QByteArray MakeLogicTextRecord(const ConfigImage& image, int block, int offset,
                               std::uint16_t base = MemoryMap::LogicTexts);
QByteArray MakeLogicRecord(const ConfigImage& image, int line,
                           std::uint16_t base = MemoryMap::LogicLines);
QByteArray MakeSettingsRecord(const ConfigImage& image, int offset, std::uint16_t address);

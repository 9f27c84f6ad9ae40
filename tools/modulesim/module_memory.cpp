/*
 * Keeps the module's memory in a fixed array. The firmware version is written high byte first at
 * FirmwareAddress and rewritten after every load; store() skips those two bytes, so neither writes
 * nor loaded files change them. A dirty flag tells the caller whether there is anything to save,
 * and both load and save clear it.
 */
#include "module_memory.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

ModuleMemory::ModuleMemory(std::uint16_t firmware) : firmware_(firmware) {
    putFirmware();
}

void ModuleMemory::putFirmware() {
    // High byte first: firmware 0x0300 puts 0x03 at FirmwareAddress and 0x00 in the byte after it.
    bytes_[FirmwareAddress] = static_cast<std::uint8_t>(firmware_ >> 8);
    bytes_[FirmwareAddress + 1] = static_cast<std::uint8_t>(firmware_ & 0xFF);
}

void ModuleMemory::store(std::uint16_t address, std::span<const std::uint8_t> data) {
    for (std::size_t i = 0; i < data.size(); ++i) {
        const std::size_t at = address + i;
        if (at == FirmwareAddress || at == FirmwareAddress + 1u) continue;
        // Only a byte that differs marks the memory dirty, so writing the same data again leaves
        // it clean.
        if (bytes_[at] != data[i]) dirty_ = true;
        bytes_[at] = data[i];
    }
}

bool ModuleMemory::load(const QString& path, QString* error) {
    if (!QFileInfo::exists(path)) return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    // Asking for one byte more than the size lets an oversized file show up as a wrong size
    // instead of being cut to fit.
    const QByteArray content = file.read(MemoryMap::Size + 1);
    if (content.size() != MemoryMap::Size) {
        *error = QStringLiteral("%1 is not a %2-byte memory image").arg(path).arg(MemoryMap::Size);
        return false;
    }
    std::copy(content.begin(), content.end(), bytes_.begin());
    putFirmware();
    dirty_ = false;
    return true;
}

bool ModuleMemory::save(const QString& path, QString* error) {
    // Written aside and renamed, so a stop in the middle never leaves half a memory.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(bytes_.data()), MemoryMap::Size) !=
            MemoryMap::Size ||
        !file.commit()) {
        *error = QStringLiteral("cannot save %1: %2").arg(path, file.errorString());
        return false;
    }
    dirty_ = false;
    return true;
}

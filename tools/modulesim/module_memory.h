#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <span>

#include "model/memory_map.h"

// The module's 32 KB memory. 0x3A00-0x3A01 hold its firmware version, which no write
// changes.
class ModuleMemory {
  public:
    static constexpr std::uint16_t FirmwareAddress = MemoryMap::Settings;

    explicit ModuleMemory(std::uint16_t firmware = 0x0300);

    std::span<const std::uint8_t> bytes() const { return bytes_; }
    // Whether `count` bytes from `address` lie inside the memory.
    static bool fits(std::uint32_t address, std::size_t count) {
        return address + count <= std::size_t{MemoryMap::Size};
    }
    // Stores a data record's bytes (the caller has checked fits()); the firmware bytes stay.
    void store(std::uint16_t address, std::span<const std::uint8_t> data);
    // Changed since the last save or load.
    bool dirty() const { return dirty_; }

    // A missing file leaves the memory as it is and counts as success; a file that is not
    // exactly 32 KB is refused so it is never overwritten by a save.
    bool load(const QString& path, QString* error);
    bool save(const QString& path, QString* error);

  private:
    void putFirmware();

    std::array<std::uint8_t, MemoryMap::Size> bytes_{};
    std::uint16_t firmware_;
    bool dirty_ = false;
};

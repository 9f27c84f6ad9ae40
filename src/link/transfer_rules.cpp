/*
 * Holds the port-free decisions of a transfer: the write verdict taken from the characters after
 * the end record, that verdict's status text, and the firmware version word read from a memory
 * copy and classified against Supported.
 */
#include "link/transfer_rules.h"

#include "link/transfer_texts.h"
#include "model/settings_bytes.h"

WriteVerdict TakeWriteVerdict(QByteArrayView waiting) {
    WriteVerdict verdict;
    // Bells in such a short answer are not counted.
    if (waiting.size() < 3) {
        verdict.code = '4';
        return verdict;
    }
    for (const char c : waiting) {
        if (c == '\a')
            ++verdict.bells;
        else if (c >= '0' && c <= '3')
            verdict.code = c;
    }
    return verdict;
}

int WriteOutcomeText(char verdict, bool aborted) {
    if (aborted) return TransferText::ModuleError;
    if (verdict == '0') return TransferText::WriteDone;
    if (verdict == '4') return TransferText::NoAnswer;
    return TransferText::ModuleError;
}

namespace ModuleFirmware {

int Version(const std::array<std::uint8_t, MemoryMap::Size>& memMap) {
    // Example: high byte 0x03 and low byte 0x00 give 768, equal to Supported.
    return memMap[MemoryMap::Settings + SettingsByte::FirmwareHigh] * 256 +
           memMap[MemoryMap::Settings + SettingsByte::FirmwareLow];
}

Check Classify(int version) {
    if (version > Supported) return Check::Newer;
    return version < Supported ? Check::Older : Check::Supported;
}

void ClearSettingsUnknownToOlder(ConfigImage& image) {
    using namespace SettingsByte;
    for (const int n : {EventOutput, DialOutMethod, CounterSize, DialInPassword, DialInRestriction,
                        SmsResponseTime})
        image.MainSettings[n] = 0;
}

}  // namespace ModuleFirmware

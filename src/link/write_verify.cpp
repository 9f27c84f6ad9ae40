/*
 * Builds the memory the module should hold, by laying the sent records over the memory read back.
 * Both are unpacked the same way for the firmware class read back, and then only what the module
 * keeps is compared.
 */
#include "link/write_verify.h"

#include "link/module_compare.h"
#include "link/transfer_rules.h"

std::vector<Difference> WrittenButNotKept(const WriteStream& sent,
                                          const TransferReader::Memory& readBack,
                                          const LanguageTable& texts) {
    const bool older =
        ModuleFirmware::Classify(ModuleFirmware::Version(readBack)) == ModuleFirmware::Check::Older;
    const auto expected = UnpackedAsRead(MemoryAfterWrite(readBack, sent), older);
    return CompareImages(*expected, *UnpackedAsRead(readBack, older), texts,
                         {.onlyWhatTheModuleKeeps = true});
}

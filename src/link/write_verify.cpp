#include "link/write_verify.h"

#include <memory>

#include "link/record_parser.h"
#include "link/transfer_rules.h"

namespace {
// A module older than this program has no room for some settings; they cannot differ.
std::unique_ptr<ConfigImage> unpacked(const TransferReader::Memory& memory, bool olderModule) {
    auto image = std::make_unique<ConfigImage>();
    image->MemMap = memory;
    MemMapToConfig(*image);
    if (olderModule) ModuleFirmware::ClearSettingsUnknownToOlder(*image);
    return image;
}
}  // namespace

std::vector<Difference> WrittenButNotKept(const WriteStream& sent,
                                          const TransferReader::Memory& readBack,
                                          const LanguageTable& texts) {
    auto expected = std::make_unique<TransferReader::Memory>(readBack);
    RecordParser overlay(*expected);
    for (const StreamRecord& record : sent.records) {
        if (record.phase == EndRecordPhase) continue;
        for (char c : record.bytes) overlay.Put_to_MemMap(c);
    }
    const bool older =
        ModuleFirmware::Classify(ModuleFirmware::Version(readBack)) == ModuleFirmware::Check::Older;
    return CompareImages(*unpacked(*expected, older), *unpacked(readBack, older), texts,
                         {.onlyWhatTheModuleKeeps = true});
}

/*
 * Predicts what a read of the module should return after the open configuration is written, then
 * compares that prediction with an actual read. Expected builds the write stream, lays its data
 * records over the memory the read found, and unpacks the result as a read would. It then takes
 * every text from the same records laid over zeroed memory. CompareWithModule hands the result to
 * CompareImages, limited to what the module keeps.
 */
#include "link/module_compare.h"

#include <QDateTime>
#include <variant>

#include "link/record_parser.h"
#include "link/transfer_rules.h"

TransferReader::Memory MemoryAfterWrite(const TransferReader::Memory& memory,
                                        const WriteStream& stream) {
    TransferReader::Memory after = memory;
    RecordParser overlay(after);
    for (const StreamRecord& record : stream.records) {
        // End-phase records carry no data and are skipped. Characters of the other records go to a
        // parser bound to the copy, and it stores only records whose checksums add up.
        if (record.phase == EndRecordPhase) continue;
        for (const char c : record.bytes) overlay.Put_to_MemMap(c);
    }
    return after;
}

std::unique_ptr<ConfigImage> UnpackedAsRead(const TransferReader::Memory& memory,
                                            bool olderModule) {
    auto image = std::make_unique<ConfigImage>();
    image->MemMap = memory;
    MemMapToConfig(*image);
    if (olderModule) ModuleFirmware::ClearSettingsUnknownToOlder(*image);
    return image;
}

namespace {
// What a read of the module should give after a write of open.
std::unique_ptr<ConfigImage> Expected(const ConfigImage& open, const ConfigImage& read,
                                      const LanguageTable& texts) {
    auto written = std::make_unique<ConfigImage>(open);
    const auto built = BuildWriteStream(*written, texts, QDateTime::currentDateTime());
    const auto* stream = std::get_if<WriteStream>(&built);
    // A configuration that cannot be sent is compared as it stands.
    if (!stream) return written;
    // Whether the module is older is judged from the version in the memory it returned. Settings
    // such a module has no room for are then cleared from the expected image.
    const bool older = ModuleFirmware::Classify(ModuleFirmware::Version(read.MemMap)) ==
                       ModuleFirmware::Check::Older;
    auto memory = std::make_unique<TransferReader::Memory>(MemoryAfterWrite(read.MemMap, *stream));
    auto expected = UnpackedAsRead(*memory, older);
    // The texts as they reach an empty module: the configuration's own, cut and coded as the
    // module keeps them.
    memory->fill(0);
    *memory = MemoryAfterWrite(*memory, *stream);
    const auto own = UnpackedAsRead(*memory, older);
    for (int ch = 0; ch <= expected->lastChannel(); ++ch)
        expected->ChannelText[ch] = own->ChannelText[ch];
    expected->LogicText = own->LogicText;
    expected->SmsText = own->SmsText;
    expected->SmsIdInfo = own->SmsIdInfo;
    return expected;
}
}  // namespace

std::vector<Difference> CompareWithModule(const ConfigImage& open, const ConfigImage& read,
                                          const LanguageTable& texts, bool showSecrets) {
    return CompareImages(*Expected(open, read, texts), read, texts,
                         {.showSecrets = showSecrets, .onlyWhatTheModuleKeeps = true});
}

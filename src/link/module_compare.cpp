#include "link/module_compare.h"

#include <QDateTime>
#include <memory>
#include <variant>

#include "link/record_parser.h"
#include "link/transfer_rules.h"
#include "link/write_stream.h"

namespace {
// What a read of the module would give after a write of open onto the memory read found.
std::unique_ptr<ConfigImage> AsWrittenOver(const ConfigImage& open, const ConfigImage& read,
                                           const LanguageTable& texts) {
    auto written = std::make_unique<ConfigImage>(open);
    const auto built = BuildWriteStream(*written, texts, QDateTime::currentDateTime());
    const auto* stream = std::get_if<WriteStream>(&built);
    // A configuration that cannot be sent is compared as it stands.
    if (!stream) return written;
    auto expected = std::make_unique<ConfigImage>(read);
    RecordParser parser(expected->MemMap);
    for (const char c : stream->allBytes()) parser.Put_to_MemMap(c);
    // Taken as a read takes the module's memory.
    MemMapToConfig(*expected);
    if (ModuleFirmware::Classify(ModuleFirmware::Version(read.MemMap)) ==
        ModuleFirmware::Check::Older)
        ModuleFirmware::ClearSettingsUnknownToOlder(*expected);
    ClearUnreadHolidayPeriods(*expected);
    return expected;
}
}  // namespace

std::vector<Difference> CompareWithModule(const ConfigImage& open, const ConfigImage& read,
                                          const LanguageTable& texts, bool showSecrets) {
    return CompareImages(*AsWrittenOver(open, read, texts), read, texts,
                         {.showSecrets = showSecrets, .onlyWhatTheModuleKeeps = true});
}

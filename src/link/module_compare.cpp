#include "link/module_compare.h"

#include <QDateTime>
#include <memory>
#include <variant>

#include "link/record_parser.h"
#include "link/transfer_rules.h"
#include "link/write_stream.h"

namespace {
// The image a read gives of memory after stream has been written onto it.
std::unique_ptr<ConfigImage> ReadAfterWrite(
    const ConfigImage& read, const WriteStream& stream,
    const std::array<std::uint8_t, MemoryMap::Size>& memory) {
    auto image = std::make_unique<ConfigImage>(read);
    image->MemMap = memory;
    RecordParser parser(image->MemMap);
    for (const char c : stream.allBytes()) parser.Put_to_MemMap(c);
    MemMapToConfig(*image);
    if (ModuleFirmware::Classify(ModuleFirmware::Version(read.MemMap)) ==
        ModuleFirmware::Check::Older)
        ModuleFirmware::ClearSettingsUnknownToOlder(*image);
    ClearUnreadHolidayPeriods(*image);
    return image;
}

// What a read of the module should give after a write of open.
std::unique_ptr<ConfigImage> Expected(const ConfigImage& open, const ConfigImage& read,
                                      const LanguageTable& texts) {
    auto written = std::make_unique<ConfigImage>(open);
    const auto built = BuildWriteStream(*written, texts, QDateTime::currentDateTime());
    const auto* stream = std::get_if<WriteStream>(&built);
    // A configuration that cannot be sent is compared as it stands.
    if (!stream) return written;
    auto expected = ReadAfterWrite(read, *stream, read.MemMap);
    // The texts as they reach an empty module: the configuration's own, cut and coded as the
    // module keeps them.
    const auto own = ReadAfterWrite(read, *stream, {});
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

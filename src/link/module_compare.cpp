#include "link/module_compare.h"

#include <QDateTime>
#include <memory>

#include "link/write_stream.h"

std::vector<Difference> CompareWithModule(const ConfigImage& open, const ConfigImage& read,
                                          const LanguageTable& texts, bool showSecrets) {
    auto written = std::make_unique<ConfigImage>(open);
    // A configuration that cannot be sent is compared as it stands: nothing of it has changed.
    (void)BuildWriteStream(*written, texts, QDateTime::currentDateTime());
    return CompareImages(*written, read, texts,
                         {.showSecrets = showSecrets, .onlyWhatTheModuleKeeps = true});
}

// The configuration-file reader on any bytes: whatever it takes, saving it and reading the
// saved file back gives the same file again.
#include <memory>

#include "files/config_file.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto image = std::make_unique<ConfigImage>();
    NewConfig(*image);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (ConfigFile::parse(bytes, *image).kind != ConfigFile::LoadError::Kind::None) return 0;
    const QByteArray saved = ConfigFile::serialize(*image);

    auto again = std::make_unique<ConfigImage>();
    NewConfig(*again);
    if (ConfigFile::parse(saved, *again).kind != ConfigFile::LoadError::Kind::None)
        fuzzFinding("a saved file cannot be read back");
    if (ConfigFile::serialize(*again) != saved) fuzzFinding("save, load, save changes the file");
    return 0;
}

// The parser of a module's read answer on any characters, fed whole and in pieces whose sizes
// the input chooses: the same module copy and the same verdict either way, and nothing stored
// outside it.
#include <memory>

#include "fuzz_input.h"
#include "link/record_parser.h"

namespace {
struct Parsed {
    std::array<std::uint8_t, MemoryMap::Size> memory{};
    RecordParser parser{memory};
    Parsed() { parser.reset(); }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::uint8_t pieceSeed = data[0];
    const auto* answer = reinterpret_cast<const char*>(data + 1);
    const std::size_t length = size - 1;

    auto whole = std::make_unique<Parsed>();
    for (std::size_t i = 0; i < length; ++i) whole->parser.Put_to_MemMap(answer[i]);

    auto pieces = std::make_unique<Parsed>();
    std::size_t piece = 1 + pieceSeed % 37;
    for (std::size_t at = 0; at < length; at += piece, piece = 1 + (piece * 7 + pieceSeed) % 37)
        for (std::size_t i = at; i < std::min(length, at + piece); ++i)
            pieces->parser.Put_to_MemMap(answer[i]);

    if (whole->memory != pieces->memory) fuzzFinding("pieces store other bytes");
    if (whole->parser.readComplete() != pieces->parser.readComplete() ||
        whole->parser.status() != pieces->parser.status() ||
        whole->parser.recordsStored() != pieces->parser.recordsStored())
        fuzzFinding("pieces give another verdict");
    if (whole->parser.recordsStored() > 0 && whole->parser.progress() > 0x50)
        fuzzFinding("a record above the module's memory was stored");
    return 0;
}

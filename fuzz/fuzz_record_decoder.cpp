// The emulator's record decoder on any characters: every good data record it reports, built
// again as a record, decodes to the same record.
#include "files/hex_record.h"
#include "fuzz_input.h"
#include "record_decoder.h"

namespace {
bool same(const RecordDecoder::Event& a, const RecordDecoder::Event& b) {
    return a.kind == b.kind && a.type == b.type && a.address == b.address && a.data == b.data &&
           a.checksumOk == b.checksumOk;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RecordDecoder decoder;
    for (std::size_t i = 0; i < size; ++i) {
        const auto event = decoder.feed(char(data[i]));
        if (!event) continue;
        if (event->data.size() > 255) fuzzFinding("a record longer than its length field");
        if (event->kind != RecordDecoder::Event::Record || !event->checksumOk || event->type != 0)
            continue;
        RecordDecoder again;
        std::optional<RecordDecoder::Event> rebuilt;
        for (const char c : HexRecord::build(event->address, event->data))
            if (auto e = again.feed(c)) rebuilt = e;
        if (!rebuilt || !same(*rebuilt, *event)) fuzzFinding("a rebuilt record decodes otherwise");
    }
    return 0;
}

// The write stream of any configuration: it is refused, or every record is well formed and a
// module's parser takes every one of them without a bad record.
#include <QDateTime>
#include <memory>

#include "fuzz_input.h"
#include "link/record_parser.h"
#include "link/write_stream.h"

namespace {
// Fills the image from the fuzzer's bytes. Once the input runs out, FuzzInput yields zeros and
// empty texts, so a short input still gives a full image. Channel and SMS texts stay under 40
// characters, and logic texts stay under 256.
void fill(ConfigImage& image, FuzzInput& in) {
    for (auto& setting : image.MainSettings) setting = in.byte();
    // The channel loop stops when the input is spent, which leaves the later channels as NewConfig
    // set them.
    for (int ch = 0; ch < ConfigImage::Channels && !in.done(); ++ch) {
        for (auto& b : image.ChannelData[ch]) b = in.byte();
        for (auto& b : image.ChannelExtra[ch]) b = in.byte();
        image.ChannelText[ch] = in.text(in.byte() % 40);
    }
    for (auto& line : image.LogicLine)
        for (auto& b : line) b = in.byte();
    for (auto& t : image.LogicText) t = in.text(in.byte());
    for (auto& t : image.SmsText) t = in.text(in.byte() % 40);
    image.SmsIdInfo = in.text(in.byte() % 40);
}

// Accepts a colon followed by hex pairs whose byte sum is 0 modulo 256, and whose total length is
// 11 characters plus two per data byte named in the length field. For example, length 02 needs 11
// + 4 = 15 characters once the CR LF is cut.
bool wellFormed(const QByteArray& record) {
    QByteArray body = record;
    if (body.endsWith("\r\n")) body.chop(2);
    // The colon plus whole hex pairs always gives an odd count, so an even size cannot be a
    // record.
    if (!body.startsWith(':') || body.size() < 11 || body.size() % 2 == 0) return false;
    int sum = 0;
    // Each pair is one byte, and one non-hex pair makes the record bad.
    for (qsizetype i = 1; i < body.size(); i += 2) {
        bool ok = false;
        sum += body.mid(i, 2).toInt(&ok, 16);
        if (!ok) return false;
    }
    const int length = body.mid(1, 2).toInt(nullptr, 16);
    // Only the low byte of the sum must be zero. For example, pairs 02, 10, 00, 00, AB, CD and 74
    // sum to 0x200.
    return (sum & 0xFF) == 0 && body.size() == 11 + 2 * length;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    auto image = std::make_unique<ConfigImage>();
    NewConfig(*image);
    fill(*image, in);
    LanguageTable texts;
    // A fixed clock makes the same input build the same stream on every run.
    const QDateTime clock(QDate(2026, 12, 13), QTime(12, 0));
    const auto built = BuildWriteStream(*image, texts, clock);
    // A refused configuration is an allowed outcome, so only built streams are checked.
    if (!std::holds_alternative<WriteStream>(built)) return 0;
    const WriteStream& stream = std::get<WriteStream>(built);
    for (const StreamRecord& record : stream.records)
        if (!wellFormed(record.bytes)) fuzzFinding("a record is not well formed");

    auto module = std::make_unique<std::array<std::uint8_t, MemoryMap::Size>>();
    RecordParser parser(*module);
    parser.reset();
    // The whole stream goes through one parser byte by byte, in order, and readComplete is the
    // parser's verdict on all of it.
    for (const char c : stream.allBytes()) parser.Put_to_MemMap(c);
    if (!parser.readComplete()) fuzzFinding("the parser refuses the write stream");
    return 0;
}

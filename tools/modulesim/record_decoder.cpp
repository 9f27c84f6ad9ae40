/*
 * Recognises records one character at a time. A ':' starts a record, hex digits pile up in text_,
 * and once the header is in, its length byte fixes where the record ends. finishRecord() then
 * splits the text into address, type, data and checksum. The state lives between feed() calls, so
 * a record may arrive in any number of pieces.
 */
#include "record_decoder.h"

#include "files/hex_record.h"

namespace {
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Index 0 reads characters 1-2 (the length) and index 3 reads characters 7-8 (the type); feed()
// has already checked that both are hex digits.
std::uint8_t byteAt(const QByteArray& text, int index) {
    // index counts bytes after the ":"
    return static_cast<std::uint8_t>(hexValue(text[1 + 2 * index]) * 16 +
                                     hexValue(text[2 + 2 * index]));
}

constexpr qsizetype HeaderChars = 9;  // ":" length address type

RecordDecoder::Event eventOf(RecordDecoder::Event::Kind kind) {
    RecordDecoder::Event event;
    event.kind = kind;
    return event;
}
}  // namespace

std::optional<RecordDecoder::Event> RecordDecoder::feed(char c) {
    if (c == ':') {
        // A ':' while a record is still open means the earlier one was cut short; a new record
        // starts either way.
        const bool cutShort = inRecord_;
        inRecord_ = true;
        text_ = QByteArray(1, ':');
        if (cutShort) return eventOf(Event::Damaged);
        return std::nullopt;
    }
    if (!inRecord_) return std::nullopt;  // line ends and noise between records
    if (hexValue(c) < 0) {
        inRecord_ = false;
        return eventOf(Event::Damaged);
    }
    text_.append(c);
    // Tested on every digit, so the read request is reported as soon as its exact text is in, with
    // no checksum test.
    if (text_ == HexRecord::ReadRequest) {
        inRecord_ = false;
        return eventOf(Event::ReadRequest);
    }
    if (text_.size() >= HeaderChars) {
        // For length 0x10: 9 + 2*(16+1) = 43 characters, the last two being the checksum.
        const qsizetype total = HeaderChars + 2 * (byteAt(text_, 0) + 1);
        if (text_.size() == total) return finishRecord();
    }
    return std::nullopt;
}

std::optional<RecordDecoder::Event> RecordDecoder::finishRecord() {
    inRecord_ = false;
    Event event;
    const int length = byteAt(text_, 0);
    event.address = static_cast<std::uint16_t>(byteAt(text_, 1) * 256 + byteAt(text_, 2));
    event.type = byteAt(text_, 3);
    event.data.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) event.data.push_back(byteAt(text_, 4 + i));
    event.checksumOk =
        HexRecord::checksum(event.address, event.type, event.data) == byteAt(text_, 4 + length);
    return event;
}

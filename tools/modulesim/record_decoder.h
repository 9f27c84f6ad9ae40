#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <vector>

// Cuts the characters arriving from the tool into records. Records may come with or without
// CR LF and split across reads in any way; a record ends after as many digits as its length
// field announces. The read request is known by its exact text before any checksum test.
class RecordDecoder {
  public:
    struct Event {
        enum Kind {
            Record,       // a complete record; see checksumOk
            ReadRequest,  // ":658D0930D20B37"
            Damaged,      // a record cut short by a ":" or a character that is no hex digit
        };
        Kind kind = Record;
        std::uint8_t type = 0;
        std::uint16_t address = 0;
        std::vector<std::uint8_t> data;
        bool checksumOk = false;
    };

    // Feeds one character; returns what it completed, if anything.
    std::optional<Event> feed(char c);

  private:
    std::optional<Event> finishRecord();

    bool inRecord_ = false;
    QByteArray text_;  // the record so far, from its ":"
};

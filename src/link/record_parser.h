#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "model/memory_map.h"

// Put_to_MemMap: the character-by-character parser of the records a module sends in answer
// to the read request. A record is copied into the module copy only when its checksum adds up;
// only a ":" starts a record, so line ends and noise between records are skipped, and a
// damaged record costs only itself (though it spoils the read). Nothing after the end record's
// checksum is taken.
class RecordParser {
  public:
    // Status codes of a read (ReadStatus).
    enum Status : int {
        InProgress = 0,
        TooLong = 2,      // a record announced more than 32 data bytes
        BadAddress = 3,   // address high byte above 0x50
        BadType = 4,      // a record type other than 0 or 1
        BadChecksum = 5,  // the bytes of a record did not add up
        CutShort = 6,     // a ":" arrived before the record's checksum
        Complete = 10,    // set by the transfer, never by the parser
    };

    explicit RecordParser(std::array<std::uint8_t, MemoryMap::Size>& memMap);

    // Starts a new read: every MemMap byte 0, parser state 0, no end record, status 0.
    void reset();
    // Feeds one received character (its 8-bit code).
    void Put_to_MemMap(char c);

    int status() const { return status_; }       // last status code set since reset (0, 2..6)
    bool endSeen() const { return endSeen_; }    // EndSeen: the end record's type field arrived
    bool badRecordSeen() const { return bad_; }  // any of the statuses 2..6 since reset
    // The read is good when the end record arrived and no record was bad.
    bool readComplete() const { return endSeen_ && !bad_; }
    // The end record's checksum has been taken too, so a damaged end record is known.
    bool endRecordComplete() const { return endComplete_; }
    int recordsStored() const { return stored_; }
    // Whether good records stored every byte of first..end - 1.
    bool covers(int first, int end) const;
    // Address high byte of the last stored record, the progress of the read; -1 before any.
    int progress() const { return progress_; }

  private:
    // Where the next character of a record goes: each field is two hex digits, high first.
    enum class Step {
        BetweenRecords,  // waiting for ":"
        LengthHigh,
        LengthLow,
        AddressHighHigh,
        AddressHighLow,
        AddressLowHigh,
        AddressLowLow,
        TypeHigh,
        TypeLow,
        DataHigh,
        DataLow,
        ChecksumHigh,
        ChecksumLow,
    };

    void fail(int code);

    std::array<std::uint8_t, MemoryMap::Size>& MemMap;
    std::array<std::uint8_t, 257> RecBuf{};
    Step ParseState = Step::BetweenRecords;
    int Nibble = 0;
    int RecLen = 0;
    int AddrHi = 0;
    int AddrLo = 0;
    int RecType = 0;
    int DataByte = 0;
    int DataIndex = 0;
    int RecSum = 0;
    int RecChk = 0;
    bool recordBad_ = false;  // this record announced a bad length or address: not stored
    int status_ = InProgress;
    bool endSeen_ = false;
    bool endComplete_ = false;
    bool bad_ = false;
    int stored_ = 0;
    int progress_ = -1;
    std::bitset<MemoryMap::Size> covered_;  // bytes a good record stored since reset
};

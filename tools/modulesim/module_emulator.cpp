/*
 * Plays the module side of the link. Bytes from the line pass through a record decoder: a read
 * request is answered with all of memory as hex records, and the data records of a write are
 * stored until the end record, which is answered with a one-character verdict. The first fault in
 * a write decides that verdict, and the end record resets every per-write counter and flag. The
 * Faults settings inject silence, a corrupted checksum, a dropped record, a missing end record,
 * line noise or an interrupted write.
 */
#include "module_emulator.h"

#include <cstdio>
#include <iterator>

#include "files/hex_record.h"
#include "model/memory_map.h"

namespace {
constexpr char Bel = '\a';
// Each record of a read answer carries 32 bytes, so an answer holds MemoryMap::ReadEnd / 32 data
// records.
constexpr int ReadRecordSize = 32;
}  // namespace

ModuleEmulator::ModuleEmulator(ModuleMemory& memory, Faults faults, bool verbose, QObject* parent)
    : QObject(parent), memory_(memory), faults_(faults), verbose_(verbose) {}

void ModuleEmulator::say(const QString& text) const {
    if (!verbose_) return;
    std::fprintf(stderr, "m2080sim: %s\n", qPrintable(text));
}

void ModuleEmulator::receive(const QByteArray& bytes) {
    for (char c : bytes) {
        // feed takes one character at a time and reports an event only when a record or request is
        // complete, so a record split across several chunks still arrives whole.
        const auto event = decoder_.feed(c);
        if (!event) continue;
        switch (event->kind) {
            case RecordDecoder::Event::ReadRequest:
                answerRead();
                break;
            case RecordDecoder::Event::Damaged:
                // A record cut short cannot add up.
                ++writeRecords_;
                fault(BadChecksum);
                afterRecord();
                break;
            case RecordDecoder::Event::Record:
                if (event->type == 1)
                    onEndRecord(event->checksumOk);
                else
                    onRecord(*event);
                break;
        }
    }
}

void ModuleEmulator::fault(char verdict) {
    // Later faults in the same write are ignored until onEndRecord resets firstFault_ to Good.
    if (firstFault_ == Good) firstFault_ = verdict;
}

void ModuleEmulator::onRecord(const RecordDecoder::Event& record) {
    ++writeRecords_;
    // The checks run in this order, so a record with a bad checksum reports BadChecksum even when
    // its type or address is also wrong. A dropped record is still counted but stores nothing.
    if (!record.checksumOk)
        fault(BadChecksum);
    else if (record.type != 0)
        fault(BadType);
    else if (!ModuleMemory::fits(record.address, record.data.size()))
        fault(BadAddress);
    else if (writeRecords_ == faults_.dropRecord)
        say(QStringLiteral("record %1 of the write dropped").arg(writeRecords_));
    else if (!interrupted_) {
        memory_.store(record.address, record.data);
        ++writeStored_;
    }
    afterRecord();
}

void ModuleEmulator::afterRecord() {
    // This fires once per write because interrupted_ stays set until the end record. The early
    // answer always carries BadChecksum, whatever fault came first.
    if (faults_.interruptAfter > 0 && writeRecords_ == faults_.interruptAfter && !interrupted_) {
        interrupted_ = true;
        say(QStringLiteral("write interrupted after record %1").arg(writeRecords_));
        if (!faults_.silent) emit send(QByteArray(1, BadChecksum) + Bel + "\r\n");
    }
}

void ModuleEmulator::onEndRecord(bool checksumOk) {
    if (!checksumOk) fault(BadChecksum);
    say(QStringLiteral("write of %1 records, %2 stored, verdict %3%4")
            .arg(writeRecords_)
            .arg(writeStored_)
            .arg(QLatin1Char(firstFault_))
            .arg(interrupted_ ? QStringLiteral(" (interrupted, not answered)") : QString()));
    // The answer decision and the verdict are captured before the resets below clear the state
    // they depend on.
    const bool answer = !interrupted_ && !faults_.silent;
    const char verdict = firstFault_;
    writeRecords_ = 0;
    writeStored_ = 0;
    firstFault_ = Good;
    interrupted_ = false;
    // Kept first, answered after: whoever sees the verdict finds the write saved.
    emit writeCompleted();
    if (answer) emit send(QByteArray(1, verdict) + Bel + "\r\n");
}

QByteArray ModuleEmulator::sent(QByteArray record) {
    ++recordsSent_;
    // recordsSent_ is not reset between reads, so corruptRecord counts records across the whole
    // run.
    if (recordsSent_ == faults_.corruptRecord) {
        // The checksum is the last two digits before CR LF.
        const qsizetype at = record.size() - 4;
        // For example, checksum digits FF become (0xFF + 1) & 0xFF = 0, which is written back as
        // 00.
        const int wrong = (record.mid(at, 2).toInt(nullptr, 16) + 1) & 0xFF;
        record.replace(at, 2, QByteArray::number(wrong, 16).toUpper().rightJustified(2, '0'));
        say(QStringLiteral("record %1 sent with a wrong checksum").arg(recordsSent_));
    }
    return record;
}

void ModuleEmulator::answerRead() {
    if (faults_.silent) {
        say(QStringLiteral("read request left unanswered"));
        return;
    }
    // What a line may add between records: blank lines, a stray line end, a burst of noise.
    static const QByteArray noise[] = {"\r\n", "\n", "\r", "\x07 \xB0\xFF\r\n"};
    QByteArray answer;
    const auto bytes = memory_.bytes();
    // The addresses run 0, 32, 64 and so on while they stay below ReadEnd.
    for (int address = 0, n = 0; address < MemoryMap::ReadEnd; address += ReadRecordSize, ++n) {
        answer += sent(
            HexRecord::build(static_cast<std::uint16_t>(address),
                             bytes.subspan(static_cast<std::size_t>(address), ReadRecordSize)));
        // Noise pieces rotate by record index, so records 0 and 4 are both followed by CR LF.
        if (faults_.noise) answer += noise[n % std::size(noise)];
    }
    if (!faults_.noEnd) answer += sent(QByteArray(HexRecord::EndRecord) + "\r\n");
    // A record after the end record belongs to no answer; a reader must not take it.
    if (faults_.noise)
        answer +=
            "\r\n:0100400077"
            "48\r\n";
    say(QStringLiteral("read answered with %1 records%2")
            .arg(MemoryMap::ReadEnd / ReadRecordSize)
            .arg(faults_.noEnd ? QStringLiteral(" and no end record")
                               : QStringLiteral(" and the end record")));
    emit send(answer);
}

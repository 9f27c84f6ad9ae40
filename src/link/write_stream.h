#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <variant>
#include <vector>

#include "files/language.h"
#include "files/team_texts.h"
#include "link/transfer_texts.h"
#include "model/config_image.h"

// What a write sends, in order, built before the first character goes out.
//
// Phases: 1 parameter blocks, 2 matrix blocks, 3 descriptions, 4 logic texts, 5 logic lines,
// 6 clock and settings (with the display captions), 7 SMS strings, 8 the end record.
// When the module interrupts (more than one character waiting after a record), the rest of
// phases 1..5 and phase 7 are skipped; phase 6 and the end record still go out
// (SentAfterAbort).
struct StreamRecord {
    int phase = 0;
    QByteArray bytes;          // the record with its CR LF; the end record has none
    int progress = -1;         // progress bar value while this record goes out; -1 leaves it
    int progressMaximum = -1;  // progress bar maximum of the phase; -1 leaves it
};

struct WriteStream {
    std::vector<StreamRecord> records;
    qsizetype totalChars() const;
    QByteArray allBytes() const;  // every record concatenated, as the line carries them
};

// A derived byte did not fit (or could not be computed): nothing may be sent.
struct StreamError {
    int text = TeamText::CannotSend;  // language text the serial dialog shows
    QString note;    // the channel and value to change, in the user's language: "A3 ...: 2100 ms"
    QString detail;  // which channel and byte, in English, for logs and the command line
};

// The phases of a write, in the order they go out.
namespace StreamPhase {
inline constexpr int Parameters = 1;
inline constexpr int Matrix = 2;
inline constexpr int Descriptions = 3;
inline constexpr int LogicTexts = 4;
inline constexpr int LogicLines = 5;
inline constexpr int Settings = 6;  // the clock and the settings, with the display captions
inline constexpr int Sms = 7;
inline constexpr int End = 8;
}  // namespace StreamPhase
inline constexpr int EndRecordPhase = StreamPhase::End;

// Computes the derived bytes and the clock bytes into the image (they stay there, as after
// every write), fills SmsText 9..15 (language text 318 and SmsIdInfo), then builds every
// record. On failure the image is left exactly as it was.
std::variant<WriteStream, StreamError> BuildWriteStream(ConfigImage& image,
                                                        const LanguageTable& texts,
                                                        const QDateTime& clock);

// What the user reads about a value that does not fit: channel, type name, value and unit.
struct DerivedByteFailure;
QString FailureNote(const DerivedByteFailure& failure, const LanguageTable& texts);

// Settings bytes 3..10 from one reading of the clock (BCD; byte 6 is 1 Monday .. 7 Sunday).
// False (and nothing written) for an invalid date or a year outside 0..9999.
bool SetClockBytes(ConfigImage& image, const QDateTime& clock);

// The 31-character module display captions from language texts 252, 264, 267, 268, 269.
QString DisplayCaptions(const LanguageTable& texts);

// The language text the serial dialog's status line gets when a phase begins; 0 when the
// phase leaves the status line as it is (phases 2 and 6, the end record). Phase 1's text is
// shown before sending starts.
int PhaseStatusText(int phase);

// Whether the records of a phase still go out after the module interrupted the write.
inline bool SentAfterAbort(int phase) {
    return phase == StreamPhase::Settings || phase == EndRecordPhase;
}

/*
 * Builds everything a write sends, as records in the order the line carries them.
 * BuildWriteStream() first settles the two things that can fail, the clock range and the derived
 * bytes. It then writes the clock, the fixed SMS strings and the split ID info into the image.
 * Finally it appends records phase by phase through StreamBuilder, each with its progress value
 * and maximum, so the order of the loops here is the order on the line.
 */
#include "link/write_stream.h"

#include "files/hex_record.h"
#include "link/derived_bytes.h"
#include "link/transfer_texts.h"
#include "model/channel_types.h"
#include "model/settings_bytes.h"

namespace {
// Two decimal digits into two nibbles: 59 becomes 0x59. Only 0..99 come out right.
std::uint8_t bcd(int value) {
    return static_cast<std::uint8_t>((value / 10) * 16 + value % 10);
}

// Limiting the year to 0..9999 keeps both the century and the year inside two BCD digits.
bool clockFits(const QDateTime& clock) {
    return clock.isValid() && clock.date().year() >= 0 && clock.date().year() <= 9999;
}

class StreamBuilder {
  public:
    explicit StreamBuilder(WriteStream& stream) : stream_(stream) {}
    // An empty record adds nothing, neither bytes nor a progress step.
    void add(int phase, const QByteArray& record, int progress = -1, int maximum = -1) {
        if (!record.isEmpty()) stream_.records.push_back({phase, record, progress, maximum});
    }

  private:
    WriteStream& stream_;
};

// Settings records in the order the module expects them: bytes 0..191 below the display
// captions, bytes 192..223 in the upper settings area.
constexpr struct {
    int offset;
    std::uint16_t address;
} SettingsRecords[] = {{0, 0x3A00},
                       {32, 0x3A20},
                       {64, 0x3A40},
                       {96, 0x3A60},
                       {128, 0x3A80},
                       {160, 0x3AA0},
                       {192, MemoryMap::SettingsHigh}};
}  // namespace

qsizetype WriteStream::totalChars() const {
    qsizetype total = 0;
    for (const StreamRecord& r : records) total += r.bytes.size();
    return total;
}

// Reserving totalChars() first means the concatenation allocates once.
QByteArray WriteStream::allBytes() const {
    QByteArray all;
    all.reserve(totalChars());
    for (const StreamRecord& r : records) all += r.bytes;
    return all;
}

bool SetClockBytes(ConfigImage& image, const QDateTime& clock) {
    // Every byte comes from the one QDateTime, so a minute cannot roll over between the fields.
    if (!clockFits(clock)) return false;
    const QDate date = clock.date();
    const QTime time = clock.time();
    using namespace SettingsByte;
    auto& s = image.MainSettings;
    s[ClockDay] = bcd(date.day());
    s[ClockWeekday] = static_cast<std::uint8_t>(date.dayOfWeek());  // 1 Monday .. 7 Sunday
    s[ClockMonth] = bcd(date.month());
    // Year 1234 gives century 0x12 and year 0x34.
    s[ClockCentury] = bcd(date.year() / 100);
    s[ClockYear] = bcd(date.year() % 100);
    s[ClockHours] = bcd(time.hour());
    s[ClockMinutes] = bcd(time.minute());
    s[ClockSeconds] = bcd(time.second());
    return true;
}

QString DisplayCaptions(const LanguageTable& texts) {
    // Five fixed-width fields; an empty text still fills its field with spaces, so the
    // fields after it stay where the module display expects them.
    constexpr struct {
        int text;
        int end;
    } Fields[] = {{252, 7}, {264, 14}, {267, 21}, {268, 26}, {269, 31}};
    QString t;
    for (const auto& [text, end] : Fields)
        t = (t + texts.text(text)).leftJustified(end, QLatin1Char(' '), true);
    return t;
}

int PhaseStatusText(int phase) {
    switch (phase) {
        case StreamPhase::Parameters:
            return TransferText::SendingParameters;
        case StreamPhase::Descriptions:
            return TransferText::SendingTexts;
        case StreamPhase::LogicTexts:
            return TransferText::SendingLogicTexts;
        case StreamPhase::LogicLines:
            return TransferText::SendingLogicLines;
        case StreamPhase::Sms:
            return TransferText::SendingTexts;
        default:
            return 0;
    }
}

QString FailureNote(const DerivedByteFailure& failure, const LanguageTable& texts) {
    // The note has the channel name, the type's language name, the value and, if there is one, the
    // unit.
    QString note = Num_2_Channel(static_cast<std::uint8_t>(failure.channel)) + QLatin1Char(' ') +
                   texts.text(ChannelType::nameText(static_cast<std::uint8_t>(failure.type))) +
                   QStringLiteral(": ") + failure.value;
    if (failure.unitText != 0) note += QLatin1Char(' ') + texts.text(failure.unitText);
    return note;
}

std::variant<WriteStream, StreamError> BuildWriteStream(ConfigImage& image,
                                                        const LanguageTable& texts,
                                                        const QDateTime& clock) {
    // Everything that can fail is settled before the image changes or a record exists.
    if (!clockFits(clock)) {
        const QString when = clock.toString(Qt::ISODate);
        return StreamError{TeamText::CannotSend, when,
                           QStringLiteral("the clock %1 cannot be sent").arg(when)};
    }
    if (auto failure = ApplyDerivedBytes(image))
        return StreamError{TeamText::CannotSend, FailureNote(*failure, texts), failure->detail};
    // Its result can be ignored: clockFits() has already passed.
    SetClockBytes(image, clock);

    const QString smsTexts = texts.text(318);
    // Slots 9..13 take 16-character slices of one text, and a text shorter than 80 characters
    // leaves the later slots empty.
    for (int k = 0; k < 5; ++k) image.SmsText[9 + k] = smsTexts.mid(16 * k, 16);
    SplitSmsIdInfo(image);

    WriteStream stream;
    StreamBuilder out(stream);
    // Each per-channel loop runs over channels 0..last only, with progress from 0 to last.
    const int last = image.lastChannel();
    for (int ch = 0; ch <= last; ++ch)
        out.add(StreamPhase::Parameters, MakeChannelRecord(image, ch), ch, last);
    for (int ch = 0; ch <= last; ++ch)
        out.add(StreamPhase::Matrix, MakeExtraRecord(image, ch, MemoryMap::MatrixBlocks), ch, last);
    for (int ch = 0; ch <= last; ++ch)
        out.add(StreamPhase::Descriptions,
                MakeTextRecord(static_cast<std::uint16_t>(MemoryMap::ChannelTexts + 32 * ch),
                               image.ChannelText[ch]),
                ch, last);
    // Nine logic texts of eight 32-byte parts each, so progress runs 8k + part up to 8 × 8 + 7 =
    // 71.
    for (int k = 0; k <= 8; ++k)
        for (int part = 0; part < 8; ++part)
            out.add(StreamPhase::LogicTexts,
                    MakeLogicTextRecord(image, k, 32 * part, MemoryMap::LogicTexts), 8 * k + part,
                    71);
    for (int r = 0; r < ConfigImage::UsedLogicLines; ++r)
        out.add(StreamPhase::LogicLines, MakeLogicRecord(image, r, MemoryMap::LogicLines), r, 63);
    for (const auto& [offset, address] : SettingsRecords)
        out.add(StreamPhase::Settings, MakeSettingsRecord(image, offset, address));
    // The captions go out in the settings phase, after the settings records, so they are still
    // sent after an abort.
    out.add(StreamPhase::Settings,
            MakeTextRecord(MemoryMap::DisplayCaptions, DisplayCaptions(texts)));
    // Each SMS string has 16 bytes in the module; a longer one would overwrite the next.
    for (int k = 0; k < 16; ++k)
        out.add(StreamPhase::Sms,
                MakeTextRecord(
                    static_cast<std::uint16_t>(MemoryMap::SmsTexts + MemoryMap::SmsTextSize * k),
                    image.SmsText[k].left(MemoryMap::SmsTextSize)),
                k, 15);
    // The end record is appended last, so the writer drains and waits for the verdict only after
    // it.
    out.add(EndRecordPhase, QByteArray(HexRecord::EndRecord));
    return stream;
}

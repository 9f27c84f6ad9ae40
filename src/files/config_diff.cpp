/*
 * Builds a readable list of the differences between two configuration images. Each channel is laid
 * out as one row of its parameter block and its matrix block, and compared through a Comparison.
 * Fields known for the channel's type are rendered as their page shows them and reported only when
 * that text changes; their bits are marked as taken, and any differing bits that no field took are
 * listed byte by byte. Logic lines, module settings and SMS texts follow with their own field
 * lists. CompareImages can first copy into the new image the settings bytes that a read cannot
 * bring back, so they never show as changes.
 */
#include "files/config_diff.h"

#include <QStringList>
#include <array>

#include "files/config_names.h"
#include "model/analog_value.h"
#include "model/channel_text.h"
#include "model/channel_types.h"
#include "model/logic_line.h"
#include "model/matrix_states.h"
#include "model/realtime_block.h"
#include "model/roller_blind.h"
#include "model/setpoint_block.h"
#include "model/time_text.h"

namespace {
// A channel is compared as one row of 64 bytes: its parameter block, then its matrix block.
constexpr int RowSize = 2 * MemoryMap::BlockSize;
// Matrix-block offsets such as CellBits::byte are added to this to find the byte within a row.
constexpr int Matrix = MemoryMap::BlockSize;  // first byte of the matrix block in a row
using Row = std::array<std::uint8_t, RowSize>;
constexpr std::uint8_t AllBits = 0xFF;
// The separator between the old and the new value in every line.
constexpr char16_t Arrow[] = u" \u2192 ";

// How a field turns its bytes into the text its page shows.
enum class Format {
    Duration,     // HH:MM:SS seconds count at first..first + 2
    ClockTime,    // packed-BCD hour and minute, "--" for no time
    Days,         // the day boxes of a realtime line, one letter per ticked box
    ChannelRef,   // a channel reference byte
    Number,       // the byte as it stands
    Number3,      // the byte with three digits
    LastChannel,  // the byte + 1
    Millis,       // a roller blind's reverse time
    Analog,       // a 3-byte value in tenths
    Check,        // a check box: on when any bit of the mask is set
    Choice,       // the language text choices[byte != 0]
    DayMonth,     // a holiday date: month at first, day at first + 1, shown "DD.MM"
};

struct Field {
    int label;  // language text of the field's label; 0 for none
    int first;  // first byte in the row
    int count;
    // Applied to every byte from first to first + count - 1, both when testing for a difference
    // and when marking bits as taken.
    std::uint8_t mask = AllBits;
    Format format = Format::Number;
    std::array<int, 2> choices{};  // language texts of Format::Choice
    // 0 leaves out the "Line n" part of the head.
    int line = 0;                  // 1.. for a numbered line of the page
    QString suffix = {};           // appended to the label ("1" for limit pair 1)
};

// What every rendering of a value needs; options are read only by the SMS comparison.
struct Context {
    const LanguageTable& texts;
    QChar decimalSign;
    const DiffOptions& options;
};

// Formatters that take a Block get a copy of the row's first BlockSize bytes only, never the
// matrix half.
QString valueText(const Context& c, const Field& f, const Row& row) {
    const std::uint8_t v = row[std::size_t(f.first)];
    Block block{};
    std::copy_n(row.begin(), MemoryMap::BlockSize, block.begin());
    switch (f.format) {
        case Format::Duration:
            // DurationText is given first - 1, so a field starting at byte 1 passes offset 0.
            return DurationText(block, f.first - 1);
        case Format::ClockTime:
            // An hour byte of 255 means no time; the minute byte is then not shown.
            if (v == 255) return QStringLiteral("--:--");
            return Bcd2(v) + QLatin1Char(':') + Bcd2(row[std::size_t(f.first + 1)]);
        case Format::Days: {
            QString days;
            // Bit 7 is the first box. Boxes 0..6 take the first letter of texts 45 + i, box 7 of
            // text 64, and an unticked box is '-'. So 0x81 gives a letter, six dashes and a
            // letter.
            for (int i = 0; i < 8; ++i)
                days += (v & (0x80 >> i)) ? c.texts.text(i < 7 ? 45 + i : 64).left(1)
                                          : QStringLiteral("-");
            return days;
        }
        case Format::ChannelRef:
            return LogicChannel(v, 0, 0);
        case Format::Number:
            return QString::number(v);
        case Format::Number3:
            // Zero-padded: 7 gives "007".
            return QStringLiteral("%1").arg(v, 3, 10, QLatin1Char('0'));
        case Format::LastChannel:
            return QString::number(v + 1);
        case Format::Millis:
            return QString::number(EffectiveReverseTime(StoredReverseTime(block)));
        case Format::Analog:
            return Byte3toStr(block, f.first, c.decimalSign);
        case Format::Check:
            return c.texts.more((v & f.mask) ? MoreText::CheckedOn : MoreText::CheckedOff);
        case Format::Choice:
            return c.texts.text(f.choices[v != 0 ? 1 : 0]);
        case Format::DayMonth:
            // Month at first, day at first + 1, shown day first as "DD.MM".
            return Bcd2(row[std::size_t(f.first + 1)]) + QLatin1Char('.') + Bcd2(v);
    }
    return {};
}

// The two sides of one row and the bits the field lines have reported; the differing bits no
// field took are what no page names, and are shown byte by byte.
struct Comparison {
    // Holds references only: both rows have to outlive the Comparison.
    Comparison(const Row& was, const Row& now) : before(was), after(now) {}
    const Row& before;
    const Row& after;
    // Per byte, the bits a reported field or a take() call has claimed; rest() skips them.
    Row taken{};
    QStringList lines;

    bool differs(const Field& f) const {
        for (int i = f.first; i < f.first + f.count; ++i)
            if ((before[std::size_t(i)] ^ after[std::size_t(i)]) & f.mask) return true;
        return false;
    }
    void take(const Field& f) {
        for (int i = f.first; i < f.first + f.count; ++i) taken[std::size_t(i)] |= f.mask;
    }
    // A field line when the field's bytes differ and so does what the page shows.
    void field(const Context& c, const Field& f) {
        // The bytes can differ while the text does not, for example a minute change while the hour
        // is 255, which gives "--:--" on both sides. Then the bits are not taken, and rest() lists
        // those bytes.
        if (!differs(f)) return;
        const QString was = valueText(c, f, before);
        const QString now = valueText(c, f, after);
        if (was == now) return;
        take(f);
        QString label = f.label ? c.texts.text(f.label) : QString();
        if (!f.suffix.isEmpty()) label += QLatin1Char(' ') + f.suffix;
        QString head;
        // A numbered field gets "Line n"; with a label as well, the head reads "Line n, label".
        if (f.line)
            head = c.texts.more(MoreText::Line) + QLatin1Char(' ') + QString::number(f.line);
        if (!head.isEmpty() && !label.isEmpty()) head += QStringLiteral(", ");
        head += label;
        lines << (head.isEmpty() ? QString() : head + QLatin1Char(' ')) + was +
                     QString::fromUtf16(Arrow) + now;
    }
    // One line for the bytes left over: their numbers and values.
    void rest(const Context& c, int count, int offset = 0) {
        QStringList bytes;
        for (int i = 0; i < count; ++i) {
            const std::size_t k = std::size_t(i);
            if (!((before[k] ^ after[k]) & ~taken[k])) continue;
            bytes << QStringLiteral("%1 (%2%3%4)")
                         .arg(i + offset)
                         .arg(before[k])
                         .arg(QString::fromUtf16(Arrow))
                         .arg(after[k]);
        }
        if (!bytes.isEmpty())
            lines << c.texts.more(MoreText::OtherSettings) + QLatin1Char(' ') +
                         bytes.join(QStringLiteral(", "));
    }
};

// The fields of each kind of channel page.
struct TypeFields {
    std::vector<std::uint8_t> types;
    std::vector<Field> fields;
};

// Four lines of five bytes from byte 1: the days at b, the on time at b + 1..b + 2, the off time
// at b + 3..b + 4. A master labels both times with text 60.
std::vector<Field> realtimeFields(bool master) {
    std::vector<Field> fields;
    constexpr int Lines = 4, LineSize = 5;
    for (int k = 0; k < Lines; ++k) {
        const int b = 1 + LineSize * k;
        fields.push_back({master ? 60 : 40, b + 1, 2, AllBits, Format::ClockTime, {}, k + 1});
        fields.push_back({master ? 60 : 41, b + 3, 2, AllBits, Format::ClockTime, {}, k + 1});
        fields.push_back({44, b, 1, AllBits, Format::Days, {}, k + 1});
    }
    return fields;
}

std::vector<Field> timerFields(bool impulse) {
    // Time 1 in bytes 1..3, time 2 in bytes 7..9, the start channel in byte 15.
    constexpr int Time1 = 1, Time2 = 7, StartChannel = 15, TimeBytes = 3;
    return {{impulse ? 58 : 290, Time1, TimeBytes, AllBits, Format::Duration},
            {impulse ? 59 : 291, Time2, TimeBytes, AllBits, Format::Duration},
            {275, StartChannel, 1, AllBits, Format::ChannelRef}};
}

std::vector<Field> setpointFields() {
    using namespace SetpointByte;
    constexpr int Bytes = 3;
    // The four check boxes share the Flags byte, each with its own mask, so one changed flag
    // reports only its own box.
    std::vector<Field> fields = {{281, Flags, 1, SetpointFlag::ControlOutput, Format::Check},
                                 {242, Flags, 1, SetpointFlag::Inverted, Format::Check},
                                 {245, Flags, 1, SetpointFlag::SecondPair, Format::Check},
                                 {312, Flags, 1, SetpointFlag::ExternalLimit, Format::Check},
                                 {78, DisableChannel, 1, AllBits, Format::ChannelRef},
                                 {275, Enable2Channel, 1, AllBits, Format::ChannelRef},
                                 {271, RangeMin, Bytes, AllBits, Format::Analog},
                                 {272, RangeMax, Bytes, AllBits, Format::Analog},
                                 {313, VarLimitChannel, 1, AllBits, Format::ChannelRef}};
    // Even i is a low limit, odd i a high one, and the suffix is the pair number: i = 2 is the low
    // limit of pair 2. Line stays 0, so there is no "Line" head.
    for (int i = 0; i < 4; ++i)
        fields.push_back({i % 2 ? 274 : 273,
                          Limit1Low + LimitStep * i,
                          Bytes,
                          AllBits,
                          Format::Analog,
                          {},
                          0,
                          QString::number(i / 2 + 1)});
    return fields;
}

// Bytes the write derives from the others: they follow the field they come from and are
// never a difference of their own.
std::vector<Field> derivedFields(std::uint8_t type) {
    // These fields are only passed to take(), so their bits are claimed before rest() runs and
    // never listed on their own.
    if (type == ChannelType::RollerBlind) return {{0, RollerReverse::CyclesByte, 1}};
    if (type == ChannelType::Realtime || type == ChannelType::Master)
        return {{0, RealtimeByte::Modes, RealtimeByte::Slots}};
    // The same consecutive range of setpoint codes as the check's isSetpoint.
    if (type >= ChannelType::Setpoint && type <= ChannelType::TemperatureSetpoint)
        return {{0, SetpointByte::DerivedLimits, 4}};
    return {};
}

// Built once. A type with no row has no fields, so all its differences fall to compareCells or
// rest().
const std::vector<TypeFields>& channelFields() {
    using namespace ChannelType;
    static const std::vector<TypeFields> table = {
        {{Timer, OnePulseTimer}, timerFields(false)},
        {{ImpulseTimer}, timerFields(true)},
        {{Realtime}, realtimeFields(false)},
        {{Master}, realtimeFields(true)},
        {{RollerBlind},
         {{301, 1, 1, AllBits, Format::Number3},
          {302, RollerReverse::HighByte, 2, AllBits, Format::Millis},
          {287, 5, 1, AllBits, Format::ChannelRef},
          {287, 6, 1, AllBits, Format::Choice, {288, 289}},
          {296, 7, 1, AllBits, Format::Check}}},
        {{RollerMaster},
         {{79, 1, 1, AllBits, Format::Choice, {69, 98}},
          {301, 4, 1, AllBits, Format::Number3},
          {297, 5, 1, AllBits, Format::Number3}}},
        {{Setpoint, LightSetpoint, WindSetpoint, TemperatureSetpoint}, setpointFields()},
    };
    return table;
}

// Returns the first row listing the type, or a static empty list, by reference.
const std::vector<Field>& fieldsOf(std::uint8_t type) {
    static const std::vector<Field> none;
    for (const TypeFields& t : channelFields())
        for (std::uint8_t code : t.types)
            if (code == type) return t.fields;
    return none;
}

// The event check boxes of the description page: bits 7 and 6 of the stored type byte.
std::vector<Field> eventFields(const ConfigImage& image) {
    // The labels depend on the new image's event output setting. Byte 0 of the row is the stored
    // type byte, and its bits 7 and 6 are the two event boxes.
    const bool sms = image.MainSettings[SettingsByte::EventOutput] == SettingsByte::EventOutputSms;
    return {{sms ? 322 : 320, 0, 1, 0x80, Format::Check},
            {sms ? 323 : 321, 0, 1, 0x40, Format::Check}};
}

QString masterStateText(const LanguageTable& texts, int state) {
    // Indexed by the MasterState value, in the order given.
    static constexpr int Names[] = {68, 66, 65, 67};  // NotUsable, Off, On, LeftAlone
    return texts.text(Names[state]);
}

QString rollerStateText(const LanguageTable& texts, int state) {
    if (state == RollerPairState::NotRollerBlind) return texts.text(68);
    return texts.text(state == RollerPairState::Controlled ? 304 : 305);
}

// The default offset points into the matrix half of a channel row; the exchange mask in the
// settings passes 0.
Field cellField(CellBits cell, int offset = Matrix) {
    return {0, offset + cell.byte, 1, cell.mask};
}

// The cells of a master's matrix or a roller-blind master's map, named by their channel.
void compareCells(const Context& c, const ConfigImage& a, const ConfigImage& b, int ch,
                  Comparison& cmp) {
    // compareChannel calls this only when both images have the same type.
    const std::uint8_t type = b.type(ch);
    if (type == ChannelType::Master) {
        for (int t = 0; t < ConfigImage::Channels; ++t) {
            const Field on = cellField(MasterOnBits(t)), inc = cellField(MasterIncludedBits(t));
            // A target's state comes from both its on and its included bit; the two cells are
            // taken together, and only when the state text changes.
            if (!cmp.differs(on) && !cmp.differs(inc)) continue;
            const QString was = masterStateText(c.texts, GetMaster(a, ch, t));
            const QString now = masterStateText(c.texts, GetMaster(b, ch, t));
            if (was == now) continue;
            cmp.take(on);
            cmp.take(inc);
            cmp.lines << Num_2_Channel(std::uint8_t(t)) + QLatin1Char(' ') + was +
                             QString::fromUtf16(Arrow) + now;
        }
    } else if (type == ChannelType::RollerMaster) {
        for (int p = 0; p < RollerPairs; ++p) {
            const Field cell = cellField(RollerPairBits(p));
            if (!cmp.differs(cell)) continue;
            const QString was = rollerStateText(c.texts, GetRmSt(a, ch, p));
            const QString now = rollerStateText(c.texts, GetRmSt(b, ch, p));
            if (was == now) continue;
            cmp.take(cell);
            // Pair p is named by the address of channel 2p, the first of its pair: pair 3 reads as
            // channel 6.
            cmp.lines << Num_2_Channel(std::uint8_t(2 * p)) + QLatin1Char(' ') + was +
                             QString::fromUtf16(Arrow) + now;
        }
    }
}

// Byte 0 is replaced by the stored type byte, so the event bits are compared along with the type.
Row channelRow(const ConfigImage& image, int ch) {
    Row row{};
    std::copy(image.ChannelData[ch].begin(), image.ChannelData[ch].end(), row.begin());
    std::copy(image.ChannelExtra[ch].begin(), image.ChannelExtra[ch].end(), row.begin() + Matrix);
    row[0] = image.storedTypeByte(ch);
    return row;
}

QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString textChange(const QString& label, const QString& was, const QString& now) {
    return label + QLatin1Char(' ') + quoted(was) + QString::fromUtf16(Arrow) + quoted(now);
}

void compareChannel(const Context& c, const ConfigImage& a, const ConfigImage& b, int ch,
                    std::vector<Difference>& out) {
    const QString name = Num_2_Channel(std::uint8_t(ch));
    const std::uint8_t type = b.type(ch);
    const QString typeName = TypeNameOf(c.texts, type);
    const QString head = name + QLatin1Char(' ') + typeName + QStringLiteral(": ");
    // A type change gives a single line, with no field comparison; the text comparison below still
    // runs.
    if (a.type(ch) != type) {
        out.push_back({ch, name + QLatin1Char(' ') + c.texts.more(MoreText::TypeChange) +
                               QStringLiteral(": ") + TypeNameOf(c.texts, a.type(ch)) +
                               QString::fromUtf16(Arrow) + typeName});
    } else {
        const Row before = channelRow(a, ch), after = channelRow(b, ch);
        if (before != after) {
            Comparison cmp{before, after};
            // The type bits of byte 0 are taken first: a type difference was handled above, and
            // only the event bits remain open.
            cmp.take({0, 0, 1, TypeMask});
            for (const Field& f : eventFields(b)) cmp.field(c, f);
            // Order matters: fields claim their bits before the derived bytes and cells, and
            // rest() runs last on what is left.
            for (const Field& f : fieldsOf(type)) cmp.field(c, f);
            for (const Field& f : derivedFields(type)) cmp.take(f);
            compareCells(c, a, b, ch, cmp);
            cmp.rest(c, RowSize);
            for (const QString& line : cmp.lines) out.push_back({ch, head + line});
        }
    }
    // Reported whether or not the type changed.
    if (a.ChannelText[ch] != b.ChannelText[ch])
        out.push_back(
            {ch, head + textChange(c.texts.text(38), a.ChannelText[ch], b.ChannelText[ch])});
}

void compareLogic(const Context& c, const ConfigImage& a, const ConfigImage& b,
                  std::vector<Difference>& out) {
    using namespace LogicLineByte;
    struct LogicField {
        int label;
        int byte;
        int input;  // 1 or 2 for an input with its modifier, 0 else
    };
    static constexpr LogicField Fields[] = {{94, Output, 0}, {91, Input1, 1}, {92, Input2, 2}};
    for (int r = 0; r < ConfigImage::UsedLogicLines; ++r) {
        const auto& x = a.LogicLine[r];
        const auto& y = b.LogicLine[r];
        // A line whose bytes are all equal gives no output.
        if (x == y) continue;
        const QString head = LogicLineName(c.texts, r) + QStringLiteral(": ");
        bool any = false;
        auto report = [&](int label, const QString& was, const QString& now) {
            if (was == now) return;
            any = true;
            out.push_back({-1, head + c.texts.text(label) + QLatin1Char(' ') + was +
                                   QString::fromUtf16(Arrow) + now});
        };
        // Each side is rendered with its own mode and input number and then trimmed, so whitespace
        // at either end never counts as a change.
        for (const LogicField& f : Fields)
            report(f.label, LogicChannel(x[std::size_t(f.byte)], x[Mode], f.input).trimmed(),
                   LogicChannel(y[std::size_t(f.byte)], y[Mode], f.input).trimmed());
        report(93, LogicMode::operationName(x[Mode]), LogicMode::operationName(y[Mode]));
        // Raw bytes are listed only when no rendered value changed. Unlike a channel, once any
        // field line is reported the remaining byte differences are not listed.
        if (!any) {
            QStringList bytes;
            for (int i = 0; i < MemoryMap::LogicLineSize; ++i)
                if (x[std::size_t(i)] != y[std::size_t(i)])
                    bytes << QStringLiteral("%1 (%2%3%4)")
                                 .arg(i)
                                 .arg(x[std::size_t(i)])
                                 .arg(QString::fromUtf16(Arrow))
                                 .arg(y[std::size_t(i)]);
            out.push_back({-1, head + c.texts.more(MoreText::OtherSettings) + QLatin1Char(' ') +
                                   bytes.join(QStringLiteral(", "))});
        }
    }
    for (int k = 0; k < ConfigImage::LogicBlocks; ++k)
        if (a.LogicText[k] != b.LogicText[k])
            out.push_back({-1, c.texts.text(90) + QLatin1Char(' ') + QString::number(k + 1) +
                                   QStringLiteral(": ") +
                                   textChange(c.texts.text(95), a.LogicText[k], b.LogicText[k])});
    // The general text is kept in LogicText at index GeneralText, after the block texts.
    const int g = ConfigImage::GeneralText;
    if (a.LogicText[g] != b.LogicText[g])
        out.push_back({-1, textChange(c.texts.text(37), a.LogicText[g], b.LogicText[g])});
}

// The module-wide settings the main-settings and SMS pages show.
const std::vector<Field>& settingsFields() {
    using namespace SettingsByte;
    static const std::vector<Field> fields = {
        {63, LastChannel, 1, AllBits, Format::LastChannel},
        {19, DeviceNumber, 1},
        {36, UsePcTime, 1, AllBits, Format::Check},
        {52, MuxCount, 1},
        {53, MuxDelay, 1},
        {54, BusTimeOutput, 1},
        {310, CounterSize, 1},
        {315, DialInPassword, 1, AllBits, Format::Check},
        {316, DialInRestriction, 1, AllBits, Format::Check},
        {317, SmsResponseTime, 1},
    };
    return fields;
}

void compareSettings(const Context& c, const ConfigImage& a, const ConfigImage& b,
                     std::vector<Difference>& out) {
    using namespace SettingsByte;
    // Only bytes 0..FileSettingsLast are compared.
    constexpr int Count = ConfigImage::FileSettingsLast + 1;
    if (std::equal(a.MainSettings.begin(), a.MainSettings.begin() + Count, b.MainSettings.begin()))
        return;
    // The settings bytes are looked at through rows of 64; a field never crosses a row.
    constexpr int Rows = (Count + RowSize - 1) / RowSize;
    std::array<Row, Rows> before{}, after{};
    for (int i = 0; i < Count; ++i) {
        before[std::size_t(i / RowSize)][std::size_t(i % RowSize)] = a.MainSettings[std::size_t(i)];
        after[std::size_t(i / RowSize)][std::size_t(i % RowSize)] = b.MainSettings[std::size_t(i)];
    }
    static_assert(Rows == 4);
    std::array<Comparison, Rows> rows{
        Comparison{before[0], after[0]}, Comparison{before[1], after[1]},
        Comparison{before[2], after[2]}, Comparison{before[3], after[3]}};
    // in picks the row by absolute byte number, and at makes first relative to that row: byte 70
    // falls in row 1 at position 6.
    auto in = [&](int byte) -> Comparison& { return rows[std::size_t(byte / RowSize)]; };
    auto at = [](Field f) {
        f.first %= RowSize;
        return f;
    };
    const QString mainHead = c.texts.text(9) + QStringLiteral(": ");
    for (const Field& f : settingsFields()) {
        Comparison& cmp = in(f.first);
        // Only the lines this field adds are sent on.
        const qsizetype shown = cmp.lines.size();
        cmp.field(c, at(f));
        for (qsizetype i = shown; i < cmp.lines.size(); ++i)
            out.push_back({-1, mainHead + cmp.lines[i]});
    }
    for (int p = 0; p < HolidayPeriodCount; ++p) {
        const int first = HolidayPeriods + HolidayPeriodSize * p;
        const QString head = c.texts.more(MoreText::HolidayPeriod) + QLatin1Char(' ') +
                             QString::number(p + 1) + QStringLiteral(": ");
        // Each period is two date fields of two bytes: from at offset 0, to at offset 2, each
        // month then day.
        for (const auto& [label, offset] : {std::pair{265, 0}, std::pair{266, 2}}) {
            Comparison& cmp = in(first);
            const qsizetype n = cmp.lines.size();
            cmp.field(c, at({label, first + offset, 2, AllBits, Format::DayMonth}));
            if (cmp.lines.size() > n) out.push_back({-1, head + cmp.lines.last()});
        }
    }
    // Each changed exchange bit gives its own "added" or "removed" line, carrying the channel. Its
    // bit is taken so rest() leaves it out.
    for (int ch = 0; ch < ConfigImage::Channels; ++ch) {
        const int was = GetExchBit(a, ch), now = GetExchBit(b, ch);
        if (was == now) continue;
        in(ExchangeMask).take(at(cellField(ExchangeBits(ch), 0)));
        out.push_back({ch, c.texts.text(306) + QStringLiteral(": ") +
                               Num_2_Channel(std::uint8_t(ch)) + QLatin1Char(' ') +
                               c.texts.more(now ? MoreText::Added : MoreText::Removed)});
    }
    for (int r = 0; r < int(rows.size()); ++r) {
        // The field lines were already sent above; clearing keeps only what rest() adds.
        rows[std::size_t(r)].lines.clear();
        // Each row covers up to 64 bytes, and offset RowSize * r numbers them from the start of
        // the settings. With a Count of 200, row 3 would cover bytes 192..199.
        rows[std::size_t(r)].rest(c, std::min(RowSize, Count - RowSize * r), RowSize * r);
        for (const QString& line : rows[std::size_t(r)].lines) out.push_back({-1, mainHead + line});
    }
}

void compareSms(const Context& c, const ConfigImage& a, const ConfigImage& b,
                std::vector<Difference>& out) {
    constexpr int Numbers = 8, Password = 8;
    // Phone numbers and the password are shown only with showSecrets; otherwise just the fact of a
    // change is reported.
    auto secret = [&](const QString& label, const QString& was, const QString& now) {
        if (was == now) return;
        out.push_back({-1, c.options.showSecrets
                               ? textChange(label + QLatin1Char(':'), was, now)
                               : label + QStringLiteral(": ") + c.texts.more(MoreText::Changed)});
    };
    for (int k = 0; k < Numbers; ++k)
        secret(c.texts.more(MoreText::SmsNumber) + QLatin1Char(' ') + QString::number(k + 1),
               a.SmsText[std::size_t(k)], b.SmsText[std::size_t(k)]);
    secret(c.texts.more(MoreText::DialInPassword), a.SmsText[Password], b.SmsText[Password]);
    // The ID text is always shown in full.
    if (a.SmsIdInfo != b.SmsIdInfo)
        out.push_back({-1, textChange(c.texts.text(319), a.SmsIdInfo, b.SmsIdInfo)});
}

std::vector<Difference> compareAll(const Context& c, const ConfigImage& before,
                                   const ConfigImage& after) {
    std::vector<Difference> out;
    // Every channel is compared, not just those up to the last in use; channel lines come first,
    // then logic, settings and SMS.
    for (int ch = 0; ch < ConfigImage::Channels; ++ch) compareChannel(c, before, after, ch, out);
    compareLogic(c, before, after, out);
    compareSettings(c, before, after, out);
    compareSms(c, before, after, out);
    return out;
}

// The settings bytes a read either does not bring back or brings back as the module has them
// now rather than as they were written.
void LeaveOutWhatAReadLacks(const ConfigImage& from, ConfigImage& into) {
    using namespace SettingsByte;
    // Firmware and clock bytes are the module's own; the new image takes them from before, so they
    // never differ.
    constexpr int Own[] = {FirmwareHigh, FirmwareLow, ClockHours,   ClockMinutes, ClockDay,
                           ClockWeekday, ClockMonth,  ClockCentury, ClockYear,    ClockSeconds};
    for (int byte : Own)
        into.MainSettings[std::size_t(byte)] = from.MainSettings[std::size_t(byte)];
    // Bytes from SettingsReadCount through FileSettingsLast are copied from before as well.
    std::copy(from.MainSettings.begin() + MemoryMap::SettingsReadCount,
              from.MainSettings.begin() + ConfigImage::FileSettingsLast + 1,
              into.MainSettings.begin() + MemoryMap::SettingsReadCount);
}

}  // namespace

std::vector<Difference> CompareImages(const ConfigImage& before, const ConfigImage& after,
                                      const LanguageTable& texts, const DiffOptions& options) {
    const Context c{texts, DecimalSignOf(texts), options};
    if (options.onlyWhatTheModuleKeeps) {
        // Works on a copy, so the caller's image is left unchanged.
        ConfigImage kept = after;
        LeaveOutWhatAReadLacks(before, kept);
        return compareAll(c, before, kept);
    }
    return compareAll(c, before, after);
}

/*
 * Prints the channel list: one row per channel or channel group of the configuration image, with
 * address, type icon, option-flag icon, description and the settings that type has. run walks the
 * channels from 0 through lastChannel and opens a page whenever the line counter reaches
 * PageLines. printRow picks a row printer by the masked type code. Each printer returns how many
 * channels it covered, so run skips a whole group at once. Row printers share line_: half() moves
 * each extra detail of a row half a line down, and run adds the closing full line.
 */
#include "model/analog_value.h"
#include "model/channel_text.h"
#include "model/channel_types.h"
#include "model/icon_paths.h"
#include "model/roller_blind.h"
#include "model/setpoint_block.h"
#include "model/time_text.h"
#include "print/report_icons.h"
#include "print/reports.h"

namespace {
using namespace ReportPage;
namespace SB = SettingsByte;

namespace Layout {
// Positions are in twips. The x values are column left edges, except ValueRight and
// SecondValueRight, which are the right edges that values align to; PageLines counts rows per
// page.
constexpr double TitleY = 1360.8;
constexpr double BodyTop = 1984.5;
constexpr double PageLines = 32;
constexpr double Address = 1247.4;
constexpr double TypeIcon = 1984.5;
constexpr double FlagIcon = 2438.1;
constexpr double Description = 2948.4;
constexpr double Label = 7257.6;
constexpr double ValueRight = 10035.9;
constexpr double SecondValueRight = 11056.5;
}  // namespace Layout

namespace Text {
// Numbers of the report's texts, looked up through ctx_.text (Title through ReportTitle).
constexpr int Title = 259;
constexpr int Channel = 252;
constexpr int Description = 38;
constexpr int Settings = 253;
constexpr int IntruderAlarm = 27;
constexpr int Seconds = 61;
constexpr int Blocking = 78;
constexpr int DisarmingTime = 81;
constexpr int SirenTime = 82;
constexpr int CallOutDelay = 83;
constexpr int ArmingDelay = 84;
constexpr int ShortSeconds = 85;
constexpr int ResetTime = 89;
constexpr int BusTime = 130;
constexpr int Multiplexer = 131;
constexpr int Limits = 203;
constexpr int InvertedLimits = 204;
constexpr int Range = 205;
constexpr int MuxCount = 250;
constexpr int MuxDelay = 251;
constexpr int Hms = 255;
constexpr int StartChannel = 275;
constexpr int IntruderUse = 285;
constexpr int Priority = 287;
constexpr int Up = 288;
constexpr int Down = 289;
constexpr int OnDelay = 290;
constexpr int OffDelay = 291;
constexpr int WithSlats = 296;
constexpr int RunTime = 301;
constexpr int ReverseTime = 302;
constexpr int Milliseconds = 303;
constexpr int Pulses = 308;
}  // namespace Text

// BusTimeChannels is the most channels one bus-time row gathers, while a multiplexer row always
// covers MuxChannels and a roller row PairChannels. NoSirenTime is the ISA siren setting printed
// without a time.
constexpr int BusTimeChannels = 16;
constexpr int MuxChannels = 4;
constexpr int PairChannels = 2;
constexpr int NoSirenTime = 255;
// Fixed-width cells indexed by a settings byte, two characters per count and three per delay. A
// count setting of 3 picks " 4" and a delay setting of 7 picks "128".
constexpr char MuxCounts[] = " 1 2 3 4 5 6 7 8 910111213141516";
constexpr char MuxDelays[] = "  1  2  4  8 16 32 64128";

// The alarm time a reset, call-out or siren channel prints: type code, label, settings byte
// and whether it prints as three digits or as a number.
struct AlarmTime {
    int type;
    int label;
    int setting;
    bool threeDigits;
};
// Each type code appears once here, so alarmTimeRow finds exactly one entry for every type
// printRow sends it.
constexpr AlarmTime AlarmTimes[] = {
    {16, Text::ResetTime, SB::WaterResetTime, false},
    {21, Text::ResetTime, SB::SmokeResetTime, false},
    {13, Text::CallOutDelay, SB::IntruderCallOutDelay, false},
    {18, Text::CallOutDelay, SB::WaterCallOutDelay, false},
    {23, Text::CallOutDelay, SB::SmokeCallOutDelay, false},
    {12, Text::SirenTime, SB::IntruderSirenTime, true},
    {17, Text::SirenTime, SB::WaterSirenTime, true},
    {22, Text::SirenTime, SB::SmokeSirenTime, true},
    {37, Text::SirenTime, SB::IsaSirenTime, true},
};

QString threeDigits(int value) {
    return FormatMask(value, QStringLiteral("000"));
}

class ChannelList {
  public:
    // The offsets are measured once per report with the canvas's own metrics, so they follow the
    // fonts of whatever device is drawn on.
    explicit ChannelList(const ReportContext& ctx) : ctx_(ctx), c_(ctx.canvas) {
        iconHeight_ = IconSizeTwips(0).height();
        large_ = iconHeight_ - c_.textHeight(LargeSize, false, QLatin1String(MeasureText));
        small_ = iconHeight_ - c_.textHeight(SmallSize, false, QLatin1String(MeasureText));
    }

    // Each pass prints one row and then moves one full line, so a row that calls half() twice
    // takes two lines. The page limit is checked only before a row starts.
    void run() {
        const ConfigImage& image = ctx_.image;
        // ch advances by what printRow returns, which is at least 1 in every case, so the loop
        // ends.
        for (int ch = 0; ch <= image.lastChannel();) {
            if (line_ >= Layout::PageLines) startPage();
            ch += printRow(ch);
            line_ += 1;
        }
    }

  private:
    using Row = int (ChannelList::*)(int ch);

    // Raw bytes: block reads the channel's own data block, and setting reads the global main
    // settings shared by all channels.
    const Block& block(int ch) const { return ctx_.image.ChannelData[ch]; }
    std::uint8_t setting(int n) const { return ctx_.image.MainSettings[n]; }
    // line_ may be fractional after half(); a row's y is BodyTop plus line_ pitches.
    double rowY() const { return Layout::BodyTop + LinePitch * line_; }
    // Moves half a line down for the next detail of the same row, which is why line_ is a double.
    void half() { line_ += 0.5; }

    // Prints each page's column titles and, when events go to a printer or SMS, the matching icon
    // in the flag column. newPage is called only for the second and later pages, since the canvas
    // starts on page one. Resetting line_ puts the first row at BodyTop.
    void startPage() {
        if (page_ > 0) c_.newPage();
        ++page_;
        PrintPageHeadder(ctx_, ReportTitle(ctx_, Text::Title), PageText(ctx_, page_));
        SendToPrinter(c_, Layout::Address, Layout::TitleY, SmallSize, true,
                      ctx_.text(Text::Channel));
        const int event = setting(SB::EventOutput);
        if (event == SB::EventOutputPrinter)
            ImageToPrinter(c_, Layout::FlagIcon, Layout::TitleY, IconPaths::EventPrinter);
        else if (event == SB::EventOutputSms)
            ImageToPrinter(c_, Layout::FlagIcon, Layout::TitleY, IconPaths::EventSms);
        SendToPrinter(c_, Layout::Description, Layout::TitleY, SmallSize, true,
                      ctx_.text(Text::Description));
        SendToPrinter(c_, Layout::Label, Layout::TitleY, SmallSize, true,
                      ctx_.text(Text::Settings));
        line_ = 0;
    }

    // Returns how many channels the printed row covered.
    int printRow(int ch) {
        // The dispatch table from masked type code to row printer is built once, on the first
        // call. Codes never set stay null. A later set call would overwrite an earlier one; the
        // lists here do not overlap.
        static const std::array<Row, 64> rows = [] {
            std::array<Row, 64> t{};
            auto set = [&t](std::initializer_list<int> codes, Row row) {
                for (int code : codes) t[code] = row;
            };
            set({0, 1, 6, 7, 24, 26, 27, 28, 29, 34, 35, 36}, &ChannelList::plainRow);
            set({2}, &ChannelList::flipFlopRow);
            set({3, 4, 5}, &ChannelList::timerRow);
            set({8, 9, 14, 15, 19, 20}, &ChannelList::detectorRow);
            set({32, 33}, &ChannelList::isaDetectorRow);
            // Every alarm-time type is sent to alarmTimeRow, taken from the same table that
            // function reads.
            for (const AlarmTime& a : AlarmTimes) t[a.type] = &ChannelList::alarmTimeRow;
            set({10, 11}, &ChannelList::armingRow);
            set({25}, &ChannelList::motionRow);
            set({30}, &ChannelList::busTimeRow);
            set({31}, &ChannelList::multiplexerRow);
            set({40}, &ChannelList::rollerBlindRow);
            set({42}, &ChannelList::rollerMasterRow);
            set({48, 49, 50, 51}, &ChannelList::setpointRow);
            return t;
        }();
        const Row row = rows[ctx_.image.type(ch) & TypeMask];
        // A null entry prints nothing for the channel, but it still consumes one channel and run
        // still counts a line.
        return row ? (this->*row)(ch) : 1;
    }

    // Address, type icon and description; last > ch prints the range ch - last.
    void head(int ch, int last, const QString& description) {
        // The address column shows ch alone, or "ch - last" for a group.
        QString address = Num_2_Channel(std::uint8_t(ch));
        if (last > ch) address += QStringLiteral(" - ") + Num_2_Channel(std::uint8_t(last));
        SendToPrinter(c_, Layout::Address, rowY() + large_, LargeSize, false, address);
        const std::uint8_t type = ctx_.image.type(ch);
        int picno = type;
        // The icon number is the type code, with two variants: a Mono channel with block byte 1
        // set uses the inverted icon, and a Master with byte 21 set uses the real-time one.
        if (type == ChannelType::Mono && block(ch)[1] != 0) picno = IconPaths::InvertedMono;
        if (type == ChannelType::Master && block(ch)[21] != 0) picno = IconPaths::RealtimeMaster;
        ImageToPrinter(c_, Layout::TypeIcon, rowY(), picno);
        SendToPrinter(c_, Layout::Description, rowY() + small_, SmallSize, false, description);
    }

    // Starts a standard row with the channel's own text and a flag icon; group rows call head
    // alone and print no flag icon.
    void common(int ch) {
        head(ch, ch, ctx_.image.ChannelText[ch]);
        // ChannelFlags / 64 picks one of the consecutive icons from OptionFlagsBase; for example
        // flags 130 give 130 / 64 = 2, so OptionFlagsBase + 2.
        ImageToPrinter(c_, Layout::FlagIcon, rowY(),
                       IconPaths::OptionFlagsBase + ctx_.image.ChannelFlags[ch] / 64);
    }

    void label(const QString& text) {
        SendToPrinter(c_, Layout::Label, rowY() + small_, SmallSize, false, text);
    }
    // value right-aligned to the value column, then what follows it (a unit).
    void value(const QString& value, const QString& after = {}, double right = Layout::ValueRight) {
        // Only the value's width is subtracted, so numbers line up at the right edge and the unit
        // in after hangs past it.
        const double x = right - c_.textWidth(SmallSize, false, value);
        SendToPrinter(c_, x, rowY() + small_, SmallSize, false, value + after);
    }
    // Prints a label and its right-aligned value on the current line.
    void detail(int labelText, const QString& v, const QString& after = {}) {
        label(ctx_.text(labelText));
        value(v, after);
    }
    // The separator comes before the text, so unit(Text::Hms, "  ") gives two spaces, then the
    // text.
    QString unit(int n, const char* separator = " ") const {
        return QLatin1String(separator) + ctx_.text(n);
    }

    int plainRow(int ch) {
        common(ch);
        return 1;
    }

    int flipFlopRow(int ch) {
        common(ch);
        // A nonzero block byte 1 adds the IntruderUse label, without a value, on the same line.
        if (block(ch)[1] != 0) label(ctx_.text(Text::IntruderUse));
        return 1;
    }

    int timerRow(int ch) {
        common(ch);
        // The on and off delays come from block offsets 0 and 6 through DurationText, and the
        // start channel from byte 15. Each detail sits half a line below the last.
        detail(Text::OnDelay, DurationText(block(ch), 0), unit(Text::Hms, "  "));
        half();
        detail(Text::OffDelay, DurationText(block(ch), 6), unit(Text::Hms, "  "));
        half();
        detail(Text::StartChannel, LogicChannel(block(ch)[15], 0, 0));
        return 1;
    }

    int detectorRow(int ch) {
        common(ch);
        detail(Text::Blocking, LogicChannel(block(ch)[1], 0, 0));
        return 1;
    }

    int isaDetectorRow(int ch) {
        // Reuses the detector output (common row plus blocking channel), then adds the on-delay
        // from byte 2 half a line below.
        detectorRow(ch);
        half();
        detail(Text::OnDelay, threeDigits(block(ch)[2]), unit(Text::ShortSeconds));
        return 1;
    }

    // Reset, call-out and siren channels print the alarm time of their family.
    int alarmTimeRow(int ch) {
        common(ch);
        for (const AlarmTime& a : AlarmTimes) {
            // For a type dispatched here, exactly one entry gets past this test.
            if (ctx_.image.type(ch) != a.type) continue;
            // Alarm times come from the global settings, not the channel's block, so every channel
            // of one type prints the same value.
            const int value = setting(a.setting);
            // The ISA siren may have no time at all; its page shows that as "»»»".
            if (a.setting == SB::IsaSirenTime && value == NoSirenTime)
                detail(a.label, QStringLiteral("»»»"));
            else
                detail(a.label, a.threeDigits ? threeDigits(value) : NumberText(value),
                       unit(Text::Seconds));
        }
        return 1;
    }

    int armingRow(int ch) {
        common(ch);
        // Arming and disarming times are global settings too, printed three-digit in short
        // seconds.
        detail(Text::ArmingDelay, threeDigits(setting(SB::IntruderArmingDelay)),
               unit(Text::ShortSeconds));
        half();
        detail(Text::DisarmingTime, threeDigits(setting(SB::IntruderDisarmingTime)),
               unit(Text::ShortSeconds));
        return 1;
    }

    int motionRow(int ch) {
        common(ch);
        detail(Text::OffDelay, DurationText(block(ch), 0), unit(Text::Hms, "  "));
        // A nonzero byte 7 adds two more half lines: the IntruderAlarm label, then the pulse count
        // from byte 8.
        if (block(ch)[7] != 0) {
            half();
            label(ctx_.text(Text::IntruderAlarm));
            half();
            detail(Text::Pulses, threeDigits(block(ch)[8]));
        }
        return 1;
    }

    int busTimeRow(int ch) {
        // Only the bus-time channels really there: a counter may have taken part of the range.
        int n = 1;
        // Counting stops at 16 channels, at lastChannel, or at the first channel that is not bus
        // time. For example, if channels 100 to 109 are bus time and 110 is not, n = 10, head
        // covers 100 to 109 and run resumes at 110.
        while (n < BusTimeChannels && ch + n <= ctx_.image.lastChannel() &&
               ctx_.image.type(ch + n) == ChannelType::BusTime)
            ++n;
        head(ch, ch + n - 1, ctx_.text(Text::BusTime));
        return n;
    }

    int multiplexerRow(int ch) {
        // A multiplexer always takes four channels, whatever types follow, and prints its count
        // and delay from the global settings.
        head(ch, ch + MuxChannels - 1, ctx_.text(Text::Multiplexer));
        const QString count = QLatin1String(MuxCounts).mid(2 * setting(SB::MuxCount), 2);
        const QString delay = QLatin1String(MuxDelays).mid(3 * setting(SB::MuxDelay), 3);
        label(ctx_.text(Text::MuxCount) + QStringLiteral(": ") + count + QStringLiteral("   ") +
              ctx_.text(Text::MuxDelay) + QStringLiteral(": ") + delay);
        return MuxChannels;
    }

    int rollerBlindRow(int ch) {
        const Block& b = block(ch);
        // A roller blind takes two channels; head shows the pair's range with the first channel's
        // text and no flag icon.
        head(ch, ch + 1, ctx_.image.ChannelText[ch]);
        detail(Text::RunTime, NumberText(b[1]), unit(Text::ShortSeconds, "  "));
        half();
        // The stored reverse time goes through StoredReverseTime and EffectiveReverseTime before
        // it prints as four digits in milliseconds.
        const int reverse = EffectiveReverseTime(StoredReverseTime(b));
        detail(Text::ReverseTime, FormatMask(reverse, QStringLiteral("0000")),
               unit(Text::Milliseconds, "  "));
        if (b[7] != 0) {
            half();
            label(ctx_.text(Text::WithSlats));
        }
        // The priority line prints only when byte 5 refers to a channel. A nonzero byte 6 reads
        // Down and zero reads Up; the referenced channel goes in the value column.
        if (b[5] != ChannelRef::None) {
            half();
            label(ctx_.text(Text::Priority) + QStringLiteral("  ") +
                  ctx_.text(b[6] != 0 ? Text::Down : Text::Up));
            value(LogicChannel(b[5], 0, 0));
        }
        return PairChannels;
    }

    int rollerMasterRow(int ch) {
        // Prints the pair's head only, with no settings and no flag icon.
        head(ch, ch + 1, ctx_.image.ChannelText[ch]);
        return PairChannels;
    }

    // range takes no channel and reads current_, so setpointRow must set current_ first. The low
    // value goes in the value column and the high value in the second column, both formatted by
    // Byte3toStr with the first character of the locale's decimal point.
    void range(const QString& labelText, int low, int high) {
        const Block& b = block(current_);
        const QChar sign = ctx_.locale.decimalPoint().front();
        label(labelText);
        value(Byte3toStr(b, low, sign));
        value(Byte3toStr(b, high, sign), {}, Layout::SecondValueRight);
    }

    int setpointRow(int ch) {
        using namespace SetpointByte;
        current_ = ch;
        const Block& b = block(ch);
        common(ch);
        // The blocking line prints only when DisableChannel refers to a channel.
        if (b[DisableChannel] != ChannelRef::None) {
            detail(Text::Blocking, LogicChannel(b[DisableChannel], 0, 0));
            half();  // the range gets its own line rather than printing over this one
        }
        range(ctx_.text(Text::Range), RangeMin, RangeMax);
        const QString limits =
            ctx_.text((b[Flags] & SetpointFlag::Inverted) ? Text::InvertedLimits : Text::Limits);
        half();
        range(limits + QStringLiteral(" 1"), Limit1Low, Limit1High);
        if (b[Flags] & SetpointFlag::SecondPair) {
            if (b[Enable2Channel] != ChannelRef::None) {
                half();
                detail(Text::StartChannel, LogicChannel(b[Enable2Channel], 0, 0));
            }
            half();
            range(limits + QStringLiteral(" 2"), Limit2Low, Limit2High);
        }
        return 1;
    }

    const ReportContext& ctx_;
    ReportCanvas& c_;
    double iconHeight_ = 0;
    double large_ = 0;  // a 10-point text below the row top, to share the icon's bottom line
    double small_ = 0;  // the same for 9 points
    // Starting at PageLines makes the first row open page 1.
    double line_ = Layout::PageLines;
    int page_ = 0;
    // The channel that range() reads.
    int current_ = 0;
};
}  // namespace

// A fresh ChannelList for each call, so paging and line state start over; the canvas is left open.
void PrintChannelList(const ReportContext& ctx) {
    ChannelList(ctx).run();
}

/*
 * Prints the realtime or master schedule report in one pass over the channels. A Schedule object
 * carries the page number and a line counter measured in LinePitch units from BodyTop. Before each
 * block it checks whether the block fits and starts a new page, with header and column heads, when
 * it does not. The line counter starts past the page, so the first block always opens page 1. The
 * realtime report prints the holiday table once, before its first realtime block. In the master
 * report a roller master block covers its channel and the next one.
 */
#include <algorithm>

#include "model/channel_types.h"
#include "model/icon_paths.h"
#include "model/matrix_states.h"
#include "model/time_text.h"
#include "print/report_icons.h"
#include "print/reports.h"

namespace {
using namespace ReportPage;
namespace SB = SettingsByte;

namespace Layout {
// Y positions are in twips, x positions in twips from the printable edge, and the Layout values of
// PageLines, SubRow and the two block sizes are in body lines.
constexpr double TitleY = 1360.8;
constexpr double BodyTop = 1984.5;
// Body lines counted from BodyTop; a block that would reach this count goes on a new page.
constexpr double PageLines = 36;
constexpr double Address = 1247.4;
constexpr double TypeIcon = 1984.5;
constexpr double Description = 2948.4;
constexpr double OnTime = 2948.4;
constexpr double OffTime = 4082.4;
constexpr double Days = 5216.4;
constexpr double HolidayFrom = 5216.4;
constexpr double HolidayTo = 6350.4;
constexpr double Matrix = 3203.4;
// The spacing of day boxes, day heads and matrix columns; eight columns span 2040 twips.
constexpr double Column = 255;
constexpr double SideOnTime = 6350.4;
constexpr double SideOffTime = 7484.4;
constexpr double SideDays = 8618.4;
constexpr double SideLabel = 7257.6;
constexpr double SideValue = 9468.9;
// 0.8 lines is 317.52 twips.
constexpr double SubRow = 0.8;           // lines between entries, matrix rows, holidays
// This is exactly how far realtimeBlock moves the line counter: heads at +1, entries at +2, +2.8,
// +3.6 and +4.4, the bar at +5.4 and the next block at +6.4.
constexpr double RealtimeBlock = 6.4;    // lines a realtime block takes with its bar
// masterBlock's fit test adds this to 0.8 lines per row.
constexpr double MasterBlockRest = 2.2;  // lines of a master block besides its rows
}  // namespace Layout

namespace Text {
constexpr int MasterTitle = 260;
constexpr int RealtimeTitle = 261;
constexpr int Channel = 252;
constexpr int Description = 38;
constexpr int Holidays = 14;
constexpr int From = 265;
constexpr int To = 266;
constexpr int On = 40;
constexpr int Off = 41;
constexpr int FirstDay = 45;  // 45..51 Monday..Sunday
constexpr int HolidayDay = 64;
constexpr int Sequential = 98;
constexpr int Simultaneous = 69;
constexpr int RunTime = 301;
constexpr int ReverseTime = 297;
constexpr int Seconds = 62;
}  // namespace Text

// A switching entry k of a realtime or master block: day mask, on hour and minute, off hour
// and minute, five bytes each from byte 1.
constexpr int Entries = 4;
// Entry k starts at byte 1 + 5k; entry 3 fills bytes 16..20, and RealtimeControlByte 21 follows
// it.
constexpr int EntryBytes = 5;
// An entry whose on or off hour is 255 prints no time.
constexpr int UnusedHour = 255;
constexpr int RealtimeControlByte = 21;
constexpr int RollerOrderByte = 1;
constexpr int RollerRunTimeByte = 4;
constexpr int RollerReverseByte = 5;
constexpr int HolidayRowsShown = 8;
// Seven weekday boxes and a holiday box; mask bit 0x80 is the first box.
constexpr int DayBoxes = 8;

// One instance prints one report; its page and line state runs across all blocks, so blocks must
// be drawn in channel order.
class Schedule {
  public:
    Schedule(const ReportContext& ctx, std::uint8_t type) : ctx_(ctx), c_(ctx.canvas), type_(type) {
        // Picture 0's height is the least height of a first row, and the weekday box height lines
        // up the times with their boxes; both text heights are measured on "Hg".
        iconHeight_ = IconSizeTwips(0).height();
        boxHeight_ = IconSizeTwips(IconPaths::WeekdayEmpty).height();
        textHeight_[0] = c_.textHeight(LargeSize, false, QLatin1String(MeasureText));
        textHeight_[1] = c_.textHeight(SmallSize, false, QLatin1String(MeasureText));
    }

    void run() {
        const ConfigImage& image = ctx_.image;
        // The master report counts its holidays as done from the start, so it never prints them.
        bool holidaysDone = type_ != ChannelType::Realtime;
        for (int ch = 0; ch <= image.lastChannel(); ++ch) {
            const std::uint8_t type = image.type(ch);
            if (type == ChannelType::Realtime && type_ == ChannelType::Realtime) {
                if (!holidaysDone) {
                    // At the first realtime channel the counter is still past the page, so the
                    // realtime report's page 1 starts here.
                    if (line_ >= Layout::PageLines) startPage();
                    holidays();
                    holidaysDone = true;
                }
                realtimeBlock(ch);
            } else if (type_ == ChannelType::Master &&
                       (type == ChannelType::Master || type == ChannelType::RollerMaster)) {
                masterBlock(ch);
                // The roller master's second channel is skipped; its block already showed it as
                // the end of the range.
                if (type == ChannelType::RollerMaster) ++ch;
            }
        }
    }

  private:
    const Block& block(int ch) const { return ctx_.image.ChannelData[ch]; }
    double y(double line) const { return Layout::BodyTop + LinePitch * line; }
    // A text that shares its bottom line with something of height tallest on its row.
    void text(double x, double line, int size, bool bold, const QString& t, double tallest = 0) {
        // Any size other than LargeSize is measured with the SmallSize height; only these two
        // sizes are used.
        const double h = textHeight_[size == LargeSize ? 0 : 1];
        // The text moves down by the difference so that the bottoms line up: tallest 300 and text
        // height 200 put it 100 twips lower, and a tallest smaller than the text moves nothing.
        SendToPrinter(c_, x, y(line) + std::max(0.0, tallest - h), size, bold, t);
    }

    void startPage() {
        // The first page is the one the canvas starts on; only later pages call newPage.
        if (page_ > 0) c_.newPage();
        ++page_;
        const int title = type_ == ChannelType::Realtime ? Text::RealtimeTitle : Text::MasterTitle;
        PrintPageHeadder(ctx_, ReportTitle(ctx_, title), PageText(ctx_, page_));
        SendToPrinter(c_, Layout::Address, Layout::TitleY, SmallSize, true,
                      ctx_.text(Text::Channel));
        SendToPrinter(c_, Layout::Description, Layout::TitleY, SmallSize, true,
                      ctx_.text(Text::Description));
        // The body restarts at BodyTop, below the column heads.
        line_ = 0;
    }

    // Holiday periods: the first eight always, all sixteen once any later one is in use.
    void holidays() {
        const auto& s = ctx_.image.MainSettings;
        // Period i starts HolidayPeriodSize × i bytes after HolidayPeriods.
        auto period = [&s](int i) { return SB::HolidayPeriods + SB::HolidayPeriodSize * i; };
        int rows = HolidayRowsShown;
        for (int i = HolidayRowsShown; i < SB::HolidayPeriodCount; ++i)
            if (s[period(i)] != 0) rows = SB::HolidayPeriodCount;
        text(Layout::Address, line_, LargeSize, true, ctx_.text(Text::Holidays));
        text(Layout::HolidayFrom, line_, SmallSize, false, ctx_.text(Text::From));
        text(Layout::HolidayTo, line_, SmallSize, false, ctx_.text(Text::To));
        for (int i = 0; i < rows; ++i) {
            // The heads sit on the starting line, and each period row comes 0.8 lines below the
            // one above.
            line_ += Layout::SubRow;
            const int p = period(i);
            // Pairs print in stored order.
            const bool used = s[p] != 0;
            // An unused period prints dashes in both columns; a used one takes bytes p and p+1 for
            // the start and p+2 and p+3 for the end.
            const QString from =
                used ? Bcd2(s[p]) + QLatin1Char(':') + Bcd2(s[p + 1]) : QStringLiteral("--.--");
            const QString to =
                used ? Bcd2(s[p + 2]) + QLatin1Char(':') + Bcd2(s[p + 3]) : QStringLiteral("--.--");
            text(Layout::HolidayFrom, line_, SmallSize, false, from);
            text(Layout::HolidayTo, line_, SmallSize, false, to);
        }
        line_ += Layout::SubRow;
        PrintBar(c_, y(line_));
        // A whole line after the bar keeps the next block clear of it.
        line_ += 1;
    }

    static QString timeText(int hour, int minute) {
        // The minute is ignored for an unused hour, and the empty text draws as nothing.
        if (hour == UnusedHour) return {};
        return Bcd2(hour) + QLatin1Char(':') + Bcd2(minute);
    }

    void dayBoxes(double x, double line, int mask) {
        for (int k = 0; k < DayBoxes; ++k) {
            // Mask 0x81 marks the first box and the eighth, the holiday box.
            const bool set = mask & (0x80 >> k);
            ImageToPrinter(c_, x + Layout::Column * k, y(line),
                           set ? IconPaths::WeekdayMarked : IconPaths::WeekdayEmpty);
        }
    }

    // Entry k of channel ch on one row: on time, off time, day boxes.
    void entry(int ch, int k, double line, double onX, double offX, double daysX) {
        const Block& b = block(ch);
        // For entry 2, at is 11: mask byte 11, on time from bytes 12 and 13, off time from bytes
        // 14 and 15.
        const int at = 1 + EntryBytes * k;
        // The box height is the tallest, so the times share their bottom line with the day boxes.
        text(onX, line, SmallSize, false, timeText(b[at + 1], b[at + 2]), boxHeight_);
        text(offX, line, SmallSize, false, timeText(b[at + 3], b[at + 4]), boxHeight_);
        dayBoxes(daysX, line, b[at]);
    }

    // Address (or the pair's range), type icon and description on the block's first row.
    void firstRow(int ch, int picno, int last) {
        QString address = Num_2_Channel(std::uint8_t(ch));
        // A roller pair at channel 4 shows the addresses of 4 and 5 joined by " - ".
        if (last > ch) address += QStringLiteral(" - ") + Num_2_Channel(std::uint8_t(last));
        // The row is at least as tall as picture 0, so first rows line up the same way whatever
        // the type icon.
        const double tallest = std::max(iconHeight_, IconSizeTwips(picno).height());
        text(Layout::Address, line_, LargeSize, false, address, tallest);
        ImageToPrinter(c_, Layout::TypeIcon, y(line_), picno);
        text(Layout::Description, line_, SmallSize, false, ctx_.image.ChannelText[ch], tallest);
    }

    void realtimeBlock(int ch) {
        // With >=, a block whose end would land exactly on PageLines also goes on a new page.
        if (line_ + Layout::RealtimeBlock >= Layout::PageLines) startPage();
        firstRow(ch, ChannelType::Realtime, ch);
        const double heads = line_ + 1;
        text(Layout::OnTime, heads, SmallSize, false, ctx_.text(Text::On));
        text(Layout::OffTime, heads, SmallSize, false, ctx_.text(Text::Off));
        for (int k = 0; k < DayBoxes; ++k) {
            // Boxes 0..6 take day texts 45..51 and box 7 takes the holiday text.
            const int head = k < 7 ? Text::FirstDay + k : Text::HolidayDay;
            text(Layout::Days + Layout::Column * k, heads, SmallSize, false, ctx_.text(head));
        }
        double row = line_ + 2;
        for (int k = 0; k < Entries; ++k, row += Layout::SubRow)
            entry(ch, k, row, Layout::OnTime, Layout::OffTime, Layout::Days);
        // After the loop, row is line_ + 5.2, so the bar sits at line_ + 5.4.
        const double bar = row - Layout::SubRow + 1;
        PrintBar(c_, y(bar));
        line_ = bar + 1;
    }

    void masterBlock(int ch) {
        const ConfigImage& image = ctx_.image;
        const Block& b = block(ch);
        const bool roller = image.type(ch) == ChannelType::RollerMaster;
        // Channels 0..15 make two matrix groups, A and B; channels 0..7 make one.
        const int groups = image.lastChannel() / 8 + 1;
        int sideRows = 0;
        // A roller shows one reverse-time row beside the matrix. A master whose control byte is 1
        // shows its four switching entries there. Any other master shows no side rows.
        if (roller)
            sideRows = 1;
        else if (b[RealtimeControlByte] == 1)
            sideRows = Entries;
        // The bar goes under the taller of the matrix and the column beside it.
        const int rows = std::max(groups, sideRows);
        if (line_ + Layout::SubRow * rows + Layout::MasterBlockRest > Layout::PageLines)
            startPage();

        int picno = image.type(ch);
        // A plain master with a non-zero control byte shows the realtime master icon. Every other
        // block uses its type value as the picture number.
        if (!roller && b[RealtimeControlByte] != 0) picno = IconPaths::RealtimeMaster;
        firstRow(ch, picno, roller ? ch + 1 : ch);
        if (roller)
            text(Layout::SideLabel, line_, SmallSize, false,
                 ctx_.text(b[RollerOrderByte] != 0 ? Text::Sequential : Text::Simultaneous),
                 iconHeight_);

        const double digits = line_ + 1;
        // Column heads 1..8 above the matrix columns.
        for (int k = 0; k < 8; ++k)
            text(Layout::Matrix + Layout::Column * k, digits, SmallSize, false,
                 QString::number(k + 1));
        if (roller) {
            text(Layout::SideLabel, digits, SmallSize, false, ctx_.text(Text::RunTime));
            text(Layout::SideValue, digits, SmallSize, false,
                 FormatMask(b[RollerRunTimeByte], QStringLiteral("000")) + QStringLiteral("  ") +
                     ctx_.text(Text::Seconds));
        }

        const double first = digits + Layout::SubRow;
        for (int g = 0; g < groups; ++g) {
            const double row = first + Layout::SubRow * g;
            // Groups are lettered from A, one row per group of eight targets.
            text(Layout::Description, row, SmallSize, false, QString(QChar(u'A' + g)), boxHeight_);
            for (int k = 0; k < 8; ++k) {
                const double x = Layout::Matrix + Layout::Column * k;
                // Group B, column 3 gives target 11.
                const int target = 8 * g + k;
                if (!roller) {
                    ImageToPrinter(c_, x, y(row),
                                   IconPaths::MasterStateBase + GetMaster(image, ch, target));
                } else if (k % 2 == 0) {
                    const int state = GetRmSt(image, ch, target / 2);
                    int icon = IconPaths::RollerNotBlind;
                    // A state other than NotControlled and Controlled shows the not-blind icon.
                    if (state == RollerPairState::NotControlled)
                        icon = IconPaths::RollerNotControlled;
                    else if (state == RollerPairState::Controlled)
                        icon = IconPaths::RollerControlled;
                    ImageToPrinter(c_, x, y(row), icon);
                }
            }
        }
        // Side rows start on the matrix's first row, so entry k sits beside group k.
        for (int k = 0; k < sideRows; ++k) {
            const double row = first + Layout::SubRow * k;
            if (!roller) {
                entry(ch, k, row, Layout::SideOnTime, Layout::SideOffTime, Layout::SideDays);
                continue;
            }
            text(Layout::SideLabel, row, SmallSize, false,
                 ctx_.text(Text::ReverseTime) + QStringLiteral(" :"), boxHeight_);
            text(Layout::SideValue, row, SmallSize, false,
                 FormatMask(b[RollerReverseByte], QStringLiteral("0000")) + QStringLiteral("  ") +
                     ctx_.text(Text::Seconds),
                 boxHeight_);
        }
        // With two rows the bar lands at first + 1.6, that is line_ + 3.4, and the next block
        // starts one line lower.
        const double bar = first + Layout::SubRow * (rows - 1) + Layout::SubRow;
        PrintBar(c_, y(bar));
        line_ = bar + 1;
    }

    const ReportContext& ctx_;
    ReportCanvas& c_;
    std::uint8_t type_;
    double iconHeight_ = 0;
    double boxHeight_ = 0;
    double textHeight_[2] = {0, 0};
    // Past the page from the start, so the first block, or the holiday table, calls startPage.
    double line_ = Layout::PageLines + 1;
    int page_ = 0;
};
}  // namespace

// A fresh Schedule for every call, so page numbers and lines never carry over from an earlier
// report.
void PrintSchedule(const ReportContext& ctx, std::uint8_t type) {
    Schedule(ctx, type).run();
}

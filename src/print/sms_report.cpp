/*
 * Draws the SMS settings on a single page. The header carries page 1, followed by the four SMS
 * numbers, the dial-out method (with the response time only when numbers are called in turn) and
 * the identification. Below that come the password and the dial-in numbers, each shown only when
 * its settings byte is non-zero. The page closes with a bar placed below whichever of those blocks
 * reaches lowest.
 */
#include "print/reports.h"

namespace {
using namespace ReportPage;
namespace SB = SettingsByte;

namespace Layout {
constexpr double Top = 1360.8;
constexpr double Numbers = 1247.4;
constexpr double Middle = 4819.5;
constexpr double Right = 7257.6;
constexpr double BelowTable = 680.4;  // from the table's last row to the dial-in block
constexpr double PasswordBlock = 567;
constexpr double BarBelow = 283.5;
}  // namespace Layout

namespace Text {
constexpr int Title = 210;
constexpr int SmsNumbers = 211;
constexpr int DialInNumbers = 212;
constexpr int Password = 213;
constexpr int DialOut = 214;
constexpr int AllAtOnce = 215;
constexpr int InTurn = 216;
constexpr int Settings = 253;
constexpr int Seconds = 61;
constexpr int ResponseTime = 317;
constexpr int Identification = 319;
constexpr int Page = 300;
}  // namespace Text

constexpr int PasswordEntry = 8;
constexpr int FirstDialInEntry = 4;
constexpr int Numbers = 4;
}  // namespace

void PrintSms(const ReportContext& ctx) {
    ReportCanvas& c = ctx.canvas;
    const auto& s = ctx.image.MainSettings;
    PrintPageHeadder(ctx, ReportTitle(ctx, Text::Title),
                     ctx.text(Text::Page) + QStringLiteral(": 1"));
    // Row 2 is 1360.8 + 2 × 396.9 = 2154.6 twips.
    auto row = [](int n) { return Layout::Top + LinePitch * n; };
    auto put = [&c](double x, double y, bool bold, const QString& t) {
        SendToPrinter(c, x, y, SmallSize, bold, t);
    };

    put(Layout::Numbers, row(0), true, ctx.text(Text::SmsNumbers));
    put(Layout::Middle, row(0), true, ctx.text(Text::Settings));
    for (int i = 0; i < Numbers; ++i)
        put(Layout::Numbers, row(i + 1), false,
            QStringLiteral("%1 : ").arg(i + 1) + ctx.image.SmsText[i]);
    // A non-zero method byte means the numbers are called in turn; only then is the response time
    // printed.
    const bool inTurn = s[SB::DialOutMethod] != 0;
    put(Layout::Middle, row(1), false, ctx.text(Text::DialOut));
    put(Layout::Right, row(1), false, ctx.text(inTurn ? Text::InTurn : Text::AllAtOnce));
    if (inTurn) {
        put(Layout::Middle, row(2), false, ctx.text(Text::ResponseTime));
        put(Layout::Right, row(2), false,
            NumberText(s[SB::SmsResponseTime]) + QLatin1Char(' ') + ctx.text(Text::Seconds));
    }
    put(Layout::Middle, row(3), true, ctx.text(Text::Identification));
    put(Layout::Middle, row(4), false, ctx.image.SmsIdInfo);

    // ya is row(4) + 680.4 = 2948.4 + 680.4 = 3628.8 twips.
    const double ya = row(4) + Layout::BelowTable;
    double yb = ya;
    // The password goes in the middle column and the dial-in numbers in the left one, both
    // starting at ya, side by side.
    if (s[SB::DialInPassword] != 0) {
        put(Layout::Middle, ya, true, ctx.text(Text::Password));
        put(Layout::Middle, ya + LinePitch, false, ctx.image.SmsText[PasswordEntry]);
        // When dial-in restriction is also set, yb is replaced by ya + 1587.6, the deeper of the
        // two blocks.
        yb = ya + Layout::PasswordBlock;
    }
    if (s[SB::DialInRestriction] != 0) {
        put(Layout::Numbers, ya, true, ctx.text(Text::DialInNumbers));
        for (int i = 0; i < Numbers; ++i)
            put(Layout::Numbers, ya + LinePitch * (i + 1), false,
                ctx.image.SmsText[FirstDialInEntry + i]);
        yb = ya + LinePitch * Numbers;
    }
    // Without either block yb stays at ya, so the bar lies at 3628.8 + 283.5 = 3912.3 twips.
    PrintBar(c, yb + Layout::BarBelow);
}

/*
 * Gives every report the same drawing helpers: text at a left edge or ending at a right edge,
 * icons that are drawn only when their picture number has a path, block bars, and the page header.
 * The header is built from the configuration, the language texts and the context's clock and
 * locale.
 */
#include "print/report_page.h"

#include "files/time_now.h"
#include "model/icon_paths.h"
#include "model/product.h"

namespace {
constexpr int FileText = 1;
constexpr int DeviceText = 19;
constexpr int ChannelsText = 258;
constexpr int PageWordText = 300;
}  // namespace

void SendToPrinter(ReportCanvas& canvas, double x, double y, int fs, bool fed, const QString& t) {
    canvas.text(x, y, fs, fed, t);
}

void SendRightAligned(ReportCanvas& canvas, double x, double y, int fs, bool fed,
                      const QString& t) {
    // Moves left by the measured width, so a text 1500 twips wide that ends at 11056.5 starts at
    // 9556.5.
    canvas.text(x - canvas.textWidth(fs, fed, t), y, fs, fed, t);
}

void ImageToPrinter(ReportCanvas& canvas, double x, double y, int picno) {
    // The same path lookup as IconSizeTwips, so only numbers that have an icon reach the canvas,
    // as ReportCanvas::icon requires.
    if (IconPaths::picture(picno).isEmpty()) return;
    canvas.icon(x, y, picno);
}

void PrintBar(ReportCanvas& canvas, double y) {
    canvas.fillRect(ReportPage::BarLeft, y, ReportPage::RightEdge, y + ReportPage::BarHeight);
}

void PrintPageHeadder(const ReportContext& ctx, const QString& headtext,
                      const QString& headpageno) {
    using namespace ReportPage;
    ReportCanvas& c = ctx.canvas;
    const ConfigImage& image = ctx.image;
    c.fillRect(BarLeft, HeaderRuleTop, RightEdge, HeaderRuleBottom);
    // The margin bar runs from 1077.3 to 1097.3, which is 20 twips (one point) wide, down to 27
    // cm.
    c.fillRect(BarLeft, 0, MarginBarRight, MarginBarBottom);

    SendToPrinter(c, TextLeft, 0, TitleSize, true, headtext);
    SendRightAligned(c, RightEdge, 0, TitleSize, true, headpageno);

    SendToPrinter(c, TextLeft, HeaderLine2, LargeSize, true,
                  ctx.text(FileText) + QStringLiteral(": ") + image.FileTitle);
    SendRightAligned(c, RightEdge, HeaderLine2, LargeSize, true,
                     GetTimeNow(ctx.texts, ctx.now, ctx.locale));

    // Only the first line of the general description, and no more than fits beside the
    // device number.
    QString general = image.LogicText[ConfigImage::GeneralText];
    // The cut at the first carriage return comes first and the 64-character cut second; truncating
    // to more than the length changes nothing.
    const qsizetype cr = general.indexOf(QLatin1Char('\r'));
    if (cr >= 0) general.truncate(cr);
    general.truncate(GeneralTextCut);
    SendToPrinter(c, TextLeft, HeaderLine3, LargeSize, false, general);
    const QString device =
        ctx.text(DeviceText) + NumberText(image.MainSettings[SettingsByte::DeviceNumber]) +
        QStringLiteral(" - ") + NumberText(image.MainSettings[SettingsByte::LastChannel] + 1) +
        QStringLiteral("  ") + ctx.text(ChannelsText);
    SendRightAligned(c, RightEdge, HeaderLine3, LargeSize, false, device);
}

QString ReportTitle(const ReportContext& ctx, int n) {
    return QLatin1String(Product::Name) + QLatin1Char(' ') + ctx.text(n);
}

QString PageText(const ReportContext& ctx, int page) {
    return ctx.text(PageWordText) + QStringLiteral(": ") + NumberText(page);
}

QString NumberText(int value) {
    // The leading space carries into every caller, so PageText for page 7 ends ":  7" with two
    // spaces.
    return QLatin1Char(' ') + QString::number(value);
}

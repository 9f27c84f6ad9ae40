#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include "files/language.h"
#include "model/config_image.h"
#include "print/report_canvas.h"

// Geometry shared by every report, in twips from the top left of the printable area of a
// portrait A4 page. Positions are whole millimetres, 567 twips to the centimetre.
namespace ReportPage {
inline constexpr char FontName[] = "Arial";
inline constexpr double TextLeft = 1247.4;    // 2.2 cm, the left text margin
inline constexpr double RightEdge = 11056.5;  // 19.5 cm, where right-aligned text ends
inline constexpr double BarLeft = 1077.3;     // 1.9 cm, the margin bar and every block bar
inline constexpr double MarginBarRight = 1097.3;
inline constexpr double MarginBarBottom = 15309.0;  // 27 cm
inline constexpr double HeaderRuleTop = 1134.0;
inline constexpr double HeaderRuleBottom = 1166.0;
inline constexpr double HeaderLine2 = 453.6;
inline constexpr double HeaderLine3 = 793.8;
inline constexpr double BarHeight = 32.0;
inline constexpr double LinePitch = 396.9;  // 0.7 cm between body rows
inline constexpr int GeneralTextCut = 64;   // characters of the general description shown
inline constexpr int TitleSize = 12;
inline constexpr int LargeSize = 10;
inline constexpr int SmallSize = 9;
// Text whose height aligns texts with icons on one bottom line.
inline constexpr char MeasureText[] = "Hg";
}  // namespace ReportPage

// What a report draws on and what it reads. The clock and the locale are the caller's, so a
// report prints the same page for the same input.
struct ReportContext {
    ReportCanvas& canvas;
    const ConfigImage& image;
    const LanguageTable& texts;
    QDateTime now;
    QLocale locale;  // of the language texts: decimal sign and long date

    QString text(int n) const { return texts.text(n); }
};

// Every layout writes its texts through here, so they all land on the canvas the same way; fs is
// the size in points and fed asks for bold.
void SendToPrinter(ReportCanvas& canvas, double x, double y, int fs, bool fed, const QString& t);
// Prints t so that it ends at x.
void SendRightAligned(ReportCanvas& canvas, double x, double y, int fs, bool fed, const QString& t);
// The icon of report picture number picno at (x, y); a number without an icon draws nothing.
void ImageToPrinter(ReportCanvas& canvas, double x, double y, int picno);
// A black bar across the text area, BarHeight high, its top at y.
void PrintBar(ReportCanvas& canvas, double y);
// The page header: title, page text, file, clock, general description, device and channels.
void PrintPageHeadder(const ReportContext& ctx, const QString& headtext, const QString& headpageno);

// The report title: the product name, a space and language text n.
QString ReportTitle(const ReportContext& ctx, int n);
// The page text: language text "Page", ": " and the number with a leading space.
QString PageText(const ReportContext& ctx, int page);
// A value as "a number": decimal with a leading space.
QString NumberText(int value);

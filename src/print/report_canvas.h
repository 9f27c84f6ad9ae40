#pragma once

#include <QString>

// The surface a report draws on: one document, page by page, positions in twips from the top
// left corner of the page's printable area (567 twips to the centimetre, 20 to the point).
// The printer, a PDF file or a test's recorder implements it; the reports know none of them.
class ReportCanvas {
  public:
    static constexpr double TwipsPerCm = 567.0;
    static constexpr int TwipsPerPoint = 20;
    static constexpr int TwipsPerPixel = 15;  // an icon in its own size, as on the screen

    virtual ~ReportCanvas();

    // The font family of every text that follows.
    virtual void setFontName(const QString& name) = 0;

    // (x, y) is the text's top left corner, so callers place rows without knowing font metrics.
    virtual void text(double x, double y, int points, bool bold, const QString& text) = 0;
    // The room a text takes at that size and weight.
    virtual double textWidth(int points, bool bold, const QString& text) = 0;
    virtual double textHeight(int points, bool bold, const QString& text) = 0;

    // A black rectangle between the corners (x1, y1) and (x2, y2).
    virtual void fillRect(double x1, double y1, double x2, double y2) = 0;
    // The icon of a report picture number in its own size, its top left corner at (x, y).
    // Only numbers that have an icon reach a canvas.
    virtual void icon(double x, double y, int picno) = 0;

    // What follows goes on a new page.
    virtual void newPage() = 0;
    // Ends the document and hands it to the printer or the file; false when that failed.
    virtual bool end() = 0;
};

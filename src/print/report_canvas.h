#pragma once

#include <QImage>
#include <QString>

// The surface a report draws on: one document, page by page, positions in twips from the top
// left corner of the page (567 twips to the centimetre, 20 to the point). The printer or a
// PDF file implements it; tests record what a report drew.
class ReportCanvas {
  public:
    static constexpr double TwipsPerCm = 567.0;
    static constexpr int TwipsPerPoint = 20;
    static constexpr int TwipsPerPixel = 15;  // a picture in its own size, as on the screen

    virtual ~ReportCanvas();

    // The font of the texts that follow; the size in points.
    virtual void setFontName(const QString& name) = 0;
    virtual void setFontSize(int points) = 0;
    virtual void setFontBold(bool bold) = 0;

    // Where the next text starts: its top left corner.
    virtual void setCurrentX(double x) = 0;
    virtual void setCurrentY(double y) = 0;
    virtual double currentX() const = 0;
    virtual double currentY() const = 0;

    // Prints a text at the current position in the current font.
    virtual void printText(const QString& text) = 0;
    // The room a text takes in the current font.
    virtual double textWidth(const QString& text) const = 0;
    virtual double textHeight(const QString& text) const = 0;

    // A black rectangle between the corners (x1, y1) and (x2, y2).
    virtual void fillRect(double x1, double y1, double x2, double y2) = 0;
    // A small picture in its own size, its top left corner at (x, y).
    virtual void drawPicture(double x, double y, const QImage& picture) = 0;

    // What follows goes on a new page.
    virtual void newPage() = 0;
    // Ends the document and hands it to the printer or the file; false when that failed.
    virtual bool endDocument() = 0;
};

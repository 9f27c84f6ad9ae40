#pragma once

#include <QFont>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSvgRenderer>
#include <memory>

#include "print/report_canvas.h"

// Draws a report on a paged device, a printer or a PDF file, in twips: texts stay text and
// icons stay vectors, so a PDF is small, sharp and searchable.
class PainterCanvas : public ReportCanvas {
  public:
    // Starts painting on device; the device must outlive the canvas.
    explicit PainterCanvas(QPagedPaintDevice& device);
    ~PainterCanvas() override;

    // False when the device could not be opened (an unwritable file, a printer gone).
    bool isActive() const { return painter_.isActive(); }

    void setFontName(const QString& name) override { family_ = name; }
    void text(double x, double y, int points, bool bold, const QString& text) override;
    double textWidth(int points, bool bold, const QString& text) override;
    double textHeight(int points, bool bold, const QString& text) override;
    void fillRect(double x1, double y1, double x2, double y2) override;
    void icon(double x, double y, int picno) override;
    void newPage() override;
    bool end() override;

  private:
    QFont font(int points, bool bold) const;

    QPagedPaintDevice& device_;
    QPainter painter_;
    QString family_;
    QHash<int, std::shared_ptr<QSvgRenderer>> icons_;
    bool ok_ = true;
};

// A4 portrait with a narrow margin, the page every report is laid out for.
void SetReportPage(QPagedPaintDevice& device);

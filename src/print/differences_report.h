#pragma once

#include <QString>
#include <QStringList>

#include "print/report_document.h"

// The Differences report: what was compared on top, then one difference a line, as the compare
// window lists them. Lines too long for the page go on over the next rows, indented.
struct DifferenceReport {
    QString compared;   // "Open configuration ↔ file X"
    QString leftOut;    // what a module's read could not compare; empty for files
    QStringList lines;  // empty: the report says there are no differences
};

// Draws the whole report and ends the document.
ReportResult PrintDifferences(const ReportContext& ctx, const DifferenceReport& report);
ReportResult PaintDifferences(QPagedPaintDevice& device, const ReportSource& source,
                              const DifferenceReport& report);
PdfResult WriteDifferencesPdf(const ReportSource& source, const DifferenceReport& report,
                              const QString& path);

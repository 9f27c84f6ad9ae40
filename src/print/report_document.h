#pragma once

#include <QDateTime>
#include <QPagedPaintDevice>
#include <QString>
#include <functional>

#include "print/painter_canvas.h"
#include "print/reports.h"

// A report as a whole document on a printer or in a PDF file.

// What a report reads: the configuration, the language texts and the clock of its header.
struct ReportSource {
    const ConfigImage& image;
    const LanguageTable& texts;
    QDateTime now;
};

// Draws the report on device, ending the document; the device's page is the caller's
// (SetReportPage gives the page the reports are laid out for). Nothing to print leaves the
// device untouched.
ReportResult PaintReport(ReportKind kind, QPagedPaintDevice& device, const ReportSource& source);

enum class PdfResult { Written, NothingToPrint, CannotWrite };
// Writes what paint draws as a PDF file at path, titled with the product name and title. A
// paint that does not print leaves whatever was at path before.
PdfResult WritePdf(const QString& title, const QString& path,
                   const std::function<ReportResult(QPagedPaintDevice&)>& paint);
// Writes the report as a PDF file at path. A file that cannot be written leaves whatever was
// there before, and nothing to print writes no file at all.
PdfResult WriteReportPdf(ReportKind kind, const ReportSource& source, const QString& path);

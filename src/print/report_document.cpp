/*
 * Draws a report on a paged device, or writes it to a PDF file. PaintReport checks that the report
 * has content, wraps the device in a PainterCanvas and builds the ReportContext, taking the locale
 * from the language texts; PrintReport then draws the report and ends the document. WritePdf puts
 * a QPdfWriter over a QSaveFile and commits only what a Printed paint produced. WriteReportPdf
 * looks up the report's menu title and passes PaintReport to WritePdf as the paint.
 */
#include "print/report_document.h"

#include <QPdfWriter>
#include <QSaveFile>

#include "files/language_locale.h"
#include "model/product.h"
#include "print/painter_canvas.h"

namespace {
// 1440 units per inch give 20 per point (1440 / 72), the same as ReportCanvas::TwipsPerPoint.
constexpr int PdfResolution = 1440;  // one device unit is one twip
}  // namespace

ReportResult PaintReport(ReportKind kind, QPagedPaintDevice& device, const ReportSource& source) {
    // Checked before the canvas exists, so nothing to print leaves the device untouched.
    if (!ReportHasContent(kind, source.image)) return ReportResult::NothingToPrint;
    PainterCanvas canvas(device);
    if (!canvas.isActive()) return ReportResult::Failed;
    const ReportContext ctx{canvas, source.image, source.texts, source.now,
                            LanguageLocale(source.texts)};
    return PrintReport(kind, ctx);
}

PdfResult WritePdf(const QString& title, const QString& path,
                   const std::function<ReportResult(QPagedPaintDevice&)>& paint) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return PdfResult::CannotWrite;
    {
        QPdfWriter writer(&file);
        writer.setResolution(PdfResolution);
        SetReportPage(writer);
        writer.setCreator(QLatin1String(Product::Name));
        writer.setTitle(QLatin1String(Product::Name) + QLatin1Char(' ') + title);
        if (paint(writer) != ReportResult::Printed) {
            // Cancelling discards the temporary file, so an earlier file at path stays as it was.
            file.cancelWriting();
            return PdfResult::CannotWrite;
        }
    }
    return file.commit() ? PdfResult::Written : PdfResult::CannotWrite;
}

PdfResult WriteReportPdf(ReportKind kind, const ReportSource& source, const QString& path) {
    if (!ReportHasContent(kind, source.image)) return PdfResult::NothingToPrint;
    QString title;
    // A kind missing from the table leaves the title empty.
    for (const ReportEntry& e : ReportEntries())
        if (e.kind == kind) title = source.texts.text(e.menuText);
    return WritePdf(title, path,
                    [&](QPagedPaintDevice& device) { return PaintReport(kind, device, source); });
}

#pragma once

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <functional>

#include "files/session.h"
#include "print/report_document.h"
#include "print/reports.h"

class QAction;
class QPrintPreviewWidget;

// A document a preview shows: its name (window title, suggested PDF name), how it paints on the
// printer and how it writes itself as a PDF file.
struct PreviewDocument {
    QString name;
    std::function<ReportResult(QPagedPaintDevice&)> paint;
    std::function<PdfResult(const QString& path)> writePdf;
};

// The print preview of one report: page by page with zoom, printed on the printer the user
// picks, or saved as a PDF file, which works without any printer installed.
class ReportPreview : public QPrintPreviewDialog {
    Q_OBJECT
  public:
    ReportPreview(Session& session, ReportKind kind, QWidget* parent);
    ReportPreview(Session& session, PreviewDocument document, QWidget* parent);

    QAction* savePdfAction() const { return savePdf_; }
    QPrintPreviewWidget* previewWidget() const;
    // Asks for a file name and writes the report there; says where it went or why it failed.
    void savePdf();

  private:
    void paint(QPrinter* printer);

    Session& session_;
    PreviewDocument document_;
    QAction* savePdf_;
};

// Shows the preview of a report until the user closes it.
void OpenReportPreview(Session& session, ReportKind kind, QWidget* parent);
void OpenDocumentPreview(Session& session, PreviewDocument document, QWidget* parent);

#pragma once

#include <QPrintPreviewDialog>
#include <QPrinter>

#include "files/session.h"
#include "print/reports.h"

class QAction;
class QPrintPreviewWidget;

// The print preview of one report: page by page with zoom, printed on the printer the user
// picks, or saved as a PDF file, which works without any printer installed.
class ReportPreview : public QPrintPreviewDialog {
    Q_OBJECT
  public:
    ReportPreview(Session& session, ReportKind kind, QWidget* parent);

    QAction* savePdfAction() const { return savePdf_; }
    QPrintPreviewWidget* previewWidget() const;
    // Asks for a file name and writes the report there; says where it went or why it failed.
    void savePdf();

  private:
    void paint(QPrinter* printer);

    Session& session_;
    ReportKind kind_;
    QAction* savePdf_;
};

// Shows the preview of a report until the user closes it.
void OpenReportPreview(Session& session, ReportKind kind, QWidget* parent);

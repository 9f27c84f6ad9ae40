/*
 * Shows a report, or any PreviewDocument, in Qt's print preview dialog and adds a Save as PDF
 * button to its toolbar. The ReportKind constructor wraps the report in a PreviewDocument whose
 * two callbacks paint or write it. The dialog's paintRequested signal goes to paint, which hands
 * the dialog's printer to the document's paint callback. savePdf asks the Prompter for a path,
 * calls writePdf and reports the outcome. OpenReportPreview and OpenDocumentPreview run the dialog
 * modally on the stack until the user closes it.
 */
#include "shell/report_preview.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QToolBar>

#include "model/product.h"
#include "model/twips.h"
#include "print/report_document.h"

namespace {
namespace Text {
constexpr int SavedAsPdf = 378;
constexpr int PrintPreview = 382;
constexpr int SaveAsPdf = 383;
constexpr int PdfNotWritten = 384;
}  // namespace Text

constexpr char PdfFilter[] = "PDF (*.pdf *.PDF);;All (*)";
// Room for a whole A4 page at the preview's first zoom.
constexpr int PreviewWidthTwips = 13500;
constexpr int PreviewHeightTwips = 15000;

// Finds the menu text number of kind in ReportEntries, which names the report; a kind with no
// entry gives 0.
int menuText(ReportKind kind) {
    for (const ReportEntry& e : ReportEntries())
        if (e.kind == kind) return e.menuText;
    return 0;
}

// The configuration's name with ".pdf" and the report's name, beside the configuration.
QString suggestedPdf(const ConfigImage& image, const QString& report) {
    const QFileInfo config(image.FilePath);
    const QString base = QFileInfo(image.FileTitle).completeBaseName();
    return config.absoluteDir().filePath(base + QLatin1Char(' ') + report + QStringLiteral(".pdf"));
}

// One of the configuration's reports, painted with the clock of the moment it is painted.
PreviewDocument reportDocument(Session& session, ReportKind kind) {
    // Both callbacks hold session by reference, so the document must not outlive the session. Each
    // call reads the clock anew, so the printed time is that of the paint or write, not of opening
    // the preview.
    return {session.texts.text(menuText(kind)),
            [&session, kind](QPagedPaintDevice& device) {
                return PaintReport(kind, device,
                                   {session.image, session.texts, QDateTime::currentDateTime()});
            },
            [&session, kind](const QString& path) {
                return WriteReportPdf(
                    kind, {session.image, session.texts, QDateTime::currentDateTime()}, path);
            }};
}
}  // namespace

// Turns the report into a PreviewDocument and continues in the constructor below.
ReportPreview::ReportPreview(Session& session, ReportKind kind, QWidget* parent)
    : ReportPreview(session, reportDocument(session, kind), parent) {}

ReportPreview::ReportPreview(Session& session, PreviewDocument document, QWidget* parent)
    : QPrintPreviewDialog(parent), session_(session), document_(std::move(document)) {
    setObjectName(QStringLiteral("ReportPreview"));
    const QString report = document_.name;
    setWindowTitle(session_.texts.text(Text::PrintPreview) + QStringLiteral(" - ") +
                   QLatin1String(Product::Name) + QLatin1Char(' ') + report);
    // The page is set before the dialog first asks for a paint, so the preview pages have the
    // report's size.
    SetReportPage(*printer());
    // Without a printer Qt's printer writes a PDF file; with one, the default printer.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        printer()->setOutputFileName(suggestedPdf(session_.image, report));
    printer()->setDocName(QLatin1String(Product::Name) + QLatin1Char(' ') + report);
    connect(this, &QPrintPreviewDialog::paintRequested, this, &ReportPreview::paint);

    savePdf_ = new QAction(session_.texts.text(Text::SaveAsPdf), this);
    savePdf_->setObjectName(QStringLiteral("SavePdf"));
    connect(savePdf_, &QAction::triggered, this, &ReportPreview::savePdf);
    // The dialog's own toolbar; if none is found, the action is reachable only through
    // savePdfAction().
    if (auto* bar = findChild<QToolBar*>()) {
        bar->addSeparator();
        bar->addAction(savePdf_);
    }
    resize(Twips::toPixels(PreviewWidthTwips), Twips::toPixels(PreviewHeightTwips));
}

// The preview widget inside the dialog, or null if Qt's dialog has none.
QPrintPreviewWidget* ReportPreview::previewWidget() const {
    return findChild<QPrintPreviewWidget*>();
}

// The ReportResult the document returns is not used here.
void ReportPreview::paint(QPrinter* printer) {
    document_.paint(*printer);
}

void ReportPreview::savePdf() {
    const QString report = document_.name;
    const QString path = session_.prompter.saveFileName(session_.texts.text(Text::SaveAsPdf),
                                                        QLatin1String(PdfFilter),
                                                        suggestedPdf(session_.image, report));
    // An empty path is the user cancelling the file dialog.
    if (path.isEmpty()) return;
    const PdfResult result = document_.writePdf(path);
    // Any result other than Written gets the warning, with the path it tried.
    if (result == PdfResult::Written)
        session_.prompter.message(session_.texts.text(Text::SavedAsPdf) + QLatin1Char('\n') + path,
                                  QLatin1String(Product::Name), Prompter::Icon::Information);
    else
        session_.prompter.message(
            session_.texts.text(Text::PdfNotWritten) + QLatin1Char('\n') + path,
            QLatin1String(Product::Name), Prompter::Icon::Warning);
}

void OpenReportPreview(Session& session, ReportKind kind, QWidget* parent) {
    // Lives on the stack: exec blocks until the dialog closes, and the dialog is destroyed on
    // return.
    ReportPreview preview(session, kind, parent);
    preview.exec();
}

void OpenDocumentPreview(Session& session, PreviewDocument document, QWidget* parent) {
    ReportPreview preview(session, std::move(document), parent);
    preview.exec();
}

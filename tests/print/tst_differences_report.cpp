/*
 * Tests the Differences report, both drawn on the recording canvas and written as a PDF. The first
 * three cases call PrintDifferences through print(), then look up drawn text by its content and
 * check position, weight and page. The last case writes a real file with WriteDifferencesPdf and
 * reads it back with the external pdftotext tool, so that case needs pdftotext on the path.
 */
#include <QProcess>

#include "print/differences_report.h"
#include "report_fixture.h"

namespace {
// Vertical origin of the first body row, handed to ReportRun::row. The compared line sits above
// it, at 1360.8.
constexpr double BodyTop = 1984.5;
// Left edge of each listed line. A wrapped continuation goes 567 twips (one centimetre) further
// right.
constexpr double TextLeft = 1247.4;

// Builds the context from the run's canvas, image, texts and locale with a fixed time, so the
// header's clock text is the same on every run.
ReportResult print(ReportRun& r, const DifferenceReport& report) {
    const ReportContext ctx{r.canvas, *r.image, r.texts, QDateTime(QDate(2026, 3, 9), QTime(14, 5)),
                            r.locale};
    return PrintDifferences(ctx, report);
}
}  // namespace

// The Differences report: what was compared, then the lines as the compare window lists them.
class TstDifferencesReport : public QObject {
    Q_OBJECT
  private slots:
    void linesInOrderUnderWhatWasCompared() {
        ReportRun r;
        const DifferenceReport report{QStringLiteral("Open configuration \u2194 file b.M80"),
                                      {},
                                      {QStringLiteral("A1 Timer: on delay 00:00:01 \u2192 "
                                                      "00:00:02"),
                                       QStringLiteral("SMS number 2: changed")}};
        QCOMPARE(print(r, report), ReportResult::Printed);
        QVERIFY(r.canvas.findText(QStringLiteral("Halvitron M2080 Differences")));
        // The compared line is looked up by its own text and must be bold at 1360.8, above the
        // body rows.
        const auto* compared = r.canvas.findText(report.compared);
        QVERIFY(compared);
        QVERIFY(compared->bold && near(compared->y, 1360.8));
        for (int i = 0; i < 2; ++i) {
            const auto* op = r.canvas.findText(report.lines[i]);
            QVERIFY2(op, qPrintable(report.lines[i]));
            // With leftOut empty, line i sits on body row i at the text edge, so no blank row
            // comes before the list.
            QVERIFY(near(op->x, TextLeft) && near(op->y, ReportRun::row(BodyTop, i)));
            QVERIFY(!op->bold);
        }
        // The last recorded operation must be End, so the report closes the canvas itself.
        QCOMPARE(r.canvas.ops.back().kind, RecordingCanvas::Kind::End);
    }

    void emptyListSaysSoAndLeftOutLineComesFirst() {
        ReportRun r;
        const DifferenceReport report{QStringLiteral("Open configuration \u2194 module"),
                                      QStringLiteral("Not compared: the clock."),
                                      {}};
        QCOMPARE(print(r, report), ReportResult::Printed);
        const auto* leftOut = r.canvas.findText(report.leftOut);
        const auto* none = r.canvas.findText(QStringLiteral("No differences."));
        QVERIFY(leftOut && none);
        // The left-out note takes row 0 and the empty-list message takes row 2.
        QVERIFY(near(leftOut->y, BodyTop));
        QVERIFY(near(none->y, ReportRun::row(BodyTop, 2)));  // a blank row between
    }

    // 32 rows a page; a line wider than the page goes on indented on the next row.
    void longListsAndLongLinesGoOn() {
        ReportRun r;
        DifferenceReport report{QStringLiteral("x"), {}, {}};
        for (int i = 0; i < 40; ++i) report.lines << QStringLiteral("line %1").arg(i);
        report.lines[1] = QStringLiteral("A2 Mono: description ") + QString(60, QLatin1Char('w')) +
                          QStringLiteral(" ") + QString(30, QLatin1Char('z'));
        QCOMPARE(print(r, report), ReportResult::Printed);
        // 41 rows at 32 a page need exactly one page break.
        QCOMPARE(r.canvas.all(RecordingCanvas::Kind::NewPage).size(), size_t(1));
        const auto* tail = r.canvas.findText(QString(30, QLatin1Char('z')));
        QVERIFY(tail);
        QVERIFY(near(tail->x, TextLeft + 567) && near(tail->y, ReportRun::row(BodyTop, 2)));
        // The second page gets its own header, with the page label ending in 2.
        QVERIFY(r.canvas.findText(QStringLiteral("T300:  2")));
        const auto* last = r.canvas.findText(QStringLiteral("line 39"));
        QVERIFY(last);
        QCOMPARE(last->page, 2);
        // 41 rows in all: 32 on the first page, the 9 left on the second.
        QVERIFY(near(last->y, ReportRun::row(BodyTop, 8)));
        // Every drawn text must end within the right edge at 11056.5, allowing 0.01 twips for
        // rounding.
        for (const auto& op : r.canvas.all(RecordingCanvas::Kind::Text))
            QVERIFY2(op.x + RecordingCanvas::widthOf(op.points, op.text) <= 11056.5 + 0.01,
                     qPrintable(op.text));
    }

    // As a PDF file: the lines read back, in order; a folder that is not there writes nothing.
    void pdfHoldsTheLines() {
        ReportRun r;
        TestEnv env;
        const DifferenceReport report{QStringLiteral("Open configuration \u2194 file b.M80"),
                                      {},
                                      {QStringLiteral("A1 Mono: Description \"x\" \u2192 \"y\""),
                                       QStringLiteral("SMS number 2: changed")}};
        // Unlike ReportContext, ReportSource carries no canvas or locale; WriteDifferencesPdf
        // makes its own output for the given path.
        const ReportSource source{*r.image, r.texts, QDateTime(QDate(2026, 3, 9), QTime(14, 5))};
        const QString pdf = env.file(QStringLiteral("d.pdf"));
        QCOMPARE(WriteDifferencesPdf(source, report, pdf), PdfResult::Written);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        // Waits at most 30 seconds. If pdftotext is missing or the extraction fails, the test
        // fails here.
        QVERIFY(p.waitForFinished(30000) && p.exitCode() == 0);
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        const qsizetype first = text.indexOf(QStringLiteral("A1 Mono: Description"));
        // indexOf gives -1 for text that is absent, so these checks fail both when a line is
        // missing and when the order is wrong.
        QVERIFY2(first > text.indexOf(QStringLiteral("file b.M80")), qPrintable(text));
        QVERIFY2(text.indexOf(QStringLiteral("SMS number 2: changed")) > first, qPrintable(text));
        // The parent folder does not exist, so the writer must report CannotWrite rather than
        // Written.
        QCOMPARE(WriteDifferencesPdf(source, report, env.file(QStringLiteral("no/such/d.pdf"))),
                 PdfResult::CannotWrite);
    }
};

QTEST_MAIN(TstDifferencesReport)
#include "tst_differences_report.moc"

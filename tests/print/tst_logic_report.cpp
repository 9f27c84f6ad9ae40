/*
 * Tests the logic report on the recording canvas, and the helper that splits a block description
 * into lines. Each ReportRun starts with no logic line in use; the tests set single LogicLine
 * entries or LogicText descriptions and run ReportKind::Logic. They then check which texts appear,
 * their columns, their rows measured from Top, and where the page breaks.
 */
#include "report_fixture.h"

namespace {
// Row origin of the logic layout, handed to ReportRun::row.
constexpr double Top = 1134;
}  // namespace

// The logic report: eight blocks of eight lines with the block descriptions beside them.
class TstLogicReport : public QObject {
    Q_OBJECT
  private slots:
    void noLineInUseNothingDrawn() {
        ReportRun r;
        // A line whose last byte is 0 counts as unused here, and a description alone does not make
        // the report print.
        r.image->LogicLine[5] = {1, 2, 3, 0};
        r.image->LogicText[0] = QStringLiteral("Only a description");
        QCOMPARE(r.run(ReportKind::Logic), ReportResult::NothingToPrint);
        QVERIFY(r.canvas.ops.empty());
    }

    void onlyRowNineUsed() {
        ReportRun r;
        r.image->LogicLine[9] = {10, 0, 129, 0xA4};  // B3 = \A1 And X2
        QCOMPARE(r.run(ReportKind::Logic), ReportResult::Printed);
        // All eight block headings appear even though only one line is set.
        for (int b = 1; b <= 8; ++b) QVERIFY(r.canvas.findText(QStringLiteral("T90  : %1").arg(b)));
        // Each of the other 63 lines shows four placeholders, so 252 in all.
        QCOMPARE(r.count(QStringLiteral("  ---")), 63 * 4);
        const auto* out = r.canvas.findText(QStringLiteral("B3 ="));
        const auto* in1 = r.canvas.findText(QStringLiteral("\\ A1"));
        const auto* op = r.canvas.findText(QStringLiteral("And"));
        const auto* in2 = r.canvas.findText(QStringLiteral("  X2"));
        QVERIFY(out && in1 && op && in2);
        QVERIFY(out->bold && out->points == 9);
        // The output, the two inputs and the operator each have a fixed column.
        QVERIFY(near(in1->x, 2097.9) && near(op->x, 2835) && near(in2->x, 3685.5));
        // Block 2 starts 8.5 lines down: heading 0.8, heads 0.9, its second line 2 x 0.75.
        QVERIFY(near(out->y, ReportRun::row(Top, 8.5 + 0.8 + 0.9 + 1.5)));
        const auto* heading = r.canvas.findText(QStringLiteral("T90  : 2"));
        QVERIFY(near(heading->y, ReportRun::row(Top, 8.5 + 0.8)));
        // Four blocks a page.
        QCOMPARE(r.canvas.findText(QStringLiteral("T90  : 4"))->page, 1);
        QCOMPARE(r.canvas.findText(QStringLiteral("T90  : 5"))->page, 2);
        QVERIFY(near(r.canvas.findText(QStringLiteral("T90  : 5"))->y, ReportRun::row(Top, 0.8)));
        // Eight blocks at four a page need exactly one page break.
        QCOMPARE(r.canvas.all(RecordingCanvas::Kind::NewPage).size(), size_t(1));
    }

    void descriptionLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // 55 is the width at which a description line wraps in these cases.
        const QString a55(55, QLatin1Char('a'));
        const QString b55(55, QLatin1Char('b'));
        QTest::newRow("120 characters")
            << a55 + b55 + QString(10, QLatin1Char('c'))
            << QStringList{a55, b55, QString(10, QLatin1Char('c')), {}, {}, {}, {}, {}};
        QTest::newRow("CR LF") << QStringLiteral("one\r\ntwo")
                               << QStringList{"one", "two", {}, {}, {}, {}, {}, {}};
        QTest::newRow("bare LF first")
            << QStringLiteral("\nx") << QStringList{{}, "x", {}, {}, {}, {}, {}, {}};
        QTest::newRow("bare CR") << QStringLiteral("p\rq")
                                 << QStringList{"p", "q", {}, {}, {}, {}, {}, {}};
        // A break that falls right after 55 characters does not add an empty line.
        QTest::newRow("break after 55")
            << a55 + QStringLiteral("\r\nz") << QStringList{a55, "z", {}, {}, {}, {}, {}, {}};
        // Here both the wrap at 55 and the CR LF after bb break the text, giving three lines.
        QTest::newRow("long then break")
            << a55 + QStringLiteral("bb\r\nz") << QStringList{a55, "bb", "z", {}, {}, {}, {}, {}};
        QTest::newRow("empty lines")
            << QStringLiteral("\r\n\r\nthird") << QStringList{{}, {}, "third", {}, {}, {}, {}, {}};
    }
    void descriptionLines() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        // Each expected list is padded with empty strings to the 8 entries asked for.
        QCOMPARE(LogicDescriptionLines(text, 8), lines);
    }

    void descriptionBesideTheLines() {
        ReportRun r;
        r.image->LogicLine[0] = {1, 2, 3, 0x08};
        r.image->LogicText[0] = QString(55, QLatin1Char('a')) + QString(55, QLatin1Char('b')) +
                                QString(10, QLatin1Char('c'));
        QCOMPARE(r.run(ReportKind::Logic), ReportResult::Printed);
        const auto* first = r.canvas.findText(QString(55, QLatin1Char('a')));
        const auto* third = r.canvas.findText(QString(10, QLatin1Char('c')));
        const auto* line1 = r.canvas.findText(QStringLiteral("A2 ="));
        QVERIFY(first && third && line1);
        QVERIFY(near(first->x, 4819.5) && !first->bold);
        QVERIFY(near(first->y, line1->y));
        // Lines within a block are 0.75 of a 396.9-twip line apart, so the third description line
        // is two such steps below the first.
        QVERIFY(near(third->y - first->y, 2 * 0.75 * 396.9));
        QVERIFY(r.canvas.findText(QStringLiteral("Or ")));
    }
};

QTEST_MAIN(TstLogicReport)
#include "tst_logic_report.moc"

#include <QBuffer>
#include <QPdfWriter>
#include <QTest>

#include "print/painter_canvas.h"
#include "print/report_page.h"

// The canvas of printers and PDF files: twips whatever the device's resolution, A4 portrait.
class TstPainterCanvas : public QObject {
    Q_OBJECT
  private slots:
    void measuresInTwips_data() {
        QTest::addColumn<int>("resolution");
        QTest::newRow("1440 dpi") << 1440;
        QTest::newRow("300 dpi") << 300;
        QTest::newRow("72 dpi") << 72;
    }
    void measuresInTwips() {
        QFETCH(int, resolution);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(resolution);
        SetReportPage(writer);
        PainterCanvas canvas(writer);
        QVERIFY(canvas.isActive());
        canvas.setFontName(QLatin1String(ReportPage::FontName));
        // A 10-point line is about 1.15 x 200 twips high, whatever the device.
        const double h10 = canvas.textHeight(10, false, QStringLiteral("Hg"));
        QVERIFY2(h10 > 200 && h10 < 260, qPrintable(QString::number(h10)));
        const double h9 = canvas.textHeight(9, false, QStringLiteral("Hg"));
        QVERIFY(h9 < h10);
        const double w = canvas.textWidth(9, false, QStringLiteral("Channel"));
        QVERIFY(w > 500 && w < 900);
        QVERIFY(canvas.textWidth(9, true, QStringLiteral("Channel")) > w);
        canvas.text(1247.4, 0, 12, true, QStringLiteral("Title"));
        canvas.icon(1984.5, 2000, 40);
        canvas.fillRect(1077.3, 1134, 11056.5, 1166);
        canvas.newPage();
        canvas.text(1247.4, 0, 12, true, QStringLiteral("Second"));
        QVERIFY(canvas.end());
        QVERIFY(buffer.data().startsWith("%PDF-"));
    }

    void pageIsA4Portrait() {
        QBuffer buffer;
        QPdfWriter writer(&buffer);
        SetReportPage(writer);
        const QPageLayout layout = writer.pageLayout();
        QCOMPARE(layout.pageSize().id(), QPageSize::A4);
        QCOMPARE(layout.orientation(), QPageLayout::Portrait);
        // The right edge of the text (19.5 cm) and the margin bar's foot (27 cm) are on the page.
        const QRectF printable = layout.paintRect(QPageLayout::Millimeter);
        QVERIFY(printable.width() >= 195 && printable.height() >= 270);
    }
};

QTEST_MAIN(TstPainterCanvas)
#include "tst_painter_canvas.moc"

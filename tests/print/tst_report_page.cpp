/*
 * Tests PrintPageHeadder and the icon helpers that every report shares. The header cases draw one
 * header into the recording canvas and find texts by their content, checking size, weight and
 * position. Right-aligned items are checked by x plus their measured width landing on the right
 * edge at 11056.5. The icon cases call ImageToPrinter and IconSizeTwips directly.
 */
#include "report_fixture.h"

// The page header and the drawing helpers every report shares.
class TstReportPage : public QObject {
    Q_OBJECT
  private slots:
    void headerLines() {
        ReportRun r;
        // Device number 0 and last channel 103 give the device line checked below, which shows 104
        // = 103 + 1.
        r.image->MainSettings[SettingsByte::DeviceNumber] = 0;
        r.image->MainSettings[SettingsByte::LastChannel] = 103;
        r.image->FileTitle = QStringLiteral("House.M80");
        // 70 characters, of which only the first 64 may show.
        r.image->LogicText[ConfigImage::GeneralText] = QString(70, QLatin1Char('g'));
        RecordingCanvas& c = r.canvas;
        const ReportContext ctx{c, *r.image, r.texts, QDateTime(QDate(2026, 3, 9), QTime(14, 5)),
                                r.locale};
        PrintPageHeadder(ctx, QStringLiteral("Title"), QStringLiteral("T300:  1"));

        const auto* title = c.findText(QStringLiteral("Title"));
        QVERIFY(title);
        QCOMPARE(title->points, 12);
        QVERIFY(title->bold);
        QVERIFY(near(title->x, 1247.4) && near(title->y, 0));
        const auto* page = c.findText(QStringLiteral("T300:  1"));
        QVERIFY(page);
        // The page label is right-aligned: its end meets the right edge.
        QVERIFY(near(page->x + RecordingCanvas::widthOf(12, page->text), 11056.5));

        const auto* file = c.findText(QStringLiteral("T1: House.M80"));
        QVERIFY(file);
        QVERIFY(near(file->y, 453.6) && file->bold && file->points == 10);
        const auto* clock = c.findText(QStringLiteral("T190  March 9, 2026  14:05"));
        QVERIFY2(clock, qPrintable(c.texts().join(QLatin1Char('|'))));
        QVERIFY(near(clock->x + RecordingCanvas::widthOf(10, clock->text), 11056.5));

        const auto* general = c.findText(QString(64, QLatin1Char('g')));
        QVERIFY(general);
        // The general description goes on its own row at 793.8, in plain weight.
        QVERIFY(near(general->y, 793.8) && !general->bold);
        const auto* device = c.findText(QStringLiteral("T19 0 -  104  T258"));
        QVERIFY(device);
        QVERIFY(near(device->x + RecordingCanvas::widthOf(10, device->text), 11056.5));

        const auto rects = c.all(RecordingCanvas::Kind::Rect);
        // Two rectangles: the bar under the header and the thin margin bar.
        QCOMPARE(rects.size(), size_t(2));
        // The header bar starts at 1077.3, reaches the right edge and is 32 twips tall.
        QVERIFY(near(rects[0].x, 1077.3) && near(rects[0].y, 1134) && near(rects[0].x2, 11056.5) &&
                near(rects[0].y2, 1166));
        // The margin bar is 20 twips wide and runs down to 15309.
        QVERIFY(near(rects[1].x, 1077.3) && near(rects[1].x2, 1097.3) && near(rects[1].y2, 15309));
    }

    void generalDescriptionFirstLineOnly_data() {
        QTest::addColumn<QString>("general");
        QTest::addColumn<QString>("shown");
        // An empty description still draws a text operation, which the loop below finds with empty
        // text.
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("cut at CR")
            << QStringLiteral("Villa\r\nGround floor") << QStringLiteral("Villa");
        // 66 characters come before the CR, so the 64-character limit cuts first.
        QTest::newRow("cut at 64 before CR")
            << QString(66, QLatin1Char('x')) + QStringLiteral("\r\nmore")
            << QString(64, QLatin1Char('x'));
        QTest::newRow("exactly 64")
            << QString(64, QLatin1Char('y')) << QString(64, QLatin1Char('y'));
    }
    void generalDescriptionFirstLineOnly() {
        QFETCH(QString, general);
        QFETCH(QString, shown);
        ReportRun r;
        r.image->LogicText[ConfigImage::GeneralText] = general;
        const ReportContext ctx{r.canvas, *r.image, r.texts, QDateTime::currentDateTime(),
                                r.locale};
        PrintPageHeadder(ctx, QStringLiteral("Title"), QStringLiteral("P"));
        bool found = false;
        for (const auto& op : r.canvas.all(RecordingCanvas::Kind::Text))
            if (near(op.y, 793.8) && near(op.x, 1247.4)) {
                QCOMPARE(op.text, shown);
                found = true;
            }
        QVERIFY(found);
    }

    void picturesWithoutIconDrawNothing() {
        RecordingCanvas c;
        // These picture numbers, -1 included, have no icon, so nothing is recorded.
        for (int picno : {64, 79, 99, 101, 106, 108, -1}) ImageToPrinter(c, 10, 20, picno);
        QVERIFY(c.ops.empty());
        for (int picno : {0, 40, 63, 65, 78, 100, 107}) ImageToPrinter(c, 10, 20, picno);
        // Each of the other seven records exactly one icon.
        QCOMPARE(c.all(RecordingCanvas::Kind::Icon).size(), size_t(7));
    }

    void iconSizesFromTheirPictures() {
        QCOMPARE(IconSizeTwips(0), QSizeF(300, 300));
        QCOMPARE(IconSizeTwips(40), QSizeF(780, 315));
        QCOMPARE(IconSizeTwips(68), QSizeF(225, 225));
        QCOMPARE(IconSizeTwips(74), QSizeF(480, 225));
        // Picture 64 has an empty size, matching ImageToPrinter drawing nothing for it.
        QVERIFY(IconSizeTwips(64).isEmpty());
    }
};

QTEST_MAIN(TstReportPage)
#include "tst_report_page.moc"

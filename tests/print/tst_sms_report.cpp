/*
 * Checks the printed SMS report against a recording canvas. smsRun fills an image whose event
 * output is SMS, with four phone numbers, two more SMS texts and an ID text. Each slot changes a
 * few settings bytes, runs the report, and looks up drawn text and rectangles by content,
 * position, weight and size. Positions are in canvas units, and a text line is 396.9 high.
 */
#include "report_fixture.h"

namespace {
// The y of the first table line; the later table lines follow 396.9 apart.
constexpr double Top = 1360.8;
// The top of the dial-in blocks is the four table lines below Top plus a gap of 680.4, so 1360.8 +
// 1587.6 + 680.4 = 3628.8.
constexpr double Ya = Top + 4 * 396.9 + 680.4;

ReportRun smsRun() {
    ReportRun r;
    r.image->MainSettings[SettingsByte::EventOutput] = SettingsByte::EventOutputSms;
    for (int i = 0; i < 4; ++i) r.image->SmsText[i] = QStringLiteral("555000%1").arg(i + 1);
    r.image->SmsText[4] = QStringLiteral("4471");
    // This text is drawn only when a dial-in password is set, as barBelowTheDialInBlocks checks.
    r.image->SmsText[8] = QStringLiteral("1234");
    r.image->SmsIdInfo = QStringLiteral("Summer house");
    return r;
}
}  // namespace

// The SMS report: one page of numbers, options and dial-in settings.
class TstSmsReport : public QObject {
    Q_OBJECT
  private slots:
    void eventOutputToPrinterNothingDrawn() {
        ReportRun r = smsRun();
        // Any output other than SMS makes the report draw nothing at all, not even an empty page.
        r.image->MainSettings[SettingsByte::EventOutput] = SettingsByte::EventOutputPrinter;
        QCOMPARE(r.run(ReportKind::Sms), ReportResult::NothingToPrint);
        QVERIFY(r.canvas.ops.empty());
    }

    void table() {
        ReportRun r = smsRun();
        r.image->MainSettings[SettingsByte::DialOutMethod] = 1;
        r.image->MainSettings[SettingsByte::SmsResponseTime] = 12;
        QCOMPARE(r.run(ReportKind::Sms), ReportResult::Printed);
        QVERIFY(r.canvas.findText(QStringLiteral("T300: 1")));
        QVERIFY(r.canvas.findText(QStringLiteral("Halvitron M2080 T210")));
        struct Cell {
            const char* text;
            double x;
            double line;
            bool bold;
        };
        const Cell cells[] = {{"T211", 1247.4, 0, true},         {"T253", 4819.5, 0, true},
                              {"1 : 5550001", 1247.4, 1, false}, {"T214", 4819.5, 1, false},
                              {"T216", 7257.6, 1, false},        {"2 : 5550002", 1247.4, 2, false},
                              {"T317", 4819.5, 2, false},        {" 12 T61", 7257.6, 2, false},
                              {"T319", 4819.5, 3, true},         {"4 : 5550004", 1247.4, 4, false},
                              {"Summer house", 4819.5, 4, false}};
        for (const Cell& cell : cells) {
            const auto* op = r.canvas.findText(QLatin1String(cell.text));
            QVERIFY2(op, cell.text);
            QVERIFY2(near(op->x, cell.x) && near(op->y, Top + 396.9 * cell.line), cell.text);
            QCOMPARE(op->bold, cell.bold);
            QCOMPARE(op->points, 9);
        }
    }

    void barBelowTheDialInBlocks_data() {
        QTest::addColumn<int>("password");
        QTest::addColumn<int>("restricted");
        QTest::addColumn<double>("bar");
        // The bar sits 283.5 below the last block drawn. The password block adds 567 and the four
        // dial-in number lines add 4 × 396.9 = 1587.6. With both set, the bar is no lower than
        // with the numbers alone.
        QTest::newRow("neither") << 0 << 0 << Ya + 283.5;
        QTest::newRow("password") << 1 << 0 << Ya + 567 + 283.5;
        QTest::newRow("numbers") << 0 << 1 << Ya + 1587.6 + 283.5;
        QTest::newRow("both") << 1 << 1 << Ya + 1587.6 + 283.5;
    }
    void barBelowTheDialInBlocks() {
        QFETCH(int, password);
        QFETCH(int, restricted);
        QFETCH(double, bar);
        ReportRun r = smsRun();
        r.image->MainSettings[SettingsByte::DialInPassword] = std::uint8_t(password);
        r.image->MainSettings[SettingsByte::DialInRestriction] = std::uint8_t(restricted);
        QCOMPARE(r.run(ReportKind::Sms), ReportResult::Printed);
        const auto rects = r.canvas.all(RecordingCanvas::Kind::Rect);
        // The third rectangle is the bar, 32 high, across the page.
        QCOMPARE(rects.size(), size_t(3));
        QVERIFY(near(rects[2].y, bar) && near(rects[2].y2 - rects[2].y, 32));
        QVERIFY(near(rects[2].x, 1077.3) && near(rects[2].x2, 11056.5));
        QCOMPARE(r.canvas.findText(QStringLiteral("T213")) != nullptr, password != 0);
        QCOMPARE(r.canvas.findText(QStringLiteral("1234")) != nullptr, password != 0);
        QCOMPARE(r.canvas.findText(QStringLiteral("T212")) != nullptr, restricted != 0);
        // Dial-in numbers print on their lines even when empty.
        int numbers = 0;
        for (const auto& op : r.canvas.all(RecordingCanvas::Kind::Text))
            if (near(op.x, 1247.4) && op.y > Ya) {
                // The k-th number found must lie on line k below Ya, so the number texts must be
                // recorded from top to bottom.
                QVERIFY(near(op.y, Ya + 396.9 * ++numbers));
            }
        QCOMPARE(numbers, restricted ? 4 : 0);
        QCOMPARE(r.canvas.findText(QStringLiteral("T215")) != nullptr, true);
        // T317 is printed in table() with DialOutMethod 1, and it is absent here, where that byte
        // is left unset.
        QVERIFY(!r.canvas.findText(QStringLiteral("T317")));
    }
};

QTEST_MAIN(TstSmsReport)
#include "tst_sms_report.moc"

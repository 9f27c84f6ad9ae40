/*
 * Prints the channel list through ReportRun onto a recording canvas, then checks the drawn texts,
 * icons, page breaks and coordinates. Language text n reads "Tn", so a label is identified by its
 * number, and positions are compared with near. Rows are 396.9 apart from the body top. Labels sit
 * in a column at x 7257.6, and their values sit on the same line to the right. Channels of some
 * types print as one ranged row, such as "C1 - D8".
 */
#include "model/channel_types.h"
#include "report_fixture.h"

namespace {
// The y of the first body row on each page; icons sit there, and texts are placed through
// onIconRow.
constexpr double Top = 1984.5;

// The value printed on the row of a detail label.
const RecordingCanvas::Op* valueOf(const ReportRun& r, const QString& label) {
    // The value is the first text in drawing order on the label's page whose y is within 0.01 of
    // the label's and that lies right of the label column. The result is null if either is
    // missing.
    const auto* l = r.canvas.findText(label);
    if (!l) return nullptr;
    for (const auto& op : r.canvas.ops)
        if (op.kind == RecordingCanvas::Kind::Text && near(op.y, l->y) && op.x > 7257.6 &&
            op.page == l->page)
            return &op;
    return nullptr;
}
}  // namespace

// The channel list: one row per channel, the parameters of its type beside it.
class TstChannelListReport : public QObject {
    Q_OBJECT
  private slots:
    void monoChannelsFillPageOneThenBreak() {
        ReportRun r;
        // Channels 0 to 33 run A1 to E2, eight to a letter. D8 is channel 31 and the last row of
        // page 1, so a page holds 32 rows.
        r.image->MainSettings[SettingsByte::LastChannel] = 33;
        for (int ch = 0; ch <= 33; ++ch) r.image->ChannelData[ch][0] = ChannelType::Mono;
        QCOMPARE(r.run(ReportKind::Channels), ReportResult::Printed);
        QCOMPARE(r.canvas.fontName, QStringLiteral("Arial"));
        const auto* a1 = r.canvas.findText(QStringLiteral("A1"));
        const auto* d8 = r.canvas.findText(QStringLiteral("D8"));
        const auto* e1 = r.canvas.findText(QStringLiteral("E1"));
        QVERIFY(a1 && d8 && e1);
        QCOMPARE(a1->page, 1);
        QVERIFY(near(a1->y, ReportRun::onIconRow(Top, 10)));
        QCOMPARE(d8->page, 1);
        // The row top is 1984.5 + 31 × 396.9; the text then sits above the 300-twip icon bottom by
        // its own height.
        QVERIFY(near(d8->y, ReportRun::onIconRow(ReportRun::row(Top, 31), 10)));
        QCOMPARE(e1->page, 2);
        QVERIFY(near(e1->y, ReportRun::onIconRow(Top, 10)));
        // One page line per page, and the second ends with its page number.
        const auto pages = r.textsStartingWith(QStringLiteral("T300:"));
        QCOMPARE(pages.size(), size_t(2));
        QVERIFY(pages[1].text.endsWith(QStringLiteral(" 2")));
        QCOMPARE(pages[1].page, 2);
        // A two-page report has exactly one page break and ends with End.
        QCOMPARE(r.canvas.all(RecordingCanvas::Kind::NewPage).size(), size_t(1));
        QCOMPARE(r.canvas.ops.back().kind, RecordingCanvas::Kind::End);
        // Column titles start every page.
        QCOMPARE(r.count(QStringLiteral("T252")), 2);
    }

    void rowColumnsAndIcons() {
        ReportRun r;
        r.image->MainSettings[SettingsByte::LastChannel] = 2;
        r.image->MainSettings[SettingsByte::EventOutput] = SettingsByte::EventOutputSms;
        r.image->ChannelData[0][0] = ChannelType::Mono;
        r.image->ChannelData[0][1] = 1;  // inverted
        r.image->ChannelFlags[0] = 0xC0;
        r.image->ChannelText[0] = QStringLiteral("Hall");
        r.image->ChannelData[1][0] = ChannelType::Master;
        r.image->ChannelData[1][21] = 1;
        r.image->ChannelData[2][0] = ChannelType::FlipFlop;
        r.image->ChannelData[2][1] = 1;
        QCOMPARE(r.run(ReportKind::Channels), ReportResult::Printed);
        const auto icons = r.canvas.all(RecordingCanvas::Kind::Icon);
        QCOMPARE(icons.size(), size_t(5));
        // Every icon in drawing order: the title icon, then the row icons channel by channel.
        QCOMPARE(icons[0].picno, 78);  // event output by SMS, in the column titles
        QVERIFY(near(icons[0].x, 2438.1) && near(icons[0].y, 1360.8));
        QCOMPARE(icons[1].picno, 100);
        QVERIFY(near(icons[1].x, 1984.5) && near(icons[1].y, Top));
        // Only channel 0 has flags set, and it alone draws a second icon, in the same x column as
        // the title icon.
        QCOMPARE(icons[2].picno, 67);
        QVERIFY(near(icons[2].x, 2438.1));
        // A master with byte 21 set and an inverted flip-flop give these picture numbers,
        // following the same rules that the grid cells use.
        QCOMPARE(icons[3].picno, 107);
        QCOMPARE(icons[4].picno, 2);
        const auto* hall = r.canvas.findText(QStringLiteral("Hall"));
        QVERIFY(hall && near(hall->x, 2948.4) && hall->points == 9);
        QVERIFY(near(hall->y, ReportRun::onIconRow(Top, 9)));
        // Channel 2's label is in the label column on body row 2, at 9 points.
        const auto* intruder = r.canvas.findText(QStringLiteral("T285"));
        QVERIFY(intruder && near(intruder->x, 7257.6));
        QVERIFY(near(intruder->y, ReportRun::onIconRow(ReportRun::row(Top, 2), 9)));
    }

    void timerTimesAndStartChannel() {
        ReportRun r;
        r.image->MainSettings[SettingsByte::LastChannel] = 1;
        Block& t = r.image->ChannelData[0];
        t[0] = ChannelType::Timer;
        // The on-time is little-endian in bytes 1 and 2, and the off-time in bytes 7 and 8.
        t[1] = 3725 % 256;  // 3725 s
        t[2] = 3725 / 256;
        t[7] = 0x10;  // 0x0E10 = 3600 s
        t[8] = 0x0E;
        t[15] = 130;  // X3
        r.image->ChannelData[1][0] = ChannelType::Mono;
        QCOMPARE(r.run(ReportKind::Channels), ReportResult::Printed);
        const auto* on = valueOf(r, QStringLiteral("T290"));
        QVERIFY(on);
        QCOMPARE(on->text, QStringLiteral("01:02:05  T255"));
        // The time is right-aligned: its start plus its width ends at 10035.9.
        QVERIFY(near(on->x + RecordingCanvas::widthOf(9, QStringLiteral("01:02:05")), 10035.9));
        const auto* off = valueOf(r, QStringLiteral("T291"));
        QVERIFY(off);
        QCOMPARE(off->text, QStringLiteral("01:00:00  T255"));
        QVERIFY(near(off->y - on->y, 396.9 / 2));
        const auto* start = valueOf(r, QStringLiteral("T275"));
        QVERIFY(start);
        QCOMPARE(start->text, QStringLiteral("X3"));
        // Two half lines inside the row, then the next row.
        const auto* b1 = r.canvas.findText(QStringLiteral("A2"));
        // A2 on row 2 shows that the timer took two body rows.
        QVERIFY(b1 && near(b1->y, ReportRun::onIconRow(ReportRun::row(Top, 2), 10)));
    }

    void busTimeRange_data() {
        QTest::addColumn<int>("busChannels");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("next");
        QTest::newRow("C1..D8") << 16 << QStringLiteral("C1 - D8") << QStringLiteral("E1");
        // A counter took the second half of the range afterwards.
        QTest::newRow("C1..C8 only") << 8 << QStringLiteral("C1 - C8") << QStringLiteral("D1");
    }
    void busTimeRange() {
        QFETCH(int, busChannels);
        QFETCH(QString, range);
        QFETCH(QString, next);
        ReportRun r;
        r.image->MainSettings[SettingsByte::LastChannel] = 40;
        // Bus-time channels print as one range row with a single T130 label, and the row after it
        // lies exactly one row lower.
        for (int ch = 16; ch < 16 + busChannels; ++ch)
            r.image->ChannelData[ch][0] = ChannelType::BusTime;
        for (int ch = 16 + busChannels; ch < 32; ++ch)
            r.image->ChannelData[ch][0] = ChannelType::Counter;
        QCOMPARE(r.run(ReportKind::Channels), ReportResult::Printed);
        const auto* row = r.canvas.findText(range);
        QVERIFY2(row, qPrintable(r.canvas.texts().join(QLatin1Char('|'))));
        const auto* after = r.canvas.findText(next);
        QVERIFY(after);
        QVERIFY(near(after->y - row->y, 396.9));
        QCOMPARE(r.count(QStringLiteral("T130")), 1);
    }

    void rollerBlindReverseTime_data() {
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("low");
        QTest::addColumn<QString>("shown");
        QTest::newRow("unset counts as 500") << 0 << 0 << QStringLiteral("0500  T303");
        QTest::newRow("1200") << 4 << 176 << QStringLiteral("1200  T303");
    }
    void rollerBlindReverseTime() {
        QFETCH(int, high);
        QFETCH(int, low);
        QFETCH(QString, shown);
        ReportRun r;
        r.image->MainSettings[SettingsByte::LastChannel] = 2;
        SetChannelType(*r.image, 0, ChannelType::RollerBlind);
        Block& b = r.image->ChannelData[0];
        b[1] = 45;
        b[3] = std::uint8_t(high);
        b[4] = std::uint8_t(low);
        b[5] = 9;  // priority from B2, down
        b[6] = 1;
        QCOMPARE(r.run(ReportKind::Channels), ReportResult::Printed);
        QVERIFY(r.canvas.findText(QStringLiteral("A1 - A2")));
        // Byte 1 is printed three characters wide.
        QCOMPARE(valueOf(r, QStringLiteral("T301"))->text, QStringLiteral(" 45  T85"));
        // The reverse time prints with four digits and shows the effective time, so nothing stored
        // prints as 0500.
        QCOMPARE(valueOf(r, QStringLiteral("T302"))->text, shown);
        // Bytes 5 and 6 give channel 9, which is B2 (9/8 = 1 gives B, 9 % 8 + 1 = 2), under a
        // label made of two texts.
        QCOMPARE(valueOf(r, QStringLiteral("T287  T289"))->text, QStringLiteral("B2"));
        QVERIFY(r.canvas.findText(QStringLiteral("A3")));
    }

    void multiplexerCountAndDelay_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("delay");
        QTest::addColumn<QString>("shown");
        // The rows fit a printed count of the stored byte plus one, and a delay of 2 to the power
        // of the stored byte: 7 gives 128. The fields are padded to two and three characters.
        QTest::newRow("16, 128") << 15 << 7 << QStringLiteral("T250: 16   T251: 128");
        QTest::newRow("1, 1") << 0 << 0 << QStringLiteral("T250:  1   T251:   1");
        // Stored bytes outside the printable range leave both fields blank.
        QTest::newRow("damaged bytes") << 40 << 40 << QStringLiteral("T250:    T251: ");
    }
    void multiplexerCountAndDelay() {
        QFETCH(int, count);
        QFETCH(int, delay);
        QFETCH(QString, shown);
        ReportRun r;
        r.image->MainSettings[SettingsByte::LastChannel] = 4;
        r.image->MainSettings[SettingsByte::MuxCount] = std::uint8_t(count);
        r.image->MainSettings[SettingsByte::MuxDelay] = std::uint8_t(delay);
        for (int ch = 0; ch < 4; ++ch) r.image->ChannelData[ch][0] = ChannelType::Multiplexer;
        QCOMPARE(r.run(ReportKind::Channels), ReportResult::Printed);
        QVERIFY(r.canvas.findText(QStringLiteral("A1 - A4")));
        const auto* label = r.canvas.findText(shown);
        QVERIFY2(label, qPrintable(r.canvas.texts().join(QLatin1Char('|'))));
        QVERIFY(near(label->x, 7257.6));
        QVERIFY(r.canvas.findText(QStringLiteral("A5")));
    }

    void alarmTimesFromTheSettings() {
        ReportRun r;
        auto& s = r.image->MainSettings;
        s[SettingsByte::LastChannel] = 3;
        // These times come from the main settings, not from the channels' own blocks.
        s[SettingsByte::IsaSirenTime] = 255;
        s[SettingsByte::SmokeSirenTime] = 7;
        s[SettingsByte::WaterResetTime] = 12;
        const std::uint8_t types[] = {37, 22, 16, 32};
        for (int ch = 0; ch < 4; ++ch) r.image->ChannelData[ch][0] = types[ch];
        r.image->ChannelData[3][1] = 160;  // no blocking channel
        r.image->ChannelData[3][2] = 9;
        QCOMPARE(r.run(ReportKind::Channels), ReportResult::Printed);
        const auto sirens = r.textsStartingWith(QStringLiteral("T82"));
        QCOMPARE(sirens.size(), size_t(2));
        // An ISA siren without a time prints as its page shows it.
        QCOMPARE(valueOf(r, QStringLiteral("T82"))->text, QStringLiteral("»»»"));
        // The smoke time is padded with zeros, while the water time below is padded with spaces.
        QVERIFY(r.canvas.findText(QStringLiteral("007 T61")));
        QCOMPARE(valueOf(r, QStringLiteral("T89"))->text, QStringLiteral(" 12 T61"));
        QCOMPARE(valueOf(r, QStringLiteral("T78"))->text, QStringLiteral("-----"));
        QCOMPARE(valueOf(r, QStringLiteral("T290"))->text, QStringLiteral("009 T85"));
    }

    void setpointValuesWithTheLanguagesDecimalSign() {
        ReportRun r;
        r.locale = QLocale(QLocale::German);
        r.image->MainSettings[SettingsByte::LastChannel] = 0;
        Block& b = r.image->ChannelData[0];
        b[0] = ChannelType::TemperatureSetpoint;
        b[1] = 2 | 4;  // inverted limits, second pair
        b[2] = 5;      // blocked by A6
        b[3] = 248;
        b[8] = 0x80;  // -12.5
        b[10] = 125;
        b[13] = 250;  // 25.0
        QCOMPARE(r.run(ReportKind::Channels), ReportResult::Printed);
        const auto* blocking = r.canvas.findText(QStringLiteral("T78"));
        const auto* range = r.canvas.findText(QStringLiteral("T205"));
        QVERIFY(blocking && range);
        // The range does not print over the blocking channel.
        QVERIFY(range->y > blocking->y);
        // The German locale turns the decimal point into a comma.
        QVERIFY(r.canvas.findText(QStringLiteral("-12,5")));
        const auto* max = r.canvas.findText(QStringLiteral("25,0"));
        // The upper value is right-aligned at 11056.5.
        QVERIFY(max && near(max->x + RecordingCanvas::widthOf(9, max->text), 11056.5));
        QVERIFY(r.canvas.findText(QStringLiteral("T204 1")));
        QVERIFY(r.canvas.findText(QStringLiteral("T204 2")));
        // No start-channel label is printed for this type.
        QVERIFY(!r.canvas.findText(QStringLiteral("T275")));
    }

    void nothingListedNothingDrawn() {
        ReportRun r;
        r.image->MainSettings[SettingsByte::LastChannel] = 1;
        r.image->ChannelData[0][0] = 45;  // codes without a meaning
        r.image->ChannelData[1][0] = 60;
        QCOMPARE(r.run(ReportKind::Channels), ReportResult::NothingToPrint);
        // With no printable channel nothing is drawn at all, not even a page or End.
        QVERIFY(r.canvas.ops.empty());
    }
};

// Unlike the model tests, this uses QTEST_MAIN, which creates a GUI application object rather than
// a core one.
QTEST_MAIN(TstChannelListReport)
#include "tst_channel_list_report.moc"

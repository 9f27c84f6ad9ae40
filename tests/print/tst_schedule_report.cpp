/*
 * Tests the realtime and master reports on the recording canvas. Two helpers fill the
 * configuration image directly: realtime() makes a channel realtime with every switching time
 * blanked, and holiday() stores one holiday period. The master cases write block bytes or use
 * PutMaster, SetChannelType and PutRmSt. Each case runs one ReportKind and checks texts, icons and
 * bars by content and position, with rows measured from Top in lines of 396.9 twips and page
 * breaks read from each operation's page.
 */
#include "model/channel_types.h"
#include "model/matrix_states.h"
#include "report_fixture.h"

namespace {
// Row origin of the report body, below the page header.
constexpr double Top = 1984.5;

// A channel block holds four switching entries of five bytes from byte 1: days, on hour, on
// minute, off hour, off minute. Setting both hours to 255 leaves every time of the channel
// unprinted.
void realtime(ConfigImage& image, int ch) {
    image.ChannelData[ch][0] = ChannelType::Realtime;
    for (int k = 0; k < 4; ++k) {
        image.ChannelData[ch][2 + 5 * k] = 255;
        image.ChannelData[ch][4 + 5 * k] = 255;
    }
}

// Period i takes four bytes from HolidayPeriods + 4 * i, printed as two pairs; for example 0x24
// 0x12 prints as 24:12.
void holiday(ConfigImage& image, int i, std::array<std::uint8_t, 4> bytes) {
    for (int k = 0; k < 4; ++k)
        image.MainSettings[SettingsByte::HolidayPeriods + 4 * i + k] = bytes[k];
}
}  // namespace

// The realtime report with its holiday table, and the master report with its matrices.
class TstScheduleReport : public QObject {
    Q_OBJECT
  private slots:
    void noRealtimeChannelNothingDrawn() {
        ReportRun r;
        // Neither holidays nor a master channel make the realtime report print, and a realtime
        // channel alone does not make the master report print.
        holiday(*r.image, 0, {0x24, 0x12, 0x31, 0x12});
        r.image->ChannelData[3][0] = ChannelType::Master;
        QCOMPARE(r.run(ReportKind::Realtime), ReportResult::NothingToPrint);
        QVERIFY(r.canvas.ops.empty());
        ReportRun m;
        realtime(*m.image, 2);
        QCOMPARE(m.run(ReportKind::Master), ReportResult::NothingToPrint);
        QVERIFY(m.canvas.ops.empty());
    }

    void holidayPairsInStoredOrder() {
        ReportRun r;
        realtime(*r.image, 0);
        holiday(*r.image, 0, {0x24, 0x12, 0x31, 0x12});
        QCOMPARE(r.run(ReportKind::Realtime), ReportResult::Printed);
        // The holiday heading sits at Top, and the first period is 0.8 lines below it.
        const auto* heading = r.canvas.findText(QStringLiteral("T14"));
        QVERIFY(heading && near(heading->y, Top) && heading->bold && heading->points == 10);
        const auto* from = r.canvas.findText(QStringLiteral("24:12"));
        const auto* to = r.canvas.findText(QStringLiteral("31:12"));
        QVERIFY(from && to);
        // From and to share a row, in columns at 5216.4 and 6350.4.
        QVERIFY(near(from->x, 5216.4) && near(to->x, 6350.4));
        QVERIFY(near(from->y, ReportRun::row(Top, 0.8)));
        QVERIFY(near(to->y, from->y));
        // Eight rows with one period set leave seven unset, each showing two placeholders: 14.
        QCOMPARE(r.count(QStringLiteral("--.--")), 14);
    }

    void sixteenHolidayRowsOnlyWhenALaterOneIsSet_data() {
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("rows");
        // A set period among the later ones (index 11) makes the table show 16 rows; a set index
        // 7, or none set, keeps it at 8.
        QTest::newRow("period 12") << 11 << 16;
        QTest::newRow("period 8") << 7 << 8;
        QTest::newRow("none") << -1 << 8;
    }
    void sixteenHolidayRowsOnlyWhenALaterOneIsSet() {
        QFETCH(int, period);
        QFETCH(int, rows);
        ReportRun r;
        realtime(*r.image, 0);
        if (period >= 0) holiday(*r.image, period, {0x01, 0x07, 0x15, 0x07});
        QCOMPARE(r.run(ReportKind::Realtime), ReportResult::Printed);
        const int set = period >= 0 ? 1 : 0;
        // For example, 16 rows with one set give 2 * 15 = 30 placeholders.
        QCOMPARE(r.count(QStringLiteral("--.--")), 2 * (rows - set));
        // The bar under the table, and the first channel one line below it.
        const auto bars = r.canvas.all(RecordingCanvas::Kind::Rect);
        // Rows are 0.8 lines each below a 0.8-line heading, so 8 rows put the bar 7.2 lines below
        // Top. bars[2] is the first rectangle after the two header bars.
        const double bar = ReportRun::row(Top, 0.8 * rows + 0.8);
        QVERIFY(near(bars[2].y, bar));
        const auto* a1 = r.canvas.findText(QStringLiteral("A1"));
        // The first channel goes one full line below the bar.
        QVERIFY(a1 && near(a1->y, ReportRun::onIconRow(bar + 396.9, 10)));
    }

    void realtimeBlock() {
        ReportRun r;
        r.image->MainSettings[SettingsByte::LastChannel] = 20;
        // Channel 17 is the second channel of the third group of eight, so its address prints as
        // C2.
        realtime(*r.image, 17);
        r.image->ChannelText[17] = QStringLiteral("Garden");
        Block& b = r.image->ChannelData[17];
        b[1] = 0xC1;  // Monday, Tuesday and holidays
        b[2] = 0x18;
        b[3] = 0x05;
        b[4] = 0x23;
        b[5] = 0x30;
        b[6] = 0x7F;
        b[7] = 255;  // entry 2: on time unused, off time used
        b[8] = 0x00;
        b[9] = 0x06;
        b[10] = 0x45;
        QCOMPARE(r.run(ReportKind::Realtime), ReportResult::Printed);
        const auto* address = r.canvas.findText(QStringLiteral("C2"));
        QVERIFY(address);
        // Recovers the block's top from the address's row by undoing the offset the address text
        // was placed with.
        const double first = address->y - (300 - RecordingCanvas::heightOf(10));
        QVERIFY(r.canvas.findText(QStringLiteral("Garden")));
        // Seven day texts head the day boxes.
        for (int d = 45; d <= 51; ++d) QVERIFY(r.canvas.findText(QStringLiteral("T%1").arg(d)));
        // Hour and minute bytes print as their hex digits, so 0x18 and 0x05 give 18:05.
        const auto* on = r.canvas.findText(QStringLiteral("18:05"));
        const auto* off = r.canvas.findText(QStringLiteral("23:30"));
        QVERIFY(on && off);
        QVERIFY(near(on->x, 2948.4) && near(off->x, 4082.4));
        // Hour 255: that time prints nothing, the other of the entry does.
        QVERIFY(!r.canvas.findText(QStringLiteral("FF:00")));
        const auto* offOnly = r.canvas.findText(QStringLiteral("06:45"));
        // Entry 2 prints on the next row, 0.8 lines below entry 1.
        QVERIFY(offOnly && near(offOnly->y - on->y, 0.8 * 396.9));

        std::vector<int> boxes;
        for (const auto& op : r.canvas.all(RecordingCanvas::Kind::Icon))
            if (op.picno == 68 || op.picno == 69) boxes.push_back(op.picno);
        // Four entries of eight boxes each make 32 boxes: 69 for a set day and 68 for a clear one.
        QCOMPARE(boxes.size(), size_t(32));
        const std::vector<int> entry1{69, 69, 68, 68, 68, 68, 68, 69};
        QCOMPARE(std::vector<int>(boxes.begin(), boxes.begin() + 8), entry1);
        const auto bars = r.canvas.all(RecordingCanvas::Kind::Rect);
        // The closing bar lies 5.4 lines below the block's top.
        QVERIFY(near(bars.back().y, first + 396.9 * 5.4));
    }

    void realtimeBlocksBreakPages() {
        ReportRun r;
        for (int ch = 0; ch < 6; ++ch) realtime(*r.image, ch);
        QCOMPARE(r.run(ReportKind::Realtime), ReportResult::Printed);
        // Holidays take 8.2 lines, each block 6.4: four blocks fit below 36, the fifth not.
        QCOMPARE(r.canvas.findText(QStringLiteral("A4"))->page, 1);
        const auto* a5 = r.canvas.findText(QStringLiteral("A5"));
        QCOMPARE(a5->page, 2);
        // A5 starts the second page right at Top, with no holiday table before it, as the single
        // T14 below confirms.
        QVERIFY(near(a5->y, ReportRun::onIconRow(Top, 10)));
        QCOMPARE(r.count(QStringLiteral("T14")), 1);
        // The last page label is for page 2, so six blocks need only two pages.
        QCOMPARE(r.textsStartingWith(QStringLiteral("T300:")).back().text,
                 QStringLiteral("T300:  2"));
    }

    void masterMatrixAndSwitchingTimesBeside() {
        ReportRun r;
        r.image->MainSettings[SettingsByte::LastChannel] = 15;  // two groups
        Block& m = r.image->ChannelData[4];
        m[0] = ChannelType::Master;
        m[21] = 1;
        for (int k = 0; k < 4; ++k) {
            m[1 + 5 * k] = 0x80;
            // Entry k's on hour is 0x10 + k, so entry 4 prints 13:00. Its off hour of 255 prints
            // no off time.
            m[2 + 5 * k] = std::uint8_t(0x10 + k);
            m[3 + 5 * k] = 0;
            m[4 + 5 * k] = 255;
        }
        r.image->ChannelData[0][0] = ChannelType::Mono;
        // Channel 4 switches channel 0 on and channel 1 off.
        PutMaster(*r.image, 4, 0, MasterState::On);
        PutMaster(*r.image, 4, 1, MasterState::Off);
        QCOMPARE(r.run(ReportKind::Master), ReportResult::Printed);
        const auto icons = r.canvas.all(RecordingCanvas::Kind::Icon);
        // The first icon is 107, then one matrix cell per channel from 3203.4 in steps of 255: 72
        // for on and 71 for off.
        QCOMPARE(icons[0].picno, 107);
        QCOMPARE(icons[1].picno, 72);
        QCOMPARE(icons[2].picno, 71);
        QCOMPARE(icons[3].picno, 73);  // blank: left alone
        QVERIFY(near(icons[1].x, 3203.4) && near(icons[2].x, 3203.4 + 255));
        // The matrix and the entries both start 1.8 lines below Top.
        const double first = ReportRun::row(Top, 1.8);
        QVERIFY(near(icons[1].y, first));
        const auto* entry4 = r.canvas.findText(QStringLiteral("13:00"));
        QVERIFY(entry4 && near(entry4->x, 6350.4));
        // Two matrix rows, four entries: the bar goes under the fourth entry.
        const auto bars = r.canvas.all(RecordingCanvas::Kind::Rect);
        QVERIFY(near(bars.back().y, first + 396.9 * 0.8 * 4));
        // The bar also clears the fourth entry's 9-point text.
        QVERIFY(bars.back().y > entry4->y + RecordingCanvas::heightOf(9));
        QVERIFY(r.canvas.findText(QStringLiteral("B")));
        // With last channel 15 only groups A and B exist, so no C label is drawn.
        QVERIFY(!r.canvas.findText(QStringLiteral("C")));
    }

    void masterBlocksBreakPagesByTheirHeight() {
        ReportRun r;  // 128 channels: 16 matrix rows, 15 lines a block
        for (int ch : {0, 1, 2}) r.image->ChannelData[ch][0] = ChannelType::Master;
        QCOMPARE(r.run(ReportKind::Master), ReportResult::Printed);
        QCOMPARE(r.canvas.findText(QStringLiteral("A2"))->page, 1);
        // Each block is 15 lines tall: two fit on the first page and the third goes to the second.
        QCOMPARE(r.canvas.findText(QStringLiteral("A3"))->page, 2);
    }

    void rollerMasterPairs() {
        ReportRun r;
        r.image->MainSettings[SettingsByte::LastChannel] = 15;
        // Channels 0 and 2 become roller blinds, and channel 8 becomes the roller master.
        SetChannelType(*r.image, 0, ChannelType::RollerBlind);
        SetChannelType(*r.image, 2, ChannelType::RollerBlind);
        SetChannelType(*r.image, 8, ChannelType::RollerMaster);
        Block& b = r.image->ChannelData[8];
        b[1] = 1;
        b[4] = 30;
        b[5] = 4;
        // Marks pair 0 as controlled by this master.
        PutRmSt(*r.image, 8, 0, 1);
        QCOMPARE(r.run(ReportKind::Master), ReportResult::Printed);
        QVERIFY(r.canvas.findText(QStringLiteral("B1 - B2")));
        QVERIFY(r.canvas.findText(QStringLiteral("T98")));
        // b[4] = 30 prints as 030 and b[5] = 4 as 0004, each followed by T62.
        QVERIFY(r.canvas.findText(QStringLiteral("030  T62")));
        QVERIFY(r.canvas.findText(QStringLiteral("T297 :")));
        QVERIFY(r.canvas.findText(QStringLiteral("0004  T62")));
        std::vector<int> pairs;
        std::vector<double> xs;
        for (const auto& op : r.canvas.all(RecordingCanvas::Kind::Icon))
            if (op.picno >= 74 && op.picno <= 76) {
                pairs.push_back(op.picno);
                xs.push_back(op.x);
            }
        // Pair 0 controlled, pair 1 a blind not controlled, the rest no blinds.
        QCOMPARE(pairs, (std::vector<int>{75, 76, 74, 74, 74, 74, 74, 74}));
        // There is one pair icon per two channels, so eight for 16 channels, 510 twips apart,
        // which is twice the matrix step.
        QVERIFY(near(xs[1], 3203.4 + 510));
    }
};

QTEST_MAIN(TstScheduleReport)
#include "tst_schedule_report.moc"

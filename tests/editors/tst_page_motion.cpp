/*
 * Drives the motion detector page of a fixture channel with typed keys, then checks the stored
 * channel bytes and the boxes' text. The hold time is typed into three boxes for hours, minutes
 * and seconds. It is stored as one count of seconds in bytes 1 to 3, lowest byte first. Byte 7
 * holds the alarm tick and byte 8 the pulse count, whose box is shown only while byte 7 is 1. Each
 * test builds a fresh OptionsFixture, sets the channel type and then opens the channel, so the
 * page is built from the bytes.
 */
#include <QCheckBox>
#include <QLabel>

#include "model/channel_types.h"
#include "options_fixture.h"

// The motion detector: its hold time as hours, minutes and seconds, the pulses it counts
// and whether it belongs to the intruder alarm.
namespace {
constexpr int Ch = 33;  // E2
}  // namespace

class TstPageMotion : public QObject {
    Q_OBJECT
  private slots:
    void holdTime_data() {
        QTest::addColumn<QString>("keys");  // from the hours box on
        QTest::addColumn<QList<int>>("count");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("beeps");
        // 1 h 1 min 1 s is 3661 seconds, 0x0E4D, so the bytes read 0x4D, 0x0E, 0x00; 99:59:59 is
        // 359999, 0x057E3F.
        QTest::newRow("1 h 1 min 1 s")
            << "1\r1\r1" << QList<int>{0x4D, 0x0E, 0x00} << QStringList{"01", "01", "01"} << 0;
        QTest::newRow("99 h 59 min 59 s")
            << "99\r59\r59" << QList<int>{0x3F, 0x7E, 0x05} << QStringList{"99", "59", "59"} << 0;
        // Enter leaves the hours at zero; in the minutes, 7 then 5 would give 75, above 59, so the
        // box starts again from 5, which is 300 seconds, 0x012C.
        QTest::newRow("minutes 75 start again")
            << "\r75" << QList<int>{0x2C, 0x01, 0x00} << QStringList{"00", "05", "00"} << 0;
        // Each of a, minus and b beeps and stores nothing; Enter only passes on to the minutes
        // box.
        QTest::newRow("letters and minus beep")
            << "a-\rb" << QList<int>{0, 0, 0} << QStringList{"00", "00", "00"} << 3;
    }
    void holdTime() {
        QFETCH(QString, keys);
        QFETCH(QList<int>, count);
        QFETCH(QStringList, shown);
        QFETCH(int, beeps);
        OptionsFixture f;
        SetChannelType(f.image, Ch, ChannelType::Motion);
        f.openChannel(Ch, ChannelType::Motion);
        // Enter in the keys passes the typing on to the next of the three boxes.
        f.typeInto(f.w(QStringLiteral("TimerTid_6")), keys);
        QCOMPARE((QList<int>{f.byte(Ch, 1), f.byte(Ch, 2), f.byte(Ch, 3)}), count);
        QStringList now;
        for (int k = 6; k <= 8; ++k) now << f.box(QStringLiteral("TimerTid_%1").arg(k))->text();
        QCOMPARE(now, shown);
        QCOMPARE(f.prompter.beeps, beeps);
        // Every row that stores a time has no beep, so Changed is expected just when nothing
        // beeped.
        QCOMPARE(f.image.Changed, beeps == 0);
        f.openChannel(Ch, ChannelType::Motion);  // shown again from the count
        now.clear();
        for (int k = 6; k <= 8; ++k) now << f.box(QStringLiteral("TimerTid_%1").arg(k))->text();
        QCOMPARE(now, shown);
    }

    void pulses_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        // With no keys the box still has to be left, and a count of 0 is then stored as 1.
        QTest::newRow("0 left becomes 1") << 0 << "" << 1 << "001";
        QTest::newRow("typed 0 becomes 1") << 7 << "0" << 1 << "001";
        QTest::newRow("255") << 0 << "255" << 255 << "255";
        // 2 then 5 give 25; a 6 would make 256, above 255, so the box restarts at 6, shown padded
        // to three digits.
        QTest::newRow("256 starts again") << 0 << "256" << 6 << "006";
        QTest::newRow("letters ignored") << 12 << "ab" << 12 << "012";
    }
    void pulses() {
        QFETCH(int, stored);
        QFETCH(QString, keys);
        QFETCH(int, value);
        QFETCH(QString, shown);
        OptionsFixture f;
        SetChannelType(f.image, Ch, ChannelType::Motion);
        // Byte 7 at 1 ticks the alarm box, without which the pulses box is hidden.
        f.image.ChannelData[Ch][7] = 1;
        f.image.ChannelData[Ch][8] = std::uint8_t(stored);
        f.openChannel(Ch, ChannelType::Motion);
        f.typeInto(f.w(QStringLiteral("Txt_MotionPulses")), keys);
        // Moving the focus away is what stores the pulse count.
        f.focus(f.w(QStringLiteral("TimerTid_6")));
        QCOMPARE(f.byte(Ch, 8), value);
        QCOMPARE(f.box(QStringLiteral("Txt_MotionPulses"))->text(), shown);
        // Changed follows the byte, so the letters row, which keeps 12, sets nothing.
        QCOMPARE(f.image.Changed, value != stored);
    }

    void help_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("help");
        QTest::newRow("in the alarm") << "Chk_MotionInAlarm"
                                      << "H1660";
        QTest::newRow("pulses") << "Txt_MotionPulses"
                                << "H1661";
        QTest::newRow("hours") << "TimerTid_6"
                               << "H1840";
        QTest::newRow("seconds") << "TimerTid_8"
                                 << "H1842";
    }
    void help() {
        QFETCH(QString, field);
        QFETCH(QString, help);
        OptionsFixture f;
        SetChannelType(f.image, Ch, ChannelType::Motion);
        // Byte 7 at 1 shows the pulses box, so it can take the focus and answer F1.
        f.image.ChannelData[Ch][7] = 1;
        f.image.ChannelData[Ch][8] = 2;
        f.openChannel(Ch, ChannelType::Motion);
        f.focus(f.w(field));
        QTest::keyClick(f.w(field), Qt::Key_F1);
        // value(0) gives an empty entry if no help was shown, so the compare fails instead of
        // reading past the list.
        QCOMPARE(f.prompter.shown.value(0).text, help);
    }

    void useInAlarm() {
        OptionsFixture f;
        SetChannelType(f.image, Ch, ChannelType::Motion);
        // Byte 7 is left clear, so the page opens with the alarm box unticked and the stored count
        // 3 hidden.
        f.image.ChannelData[Ch][8] = 3;
        f.openChannel(Ch, ChannelType::Motion);
        auto* tick = f.w<QCheckBox>(QStringLiteral("Chk_MotionInAlarm"));
        // The alarm tick box takes the focus first when the page opens.
        QCOMPARE(f.focused(), static_cast<QWidget*>(tick));
        QCOMPARE(tick->text(), QStringLiteral("T285"));
        QCOMPARE(f.w<QLabel>(QStringLiteral("Label_TimerTid_2"))->text(), QStringLiteral("T291"));
        QCOMPARE(f.w<QLabel>(QStringLiteral("L_TimerBenaevn_8"))->text(), QStringLiteral("T62"));
        QVERIFY(!tick->isChecked());
        QVERIFY(!f.w(QStringLiteral("Txt_MotionPulses"))->isVisible());
        // Ticking stores 1 in byte 7 and shows the pulses box with the count already stored.
        tick->click();
        QCOMPARE(f.byte(Ch, 7), 1);
        QVERIFY(f.image.Changed);
        QVERIFY(f.w(QStringLiteral("Txt_MotionPulses"))->isVisible());
        QCOMPARE(f.box(QStringLiteral("Txt_MotionPulses"))->text(), QStringLiteral("003"));
        QCOMPARE(f.w<QLabel>(QStringLiteral("L_MotionPulses"))->text(), QStringLiteral("T308"));
        // Unticking clears byte 7 and hides the pulses box again.
        tick->click();
        QCOMPARE(f.byte(Ch, 7), 0);
        QVERIFY(!f.w(QStringLiteral("Txt_MotionPulses"))->isVisible());
    }
};

QTEST_MAIN(TstPageMotion)
#include "tst_page_motion.moc"

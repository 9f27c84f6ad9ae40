/*
 * Tests the timer page of the options window through the shared fixture: each test seeds a channel
 * block in the image, opens the channel, drives the page with keys and clicks, then reads back the
 * boxes and the block's bytes. Two times are kept twice over. Hour, minute and second parts sit in
 * bytes 16..18 and 19..21. Seconds counts, stored low byte first, sit in bytes 1..3 and 7..9. The
 * type code in byte 0 carries the timer mode and the one-pulse choice, and byte 15 holds the
 * start-channel reference.
 */
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "model/channel_types.h"
#include "options_fixture.h"

namespace {
// Reads bytes first..last of one channel's block with both ends included, so (f, 20, 16, 21) gives
// six values.
QList<int> bytes(const OptionsFixture& f, int ch, int first, int last) {
    QList<int> b;
    for (int i = first; i <= last; ++i) b << f.byte(ch, i);
    return b;
}
// Texts of the six time boxes TimerTid_0..5: hours, minutes and seconds of the first time, then of
// the second, the order wholeTimes fills them in.
QStringList shownTimes(const OptionsFixture& f) {
    QStringList t;
    for (int k = 0; k < 6; ++k) t << f.box(QStringLiteral("TimerTid_%1").arg(k))->text();
    return t;
}
}  // namespace

// Each slot builds its own fixture, so no test sees another's edits.
class TstPageTimer : public QObject {
    Q_OBJECT
  private slots:
    // Digits typed into one time box after focusing it; the parts shown, the entered parts
    // (bytes 16..21) and the seconds counts (bytes 1..3 and 7..9) afterwards.
    void times_data() {
        // The twelve values go to bytes 1, 2, 3, 7, 8, 9 and 16..21 in that order, through the at
        // table in times().
        QTest::addColumn<QList<int>>("loaded");  // bytes 1..3, 7..9, 16..21 before
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QList<int>>("parts");
        QTest::addColumn<QList<int>>("counts");
        const QList<int> none(12, 0);
        // 1 and 3 make 13, then the third digit starts a new entry with 0, so the minutes end as
        // 00 and both counts stay zero.
        QTest::newRow("minutes 1 3 0")
            << none << 1 << "130" << QStringList{"00", "00", "00", "00", "00", "00"}
            << QList<int>{0, 0, 0, 0, 0, 0} << QList<int>{0, 0, 0, 0, 0, 0};
        // 1 and 9 make 19, then 5 starts over, leaving 05 hours; 5 h = 18000 s = 0x4650, stored
        // low byte first as 0x50, 0x46, 0x00.
        QTest::newRow("hours 1 9 5")
            << none << 0 << "195" << QStringList{"05", "00", "00", "00", "00", "00"}
            << QList<int>{5, 0, 0, 0, 0, 0} << QList<int>{0x50, 0x46, 0x00, 0, 0, 0};  // 18000 s
        // Keypad digits count like the main row; 45 seconds in the second time give a second count
        // of 45 and leave the first at zero.
        QTest::newRow("keypad seconds 4 5")
            << none << 5 << "+4+5" << QStringList{"00", "00", "00", "00", "00", "45"}
            << QList<int>{0, 0, 0, 0, 0, 45} << QList<int>{0, 0, 0, 45, 0, 0};
        // The stored parts disagree with the count (a file gave only the count): typing the
        // seconds keeps the hours and minutes shown.
        QTest::newRow("count without parts")
            << QList<int>{0x27, 0x15, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 2 << "9"
            << QStringList{"01", "30", "09", "00", "00", "00"} << QList<int>{1, 30, 9, 0, 0, 0}
            << QList<int>{0x21, 0x15, 0x00, 0, 0, 0};  // 5409 s
        // The count 0x061A80 = 400000 s splits into 111:06:40, hours above 99 included; typing 1
        // into the second time's minutes gives 111:01:40 = 399700 s = 0x061954.
        QTest::newRow("hours above 99 stay")
            << QList<int>{0, 0, 0, 0x80, 0x1A, 0x06, 0, 0, 0, 0, 0, 0} << 4
            << "1"  // 400000 s = 111:06:40
            << QStringList{"00", "00", "00", "111", "01", "40"} << QList<int>{0, 0, 0, 111, 1, 40}
            << QList<int>{0, 0, 0, 0x54, 0x19, 0x06};  // 399700 s
    }
    void times() {
        QFETCH(QList<int>, loaded);
        QFETCH(int, box);
        QFETCH(QString, keys);
        QFETCH(QStringList, shown);
        QFETCH(QList<int>, parts);
        QFETCH(QList<int>, counts);
        OptionsFixture f;
        SetChannelType(f.image, 20, 3);
        const int at[12] = {1, 2, 3, 7, 8, 9, 16, 17, 18, 19, 20, 21};
        // Seeded after the type is set and before the channel opens, so the page fills its boxes
        // from these values.
        for (int i = 0; i < 12; ++i) f.image.ChannelData[20][at[i]] = std::uint8_t(loaded[i]);
        f.openChannel(20, 3);
        f.typeInto(f.w(QStringLiteral("TimerTid_%1").arg(box)), keys);
        QCOMPARE(shownTimes(f), shown);
        QCOMPARE(bytes(f, 20, 16, 21), parts);
        // Both counts are compared as one list of six: bytes 1..3, then 7..9.
        QCOMPARE(bytes(f, 20, 1, 3) + bytes(f, 20, 7, 9), counts);
        QVERIFY(f.image.Changed);
    }

    // Enter after each entry moves on to the next box, so one key string fills all six parts:
    // 1:30:15 = 5415 s = 0x1527 and 99:59:59 = 359999 s = 0x057E3F.
    void wholeTimes() {
        OptionsFixture f;
        SetChannelType(f.image, 20, 3);
        f.openChannel(20, 3);
        f.typeInto(f.w(QStringLiteral("TimerTid_0")), QStringLiteral("1\r30\r15\r99\r59\r59"));
        QCOMPARE(bytes(f, 20, 16, 21), (QList<int>{1, 30, 15, 99, 59, 59}));
        QCOMPARE(bytes(f, 20, 1, 3), (QList<int>{0x27, 0x15, 0x00}));  // 5415 s
        QCOMPARE(bytes(f, 20, 7, 9), (QList<int>{0x3F, 0x7E, 0x05}));  // 359999 s
        f.openChannel(20, 3);  // shown again from the counts
        QCOMPARE(shownTimes(f), (QStringList{"01", "30", "15", "99", "59", "59"}));
    }

    // A letter, a minus and the Delete character each beep once in a time box; nothing is stored
    // and the box keeps 00.
    void otherKeysBeep() {
        OptionsFixture f;
        f.openChannel(20, 3);
        f.typeInto(f.w(QStringLiteral("TimerTid_2")), QStringLiteral("a-~"));
        QCOMPARE(f.prompter.beeps, 3);
        QVERIFY(!f.image.Changed);
        QCOMPARE(f.box(QStringLiteral("TimerTid_2"))->text(), QStringLiteral("00"));
    }

    // Mode and one-pulse choice live in the type code; nothing else of the block changes.
    void modes_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QList<int>>("codes");
        // Code 5 goes to 4 through the second mode option, then to 3 through the first.
        QTest::newRow("5 -> 4 -> 3")
            << 5 << QStringList{"O_TimerMode_1", "O_TimerMode_0"} << QList<int>{4, 3};
        // The one-pulse box toggles between 5 and 3.
        QTest::newRow("3 -> one pulse -> 3")
            << 3 << QStringList{"Chk_TimPuls", "Chk_TimPuls"} << QList<int>{5, 3};
        QTest::newRow("4 -> 3 -> 5")
            << 4 << QStringList{"O_TimerMode_0", "Chk_TimPuls"} << QList<int>{3, 5};
    }
    void modes() {
        QFETCH(int, type);
        QFETCH(QStringList, clicks);
        QFETCH(QList<int>, codes);
        OptionsFixture f;
        SetChannelType(f.image, 33, std::uint8_t(type));
        // Bytes 8 and 15 get non-zero values so the final check would notice if a click overwrote
        // them.
        f.image.ChannelData[33][8] = 0x42;
        f.image.ChannelData[33][15] = 17;
        // Copied before the page opens, for the byte-by-byte check at the end.
        const Block before = f.image.ChannelData[33];
        f.openChannel(33, type);
        // Counts each type change the form reports, with the channel as the first argument.
        QSignalSpy cell(f.form.get(), &F_options::channelTypeChanged);
        for (int i = 0; i < clicks.size(); ++i) {
            auto* button = f.w<QAbstractButton>(clicks[i]);
            f.focus(button);
            // Space on a focused radio button or check box toggles it as a click does.
            QTest::keyClick(button, Qt::Key_Space);
            QCOMPARE(f.byte(33, 0), codes[i]);
            QCOMPARE(int(f.image.OldChannelType[33]), codes[i]);
            QCOMPARE(cell.count(), i + 1);
            QCOMPARE(cell.last().value(0).toInt(), 33);
            // Code 4 is the impulse mode: it hides the one-pulse box and both check boxes and
            // swaps the first two captions.
            const bool impulse = codes[i] == 4;
            QCOMPARE(f.w(QStringLiteral("Chk_TimPuls"))->isVisible(), !impulse);
            QCOMPARE(f.w(QStringLiteral("Check1"))->isVisible(), !impulse);
            QCOMPARE(f.w(QStringLiteral("Check2"))->isVisible(), !impulse);
            QCOMPARE(f.w<QLabel>(QStringLiteral("Label_TimerTid_0"))->text(),
                     impulse ? "T58" : "T290");
            QCOMPARE(f.w<QLabel>(QStringLiteral("Label_TimerTid_1"))->text(),
                     impulse ? "T59" : "T291");
            // The title ends in T followed by 100 + the type code, e.g. T104 for code 4.
            QCOMPARE(f.form->windowTitle(), QStringLiteral("E2   T%1").arg(100 + codes[i]));
        }
        QVERIFY(f.image.Changed);
        // Byte 0 is left out because it holds the type code the clicks change.
        for (int i = 1; i < 32; ++i) QCOMPARE(f.image.ChannelData[33][i], before[i]);
    }

    void startChannel_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("byte");
        // The minus after E7 turns the reference into dashes stored as 252, while Delete gives the
        // same dashes stored as 248.
        QTest::newRow("C4 E 7 - 5") << 19 << "E7-5"
                                    << "-----" << 252;
        QTest::newRow("C4 E 7") << 19 << "E7"
                                << "E7" << 38;
        // The keypad 2 counts as a digit, so W2 is taken and stored as 153.
        QTest::newRow("pseudo W, keypad 2") << 19 << "W+2"
                                            << "W2" << 153;
        QTest::newRow("Delete") << 0 << "~"
                                << "-----" << 248;
        // A digit cannot start a reference: the box keeps A1 and the byte stays 0.
        QTest::newRow("digit 9 ignored") << 0 << "9"
                                         << "A1" << 0;
    }
    void startChannel() {
        QFETCH(int, stored);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(int, byte);
        OptionsFixture f;
        SetChannelType(f.image, 7, 3);
        f.image.ChannelData[7][15] = std::uint8_t(stored);
        f.openChannel(7, 3);
        f.typeInto(f.w(QStringLiteral("Timer_NoPulses")), keys);
        QCOMPARE(f.box(QStringLiteral("Timer_NoPulses"))->text(), shown);
        QCOMPARE(f.byte(7, 15), byte);
        // The image is marked changed only when the byte differs from the seeded one; in the
        // ignored-digit row it stays 0, so nothing changes.
        QCOMPARE(f.image.Changed, byte != stored);
        // Leaving the box keeps the reference as it is, A1 included.
        f.focus(f.w(QStringLiteral("TimerTid_0")));
        QCOMPARE(f.byte(7, 15), byte);
        QCOMPARE(f.box(QStringLiteral("Timer_NoPulses"))->text(), shown);
    }
};

// Builds the application and runs each private slot, once per data row where a _data slot exists.
QTEST_MAIN(TstPageTimer)
#include "tst_page_timer.moc"

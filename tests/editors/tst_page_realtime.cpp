/*
 * Checks the realtime page, whose channel block holds time slots of five bytes each: a day byte,
 * then on hour, on minute, off hour and off minute. Times keep each decimal digit in its own hex
 * nibble, so 17:00 is stored as 0x17, 0x00. An empty hour is 255 with its minute 0, shown as "--".
 * The helpers read a slot's bytes, a slot's box text and a slot's day tick box. Each test opens a
 * fresh channel of type 6 and drives its boxes with keys, clicks and focus moves.
 */
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMap>

#include "editors/page_realtime.h"
#include "model/channel_types.h"
#include "options_fixture.h"

namespace {
// Slot k takes bytes 1 + 5k to 5 + 5k, so slot 3 is bytes 16 to 20.
QList<int> slotBytes(const OptionsFixture& f, int ch, int k) {
    QList<int> b;
    for (int i = 1 + 5 * k; i <= 5 + 5 * k; ++i) b << f.byte(ch, i);
    return b;
}
QString shown(const OptionsFixture& f, const char* name, int k) {
    return f.box(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(k))->text();
}
// Day box names count slots from 1 while k counts from 0; box i maps to bit 7 - i of the day byte,
// so 0x81 ticks boxes 0 and 7.
QCheckBox* day(const OptionsFixture& f, int k, int i) {
    return f.w<QCheckBox>(QStringLiteral("DaysSet%1_%2").arg(k + 1).arg(i));
}
}  // namespace

class TstPageRealtime : public QObject {
    Q_OBJECT
  private slots:
    // Keys typed into the boxes of slot 1 of a new realtime channel, then the focus leaves
    // to the description: the slot's bytes (days, on hour, on minute, off hour, off minute).
    void timeSlots_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QList<int>>("bytes");
        QTest::addColumn<QStringList>("texts");  // on hour, on minute, off hour, off minute
        // 2 then 5 would give 25, above 23, so the hour restarts from 5; the off hour stays empty.
        QTest::newRow("on hour 2 5")
            << "HourOn"
            << "25" << QList<int>{0, 0x05, 0, 255, 0} << QStringList{"05", "00", "--", "--"};
        QTest::newRow("off 17:00")
            << "HourOFF"
            << "17\r00" << QList<int>{0, 255, 0, 0x17, 0x00} << QStringList{"--", "--", "17", "00"};
        QTest::newRow("off 00:00 becomes 23:59")
            << "HourOFF"
            << "0\r00" << QList<int>{0, 255, 0, 0x23, 0x59} << QStringList{"--", "--", "23", "59"};
        // Unlike the off time, an on time of 00:00 is kept as it is.
        QTest::newRow("on 00:00 stays")
            << "HourOn"
            << "0\r0" << QList<int>{0, 0, 0, 255, 0} << QStringList{"00", "00", "--", "--"};
        QTest::newRow("on 7:45 keypad, off 22:30")
            << "HourOn"
            << "+7\r+4+5\r22\r3+0" << QList<int>{0, 0x07, 0x45, 0x22, 0x30}
            << QStringList{"07", "45", "22", "30"};
        QTest::newRow("minute 6 0 restarts")
            << "HourOn"
            << "8\r60" << QList<int>{0, 0x08, 0x00, 255, 0} << QStringList{"08", "00", "--", "--"};
        // The tilde deletes the on hour, and its minute goes back to 0 with it.
        QTest::newRow("delete on hour")
            << "HourOn"
            << "9~" << QList<int>{0, 255, 0, 255, 0} << QStringList{"--", "--", "--", "--"};
    }
    void timeSlots() {
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QList<int>, bytes);
        QFETCH(QStringList, texts);
        OptionsFixture f;
        SetChannelType(f.image, 12, 6);
        f.openChannel(12, 6);
        f.typeInto(f.w(start + QStringLiteral("_1")), keys);
        // Leaving for the description box stores the last box typed into.
        f.focus(f.w(QStringLiteral("TextBeskriv")));
        QCOMPARE(slotBytes(f, 12, 1), bytes);
        QCOMPARE((QStringList{shown(f, "HourOn", 1), shown(f, "MinutOn", 1), shown(f, "HourOFF", 1),
                              shown(f, "MinutOFF", 1)}),
                 texts);
        QVERIFY(f.image.Changed);
        QCOMPARE(slotBytes(f, 12, 0), (QList<int>{0, 255, 0, 255, 0}));  // the other slots stay
    }

    void deletingOnAndOffHours() {
        OptionsFixture f;
        SetChannelType(f.image, 12, 6);
        Block& row = f.image.ChannelData[12];
        // Slot 3 gets day byte 0x81, on at 06:15 and off at 18:45.
        row[16] = 0x81, row[17] = 0x06, row[18] = 0x15, row[19] = 0x18, row[20] = 0x45;  // slot 3
        f.openChannel(12, 6);
        QVERIFY(day(f, 3, 0)->isChecked() && day(f, 3, 7)->isChecked());
        // A slot with a time has its day boxes enabled; an empty slot, and an on minute whose hour
        // is empty, are disabled.
        QVERIFY(!day(f, 3, 1)->isChecked() && day(f, 3, 0)->isEnabled());
        QVERIFY(!day(f, 2, 0)->isEnabled());  // an empty slot
        QVERIFY(!f.w(QStringLiteral("MinutOn_2"))->isEnabled());

        // Minus deletes the on hour but keeps the days, since the off time is still set.
        f.typeInto(f.w(QStringLiteral("HourOn_3")), QStringLiteral("-"));
        QCOMPARE(slotBytes(f, 12, 3), (QList<int>{0x81, 255, 0, 0x18, 0x45}));
        QVERIFY(day(f, 3, 0)->isEnabled() && day(f, 3, 0)->isChecked());
        QVERIFY(!f.w(QStringLiteral("MinutOn_3"))->isEnabled());
        // Once both hours are gone, the whole slot, days included, returns to empty, and its day
        // boxes are disabled and unticked.
        f.typeInto(f.w(QStringLiteral("HourOFF_3")), QStringLiteral("~"));
        QCOMPARE(slotBytes(f, 12, 3), (QList<int>{0, 255, 0, 255, 0}));
        QVERIFY(!day(f, 3, 0)->isEnabled() && !day(f, 3, 0)->isChecked());
        QVERIFY(f.image.Changed);
    }

    void dayBoxes() {
        OptionsFixture f;
        SetChannelType(f.image, 12, 6);
        f.openChannel(12, 6);
        // An on hour enables slot 0's day boxes, which start disabled on a new channel.
        f.typeInto(f.w(QStringLiteral("HourOn_0")), QStringLiteral("8"));
        QVERIFY(day(f, 0, 6)->isEnabled());
        for (int i : {0, 6, 7}) {
            f.focus(day(f, 0, i));
            QTest::keyClick(day(f, 0, i), Qt::Key_Space);
        }
        // Boxes 0, 6 and 7 give 0x80 + 0x02 + 0x01 = 0x83; unticking box 6 below leaves 0x81.
        QCOMPARE(f.byte(12, 1), 0x83);
        // The focused day box is marked black, and loses it when left.
        QCOMPARE(day(f, 0, 7)->palette().color(QPalette::Window), QColor(Qt::black));
        f.focus(day(f, 0, 6));
        QVERIFY(day(f, 0, 7)->palette().color(QPalette::Window) != QColor(Qt::black));
        QTest::keyClick(day(f, 0, 6), Qt::Key_Space);
        QCOMPARE(f.byte(12, 1), 0x81);
    }

    // A day box shows its focus, its tick and whether it can be used, all at the same time:
    // any two of these states look different.
    void dayBoxStatesAllVisible() {
        OptionsFixture f;
        SetChannelType(f.image, 12, 6);
        f.image.ChannelData[12][6] = 0x10;  // slot 2: Thursday ticked, but no time (disabled)
        f.image.ChannelData[12][7] = 255;
        f.image.ChannelData[12][9] = 255;
        f.openChannel(12, 6);
        // Slot 0 gets a time so its day boxes are enabled, while slot 1's stay disabled.
        f.typeInto(f.w(QStringLiteral("HourOn_0")), QStringLiteral("8"));
        QCheckBox* box = day(f, 0, 3);
        QVERIFY(box->isEnabled() && !day(f, 1, 3)->isEnabled() && day(f, 1, 3)->isChecked());
        auto look = [](QCheckBox* b) { return b->grab().toImage(); };

        f.focus(box);
        const QImage focused = look(box);
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(box->isChecked());
        // The braced list is evaluated in order, so the focus moves to box 4 only after every
        // other picture is taken, and the last picture shows box 3 ticked but unfocused.
        const QMap<QString, QImage> states = {
            {"focused", focused},
            {"focused, ticked", look(box)},
            {"plain", look(day(f, 0, 5))},
            {"disabled", look(day(f, 1, 5))},
            {"disabled, ticked", look(day(f, 1, 3))},
            {"ticked",
             [&] {
                 f.focus(day(f, 0, 4));
                 return look(box);
             }()},
        };
        // Each pair of states is compared once, and the message names the two that match.
        for (auto a = states.cbegin(); a != states.cend(); ++a)
            for (auto b = std::next(a); b != states.cend(); ++b)
                QVERIFY2(a.value() != b.value(),
                         qPrintable(a.key() + QStringLiteral(" looks like ") + b.key()));
    }

    void otherKeysBeep() {
        OptionsFixture f;
        SetChannelType(f.image, 12, 6);
        f.openChannel(12, 6);
        f.typeInto(f.w(QStringLiteral("HourOn_0")),
                   QStringLiteral("x8\rq-"));  // a minute is never cleared
        // x and q beep, and so does minus in the minute box, since it does not clear a minute.
        QCOMPARE(f.prompter.beeps, 3);
        // Byte 2 is slot 0's on hour, and it kept the 8.
        QCOMPARE(f.byte(12, 2), 0x08);
    }

    void masterMode() {
        OptionsFixture f;
        f.openChannel(41, 6);  // the page is made when first shown
        SetChannelType(f.image, 40, 7);
        // Update_Realtime(1) builds the page for channel 40 of type 7, which the checks below show
        // with other labels and help.
        f.image.CurChannel = 40;
        auto* page = f.form->findChild<PageRealtime*>();
        QVERIFY(page);
        page->Update_Realtime(1);
        page->show();
        QCOMPARE(f.w<QLabel>(QStringLiteral("Label_On"))->text(), QStringLiteral("T60"));
        QCOMPARE(f.w<QLabel>(QStringLiteral("Label_off"))->text(), QStringLiteral("T60"));
        f.focus(f.w(QStringLiteral("HourOFF_2")));
        QTest::keyClick(f.focused(), Qt::Key_F1);
        QCOMPARE(f.prompter.shown.value(0).text, QStringLiteral("H712"));
        f.focus(f.w(QStringLiteral("MinutOn_0")));
        // The help of MinutOn_0 is held as a widget property and is read here without pressing F1.
        QCOMPARE(
            f.form->findChild<QWidget*>(QStringLiteral("MinutOn_0"))->property("m2080Help").toInt(),
            713);
        // The realtime page itself is normal again.
        f.openChannel(41, 6);
        QCOMPARE(f.w<QLabel>(QStringLiteral("Label_On"))->text(), QStringLiteral("T40"));
        f.focus(f.w(QStringLiteral("HourOFF_2")));
        QTest::keyClick(f.focused(), Qt::Key_F1);
        // Index 1, since the earlier F1 message is entry 0.
        QCOMPARE(f.prompter.shown.value(1).text, QStringLiteral("H1412"));
    }
};

QTEST_MAIN(TstPageRealtime)
#include "tst_page_realtime.moc"

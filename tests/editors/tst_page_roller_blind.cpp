/*
 * Checks the roller blind page of channel 36 against its channel bytes. Byte 1 holds the run time,
 * and bytes 3 and 4 the reverse time in milliseconds, high byte first. Byte 2 holds that same time
 * counted in bus cycles, byte 5 the priority channel, byte 6 the up or down priority option and
 * byte 7 the slats box. Each test sets the block, opens the page and then types, clicks or moves
 * the focus. It then checks the stored bytes, the shown text and the Changed flag. The cycle count
 * in byte 2 depends on the channel count from the main settings as well as on the time.
 */
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "model/channel_types.h"
#include "options_fixture.h"

namespace {
constexpr int Blind = 36;  // E5, the first channel of its pair
}  // namespace

class TstPageRollerBlind : public QObject {
    Q_OBJECT
  private slots:
    // Digits typed into the reverse time (bytes 3 high, 4 low), then the box is left; byte 2
    // holds the time that counts in bus cycles (a time below 500 counts as 500).
    void reverseTime_data() {
        QTest::addColumn<int>("last");  // settings byte of the last channel
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("typed");     // shown after the last digit
        QTest::addColumn<QList<int>>("bytes");  // 2, 3, 4 after the last digit
        QTest::addColumn<QString>("left");      // shown after leaving
        QTest::addColumn<int>("cycles");        // byte 2 after leaving
        // 1200 is 0x04B0, so bytes 3 and 4 hold 4 and 176; with 128 channels byte 2 holds 9.
        QTest::newRow("1 2 0 0, 128 channels") << 127 << "1200"
                                               << "1200" << QList<int>{9, 4, 176} << "1200" << 9;
        // 35 is shown as 0035 and stored as it is; byte 2 already counts it as 500, and leaving
        // shows 0500 while bytes 3 and 4 keep 35.
        QTest::newRow("3 5 then leaving") << 127 << "35"
                                          << "0035" << QList<int>{3, 0, 35} << "0500" << 3;
        // 2 0 0 1 would exceed 2000, so the box restarts from the last digit, 1.
        QTest::newRow("above 2000 starts again") << 127 << "2001"
                                                 << "0001" << QList<int>{3, 0, 1} << "0500" << 3;
        QTest::newRow("keeps the last three digits")
            << 127 << "1234+5"
            << "0005" << QList<int>{3, 0, 5} << "0500" << 3;
        // 2000 is 0x07D0, giving 7 and 208; with 64 channels byte 2 holds 29.
        QTest::newRow("2000 on 64 channels") << 63 << "2000"
                                             << "2000" << QList<int>{29, 7, 208} << "2000" << 29;
        QTest::newRow("500 on 16 channels") << 15 << "500"
                                            << "0500" << QList<int>{23, 1, 244} << "0500" << 23;
    }
    void reverseTime() {
        QFETCH(int, last);
        QFETCH(QString, keys);
        QFETCH(QString, typed);
        QFETCH(QList<int>, bytes);
        QFETCH(QString, left);
        QFETCH(int, cycles);
        OptionsFixture f;
        // The last channel setting gives the channel count that byte 2 depends on.
        f.image.MainSettings[SettingsByte::LastChannel] = std::uint8_t(last);
        SetChannelType(f.image, Blind, ChannelType::RollerBlind);
        f.openChannel(Blind, ChannelType::RollerBlind);
        f.typeInto(f.w(QStringLiteral("T_RollReverse")), keys);
        QLineEdit* box = f.box(QStringLiteral("T_RollReverse"));
        QCOMPARE(box->text(), typed);
        QCOMPARE((QList<int>{f.byte(Blind, 2), f.byte(Blind, 3), f.byte(Blind, 4)}), bytes);
        // Each digit is stored at once, before the box is left.
        QVERIFY(f.image.Changed);
        f.focus(f.w(QStringLiteral("T_RollUpTime")));
        QCOMPARE(box->text(), left);
        // Leaving rewrites only byte 2; bytes 3 and 4 keep what was typed.
        QCOMPARE((QList<int>{f.byte(Blind, 2), f.byte(Blind, 3), f.byte(Blind, 4)}),
                 (QList<int>{cycles, bytes[1], bytes[2]}));
    }

    // A stored time below 500 is shown as 0500; building changes no byte. Keys other than
    // digits and Enter do nothing.
    void shortStoredTime() {
        OptionsFixture f;
        SetChannelType(f.image, Blind, ChannelType::RollerBlind);
        // Bytes 3 and 4 then hold 0 and 35, a time of 35 ms, below 500.
        f.image.ChannelData[Blind][4] = 35;
        const Block before = f.image.ChannelData[Blind];
        f.openChannel(Blind, ChannelType::RollerBlind);
        QCOMPARE(f.box(QStringLiteral("T_RollReverse"))->text(), QStringLiteral("0500"));
        // Building the page shows 0500 without writing it back.
        QCOMPARE(f.image.ChannelData[Blind], before);
        f.typeInto(f.w(QStringLiteral("T_RollReverse")), QStringLiteral("a-~"));
        QCOMPARE(f.box(QStringLiteral("T_RollReverse"))->text(), QStringLiteral("0500"));
        QCOMPARE(f.image.ChannelData[Blind], before);
        QVERIFY(!f.image.Changed);
        // Leaving stores the bus cycles of 500 ms: a change.
        f.focus(f.w(QStringLiteral("T_Vorrang")));
        QCOMPARE(f.byte(Blind, 2), 3);
        QVERIFY(f.image.Changed);
    }

    void pageShowsTheBlock() {
        OptionsFixture f;
        SetChannelType(f.image, Blind, ChannelType::RollerBlind);
        Block& row = f.image.ChannelData[Blind];
        // Run time 7, reverse time 0x03E8 = 1000, priority channel 130 shown as X3, byte 6 at 255
        // for Option2, and slats on.
        row[1] = 7, row[3] = 0x03, row[4] = 0xE8, row[5] = 130, row[6] = 255, row[7] = 1;
        f.openChannel(Blind, ChannelType::RollerBlind);
        QCOMPARE(f.box(QStringLiteral("T_RollUpTime"))->text(), QStringLiteral("007"));
        QCOMPARE(f.box(QStringLiteral("T_RollReverse"))->text(), QStringLiteral("1000"));
        QCOMPARE(f.box(QStringLiteral("T_Vorrang"))->text(), QStringLiteral("X3"));
        QVERIFY(f.w<QRadioButton>(QStringLiteral("Option2"))->isChecked());
        QVERIFY(f.w<QCheckBox>(QStringLiteral("Chk_MitLamel"))->isChecked());
        // Check1 and Check2 are hidden on this page; the Mono page below shows them again.
        QVERIFY(!f.w(QStringLiteral("Check1"))->isVisible());
        QVERIFY(!f.w(QStringLiteral("Check2"))->isVisible());
        QCOMPARE(f.w<QLabel>(QStringLiteral("L_RollUp_1"))->text(), QStringLiteral("T302"));
        QCOMPARE(f.w<QLabel>(QStringLiteral("L_RollReverseUnit"))->text(), QStringLiteral("T303"));
        // The run time box takes the focus first.
        QCOMPARE(f.focused()->objectName(), QStringLiteral("T_RollUpTime"));
        // Opening the page writes nothing.
        QVERIFY(!f.image.Changed);
        // Another channel type's page shows the event options again.
        SetChannelType(f.image, 3, ChannelType::Mono);
        f.openChannel(3, ChannelType::Mono);
        QVERIFY(f.w(QStringLiteral("Check1"))->isVisible());
    }

    // Every field that changes a stored byte sets Changed; one that changes nothing does not.
    void fields_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");  // typed, or " " to click a button
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("shown");
        QTest::newRow("run time 255") << "T_RollUpTime"
                                      << "255" << 1 << 0 << 255 << "255";
        QTest::newRow("run time 256 starts again") << "T_RollUpTime"
                                                   << "256" << 1 << 0 << 6 << "006";
        // A letter is ignored, and the stored 12 is shown padded to three digits.
        QTest::newRow("run time, a letter") << "T_RollUpTime"
                                            << "a" << 1 << 12 << 12 << "012";
        QTest::newRow("priority down") << "Option2"
                                       << " " << 6 << 0 << 255 << "";
        QTest::newRow("priority up") << "Option1"
                                     << " " << 6 << 255 << 0 << "";
        // Clicking the option already chosen stores the same 0, so Changed stays false.
        QTest::newRow("priority up again") << "Option1"
                                           << " " << 6 << 0 << 0 << "";
        QTest::newRow("slats") << "Chk_MitLamel"
                               << " " << 7 << 0 << 1 << "";
        QTest::newRow("no slats") << "Chk_MitLamel"
                                  << " " << 7 << 1 << 0 << "";
        QTest::newRow("priority channel X3") << "T_Vorrang"
                                             << "X3" << 5 << 248 << 130 << "X3";
        // Minus clears the priority channel, which is stored as 248 and shown as dashes.
        QTest::newRow("priority channel none") << "T_Vorrang"
                                               << "-" << 5 << 9 << 248 << "-----";
    }
    void fields() {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(int, at);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QString, shown);
        OptionsFixture f;
        SetChannelType(f.image, Blind, ChannelType::RollerBlind);
        f.image.ChannelData[Blind][at] = std::uint8_t(before);
        f.openChannel(Blind, ChannelType::RollerBlind);
        f.enter(field, keys);
        QCOMPARE(f.byte(Blind, at), after);
        // Changed is expected only when the byte really changed, which the priority up again row
        // does not.
        QCOMPARE(f.image.Changed, after != before);
        // Button rows have no text to compare, so they leave shown empty.
        if (!shown.isEmpty()) QCOMPARE(f.box(field)->text(), shown);
    }

    void helpOfTheFields_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("help");
        QTest::newRow("run time") << "T_RollUpTime"
                                  << "H1560";
        QTest::newRow("reverse time") << "T_RollReverse"
                                      << "H1561";
        QTest::newRow("slats") << "Chk_MitLamel"
                               << "H1562";
        QTest::newRow("down") << "Option2"
                              << "H1563";
        QTest::newRow("priority channel") << "T_Vorrang"
                                          << "H1564";
    }
    void helpOfTheFields() {
        QFETCH(QString, field);
        QFETCH(QString, help);
        OptionsFixture f;
        SetChannelType(f.image, Blind, ChannelType::RollerBlind);
        f.openChannel(Blind, ChannelType::RollerBlind);
        f.focus(f.w(field));
        QTest::keyClick(f.w(field), Qt::Key_F1);
        // messages() must hold exactly the one help id, so nothing else was shown on the way.
        QCOMPARE(f.prompter.messages(), QStringList{help});
    }
};

QTEST_MAIN(TstPageRollerBlind)
#include "tst_page_roller_blind.moc"

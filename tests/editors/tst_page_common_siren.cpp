/*
 * Tests the common-siren channel page (type 24), which edits main settings rather than channel
 * bytes. Byte 42 holds the alarm mask that the four check boxes toggle. Bytes 32, 16, 25 and 40
 * hold the siren times of smoke, intruder, water and ISA, the same bytes the alarms' own pages
 * use. Time boxes take digits, and only the ISA box also takes Delete or minus, which set 255,
 * shown as "»»»".
 */
#include <QCheckBox>
#include <QLabel>

#include "model/channel_types.h"
#include "options_fixture.h"

namespace {
// The channel type code of the common siren, passed to both SetChannelType and openChannel.
constexpr int CommonSiren = 24;
QString checkBox(int i) {
    return QStringLiteral("C_FællesSirene_%1").arg(i);
}
QString timeBox(int i) {
    return QStringLiteral("T_FællessireneTid_%1").arg(i);
}
}  // namespace

// The common-siren page: which alarms sound it (boxes smoke, intruder, water, ISA; bits water
// 1, intruder 2, smoke 4, ISA 8) and the siren time of each alarm.
class TstPageCommonSiren : public QObject {
    Q_OBJECT
  private slots:
    // Each click toggles one bit in the stored mask. For example, "water and smoke" starts at 0,
    // then water sets 1 and smoke sets 4, so the result is 5.
    void sources_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QList<bool>>("ticked");  // boxes 0..3 as loaded
        QTest::addColumn<QList<int>>("clicks");   // boxes clicked in turn
        QTest::addColumn<int>("mask");
        QTest::newRow("water and smoke")
            << 0 << QList<bool>{false, false, false, false} << QList<int>{2, 0} << 5;
        QTest::newRow("intruder alone")
            << 0 << QList<bool>{false, false, false, false} << QList<int>{1} << 2;
        QTest::newRow("all four, ISA cleared")
            << 0x0F << QList<bool>{true, true, true, true} << QList<int>{3} << 7;
        QTest::newRow("loaded smoke and ISA, water added")
            << 0x0C << QList<bool>{true, false, false, true} << QList<int>{2} << 0x0D;
        // Bits no box shows are written as 0 with the next click.
        QTest::newRow("upper bits dropped")
            << 0xF2 << QList<bool>{false, true, false, false} << QList<int>{3} << 0x0A;
    }
    void sources() {
        QFETCH(int, stored);
        QFETCH(QList<bool>, ticked);
        QFETCH(QList<int>, clicks);
        QFETCH(int, mask);
        OptionsFixture f;
        f.image.MainSettings[42] = std::uint8_t(stored);
        SetChannelType(f.image, 40, CommonSiren);
        f.openChannel(40, CommonSiren);
        for (int i = 0; i < 4; ++i) QCOMPARE(f.w<QCheckBox>(checkBox(i))->isChecked(), ticked[i]);
        // The page always starts with the first alarm box focused.
        QCOMPARE(f.focused()->objectName(), checkBox(0));
        for (int i : clicks) {
            f.focus(f.w(checkBox(i)));
            QTest::keyClick(f.focused(), Qt::Key_Space);
        }
        QCOMPARE(f.setting(42), mask);
        QVERIFY(f.image.Changed);
    }

    // The four time boxes show and write the bytes the alarms' own pages use.
    void times_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("smoke 6 0") << 0 << 5 << "05"
                                   << "60" << 32 << 60 << "60";
        QTest::newRow("intruder 2 5 starts over") << 1 << 0 << "00"
                                                  << "25" << 16 << 5 << "05";
        QTest::newRow("intruder 2 0") << 1 << 0 << "00"
                                      << "20" << 16 << 20 << "20";
        QTest::newRow("water 3 1 starts over") << 2 << 7 << "07"
                                               << "31" << 25 << 1 << "01";
        // 255 means no siren and shows as "»»»". The first digit replaces it just as it replaces
        // any other value.
        QTest::newRow("ISA none, a digit replaces it") << 3 << 255 << "»»»"
                                                       << "4" << 40 << 4 << "04";
        QTest::newRow("ISA none, two digits") << 3 << 255 << "»»»"
                                              << "+4+5" << 40 << 45 << "45";
        QTest::newRow("ISA Delete") << 3 << 30 << "30"
                                    << "~" << 40 << 255 << "»»»";
        QTest::newRow("ISA minus") << 3 << 30 << "30"
                                   << "-" << 40 << 255 << "»»»";
        QTest::newRow("ISA keypad minus") << 3 << 0 << "00"
                                          << "+-" << 40 << 255 << "»»»";
        QTest::newRow("ISA Delete then 6") << 3 << 30 << "30"
                                           << "~6" << 40 << 6 << "06";
    }
    void times() {
        QFETCH(int, box);
        QFETCH(int, stored);
        QFETCH(QString, loaded);
        QFETCH(QString, keys);
        QFETCH(int, setting);
        QFETCH(int, value);
        QFETCH(QString, shown);
        OptionsFixture f;
        f.image.MainSettings[setting] = std::uint8_t(stored);
        SetChannelType(f.image, 40, CommonSiren);
        f.openChannel(40, CommonSiren);
        QCOMPARE(f.box(timeBox(box))->text(), loaded);
        f.typeInto(f.w(timeBox(box)), keys);
        QCOMPARE(f.setting(setting), value);
        QCOMPARE(f.box(timeBox(box))->text(), shown);
        QVERIFY(f.image.Changed);
    }

    // Only the ISA box knows "no siren"; the other boxes ignore the clearing keys.
    void clearingOnlyForIsa() {
        OptionsFixture f;
        f.image.MainSettings[32] = 12;
        f.image.MainSettings[40] = 255;
        SetChannelType(f.image, 40, CommonSiren);
        f.openChannel(40, CommonSiren);
        f.typeInto(f.w(timeBox(0)), QStringLiteral("~-a"));
        QCOMPARE(f.setting(32), 12);
        QCOMPARE(f.box(timeBox(0))->text(), QStringLiteral("12"));
        // Delete on an ISA time that is none already changes nothing.
        f.typeInto(f.w(timeBox(3)), QStringLiteral("~"));
        QCOMPARE(f.setting(40), 255);
        QVERIFY(!f.image.Changed);
        QCOMPARE(f.prompter.beeps, 0);
    }

    void captionsAndHelp() {
        OptionsFixture f;
        SetChannelType(f.image, 40, CommonSiren);
        f.openChannel(40, CommonSiren);
        QCOMPARE(f.w<QLabel>(QStringLiteral("L_kombiSirene"))->text(), QStringLiteral("T70"));
        QCOMPARE(f.w<QLabel>(QStringLiteral("L_FællessireneTid"))->text(), QStringLiteral("T82"));
        QStringList captions;
        for (int i = 0; i < 4; ++i) captions << f.w<QCheckBox>(checkBox(i))->text();
        QCOMPARE(captions, (QStringList{"T26", "T27", "T25", "T29"}));
        // The tooltips state each box's range: 0..60 for ISA and 0..20 for intruder.
        QCOMPARE(f.box(timeBox(3))->toolTip(), QStringLiteral("0..60"));
        QCOMPARE(f.box(timeBox(1))->toolTip(), QStringLiteral("0..20"));
        // F1 on the first box, focused when the page opens, then on the water time box, gives one
        // help message each, in order.
        QTest::keyClick(f.focused(), Qt::Key_F1);
        f.focus(f.w(timeBox(2)));
        QTest::keyClick(f.focused(), Qt::Key_F1);
        QCOMPARE(f.prompter.messages(), (QStringList{"H1620", "H1621"}));
    }
};

QTEST_MAIN(TstPageCommonSiren)
#include "tst_page_common_siren.moc"

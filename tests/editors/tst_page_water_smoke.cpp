/*
 * Tests the water and smoke pages of the options window through the shared fixture. Each test sets
 * channel types and module settings in the image and opens one channel. It then clicks, types,
 * presses arrows or F1, and checks the enabled options, shown frames, box texts, stored bytes and
 * prompter output. Type codes 14..18 are the water roles and 19..23 the smoke roles. Their times
 * live in module settings bytes 24..26 and 32..34, and the disable reference lives in byte 1 of
 * the channel block.
 */
#include <QLabel>
#include <QRadioButton>

#include "model/channel_types.h"
#include "options_fixture.h"

namespace {
// A click on the option's button, where a user clicks it.
void clickOption(QWidget* option) {
    // The point is 6 px in from the left at half height, inside the button's own area.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}
constexpr int Water = 14, Smoke = 19;

// Codes below 19 name a water option, e.g. 17 gives O_vand_17 and 22 gives O_røg_22.
QString optionName(int code) {
    return (code < Smoke ? QStringLiteral("O_vand_%1") : QStringLiteral("O_røg_%1")).arg(code);
}
// The codes of the family whose options are enabled, lowest first.
QList<int> enabledOptions(const OptionsFixture& f, int first) {
    QList<int> on;
    for (int code = first; code < first + 5; ++code)
        if (f.w(optionName(code))->isEnabled()) on << code;
    return on;
}
// The family's four role frames that are visible, in a fixed order; roleChange expects exactly one
// before a click.
QStringList shownFrames(const OptionsFixture& f, int first) {
    const QStringList names =
        first == Water
            ? QStringList{"F_VandViderTid", "F_VandResetTid", "F_VandSirene", "F_VandDisable"}
            : QStringList{"F_RøgViderTid", "F_RøgReset", "F_RøgsireneTid", "F_RøgDisable"};
    QStringList shown;
    for (const QString& name : names)
        if (f.w(name)->isVisible()) shown << name;
    return shown;
}
}  // namespace

// The water and smoke pages: one role per channel, the reset, siren and call-out roles on one
// channel only, and the times every channel of the family shares.
class TstPageWaterSmoke : public QObject {
    Q_OBJECT
  private slots:
    // The page of channel 5 with other channels holding roles; which options can be chosen.
    void oneChannelRoles_data() {
        QTest::addColumn<int>("type");            // of channel 5
        QTest::addColumn<int>("last");            // last channel in use
        QTest::addColumn<QList<int>>("holders");  // (channel, type) pairs
        QTest::addColumn<QList<int>>("enabled");
        // Holders are flattened pairs: {9, 17} sets channel 9 to type 17.
        const QList<int> allWater{14, 15, 16, 17, 18}, allSmoke{19, 20, 21, 22, 23};
        QTest::newRow("water, no siren anywhere") << 14 << 127 << QList<int>{} << allWater;
        // Channel 9 holding 17 makes the siren option unavailable on channel 5.
        QTest::newRow("water, siren on another channel")
            << 15 << 127 << QList<int>{9, 17} << QList<int>{14, 15, 16, 18};
        // Channel 5 is the siren itself, so its own role stays open.
        QTest::newRow("water, on the siren channel itself")
            << 17 << 127 << QList<int>{} << allWater;
        // The 16 on channel 0 and the 18 on channel 127 block reset and call-out; the 22 on
        // channel 9 is a smoke role and leaves water's 17 open.
        QTest::newRow("water, reset and call-out held, a smoke siren is no water siren")
            << 14 << 127 << QList<int>{0, 16, 127, 18, 9, 22} << QList<int>{14, 15, 17};
        // Water looks at the channels in use only.
        QTest::newRow("water, siren above the last channel")
            << 14 << 63 << QList<int>{100, 17} << allWater;
        // Channel 63 equals the last channel in use, so it still counts and blocks 17.
        QTest::newRow("water, siren on the last channel")
            << 14 << 63 << QList<int>{63, 17} << QList<int>{14, 15, 16, 18};
        QTest::newRow("smoke, no siren anywhere") << 19 << 127 << QList<int>{} << allSmoke;
        QTest::newRow("smoke, siren on another channel")
            << 20 << 127 << QList<int>{9, 22} << QList<int>{19, 20, 21, 23};
        // Smoke counts holders on every channel: the 22 on channel 100 blocks the siren although
        // 100 is above 63.
        QTest::newRow("smoke, siren above the last channel")
            << 19 << 63 << QList<int>{100, 22} << QList<int>{19, 20, 21, 23};
        // The 21 on 64 and the 23 on 127 block reset and call-out; 22 is channel 5's own type and
        // stays open.
        QTest::newRow("smoke, reset and call-out above the last channel")
            << 22 << 63 << QList<int>{64, 21, 127, 23} << QList<int>{19, 20, 22};
    }
    void oneChannelRoles() {
        QFETCH(int, type);
        QFETCH(int, last);
        QFETCH(QList<int>, holders);
        QFETCH(QList<int>, enabled);
        OptionsFixture f;
        // Settings byte 11 holds the last channel in use, which bounds where water looks.
        f.image.MainSettings[11] = std::uint8_t(last);
        // Values are read two at a time; an odd last value is skipped.
        for (int i = 0; i + 1 < holders.size(); i += 2)
            SetChannelType(f.image, holders[i], std::uint8_t(holders[i + 1]));
        SetChannelType(f.image, 5, std::uint8_t(type));
        f.openChannel(5, type);
        const int first = type < Smoke ? Water : Smoke;
        QCOMPARE(enabledOptions(f, first), enabled);
        QVERIFY(f.w<QRadioButton>(optionName(type))->isChecked());
        // On opening, the focus lands on the checked option.
        QCOMPARE(f.focused()->objectName(), optionName(type));
        // Opening only reads the image, so nothing is marked changed.
        QVERIFY(!f.image.Changed);
    }

    // Digits typed into a time box after focusing it, and the box left.
    void times_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("stored");  // the settings byte before
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        // A digit that makes a value the box refuses starts over: 1 then 5 ends as 05, while 1
        // then 0 gives 10.
        QTest::newRow("water call-out 1 then 5 leaves 5")
            << 18 << "T_VandViderTid" << 0 << "15" << 24 << 5 << "05";
        QTest::newRow("water call-out 1 0")
            << 18 << "T_VandViderTid" << 7 << "10" << 24 << 10 << "10";
        // After two digits, a third one starts a new entry.
        QTest::newRow("water siren 3 0, then 1 starts over")
            << 17 << "T_VandsireneTid" << 0 << "301" << 25 << 1 << "01";
        QTest::newRow("water siren keypad 2 9")
            << 17 << "T_VandsireneTid" << 0 << "+2+9" << 25 << 29 << "29";
        // Reset times below 2 are raised to 2 when the box is left, so 0 ends as 02.
        QTest::newRow("water reset 0 is 02 on leaving")
            << 16 << "T_VandResetTid" << 2 << "0" << 26 << 2 << "02";
        QTest::newRow("water reset 1 0") << 16 << "T_VandResetTid" << 2 << "10" << 26 << 10 << "10";
        QTest::newRow("smoke siren 6 0") << 22 << "T_RøgsireneTid" << 0 << "60" << 32 << 60 << "60";
        // 6 then 1 starts over to 01, while 6 then 0 keeps 60.
        QTest::newRow("smoke siren 6 1 starts over")
            << 22 << "T_RøgsireneTid" << 0 << "61" << 32 << 1 << "01";
        QTest::newRow("smoke call-out 9") << 23 << "T_RøgViderTid" << 3 << "9" << 33 << 9 << "09";
        QTest::newRow("smoke reset 1 is 02 on leaving")
            << 21 << "T_RøgReset" << 5 << "1" << 34 << 2 << "02";
    }
    void times() {
        QFETCH(int, type);
        QFETCH(QString, box);
        QFETCH(int, stored);
        QFETCH(QString, keys);
        QFETCH(int, setting);
        QFETCH(int, value);
        QFETCH(QString, shown);
        OptionsFixture f;
        // Seeded before opening, so the box starts from this value.
        f.image.MainSettings[setting] = std::uint8_t(stored);
        SetChannelType(f.image, 30, std::uint8_t(type));
        f.openChannel(30, type);
        f.typeInto(f.w(box), keys);
        f.focus(f.w(optionName(type)));  // leave the box
        QCOMPARE(f.setting(setting), value);
        QCOMPARE(f.box(box)->text(), shown);
        QVERIFY(f.image.Changed);
    }

    // A reset time below 2 from a file is raised when the box is left, which is a change.
    void resetRaisedFromFile() {
        OptionsFixture f;
        // A 0 from a file shows as 00 until the box is left.
        f.image.MainSettings[26] = 0;
        SetChannelType(f.image, 4, 16);
        f.openChannel(4, 16);
        QCOMPARE(f.box(QStringLiteral("T_VandResetTid"))->text(), QStringLiteral("00"));
        // Entering and leaving without typing is enough to raise the value.
        f.focus(f.w(QStringLiteral("T_VandResetTid")));
        f.focus(f.w(QStringLiteral("O_vand_16")));
        QCOMPARE(f.setting(26), 2);
        QCOMPARE(f.box(QStringLiteral("T_VandResetTid"))->text(), QStringLiteral("02"));
        QVERIFY(f.image.Changed);
    }

    // Unlike the timer page, a letter, a minus, Delete and a space are dropped without a beep, and
    // the stored 12 stays.
    void otherKeysIgnored() {
        OptionsFixture f;
        f.image.MainSettings[25] = 12;
        SetChannelType(f.image, 4, 17);
        f.openChannel(4, 17);
        f.typeInto(f.w(QStringLiteral("T_VandsireneTid")), QStringLiteral("a-~ "));
        QCOMPARE(f.setting(25), 12);
        QCOMPARE(f.box(QStringLiteral("T_VandsireneTid"))->text(), QStringLiteral("12"));
        QCOMPARE(f.prompter.beeps, 0);
        QVERIFY(!f.image.Changed);
    }

    // An option gives the channel its type and shows the box of that role.
    void roleChange_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QStringList>("frames");
        QTest::addColumn<QString>("enterTo");
        QTest::newRow("water detector to siren")
            << 14 << 17 << QStringList{"F_VandSirene"} << "T_VandsireneTid";
        QTest::newRow("water siren to active detector")
            << 17 << 15 << QStringList{"F_VandDisable"} << "T_VandDisable";
        QTest::newRow("water detector to reset")
            << 14 << 16 << QStringList{"F_VandResetTid"} << "T_VandResetTid";
        QTest::newRow("smoke detector to call-out")
            << 19 << 23 << QStringList{"F_RøgViderTid"} << "T_RøgViderTid";
        QTest::newRow("smoke call-out to reset")
            << 23 << 21 << QStringList{"F_RøgReset"} << "T_RøgReset";
    }
    void roleChange() {
        QFETCH(int, type);
        QFETCH(int, clicked);
        QFETCH(QStringList, frames);
        QFETCH(QString, enterTo);
        OptionsFixture f;
        SetChannelType(f.image, 10, std::uint8_t(type));
        // Byte 1 = 19 shows as C4 in the detector roles' disable box.
        f.image.ChannelData[10][1] = 19;  // C4
        f.openChannel(10, type);
        const int first = type < Smoke ? Water : Smoke;
        // Before the click, exactly one role frame is visible.
        QCOMPARE(shownFrames(f, first).size(), 1);
        QSignalSpy cell(f.form.get(), &F_options::channelTypeChanged);
        auto* option = f.w<QRadioButton>(optionName(clicked));
        clickOption(option);
        QCOMPARE(f.byte(10, 0), clicked);
        QCOMPARE(int(f.image.OldChannelType[10]), clicked);
        QCOMPARE(cell.count(), 1);
        QCOMPARE(cell.last().value(0).toInt(), 10);
        // The title ends in T followed by 100 + the new type code.
        QCOMPARE(f.form->windowTitle(), QStringLiteral("B3   T%1").arg(100 + clicked));
        QCOMPARE(shownFrames(f, first), frames);
        QCOMPARE(f.byte(10, 1), 19);  // the rest of the block is kept
        QVERIFY(f.image.Changed);
        // Only codes first and first + 1 (14, 15, 19, 20) show the disable box, which reads byte 1
        // as C4.
        if (clicked < first + 2) QCOMPARE(f.box(enterTo)->text(), QStringLiteral("C4"));
        f.focus(option);
        // Enter on the option moves the focus to the box of the new role.
        f.type(QStringLiteral("\r"));
        QCOMPARE(f.focused()->objectName(), enterTo);
    }

    // The arrow keys move to the next option that can be chosen and choose it, as a click does.
    void arrowKeysChooseTheRole() {
        OptionsFixture f;
        // Channel 40 holds the water siren, so 17 is unavailable to channel 2.
        SetChannelType(f.image, 40, 17);  // the water siren
        SetChannelType(f.image, 2, 16);
        f.openChannel(2, 16);
        QSignalSpy cell(f.form.get(), &F_options::channelTypeChanged);
        // Down from 16 skips the unavailable 17, lands on 18 and chooses it.
        QTest::keyClick(f.focused(), Qt::Key_Down);
        QCOMPARE(f.focused()->objectName(), QStringLiteral("O_vand_18"));
        QCOMPARE(f.byte(2, 0), 18);
        QVERIFY(f.w<QRadioButton>(QStringLiteral("O_vand_18"))->isChecked());
        QCOMPARE(shownFrames(f, Water), QStringList{"F_VandViderTid"});
        // Exactly one type change is reported, for 18.
        QCOMPARE(cell.count(), 1);
        QVERIFY(f.image.Changed);
    }

    void disableChannel_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("shown");
        QTest::newRow("water C 4") << 14 << "C4" << 19 << "C4";
        // X3 is stored as 130.
        QTest::newRow("water X 3") << 15 << "X3" << 130 << "X3";
        // Delete stores 248 and shows dashes; E7 followed by a minus stores 252 and shows the same
        // dashes.
        QTest::newRow("smoke Delete") << 20 << "~" << 248 << "-----";
        QTest::newRow("smoke E 7 - 5") << 19 << "E7-5" << 252 << "-----";
    }
    void disableChannel() {
        QFETCH(int, type);
        QFETCH(QString, keys);
        QFETCH(int, byte);
        QFETCH(QString, shown);
        OptionsFixture f;
        SetChannelType(f.image, 3, std::uint8_t(type));
        // Byte 1 = 0 shows as A1.
        f.image.ChannelData[3][1] = 0;
        f.openChannel(3, type);
        const QString name = type < Smoke ? "T_VandDisable" : "T_RøgDisable";
        QCOMPARE(f.box(name)->text(), QStringLiteral("A1"));
        f.typeInto(f.w(name), keys);
        QCOMPARE(f.byte(3, 1), byte);
        QCOMPARE(f.box(name)->text(), shown);
        QVERIFY(f.image.Changed);
        // Enter from the disable box moves the focus to TextBeskriv.
        f.type(QStringLiteral("\r"));
        QCOMPARE(f.focused()->objectName(), QStringLiteral("TextBeskriv"));
    }

    // The times belong to the module: a value typed on one channel shows on every other.
    void sharedTimes() {
        OptionsFixture f;
        SetChannelType(f.image, 1, 17);
        SetChannelType(f.image, 2, 22);
        f.openChannel(1, 17);
        f.typeInto(f.w(QStringLiteral("T_VandsireneTid")), QStringLiteral("25"));
        f.openChannel(2, 22);
        f.typeInto(f.w(QStringLiteral("T_RøgsireneTid")), QStringLiteral("45"));
        // A third channel opened afterwards reads the same module byte 25.
        SetChannelType(f.image, 3, 17);
        f.openChannel(3, 17);
        QCOMPARE(f.box(QStringLiteral("T_VandsireneTid"))->text(), QStringLiteral("25"));
        QCOMPARE(f.setting(25), 25);
        // The smoke siren typed on channel 2 is kept in byte 32 as well.
        QCOMPARE(f.setting(32), 45);
    }

    void captionsAndHelp() {
        OptionsFixture f;
        SetChannelType(f.image, 6, 18);
        f.openChannel(6, 18);
        QCOMPARE(f.w<QLabel>(QStringLiteral("L_vand"))->text(), QStringLiteral("T70"));
        QCOMPARE(f.w<QRadioButton>(QStringLiteral("O_vand_16"))->text(), QStringLiteral("T86"));
        QCOMPARE(f.w<QLabel>(QStringLiteral("L_VandViderTid"))->text(), QStringLiteral("T83"));
        // T118 is 100 + type 18.
        QCOMPARE(f.form->windowTitle(), QStringLiteral("A7   T118"));
        f.focus(f.w(QStringLiteral("T_VandViderTid")));
        // F1 on the call-out box, then on smoke option 21, each send one help message to the
        // prompter, in that order.
        QTest::keyClick(f.focused(), Qt::Key_F1);
        // The same channel is opened again as type 21, which brings up the smoke page for the
        // second F1.
        f.openChannel(6, 21);
        f.focus(f.w(QStringLiteral("O_røg_21")));
        QTest::keyClick(f.focused(), Qt::Key_F1);
        QCOMPARE(f.prompter.messages(), (QStringList{"H1602", "H1610"}));
    }
};

QTEST_MAIN(TstPageWaterSmoke)
#include "tst_page_water_smoke.moc"

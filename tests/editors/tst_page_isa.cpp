/*
 * Drives the ISA channel page of the options form through OptionsFixture. Each test fills the
 * fixture's image (channel types, MainSettings bytes 11, 40 and 41, and channel data bytes), opens
 * a channel, then clicks or types. It reads back the image, the widgets, the focus, the signals
 * and the prompter. The roles table tries the one-channel rule on channel 5 against other channels
 * given as (channel, type) pairs. The remaining tests follow a role change, the siren time, the
 * detector boxes, and the captions and help, with the six options found by object name from their
 * type codes 32 to 37.
 */
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "model/channel_types.h"
#include "options_fixture.h"

namespace {
// A click on the option's button, where a user clicks it.
void clickOption(QWidget* option) {
    // Six pixels in from the left and halfway down, so the button is pressed through a real mouse
    // event rather than by setting it checked.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}
QString option(int code) {
    // The option's name carries the type it sets, so option(37) is O_ISA_37, the one the siren
    // rows disable.
    return QStringLiteral("O_ISA_%1").arg(code);
}
QList<int> enabledOptions(const OptionsFixture& f) {
    QList<int> on;
    // Walks the codes in ascending order, so the result compares directly with the table's enabled
    // lists as written.
    for (int code = 32; code <= 37; ++code)
        if (f.w(option(code))->isEnabled()) on << code;
    return on;
}
QComboBox* modes(const OptionsFixture& f) {
    return f.w<QComboBox>(QStringLiteral("Combo_ISAOpmode"));
}
}  // namespace

// The ISA page: acknowledge, reset, lamp test and siren on one channel each, looked for on all
// 128 channels; a reset input anywhere holds the operation mode at Normal.
class TstPageIsa : public QObject {
    Q_OBJECT
  private slots:
    void roles_data() {
        QTest::addColumn<int>("type");  // of channel 5
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<int>>("holders");  // (channel, type) pairs
        QTest::addColumn<int>("mode");            // settings byte 41 before
        QTest::addColumn<QList<int>>("enabled");
        QTest::addColumn<int>("modeAfter");
        QTest::addColumn<bool>("modeOpen");
        const QList<int> all{32, 33, 34, 35, 36, 37};
        QTest::newRow("nothing held") << 32 << 127 << QList<int>{} << 1 << all << 1 << true;
        // Channel 3 already holds type 37, so only option 37 is disabled on channel 5, and mode 1
        // is kept.
        QTest::newRow("a second siren refused")
            << 32 << 127 << QList<int>{3, 37} << 1 << QList<int>{32, 33, 34, 35, 36} << 1 << true;
        // Channel 5 being the siren itself does not count as a holder: all six stay enabled.
        QTest::newRow("the siren channel itself")
            << 37 << 127 << QList<int>{} << 0 << all << 0 << true;
        // Holders on channels 0 and 127, both ends of the range, disable 34 and 36 together.
        QTest::newRow("acknowledge and lamp test held")
            << 33 << 127 << QList<int>{0, 34, 127, 36} << 1 << QList<int>{32, 33, 35, 37} << 1
            << true;
        // A reset input (35) on channel 9 disables option 35, turns mode 1 into 0 and closes the
        // mode list.
        QTest::newRow("reset input elsewhere forces Normal")
            << 32 << 127 << QList<int>{9, 35} << 1 << QList<int>{32, 33, 34, 36, 37} << 0 << false;
        // Byte 11 is 63, yet the reset input on channel 100 still counts: the search does not stop
        // at it.
        QTest::newRow("reset input above the last channel forces Normal")
            << 32 << 63 << QList<int>{100, 35} << 1 << QList<int>{32, 33, 34, 36, 37} << 0 << false;
        // The open channel being the reset input keeps every option enabled but still forces mode
        // 0 and closes the list.
        QTest::newRow("the reset channel itself forces Normal")
            << 35 << 127 << QList<int>{} << 1 << all << 0 << false;
        // With byte 11 at 63, a siren on channel 64 still disables option 37.
        QTest::newRow("siren above the last channel")
            << 32 << 63 << QList<int>{64, 37} << 0 << QList<int>{32, 33, 34, 35, 36} << 0 << true;
    }
    void roles() {
        QFETCH(int, type);
        QFETCH(int, last);
        QFETCH(QList<int>, holders);
        QFETCH(int, mode);
        QFETCH(QList<int>, enabled);
        QFETCH(int, modeAfter);
        QFETCH(bool, modeOpen);
        OptionsFixture f;
        f.image.MainSettings[11] = std::uint8_t(last);
        f.image.MainSettings[41] = std::uint8_t(mode);
        // Reads the list two at a time as (channel, type); a trailing odd element is skipped by
        // the i + 1 bound.
        for (int i = 0; i + 1 < holders.size(); i += 2)
            SetChannelType(f.image, holders[i], std::uint8_t(holders[i + 1]));
        // Set after the holders, so channel 5 has the row's type even if a pair named it.
        SetChannelType(f.image, 5, std::uint8_t(type));
        f.openChannel(5, type);
        QCOMPARE(enabledOptions(f), enabled);
        // The option matching the channel's own type is the checked one and holds the focus.
        QVERIFY(f.w<QRadioButton>(option(type))->isChecked());
        QCOMPARE(f.focused()->objectName(), option(type));
        // The forced mode is written to byte 41 as well as shown, so byte and list index agree in
        // every row.
        QCOMPARE(f.setting(41), modeAfter);
        QCOMPARE(modes(f)->currentIndex(), modeAfter);
        QCOMPARE(modes(f)->isEnabled(), modeOpen);
    }

    // Taking the reset role away opens the operation mode again, still Normal; choosing it
    // is a change.
    void modeAfterResetGone() {
        OptionsFixture f;
        f.image.MainSettings[41] = 1;
        SetChannelType(f.image, 5, 35);
        f.openChannel(5, 35);
        QVERIFY(!modes(f)->isEnabled());
        clickOption(f.w(option(33)));
        // Byte 0 of the channel data holds the type, so the click rewrites it from 35 to 33.
        QCOMPARE(f.byte(5, 0), 33);
        QVERIFY(modes(f)->isEnabled());
        // Re-enabling the list does not restore byte 41; it keeps the 0 forced earlier.
        QCOMPARE(f.setting(41), 0);
        QCOMPARE(modes(f)->currentIndex(), 0);

        f.image.Changed = false;
        f.focus(modes(f));
        // Down moves the list from index 0 to 1 and byte 41 follows.
        QTest::keyClick(modes(f), Qt::Key_Down);
        QCOMPARE(f.setting(41), 1);
        QCOMPARE(modes(f)->currentText(), QStringLiteral("T87"));
        QVERIFY(f.image.Changed);
        // A typed letter picks no entry.
        f.image.Changed = false;
        // Both entries' texts begin with T here, yet the keystroke leaves byte 41 and the changed
        // flag alone.
        f.type(QStringLiteral("T"));
        QCOMPARE(f.setting(41), 1);
        QVERIFY(!f.image.Changed);
        // Making the channel the reset input again forces Normal.
        clickOption(f.w(option(35)));
        QCOMPARE(f.setting(41), 0);
        QVERIFY(!modes(f)->isEnabled());
    }

    // An option gives the channel its type, shows the frame of the role and checks the
    // one-channel roles again.
    void roleChange_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<bool>("detectorFrame");
        QTest::addColumn<bool>("sirenFrame");
        QTest::addColumn<QString>("enterTo");
        // Each row names where Enter goes next: the first field of the frame the role shows, or
        // the mode list when no frame is shown.
        QTest::newRow("detector to siren") << 32 << 37 << false << true << "T_ISAsirenetid";
        QTest::newRow("siren to active detector") << 37 << 33 << true << false << "T_ISADisable";
        QTest::newRow("detector to acknowledge") << 32 << 34 << false << false << "Combo_ISAOpmode";
        // The reset role closes the mode list, so Enter passes over it to the description box.
        QTest::newRow("detector to reset: the mode is held")
            << 32 << 35 << false << false << "TextBeskriv";
        QTest::newRow("detector to lamp test") << 33 << 36 << false << false << "Combo_ISAOpmode";
    }
    void roleChange() {
        QFETCH(int, type);
        QFETCH(int, clicked);
        QFETCH(bool, detectorFrame);
        QFETCH(bool, sirenFrame);
        QFETCH(QString, enterTo);
        OptionsFixture f;
        SetChannelType(f.image, 12, std::uint8_t(type));
        f.openChannel(12, type);
        QSignalSpy cell(f.form.get(), &F_options::channelTypeChanged);
        auto* button = f.w<QRadioButton>(option(clicked));
        f.focus(button);
        // Space on the focused radio button selects it by keyboard, where the other test clicks
        // with the mouse.
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(f.byte(12, 0), clicked);
        QCOMPARE(int(f.image.OldChannelType[12]), clicked);
        QCOMPARE(cell.count(), 1);
        QCOMPARE(cell.last().value(0).toInt(), 12);
        // The title ends in T and 100 plus the chosen type: choosing 37 gives T137.
        QCOMPARE(f.form->windowTitle(), QStringLiteral("B5   T%1").arg(100 + clicked));
        QCOMPARE(f.w(QStringLiteral("F_ISAdisable"))->isVisible(), detectorFrame);
        QCOMPARE(f.w(QStringLiteral("F_ISAsirene"))->isVisible(), sirenFrame);
        QVERIFY(f.image.Changed);
        f.type(QStringLiteral("\r"));
        QCOMPARE(f.focused()->objectName(), enterTo);
    }

    void sirenTime_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        // In key strings ~ is Delete and + makes the next key a keypad key, as the row names show;
        // 255 means no time and shows as »»».
        QTest::newRow("Delete") << 20 << "20"
                                << "~" << 255 << "»»»";
        QTest::newRow("minus") << 0 << "00"
                               << "-" << 255 << "»»»";
        QTest::newRow("keypad minus") << 60 << "60"
                                      << "+-" << 255 << "»»»";
        QTest::newRow("a digit replaces none") << 255 << "»»»"
                                               << "7" << 7 << "07";
        // 6 then 1 does not give 61: the entry starts over and stores 1, shown 01.
        QTest::newRow("6 1 starts over") << 0 << "00"
                                         << "61" << 1 << "01";
        QTest::newRow("Delete, then 4 5") << 9 << "09"
                                          << "~45" << 45 << "45";
    }
    void sirenTime() {
        QFETCH(int, stored);
        QFETCH(QString, loaded);
        QFETCH(QString, keys);
        QFETCH(int, value);
        QFETCH(QString, shown);
        OptionsFixture f;
        f.image.MainSettings[40] = std::uint8_t(stored);
        SetChannelType(f.image, 20, 37);
        f.openChannel(20, 37);
        auto* box = f.box(QStringLiteral("T_ISAsirenetid"));
        QCOMPARE(box->text(), loaded);
        f.typeInto(box, keys);
        QCOMPARE(f.setting(40), value);
        QCOMPARE(box->text(), shown);
        QVERIFY(f.image.Changed);
        // The common-siren page shows the same time.
        SetChannelType(f.image, 21, 24);
        f.openChannel(21, 24);
        QCOMPARE(f.box(QStringLiteral("T_FællessireneTid_3"))->text(), shown);
    }

    void detector_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        // Byte 1 takes a letter and a digit: D2 stores 25, Z8 stores 151, and Delete stores 248,
        // shown as dashes.
        QTest::newRow("disable D 2") << "T_ISADisable"
                                     << "D2" << 1 << 25 << "D2";
        QTest::newRow("disable Z 8") << "T_ISADisable"
                                     << "Z8" << 1 << 151 << "Z8";
        QTest::newRow("disable Delete") << "T_ISADisable"
                                        << "~" << 1 << 248 << "-----";
        QTest::newRow("on delay 1 2 3") << "T_ISAondelay"
                                        << "123" << 2 << 123 << "123";
        // 256 would not fit the byte; the entry restarts at 6 and shows 006.
        QTest::newRow("on delay 2 5 6 starts over") << "T_ISAondelay"
                                                    << "256" << 2 << 6 << "006";
        QTest::newRow("on delay keypad 9") << "T_ISAondelay"
                                           << "+9" << 2 << 9 << "009";
    }
    void detector() {
        QFETCH(QString, box);
        QFETCH(QString, keys);
        QFETCH(int, byte);
        QFETCH(int, value);
        QFETCH(QString, shown);
        OptionsFixture f;
        SetChannelType(f.image, 8, 33);
        // Both bytes start at 0 so each row's result comes from its keys alone.
        f.image.ChannelData[8][1] = 0;
        f.image.ChannelData[8][2] = 0;
        f.openChannel(8, 33);
        f.typeInto(f.w(box), keys);
        QCOMPARE(f.byte(8, byte), value);
        QCOMPARE(f.box(box)->text(), shown);
        QVERIFY(f.image.Changed);
    }

    void captionsAndHelp() {
        OptionsFixture f;
        SetChannelType(f.image, 8, 32);
        f.openChannel(8, 32);
        QCOMPARE(f.w<QLabel>(QStringLiteral("L_ISA"))->text(), QStringLiteral("T70"));
        QCOMPARE(f.w<QLabel>(QStringLiteral("L_ISAOpmode"))->text(), QStringLiteral("T79"));
        QCOMPARE(f.w<QLabel>(QStringLiteral("L_ISAOndelay"))->text(), QStringLiteral("T290"));
        QStringList captions;
        for (int code = 32; code <= 37; ++code) captions << f.w<QRadioButton>(option(code))->text();
        QCOMPARE(captions, (QStringList{"T71", "T72", "T96", "T86", "T97", "T75"}));
        QCOMPARE(modes(f)->itemText(0), QStringLiteral("T88"));
        QCOMPARE(modes(f)->itemText(1), QStringLiteral("T87"));
        // F1 in the field focused on opening, then the on-delay box, then the mode list; the
        // prompter records one help code per press, in order.
        QTest::keyClick(f.focused(), Qt::Key_F1);
        f.focus(f.w(QStringLiteral("T_ISAondelay")));
        QTest::keyClick(f.focused(), Qt::Key_F1);
        f.focus(modes(f));
        QTest::keyClick(f.focused(), Qt::Key_F1);
        QCOMPARE(f.prompter.messages(), (QStringList{"H1700", "H1702", "H1704"}));
    }
};

QTEST_MAIN(TstPageIsa)
#include "tst_page_isa.moc"

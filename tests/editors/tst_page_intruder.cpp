/*
 * Checks the intruder page of the channel options form. It covers which role buttons O_tyv_<type>
 * are enabled, how the time boxes take digits and how a detector's disable channel is typed. It
 * also checks how choosing a role rewrites the channel bytes, and the siren's master flash with
 * its pattern grid, a CellMap in a frame inside F_tyv. Each test sets bytes in the fixture image,
 * opens channel Ch with a type, and acts through keys, clicks and menus. It then checks widgets,
 * image bytes, Changed and signals such as channelTypeChanged and focusToMain.
 */
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "editors/cell_map.h"
#include "model/channel_types.h"
#include "model/matrix_states.h"
#include "options_fixture.h"

// The intruder page: which roles a channel may take, the alarm times, the disable channel of
// a detector and the siren's master flash with its pattern in front of the page.
namespace {
constexpr int Siren = 12;
constexpr int Ch = 20;  // C5

QRadioButton* option(const OptionsFixture& f, int type) {
    return f.w<QRadioButton>(QStringLiteral("O_tyv_%1").arg(type));
}
// Looked up by name on each call, so it finds the current frame after openChannel builds the page
// again.
QWidget* flashPattern(const OptionsFixture& f) {
    return f.w(QStringLiteral("F_tyv"))
        ->findChild<QWidget*>(QStringLiteral("Frame_MasterFunction_Setup"));
}
CellMap* flashMap(const OptionsFixture& f) {
    return flashPattern(f)->findChild<CellMap*>(QStringLiteral("T_dummy"));
}
// Opens the siren channel Ch with its flash on and the pattern shown; the siren's pattern
// holds one cell (A3) set "off" by a file of a master.
void openPattern(OptionsFixture& f) {
    SetChannelType(f.image, Ch, Siren);
    f.image.ChannelData[Ch][1] = 1;
    PutMaster(f.image, Ch, 2, MasterState::Off);
    f.openChannel(Ch, Siren);
    f.w<QPushButton>(QStringLiteral("Cmd_Tyv_BlinkSet"))->click();
}
}  // namespace

class TstPageIntruder : public QObject {
    Q_OBJECT
  private slots:
    // Roles that one channel at most may hold are offered only to that channel, or to every
    // channel while none holds them; door switch and code lock count as one role.
    void uniqueRoles_data() {
        QTest::addColumn<QList<int>>("others");  // (channel, type) pairs besides channel Ch
        QTest::addColumn<int>("type");           // of channel Ch
        QTest::addColumn<QList<int>>("disabled");
        const QList<int> none;
        QTest::newRow("nothing held") << none << 8 << none;
        // Roles 10, 11, 12, 13 and 27 are unique. 11 (door switch) and 27 (code lock) share a
        // slot, so holding either elsewhere disables both. Types 8 and 9 are never disabled in
        // these rows.
        QTest::newRow("door switch elsewhere") << QList<int>{3, 11} << 8 << QList<int>{11, 27};
        QTest::newRow("code lock elsewhere") << QList<int>{3, 27} << 9 << QList<int>{11, 27};
        QTest::newRow("door switch here") << none << 11 << none;
        QTest::newRow("siren elsewhere") << QList<int>{40, 12} << 8 << QList<int>{12};
        QTest::newRow("siren here, call-out elsewhere")
            << QList<int>{40, 13} << 12 << QList<int>{13};
        // Channel 0 counts as elsewhere too.
        QTest::newRow("manual arming elsewhere") << QList<int>{0, 10} << 13 << QList<int>{10};
        // Channels above the last one in use do not count.
        QTest::newRow("siren above the last channel") << QList<int>{127, 12} << 8 << none;
    }
    void uniqueRoles() {
        QFETCH(QList<int>, others);
        QFETCH(int, type);
        QFETCH(QList<int>, disabled);
        OptionsFixture f;
        // LastChannel 100 limits which channels are searched. Channel 127 lies above it, so a
        // siren there is ignored.
        f.image.MainSettings[SettingsByte::LastChannel] = 100;
        // Other channels get only their type byte 0, written directly, and that alone marks their
        // role as taken.
        for (int i = 0; i + 1 < others.size(); i += 2)
            f.image.ChannelData[others[i]][0] = std::uint8_t(others[i + 1]);
        SetChannelType(f.image, Ch, std::uint8_t(type));
        f.openChannel(Ch, type);
        for (int t : {8, 9, 10, 11, 12, 13, 27})
            QVERIFY2(option(f, t)->isEnabled() == !disabled.contains(t),
                     qPrintable(QString::number(t)));
        // The channel's own role button is checked and focused, and opening the page changes
        // nothing.
        QVERIFY(option(f, type)->isChecked());
        QCOMPARE(f.focused(), static_cast<QWidget*>(option(f, type)));
        QVERIFY(!f.image.Changed);
    }

    // Digits typed into a time box; a value above the box's maximum starts again.
    void times_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("setting");  // -1: byte 2 of the channel
        QTest::addColumn<int>("value");
        // A time box restarts when a value passes its maximum. Call-out "15" keeps only 5, while
        // "10" stays. Siren "21" and flash interval "61" keep only 1, while "60" stays. Disarming
        // has three digits, so "256" becomes 006, while arming keeps 255.
        QTest::newRow("call-out 1 then 5") << 13 << "T_TyvViderTid"
                                           << "15"
                                           << "05" << 17 << 5;
        // The setting column names main settings bytes: siren time 16, call-out 17, arming 18 and
        // disarming 19. The flash interval is kept in byte 2 of the channel.
        QTest::newRow("call-out 10") << 13 << "T_TyvViderTid"
                                     << "10"
                                     << "10" << 17 << 10;
        QTest::newRow("arming 255") << 10 << "T_TyvArmTid"
                                    << "255"
                                    << "255" << 18 << 255;
        QTest::newRow("disarming 256") << 27 << "T_TyvDesArmTid"
                                       << "256"
                                       << "006" << 19 << 6;
        QTest::newRow("siren 21") << 12 << "T_TyvsireneTid"
                                  << "21"
                                  << "01" << 16 << 1;
        QTest::newRow("flash interval 61") << 12 << "Txt_BM_interval"
                                           << "61"
                                           << "01" << -1 << 1;
        QTest::newRow("flash interval keypad 60") << 12 << "Txt_BM_interval"
                                                  << "+6+0"
                                                  << "60" << -1 << 60;
        // Letters and '-' are ignored, so the box shows 00 and nothing changes.
        QTest::newRow("letters ignored") << 12 << "T_TyvsireneTid"
                                         << "a-"
                                         << "00" << 16 << 0;
    }
    void times() {
        QFETCH(int, type);
        QFETCH(QString, box);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(int, setting);
        QFETCH(int, value);
        OptionsFixture f;
        SetChannelType(f.image, Ch, std::uint8_t(type));
        f.image.ChannelData[Ch][1] = 1;  // a siren's flash on, so its interval is shown
        f.openChannel(Ch, type);
        f.typeInto(f.w(box), keys);
        QCOMPARE(f.box(box)->text(), shown);
        QCOMPARE(setting < 0 ? f.byte(Ch, 2) : f.setting(setting), value);
        // Changed is expected only when the first key is a digit, plain or after the keypad '+'.
        // The letters row changes nothing.
        QCOMPARE(f.image.Changed, keys.front().isDigit() || keys.front() == QLatin1Char('+'));
    }

    void disableChannelOfADetector() {
        OptionsFixture f;
        SetChannelType(f.image, Ch, 9);
        // Byte 1 of a detector is its disable channel. 19 shows as C4, at eight channels to a
        // letter: 2·8 + 3.
        f.image.ChannelData[Ch][1] = 19;
        f.openChannel(Ch, 9);
        QCOMPARE(f.box(QStringLiteral("T_TyvDiasble"))->text(), QStringLiteral("C4"));
        f.typeInto(f.w(QStringLiteral("T_TyvDiasble")), QStringLiteral("E7"));
        // E7 is 4·8 + 6 = 38.
        QCOMPARE(f.byte(Ch, 1), 38);
        // X takes the letter's place and keeps the 7, as the box text shows.
        f.type(QStringLiteral("X"));
        QCOMPARE(f.box(QStringLiteral("T_TyvDiasble"))->text(), QStringLiteral("X7"));
        f.type(QStringLiteral("-"));
        QCOMPARE(f.byte(Ch, 1), 248);
        QVERIFY(f.image.Changed);
    }

    // A role chosen on the page is the channel's type: byte 0, the old type, the grid cell and
    // the caption follow, and the role's own fields are shown.
    void roleChosen() {
        OptionsFixture f;
        SetChannelType(f.image, Ch, 8);
        f.image.ChannelData[Ch][1] = 1;  // A2 as the disable channel
        f.openChannel(Ch, 8);
        QSignalSpy cell(f.form.get(), &F_options::channelTypeChanged);
        // The title joins the channel name C5 and the caption T112.
        option(f, 12)->click();
        QCOMPARE(f.byte(Ch, 0), 12);
        QCOMPARE(int(f.image.OldChannelType[Ch]), 12);
        QCOMPARE(cell.count(), 1);
        QCOMPARE(f.form->windowTitle(), QStringLiteral("C5   T112"));
        QVERIFY(f.w(QStringLiteral("F_tyvSirene"))->isVisible());
        QVERIFY(!f.w(QStringLiteral("F_TyvDisable"))->isVisible());
        // Byte 1 read as a flash switch: 1 is on.
        QVERIFY(f.w<QCheckBox>(QStringLiteral("Chk_TyvM_Blink"))->isChecked());
        QVERIFY(f.image.Changed);
        // Byte 1 still holds 1 after the siren choice, so as a detector's disable channel it reads
        // A2.
        option(f, 9)->click();
        QVERIFY(f.w(QStringLiteral("F_TyvDisable"))->isVisible());
        QCOMPARE(f.box(QStringLiteral("T_TyvDiasble"))->text(), QStringLiteral("A2"));
        option(f, 27)->click();
        QVERIFY(f.w(QStringLiteral("F_TyvARM"))->isVisible());
        // Each of the three role clicks emits channelTypeChanged once.
        QCOMPARE(cell.count(), 3);
    }

    void leftoverFlashByteIsCleared() {
        OptionsFixture f;
        SetChannelType(f.image, Ch, Siren);
        // 5 is not the flash-on value 1. Building the page clears byte 1 to 0 and hides the
        // pattern button and the interval.
        f.image.ChannelData[Ch][1] = 5;
        f.openChannel(Ch, Siren);
        QVERIFY(!f.w<QCheckBox>(QStringLiteral("Chk_TyvM_Blink"))->isChecked());
        QCOMPARE(f.byte(Ch, 1), 0);
        QVERIFY(!f.w(QStringLiteral("Cmd_Tyv_BlinkSet"))->isVisible());
        QVERIFY(!f.w(QStringLiteral("Txt_BM_interval"))->isVisible());

        // A detector made a siren on the page: its disable channel (C4) is no flash switch.
        f.image.ChannelData[Ch][0] = ChannelType::Intruder;  // the siren role is free again
        SetChannelType(f.image, 40, ChannelType::Intruder);
        f.image.ChannelData[40][1] = 19;
        f.openChannel(40, ChannelType::Intruder);
        // Channel 40's byte 1 held a disable channel, 19. Choosing the siren role clears it to 0,
        // so the flash starts off.
        option(f, Siren)->click();
        QCOMPARE(f.byte(40, 0), Siren);
        QCOMPARE(f.byte(40, 1), 0);
        QVERIFY(!f.w<QCheckBox>(QStringLiteral("Chk_TyvM_Blink"))->isChecked());
        QVERIFY(f.image.Changed);
    }

    void flashPatternOpensAndCloses() {
        OptionsFixture f;
        openPattern(f);
        QVERIFY(flashPattern(f)->isVisible());
        // Once open, the pattern is 188 pixels wide, and its cell map takes the focus.
        QCOMPARE(flashPattern(f)->width(), 188);
        QCOMPARE(f.focused(), static_cast<QWidget*>(flashMap(f)));
        // The flash settings stay in reach beside the pattern.
        auto* tick = f.w<QCheckBox>(QStringLiteral("Chk_TyvM_Blink"));
        auto* button = f.w<QPushButton>(QStringLiteral("Cmd_Tyv_BlinkSet"));
        const QRect pattern = flashPattern(f)->geometry();
        // The button's rectangle is mapped into F_tyv's coordinates to compare it with the
        // pattern. The pattern must neither cover the button nor reach outside its parent.
        QVERIFY(!pattern.intersects(
            QRect(button->mapTo(f.w(QStringLiteral("F_tyv")), QPoint()), button->size())));
        QVERIFY(flashPattern(f)->parentWidget()->rect().contains(pattern));
        // F1 on the map shows help H1324 through the fixture's prompter.
        QTest::keyClick(flashMap(f), Qt::Key_F1);
        QCOMPARE(f.prompter.shown.value(0).text, QStringLiteral("H1324"));
        button->click();
        QVERIFY(!flashPattern(f)->isVisible());
        button->click();
        QVERIFY(flashPattern(f)->isVisible());
        f.openChannel(Ch, Siren);  // built again: the pattern starts closed
        QVERIFY(!flashPattern(f)->isVisible());
        button->click();
        QVERIFY(flashPattern(f)->isVisible());

        // Changed is reset so that the tick alone must set it. Turning the flash off writes 0 to
        // byte 1 and hides both the pattern and its button.
        f.image.Changed = false;
        tick->click();
        QCOMPARE(f.byte(Ch, 1), 0);
        QVERIFY(f.image.Changed);
        QVERIFY(!flashPattern(f)->isVisible());
        QVERIFY(!button->isVisible());
    }

    // In the flash pattern a cell flashes or not: clicks toggle 3 <-> 2, an "off" left from a
    // master becomes 3; keys 1 and X set, 0 only moves on; no group "off".
    void flashPatternCells() {
        OptionsFixture f;
        // Channel 3, cell A4, is made an intruder channel. Clicks and keys on its cell are refused
        // with a beep.
        f.image.ChannelData[3][0] = ChannelType::Intruder;
        openPattern(f);
        CellMap* map = flashMap(f);
        auto click = [map](int cell) {
            QTest::mouseClick(map, Qt::LeftButton, {}, map->cellRect(cell).center());
        };
        // Clicking cell 1 sets On, and clicking again sets LeftAlone. Cell 2 holds the Off written
        // by openPattern, and one click turns it into LeftAlone.
        click(1);
        QCOMPARE(GetMaster(f.image, Ch, 1), MasterState::On);
        click(1);
        QCOMPARE(GetMaster(f.image, Ch, 1), MasterState::LeftAlone);
        QCOMPARE(map->state(2), MasterState::Off);
        click(2);
        QCOMPARE(GetMaster(f.image, Ch, 2), MasterState::LeftAlone);
        // The refused click still moves the cursor to cell 3.
        click(3);
        QCOMPARE(f.prompter.beeps, 1);
        QCOMPARE(map->cursor(), 3);
        f.type(QStringLiteral("1"));  // on A4: refused, moves on
        QCOMPARE(f.prompter.beeps, 2);
        // From cell 4, "1" sets On and moves on, and "0" moves on, leaving cell 5 LeftAlone. "X"
        // leaves cell 6 LeftAlone, and the cursor ends on 7.
        f.type(QStringLiteral("10X"));
        QCOMPARE(GetMaster(f.image, Ch, 4), MasterState::On);
        QCOMPARE(GetMaster(f.image, Ch, 5), MasterState::LeftAlone);
        QCOMPARE(GetMaster(f.image, Ch, 6), MasterState::LeftAlone);
        QCOMPARE(map->cursor(), 7);
        QCOMPARE(map->state(4), MasterState::On);

        // Enter goes on to the description.
        f.type(QStringLiteral("\r"));
        QCOMPARE(f.focused()->objectName(), QStringLiteral("TextBeskriv"));

        // A right click on cell 9 opens the M_master menu with group-off hidden. Group-on writes
        // 255 into bytes 1 and 17 of the siren's ChannelExtra row and shows cell 9 as On.
        QTest::mouseClick(map, Qt::RightButton, {}, map->cellRect(9).center());
        auto* menu = flashPattern(f)->findChild<QMenu*>(QStringLiteral("M_master"));
        QVERIFY(menu->isVisible());
        QVERIFY(!menu->findChild<QAction*>(QStringLiteral("M_gruppeOff"))->isVisible());
        menu->findChild<QAction*>(QStringLiteral("M_gruppeOn"))->trigger();
        menu->close();
        QCOMPARE(int(f.image.ChannelExtra[Ch][1]), 255);
        QCOMPARE(int(f.image.ChannelExtra[Ch][17]), 255);
        QCOMPARE(map->state(9), MasterState::On);
    }

    // F1 in a field shows its help; Ctrl sends the focus back to the grid.
    void helpAndWayBack_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("help");
        // Each field has its own help, H1640 to H1648. Each row picks a channel type whose page
        // shows that field.
        QTest::newRow("role") << 9 << "O_tyv_9"
                              << "H1640";
        QTest::newRow("disable channel") << 8 << "T_TyvDiasble"
                                         << "H1641";
        QTest::newRow("arming delay") << 10 << "T_TyvArmTid"
                                      << "H1642";
        QTest::newRow("disarming time") << 11 << "T_TyvDesArmTid"
                                        << "H1643";
        QTest::newRow("call-out delay") << 13 << "T_TyvViderTid"
                                        << "H1644";
        QTest::newRow("siren time") << 12 << "T_TyvsireneTid"
                                    << "H1645";
        QTest::newRow("master flash") << 12 << "Chk_TyvM_Blink"
                                      << "H1646";
        QTest::newRow("flash interval") << 12 << "Txt_BM_interval"
                                        << "H1647";
        QTest::newRow("flash pattern button") << 12 << "Cmd_Tyv_BlinkSet"
                                              << "H1648";
    }
    void helpAndWayBack() {
        QFETCH(int, type);
        QFETCH(QString, field);
        QFETCH(QString, help);
        OptionsFixture f;
        SetChannelType(f.image, Ch, std::uint8_t(type));
        // With byte 1 = 1, a siren's interval and pattern button are visible; for a detector, the
        // same byte names A2.
        f.image.ChannelData[Ch][1] = 1;
        f.openChannel(Ch, type);
        f.focus(f.w(field));
        QTest::keyClick(f.w(field), Qt::Key_F1);
        QCOMPARE(f.prompter.shown.value(0).text, help);
        QSignalSpy back(f.form.get(), &F_options::focusToMain);
        // Ctrl pressed alone emits focusToMain once. Neither F1 nor Ctrl changes the image.
        QTest::keyClick(f.w(field), Qt::Key_Control, Qt::ControlModifier);
        QCOMPARE(back.count(), 1);
        QVERIFY(!f.image.Changed);
    }

    void captions() {
        OptionsFixture f;
        SetChannelType(f.image, Ch, Siren);
        f.image.ChannelData[Ch][1] = 1;
        f.openChannel(Ch, Siren);
        // Captions of other roles' fields are checked too, with the siren page open. Labels and
        // buttons alike are read through their text property.
        const QList<QPair<QString, QString>> expected = {{"L_Tyv", "T70"},
                                                         {"O_tyv_8", "T71"},
                                                         {"O_tyv_27", "T77"},
                                                         {"L_tyvsirene_tid", "T82"},
                                                         {"Chk_TyvM_Blink", "T293"},
                                                         {"Cmd_Tyv_BlinkSet", "T294"},
                                                         {"Lbl_BM_interval", "T295"},
                                                         {"L_sekund_1", "T61"},
                                                         {"L_sekund_4", "T85"},
                                                         {"L_TyvArmTid", "T84"},
                                                         {"L_TyvDesArmTid", "T81"},
                                                         {"L_TyvViderTid", "T83"},
                                                         {"L_TyvDiasble", "T78"}};
        for (const auto& [name, text] : expected)
            QCOMPARE(f.w(name)->property("text").toString(), text);
    }
};

QTEST_MAIN(TstPageIntruder)
#include "tst_page_intruder.moc"

/*
 * Qt Test cases for the channel-matrix page in two modes, a master channel's matrix and the
 * data-exchange mask, both drawn by one CellMap named T_dummy. Each case sets image bytes, opens
 * the page through openMatrix, then drives the map with typed keys, cell clicks, the right-button
 * group menu or the realtime controls. Results are read back as (byte, value) pairs from the
 * master's ChannelExtra block and from MainSettings, along with the cursor, the prompter's beep
 * count and Changed. The map's cell states are also compared with GetMaster or GetExchBit, so the
 * display and the image must agree.
 */
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "editors/cell_map.h"
#include "editors/options_page.h"
#include "model/channel_types.h"
#include "model/matrix_states.h"
#include "options_fixture.h"

// The channel matrix of a master (7), typed and clicked: its state cycles, the cells a master
// cannot switch, the edges of the bus, the group menu and the realtime control. The same
// map as the data-exchange mask. The flash pattern of a siren is tested with the intruder page.
namespace {
constexpr int Master = 5;  // A6

CellMap* mapOf(const OptionsFixture& f) {
    // Found by name on the current page, so it must be fetched after openMatrix and again after
    // any reopen.
    return f.form->currentPage()->findChild<CellMap*>(QStringLiteral("T_dummy"));
}

// Keys for the map: arrows as "<>^v", the rest as OptionsFixture::type.
void typeKeys(OptionsFixture& f, const QString& keys) {
    CellMap* map = mapOf(f);
    for (QChar c : keys) {
        // The position in "<>^v" indexes arrows[], whose order must match: left, right, up, down.
        const int arrow = QStringLiteral("<>^v").indexOf(c);
        if (arrow >= 0) {
            static const Qt::Key arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
            QTest::keyClick(map, arrows[arrow]);
        } else {
            // Any other character, such as a digit, X or +, goes through the fixture's typing.
            f.type(QString(c));
        }
    }
}

void click(CellMap* map, int cell, Qt::MouseButton button = Qt::LeftButton) {
    // Clicks the centre of the cell's rectangle; the hidden-cell case uses the same point for a
    // cell past the last.
    QTest::mouseClick(map, button, {}, map->cellRect(cell).center());
}

// Opens the matrix of a master, or with master < 0 the exchange mask.
void openMatrix(OptionsFixture& f, int master) {
    if (master < 0) {
        f.open(PageKey::Exchange);
    } else {
        // The channel is typed as master first, so the page opened next treats it as one.
        SetChannelType(f.image, master, ChannelType::Master);
        f.openChannel(master, ChannelType::Master);
    }
    // Every case reads cell rectangles or widget geometry only after this call.
    settleLayouts();
}

// In both modes, the group menu is a child of the page named M_master.
QMenu* menuOf(const OptionsFixture& f) {
    return f.form->currentPage()->findChild<QMenu*>(QStringLiteral("M_master"));
}
QAction* menuEntry(const OptionsFixture& f, const char* name) {
    return menuOf(f)->findChild<QAction*>(QLatin1String(name));
}
}  // namespace

class TstPageMatrix : public QObject {
    Q_OBJECT
  private slots:
    // Keys typed into the map from cell 0 of a master (A6) or the exchange mask; what the image
    // holds afterwards, where the cursor ends and how often it beeped.
    void keys_data() {
        // Cells run eight to a row, A1..A8 = 0..7 and B = 8..15, so v>> from A1 lands on 10 = B3.
        QTest::addColumn<int>("master");  // -1: the exchange mask
        QTest::addColumn<int>("last");    // the last channel in use
        QTest::addColumn<QString>("keys");
        // In a master's block, byte r holds the on bits of row r and byte 16+r the bits it
        // switches, with column 0 in bit 7. B3 is row 1, column 2, bit 0x20, so on sets bytes 1
        // and 17 to 0x20 and off sets only byte 17.
        QTest::addColumn<QList<int>>("extra");     // (byte, value) of the master's matrix block
        QTest::addColumn<QList<int>>("settings");  // (byte, value) of the settings
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<bool>("changed");
        const QList<int> none;
        QTest::newRow("B3 1 on") << Master << 127 << "v>>1" << QList<int>{1, 0x20, 17, 0x20} << none
                                 << 11 << 0 << true;
        QTest::newRow("B3 0 off") << Master << 127 << "v>>0" << QList<int>{1, 0x00, 17, 0x20}
                                  << none << 11 << 0 << true;
        // +1 sets A1 on and moves to A2; < comes back, X returns A1 to left alone by clearing both
        // bytes, and the cursor moves on again.
        QTest::newRow("keypad 1, then X")
            << Master << 127 << "+1<X" << QList<int>{0, 0x00, 16, 0x00} << none << 1 << 0 << true;
        // C1 is an intruder detector: refused with a beep, the cursor still moves on.
        QTest::newRow("detector refuses 1")
            << Master << 127 << "vv1" << QList<int>{2, 0, 18, 0} << none << 17 << 1 << false;
        QTest::newRow("detector refuses X")
            << Master << 127 << "vvX" << QList<int>{2, 0, 18, 0} << none << 17 << 1 << false;
        // Each arrow blocked by an edge beeps and leaves the cursor where it was.
        QTest::newRow("up and left at A1")
            << Master << 127 << "^<" << none << none << 0 << 2 << false;
        // With last 63 the rows run A..H: seven downs reach H1 = 56 and the eighth beeps, while
        // seven rights from there reach H8 = 63.
        QTest::newRow("last 63: down from H1 beeps")
            << Master << 63 << "vvvvvvvv" << none << none << 56 << 1 << false;
        QTest::newRow("last 63: right from H8 beeps")
            << Master << 63 << "vvvvvvv>>>>>>>>" << none << none << 63 << 1 << false;
        // With last 1 the value is still written (0x40 for A2), but the cursor cannot go past it,
        // hence one beep.
        QTest::newRow("1 on the last channel sets it and beeps")
            << Master << 1 << ">1" << QList<int>{0, 0x40, 16, 0x40} << none << 1 << 1 << true;
        // The exchange mask uses settings byte 64+r with column 0 in bit 7, so C1 sets byte 66 to
        // 0x80.
        QTest::newRow("exchange C1 1")
            << -1 << 127 << "vv1" << none << QList<int>{66, 0x80} << 17 << 0 << true;
        // X in the mask counts as a change even on a clear bit, while 0 on a clear bit does not.
        QTest::newRow("exchange X on a channel not exchanged")
            << -1 << 127 << "X" << none << QList<int>{64, 0x00} << 1 << 0 << true;
        QTest::newRow("exchange 0 changes nothing")
            << -1 << 127 << "0" << none << QList<int>{64, 0x00} << 1 << 0 << false;
        QTest::newRow("exchange 1 then X on A1")
            << -1 << 127 << "1<X" << none << QList<int>{64, 0x00} << 1 << 0 << true;
        // Last 31 leaves rows A..D: three downs reach D1 = 24 and the fourth beeps.
        QTest::newRow("exchange last 31: down from D1 beeps")
            << -1 << 31 << "vvvv" << none << QList<int>{64, 0} << 24 << 1 << false;
    }
    void keys() {
        QFETCH(int, master);
        QFETCH(int, last);
        QFETCH(QString, keys);
        QFETCH(QList<int>, extra);
        QFETCH(QList<int>, settings);
        QFETCH(int, cursor);
        QFETCH(int, beeps);
        QFETCH(bool, changed);
        OptionsFixture f;
        f.image.MainSettings[SettingsByte::LastChannel] = std::uint8_t(last);
        f.image.ChannelData[16][0] = ChannelType::Intruder;
        openMatrix(f, master);
        // Opening puts focus on the map, so typed keys reach it without a focus step.
        QCOMPARE(f.focused(), static_cast<QWidget*>(mapOf(f)));
        typeKeys(f, keys);
        // Pairs are read two at a time, so an empty list checks nothing.
        for (int i = 0; i + 1 < extra.size(); i += 2)
            QCOMPARE(int(f.image.ChannelExtra[Master][extra[i]]), extra[i + 1]);
        for (int i = 0; i + 1 < settings.size(); i += 2)
            QCOMPARE(f.setting(settings[i]), settings[i + 1]);
        QCOMPARE(mapOf(f)->cursor(), cursor);
        QCOMPARE(f.prompter.beeps, beeps);
        QCOMPARE(f.image.Changed, changed);
        // The map shows what the image holds.
        for (int c = 0; c <= last; ++c) {
            // Exchange cells show 2 when their bit is set and 3 when it is clear; master cells
            // show GetMaster's state.
            const int state =
                master < 0 ? (GetExchBit(f.image, c) ? 2 : 3) : GetMaster(f.image, Master, c);
            QCOMPARE(mapOf(f)->state(c), state);
        }
    }

    void cellsAboveTheLastChannelAreHidden_data() {
        QTest::addColumn<int>("master");
        QTest::addColumn<int>("last");
        QTest::newRow("master, 63") << Master << 63;
        QTest::newRow("exchange, 31 (A1..D8)") << -1 << 31;
    }
    void cellsAboveTheLastChannelAreHidden() {
        QFETCH(int, master);
        QFETCH(int, last);
        OptionsFixture f;
        f.image.MainSettings[SettingsByte::LastChannel] = std::uint8_t(last);
        openMatrix(f, master);
        CellMap* map = mapOf(f);
        QCOMPARE(map->lastCell(), last);
        QVERIFY(map->isCellShown(last));
        QVERIFY(!map->isCellShown(last + 1));
        // A click where a hidden cell would be changes nothing.
        QTest::mouseClick(map, Qt::LeftButton, {}, map->cellRect(last + 1).center());
        QVERIFY(!f.image.Changed);
        QCOMPARE(map->cursor(), 0);
    }

    // Clicks on one cell of a master: left alone -> off -> on -> left alone; the cursor follows.
    void masterClicksCycle() {
        OptionsFixture f;
        openMatrix(f, Master);
        CellMap* map = mapOf(f);
        // After each click, Off writes only the switch bit in byte 17, On writes both and
        // LeftAlone neither; for B3 that bit is 0x20.
        const QList<int> states = {MasterState::Off, MasterState::On, MasterState::LeftAlone};
        const QList<QList<int>> bytes = {{0x00, 0x20}, {0x20, 0x20}, {0x00, 0x00}};
        QCOMPARE(map->state(10), MasterState::LeftAlone);
        for (int i = 0; i < 3; ++i) {
            // Cleared before each click, so every step on its own must set Changed.
            f.image.Changed = false;
            click(map, 10);
            QCOMPARE(map->state(10), states[i]);
            QCOMPARE(GetMaster(f.image, Master, 10), states[i]);
            QCOMPARE(int(f.image.ChannelExtra[Master][1]), bytes[i][0]);
            QCOMPARE(int(f.image.ChannelExtra[Master][17]), bytes[i][1]);
            QVERIFY(f.image.Changed);
            QCOMPARE(map->cursor(), 10);
        }
        QCOMPARE(f.focused(), static_cast<QWidget*>(map));
    }

    void notUsableCellRefusesClicks() {
        OptionsFixture f;
        // An intruder at B3 makes that cell NotUsable for a master.
        f.image.ChannelData[10][0] = ChannelType::Intruder;
        openMatrix(f, Master);
        CellMap* map = mapOf(f);
        QCOMPARE(map->state(10), MasterState::NotUsable);
        click(map, 10);
        click(map, 10);
        QCOMPARE(f.prompter.beeps, 2);
        // Compared with a value-initialised block, so no byte of the master's block was written.
        QCOMPARE(f.image.ChannelExtra[Master], Block{});
        QVERIFY(!f.image.Changed);
        QCOMPARE(map->state(10), MasterState::NotUsable);
    }

    void exchangeClicksToggle() {
        OptionsFixture f;
        openMatrix(f, -1);
        CellMap* map = mapOf(f);
        click(map, 16);
        // C1 in the mask is bit 0x80 of byte 66; each click toggles it, and the state flips
        // between 2 and 3.
        QCOMPARE(f.setting(66), 0x80);
        QCOMPARE(map->state(16), 2);
        QVERIFY(f.image.Changed);
        click(map, 16);
        QCOMPARE(f.setting(66), 0x00);
        QCOMPARE(map->state(16), 3);
    }

    // The right button on a cell offers the group commands for that cell's row; they act on
    // the page's matrix even when the grid has moved on to another channel.
    void groupMenu_data() {
        QTest::addColumn<int>("master");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("offShown");
        QTest::addColumn<QList<int>>("extra");     // (byte, value) of the matrix block
        QTest::addColumn<QList<int>>("settings");  // (byte, value) of the settings
        // Row C; C5 is an intruder detector and stays out.
        QTest::newRow("master, group on C")
            << Master << 19 << "M_gruppeOn" << true << QList<int>{2, 0xF7, 18, 0xF7, 1, 0, 3, 0}
            << QList<int>{66, 0};
        // Group off leaves switch byte 18 at 0xF7 for row C and clears on byte 2.
        QTest::newRow("master, group off C") << Master << 23 << "M_gruppeOff" << true
                                             << QList<int>{2, 0x00, 18, 0xF7} << QList<int>{};
        // Cell 127 is row P (127/8 = 15), so mask byte 64+15 = 79 becomes 255; the master block
        // stays empty, and the Off entry is hidden in the mask.
        QTest::newRow("exchange, group on P") << -1 << 127 << "M_gruppeOn" << false
                                              << QList<int>{15, 0, 31, 0} << QList<int>{79, 255};
        // Byte 64 starts at 0x81 and X clears row A to 0.
        QTest::newRow("exchange, group X A")
            << -1 << 0 << "M_GruppeX" << false << QList<int>{} << QList<int>{64, 0};
    }
    void groupMenu() {
        QFETCH(int, master);
        QFETCH(int, cell);
        QFETCH(QString, entry);
        QFETCH(bool, offShown);
        QFETCH(QList<int>, extra);
        QFETCH(QList<int>, settings);
        OptionsFixture f;
        f.image.ChannelData[20][0] = ChannelType::Intruder;
        f.image.MainSettings[64] = 0x81;
        openMatrix(f, master);
        CellMap* map = mapOf(f);
        // The commands must act on the page's own master and not on CurChannel; block 100 must
        // stay empty, as checked below.
        f.image.CurChannel = 100;  // the grid moved on
        click(map, cell, Qt::RightButton);
        QMenu* menu = menuOf(f);
        QVERIFY(menu->isVisible());
        // The entries carry text ids T164..T166 in both modes.
        QCOMPARE(menuEntry(f, "M_gruppeOn")->text(), QStringLiteral("T164"));
        QCOMPARE(menuEntry(f, "M_gruppeOff")->text(), QStringLiteral("T165"));
        QCOMPARE(menuEntry(f, "M_GruppeX")->text(), QStringLiteral("T166"));
        QCOMPARE(menuEntry(f, "M_gruppeOff")->isVisible(), offShown);
        // Triggered directly, then the menu is closed as after a pick.
        menuEntry(f, qPrintable(entry))->trigger();
        menu->close();
        QVERIFY(f.image.Changed);
        for (int i = 0; i + 1 < extra.size(); i += 2)
            QCOMPARE(int(f.image.ChannelExtra[Master][extra[i]]), extra[i + 1]);
        for (int i = 0; i + 1 < settings.size(); i += 2)
            QCOMPARE(f.setting(settings[i]), settings[i + 1]);
        QCOMPARE(f.image.ChannelExtra[100], Block{});
        // The map is redrawn from the image.
        for (int c = 16; c < 24; ++c) {
            const int state =
                master < 0 ? (GetExchBit(f.image, c) ? 2 : 3) : GetMaster(f.image, Master, c);
            QCOMPARE(map->state(c), state);
        }
    }

    void realtimeControl() {
        OptionsFixture f;
        openMatrix(f, Master);
        auto* tick = f.w<QCheckBox>(QStringLiteral("Chk_masterRt"));
        auto* view = f.w<QPushButton>(QStringLiteral("Cmd_viewRt"));
        QCOMPARE(tick->text(), QStringLiteral("T80"));
        QCOMPARE(view->text(), QStringLiteral("T286"));
        QVERIFY(!tick->isChecked());
        QVERIFY(!view->isEnabled());
        // channelTypeChanged carries the channel number as its first argument.
        QSignalSpy cell(f.form.get(), &F_options::channelTypeChanged);

        // Ticking writes 1 to byte 21 of the master's data, sets Changed, signals once and enables
        // the view button.
        tick->click();
        QCOMPARE(f.byte(Master, 21), 1);
        QVERIFY(f.image.Changed);
        QCOMPARE(cell.count(), 1);
        QCOMPARE(cell.last().value(0).toInt(), Master);
        QVERIFY(view->isEnabled());

        // The view button shows the trigger-time frame and focuses its first field, HourOn_0.
        view->click();
        auto* frame =
            f.form->currentPage()->findChild<QWidget*>(QStringLiteral("Frame_RealTime_Setup"));
        QVERIFY(frame && frame->isVisible());
        QCOMPARE(frame->findChild<QLabel*>(QStringLiteral("Label_On"))->text(),
                 QStringLiteral("T60"));
        QCOMPARE(f.focused()->objectName(), QStringLiteral("HourOn_0"));
        // The trigger times stay inside the page, below the realtime controls.
        QVERIFY(f.form->currentPage()->rect().contains(frame->geometry()));
        QVERIFY(frame->geometry().top() >= view->geometry().bottom());
        // Typing 07 there stores 0x07 in byte 2 of the master's data.
        f.type(QStringLiteral("07"));
        QCOMPARE(f.byte(Master, 2), 0x07);

        view->click();
        QVERIFY(!frame->isVisible());
        view->click();
        QVERIFY(frame->isVisible());
        // Unticking clears byte 21, signals again, hides the frame and disables the view button.
        tick->click();
        QCOMPARE(f.byte(Master, 21), 0);
        QCOMPARE(cell.count(), 2);
        QVERIFY(!frame->isVisible());
        QVERIFY(!view->isEnabled());

        // Built again from the image: ticked, and the trigger times hidden.
        f.image.ChannelData[Master][21] = 1;
        f.openChannel(Master, ChannelType::Master);
        QVERIFY(tick->isChecked());
        QVERIFY(view->isEnabled());
        QVERIFY(!frame->isVisible());
        QVERIFY(!f.image.Changed);
    }

    // F1 shows the help of the mode or the field; Ctrl sends the focus back to the grid.
    void helpAndWayBack_data() {
        QTest::addColumn<int>("master");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("help");
        // The help id depends on mode and focused widget: H710 for a master's map, H1910 for the
        // mask and H1820 for the realtime box.
        QTest::newRow("master") << Master << "T_dummy"
                                << "H710";
        QTest::newRow("exchange") << -1 << "T_dummy"
                                  << "H1910";
        QTest::newRow("realtime control") << Master << "Chk_masterRt"
                                          << "H1820";
    }
    void helpAndWayBack() {
        QFETCH(int, master);
        QFETCH(QString, field);
        QFETCH(QString, help);
        OptionsFixture f;
        openMatrix(f, master);
        QWidget* w = f.form->currentPage()->findChild<QWidget*>(field);
        f.focus(w);
        QTest::keyClick(w, Qt::Key_F1);
        // The prompter records each help it shows, and entry 0 is the first one.
        QCOMPARE(f.prompter.shown.value(0).text, help);
        QSignalSpy back(f.form.get(), &F_options::focusToMain);
        // A press of Alt alone emits focusToMain once.
        QTest::keyClick(w, Qt::Key_Alt, Qt::AltModifier);
        QCOMPARE(back.count(), 1);
        QVERIFY(!f.image.Changed);
    }

    void legend_data() {
        QTest::addColumn<int>("master");
        QTest::addColumn<QStringList>("captions");  // L_Master(0..3), "" for hidden
        // Master mode shows four captions, while the mask hides the first two and shows T304 and
        // T305.
        QTest::newRow("master") << Master << QStringList{"T68", "T66", "T65", "T67"};
        QTest::newRow("exchange") << -1 << QStringList{"", "", "T304", "T305"};
    }
    void legend() {
        QFETCH(int, master);
        QFETCH(QStringList, captions);
        OptionsFixture f;
        openMatrix(f, master);
        for (int i = 0; i < 4; ++i) {
            auto* label =
                f.form->currentPage()->findChild<QLabel*>(QStringLiteral("L_Master_%1").arg(i));
            QCOMPARE(label->isVisible() ? label->text() : QString(), captions[i]);
        }
        // The realtime controls appear only for a master; the title is the channel name A6 plus
        // T107, or T306 for the mask.
        const bool masterParts = master >= 0;
        QCOMPARE(f.w(QStringLiteral("Chk_masterRt"))->isVisible(), masterParts);
        QCOMPARE(f.w(QStringLiteral("Cmd_viewRt"))->isVisible(), masterParts);
        QCOMPARE(f.form->windowTitle(),
                 masterParts ? QStringLiteral("A6   T107") : QStringLiteral("T306"));
    }
};

QTEST_MAIN(TstPageMatrix)
#include "tst_page_matrix.moc"

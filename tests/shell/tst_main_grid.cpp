/*
 * Drives the real main window through its fixture and checks the channel grid of 128 cells, eight
 * to a row. It covers cursor keys and beeps, type keys, mouse clicks and the type menu, icons and
 * hidden cells, tooltips, and updates coming from the options window. Each test builds a fresh
 * fixture whose setup lambda edits the config image. It then acts through keys or the mouse. It
 * compares the image, the current channel, the one bordered cell and what the prompter recorded as
 * beeps, messages or shown texts.
 */
#include <QAction>
#include <QMenu>

#include "main_window_fixture.h"
#include "model/channel_types.h"

// The channel grid of the real main window: keys, mouse, cells, tooltips and the border.
class TstMainGrid : public QObject {
    Q_OBJECT

    using Setup = std::function<void(ConfigImage&)>;

  private slots:
    void navigation_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("beeps");

        // Channel n sits in row letter n / 8 and column n % 8 + 1. So 126 is P7, 0 is A1 and 8 is
        // B1.
        const Setup plain = [](ConfigImage&) {};
        const Setup blindOnP7 = [](ConfigImage& im) {
            SetChannelType(im, 126, ChannelType::RollerBlind);
        };
        const Setup blindOnA1 = [](ConfigImage& im) {
            SetChannelType(im, 0, ChannelType::RollerBlind);
        };
        const Setup masterOnB1 = [](ConfigImage& im) {
            SetChannelType(im, 8, ChannelType::RollerMaster);
        };
        // MainSettings[11] acts as the last shown channel. With 103, every cell above M8 is
        // hidden, as cellsFollowTheImage checks.
        const Setup last103 = [](ConfigImage& im) { im.MainSettings[11] = 103; };

        QTest::newRow("Right from P7 blind beeps, stays")
            << blindOnP7 << 126 << int(Qt::Key_Right) << 126 << 1;
        QTest::newRow("Down from O7 lands on P7 blind")
            << blindOnP7 << 118 << int(Qt::Key_Down) << 126 << 0;
        // O8 is 119, and straight below it is 127, the blind's hidden companion. So Down lands on
        // the blind at 126 instead.
        QTest::newRow("Down from O8 skips the companion")
            << blindOnP7 << 119 << int(Qt::Key_Down) << 126 << 0;
        QTest::newRow("Right from P6 onto the blind")
            << blindOnP7 << 125 << int(Qt::Key_Right) << 126 << 0;
        QTest::newRow("End lands on the blind, not P8")
            << blindOnP7 << 3 << int(Qt::Key_End) << 126 << 0;
        // With a blind on A1, its companion A2 (1) is hidden. Left from 2 therefore skips to 0,
        // and Right from 0 skips to 2.
        QTest::newRow("Left from A3 lands on A1 blind")
            << blindOnA1 << 2 << int(Qt::Key_Left) << 0 << 0;
        QTest::newRow("Right from A1 blind skips A2")
            << blindOnA1 << 0 << int(Qt::Key_Right) << 2 << 0;
        QTest::newRow("Up from C2 onto the B1 master")
            << masterOnB1 << 17 << int(Qt::Key_Up) << 8 << 0;
        // M1 is 96, and 96 + 8 = 104 lies past the last channel 103. So the cursor stays and beeps
        // once.
        QTest::newRow("Down from M1 beeps at last 103")
            << last103 << 96 << int(Qt::Key_Down) << 96 << 1;
        QTest::newRow("Down from L8 to M8 at last 103")
            << last103 << 95 << int(Qt::Key_Down) << 103 << 0;
        QTest::newRow("End selects M8 at last 103") << last103 << 5 << int(Qt::Key_End) << 103 << 0;
        QTest::newRow("Right on the last channel beeps")
            << last103 << 103 << int(Qt::Key_Right) << 103 << 1;
        QTest::newRow("Up in row A beeps") << plain << 3 << int(Qt::Key_Up) << 3 << 1;
        QTest::newRow("Left on A1 beeps") << plain << 0 << int(Qt::Key_Left) << 0 << 1;
        // Left from B1 (8) goes to A8 (7) rather than beeping, unlike Left on A1.
        QTest::newRow("Left wraps to the row above") << plain << 8 << int(Qt::Key_Left) << 7 << 0;
        QTest::newRow("Home") << plain << 77 << int(Qt::Key_Home) << 0 << 0;
        QTest::newRow("Shift is ignored") << plain << 9 << int(Qt::Key_Up) << 1 << 0;
        QTest::newRow("other keys do nothing") << plain << 9 << int(Qt::Key_Z) << 9 << 0;
    }
    void navigation() {
        QFETCH(Setup, setup);
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        QFETCH(int, beeps);
        MainWindowFixture f([&](MainWindowFixture& fx) { setup(*fx.image); });
        f.select(from);
        // The modifier is chosen by data tag, so renaming that row would silently drop Shift from
        // the test.
        const Qt::KeyboardModifiers mods = QTest::currentDataTag() == QByteArray("Shift is ignored")
                                               ? Qt::ShiftModifier
                                               : Qt::NoModifier;
        f.key(Qt::Key(key), mods);
        QCOMPARE(f.cur(), to);
        QCOMPARE(f.prompter.beeps, beeps);
        // Exactly one cell may carry the border, and it must be the new current one. Navigation
        // alone must leave the image unchanged.
        QCOMPARE(f.bordered(), QList<int>{to});
        QVERIFY(!f.cell(to)->isHidden());
        QVERIFY(!f.image->Changed);
    }

    void cellsFollowTheImage() {
        MainWindowFixture f([](MainWindowFixture& fx) {
            fx.image->MainSettings[11] = 103;
            SetChannelType(*fx.image, 2, ChannelType::RollerBlind);
            SetChannelType(*fx.image, 4, ChannelType::Mono);
            fx.image->ChannelData[4][1] = 1;  // inverted output
            SetChannelType(*fx.image, 5, ChannelType::Master);
            fx.image->ChannelData[5][21] = 1;  // realtime control
            SetChannelType(*fx.image, 6, ChannelType::Timer);
            fx.image->ChannelData[110][0] = ChannelType::Timer;
        });
        // The blind's companion at 3 is hidden. Icons follow the type and the flag bytes set
        // above, and the untouched channel 7 shows the blank type's icon.
        QCOMPARE(f.cell(2)->icon(), QStringLiteral(":/icons/type/40.svg"));
        QVERIFY(f.cell(3)->isHidden());
        QCOMPARE(f.cell(4)->icon(), QStringLiteral(":/icons/type/00-inverted.svg"));
        QCOMPARE(f.cell(5)->icon(), QStringLiteral(":/icons/type/07-realtime.svg"));
        QCOMPARE(f.cell(6)->icon(), QStringLiteral(":/icons/type/03.svg"));
        QCOMPARE(f.cell(7)->icon(), QStringLiteral(":/icons/type/01.svg"));
        // Only the companion and the channels past 103 are hidden.
        for (int n = 0; n < 128; ++n) QCOMPARE(f.cell(n)->isHidden(), n == 3 || n > 103);
        // Though hidden, cell 110 still gets the timer icon its data gives. Cell 9 sits one row
        // down and one column right of 0, so the pitch is 32 pixels across and 24 down.
        QCOMPARE(f.cell(110)->icon(), QStringLiteral(":/icons/type/03.svg"));
        // The blind's icon covers its companion's place.
        QVERIFY(f.cell(2)->geometry().contains(f.cell(3)->geometry().center()));
        // Cells sit on their pitch, aligned in rows and columns.
        QCOMPARE(f.cell(9)->pos() - f.cell(0)->pos(), QPoint(32, 24));
    }

    void typeKeys() {
        MainWindowFixture f;
        f.select(0);
        // A type key sets the type, byte 15 of the template and the OldChannelType snapshot. It
        // also marks the image changed and moves the cursor one cell on.
        f.key(Qt::Key_T);
        QCOMPARE(f.image->type(0), ChannelType::Timer);
        QCOMPARE(f.image->ChannelData[0][15], 248);
        QCOMPARE(f.image->OldChannelType[0], ChannelType::Timer);
        QCOMPARE(f.cur(), 1);
        QCOMPARE(f.cell(0)->icon(), QStringLiteral(":/icons/type/03.svg"));
        QVERIFY(f.image->Changed);
        QCOMPARE(f.prompter.beeps, 0);

        // On the last cell there is nowhere to move. The type is still set, but the cursor stays
        // and one beep sounds.
        f.select(127);
        f.key(Qt::Key_T);
        QCOMPARE(f.image->type(127), ChannelType::Timer);
        QCOMPARE(f.cur(), 127);
        QCOMPARE(f.prompter.beeps, 1);

        // Every type key, main row and keypad 0 alike.
        const std::pair<Qt::Key, int> keys[] = {
            {Qt::Key_0, 0}, {Qt::Key_A, 32}, {Qt::Key_B, 1},  {Qt::Key_F, 2},  {Qt::Key_I, 8},
            {Qt::Key_M, 7}, {Qt::Key_R, 6},  {Qt::Key_S, 19}, {Qt::Key_W, 14}, {Qt::Key_T, 3}};
        // Starting at 16, the ten keys fill channels 16 to 25, each advancing by one. The expected
        // types are compared as plain ints.
        f.select(16);
        for (const auto& [k, type] : keys) {
            const int at = f.cur();
            f.key(k);
            QCOMPARE(int(f.image->type(at)), type);
            QCOMPARE(f.cur(), at + 1);
        }
        f.select(40);
        // Keypad 0 arrives with KeypadModifier and must still act as the main-row 0.
        QTest::keyClick(f.grid(), Qt::Key_0, Qt::KeypadModifier);
        QCOMPARE(f.image->type(40), ChannelType::Mono);
    }

    void lockedChannelsKeepTheirType() {
        MainWindowFixture f([](MainWindowFixture& fx) {
            fx.image->ChannelData[20][0] = ChannelType::BusTime;
            fx.image->ChannelData[21][0] = ChannelType::Multiplexer;
        });
        f.select(20);
        // Type keys leave a bus-time or multiplexer channel as it is but still advance the cursor.
        // The image is never marked changed.
        f.key(Qt::Key_M);
        QCOMPARE(f.image->type(20), ChannelType::BusTime);
        QCOMPARE(f.cur(), 21);
        f.key(Qt::Key_T);
        QCOMPARE(f.image->type(21), ChannelType::Multiplexer);
        QCOMPARE(f.cur(), 22);
        QVERIFY(!f.image->Changed);
        // Neither does the context-menu key offer the type menu on them.
        f.select(21);
        f.key(Qt::Key_Menu);
        QVERIFY(!f.window->menus().PopUp_ChannelTypeSelect->isVisible());
    }

    void typeKeyOnABlindReleasesItsCompanion() {
        MainWindowFixture f([](MainWindowFixture& fx) {
            SetChannelType(*fx.image, 126, ChannelType::RollerBlind);
        });
        QVERIFY(f.cell(127)->isHidden());
        f.select(126);
        // Retyping the blind at 126 frees 127, which becomes blank and shown again. As the next
        // shown cell, it receives the cursor.
        f.key(Qt::Key_F);
        QCOMPARE(f.image->type(126), ChannelType::FlipFlop);
        QCOMPARE(f.image->type(127), ChannelType::Blank);
        QVERIFY(!f.cell(127)->isHidden());
        QCOMPARE(f.cell(127)->icon(), QStringLiteral(":/icons/type/01.svg"));
        QCOMPARE(f.cur(), 127);
    }

    void tooltips() {
        MainWindowFixture f([](MainWindowFixture& fx) {
            fx.image->ChannelText[0] = QStringLiteral("Hall light");
            SetChannelType(*fx.image, 9, ChannelType::Timer);
            fx.image->LogicLine[5] = {9, 0, 0, 0x21};  // a logic line in use with output B2
            fx.image->LogicLine[6] = {10, 0, 0, 0};    // not in use: no mark for B3
            fx.image->LogicLine[7] = {200, 0, 0, 1};   // no channel
        });
        // Tooltips read "<cell>: <type name> >> <text>". A leading "!!" marks a channel driven by
        // an in-use logic line: B2 (9) has it, but B3 does not.
        QCOMPARE(f.cell(0)->toolTip(), QStringLiteral("A1: type 1 >> Hall light"));
        QCOMPARE(f.cell(9)->toolTip(), QStringLiteral("!! B2: type 3"));
        QCOMPARE(f.cell(10)->toolTip(), QStringLiteral("B3: type 1"));
        QCOMPARE(f.cell(127)->toolTip(), QStringLiteral("P8: type 1"));
        // A description typed on the options window reaches the tooltip through its signal;
        // channel numbers outside the grid are ignored.
        f.image->ChannelText[1] = QStringLiteral("Kitchen");
        // Channel numbers 128 and -1 lie outside 0..127 and must be ignored without disturbing any
        // cell.
        emit f.window->options()->channelTextChanged(1);
        emit f.window->options()->channelTextChanged(128);
        emit f.window->options()->channelTypeChanged(-1);
        QCOMPARE(f.cell(1)->toolTip(), QStringLiteral("A2: type 1 >> Kitchen"));
    }

    // A line typed on the logic page marks its output on the grid at once, and the mark goes
    // when the output moves to a pseudo-channel.
    void logicPageMarksItsOutput() {
        MainWindowFixture f([](MainWindowFixture& fx) { fx.image->LogicLine[0] = {10, 0, 0, 0}; });
        f.key(Qt::Key_L, Qt::ControlModifier);
        F_options* options = f.window->options();
        QTest::keyClick(options->findChild<QWidget*>(QStringLiteral("T_logicOPR_0")), Qt::Key_A);
        QCOMPARE(f.cell(10)->toolTip(), QStringLiteral("!! B3: type 1"));
        QTest::keyClick(options->findChild<QWidget*>(QStringLiteral("T_LogicOut_0")), Qt::Key_X);
        // X in the output field moves the output to 130, outside the grid, so the mark on B3
        // disappears.
        QCOMPARE(f.image->LogicLine[0][0], 130);
        QCOMPARE(f.cell(10)->toolTip(), QStringLiteral("B3: type 1"));
    }

    void refreshKeepsTheSelectionVisible() {
        MainWindowFixture f(
            [](MainWindowFixture& fx) { SetChannelType(*fx.image, 40, ChannelType::RollerBlind); });
        f.select(17);
        // A refresh with a shown selection keeps the selection and its border.
        f.window->Update_Form_Elements();
        QCOMPARE(f.bordered(), QList<int>{17});
        // A selection that a new last channel or a new blind has hidden moves to a shown cell.
        f.image->CurChannel = 41;
        // Channel 41 is the hidden companion of the blind at 40, so the refresh moves the
        // selection back to 40.
        f.window->Update_Form_Elements();
        QCOMPARE(f.cur(), 40);
        QCOMPARE(f.bordered(), QList<int>{40});
        // Channel 120 lies past the new last channel 103, so after the refresh the selection moves
        // to 103.
        f.image->CurChannel = 120;
        f.image->MainSettings[11] = 103;
        f.window->Update_Form_Elements();
        QCOMPARE(f.cur(), 103);
        QCOMPARE(f.bordered(), QList<int>{103});
    }

    void mouse() {
        MainWindowFixture f([](MainWindowFixture& fx) {
            fx.image->ChannelData[30][0] = ChannelType::Multiplexer;
            SetChannelType(*fx.image, 12, ChannelType::Timer);
        });
        QMenu* menu = f.window->menus().PopUp_ChannelTypeSelect;

        // Shift, Ctrl or Alt: the message and nothing else.
        for (Qt::KeyboardModifier mod : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
            // Each modified click only shows the message. Three presses give three messages, and
            // the selection stays on 0.
            QTest::mousePress(f.cell(12), Qt::LeftButton, mod, QPoint(5, 5));
            QTest::mouseRelease(f.cell(12), Qt::LeftButton, mod, QPoint(5, 5));
        }
        QCOMPARE(f.prompter.messages(),
                 QStringList({QStringLiteral("Shift clik"), QStringLiteral("Shift clik"),
                              QStringLiteral("Shift clik")}));
        QCOMPARE(f.cur(), 0);
        QCOMPARE(f.bordered(), QList<int>{0});

        // A right click on a multiplexer channel selects it, with no menu.
        QTest::mousePress(f.cell(30), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(f.cur(), 30);
        QCOMPARE(f.bordered(), QList<int>{30});
        QVERIFY(!menu->isVisible());

        // On an odd channel the menu comes without the roller-blind entries.
        QTest::mousePress(f.cell(13), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        // Entries 30 and 31 are disabled on the odd channel 13. Entry 31 sets a roller blind, as
        // the even case below shows.
        QVERIFY(menu->isVisible());
        QVERIFY(!f.window->menus().PopUp_ChannelType[30]->isEnabled());
        QVERIFY(!f.window->menus().PopUp_ChannelType[31]->isEnabled());
        menu->hide();

        // On an even one they are offered, and a choice sets the type and opens the channel.
        QTest::mousePress(f.cell(12), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(menu->isVisible());
        QAction* blind = f.window->menus().PopUp_ChannelType[31];
        QVERIFY(blind->isEnabled());
        // Choosing the blind on 12 turns 13 into its hidden companion. It also brings up the
        // options window on the channel page.
        blind->trigger();
        menu->hide();
        QCOMPARE(f.image->type(12), ChannelType::RollerBlind);
        QCOMPARE(f.image->ChannelData[12][15], 0);  // the timer's byte went with the template
        QCOMPARE(f.image->ChannelData[12][5], 248);
        QCOMPARE(f.image->type(13), ChannelType::RollerCompanion);
        QVERIFY(f.cell(13)->isHidden());
        QVERIFY(f.window->options()->isVisible());
        QCOMPARE(f.window->options()->pageKey(), PageKey::Channel);
    }

    void commonSirenOnlyOnce() {
        MainWindowFixture f(
            [](MainWindowFixture& fx) { SetChannelType(*fx.image, 18, ChannelType::CommonSiren); });
        // With the common siren on 18, entry 24 is disabled when the menu opens on another channel
        // (4). It is enabled on 18 itself.
        QAction* siren = f.window->menus().PopUp_ChannelType[24];
        QTest::mousePress(f.cell(4), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(!siren->isEnabled());
        // Hiding the menu between presses lets the next right click open it afresh.
        f.window->menus().PopUp_ChannelTypeSelect->hide();
        QTest::mousePress(f.cell(18), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(siren->isEnabled());
        f.window->menus().PopUp_ChannelTypeSelect->hide();
    }

    // Types 3, 26, 30 and 31 are the timer, counter, bus-time and multiplexer rows. Click and
    // Enter agree except for the counter: Enter opens the channel page, and no focus is checked.
    void openingAChannel_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<int>("pageKey");
        QTest::addColumn<QString>("focus");  // the field that has the focus afterwards
        QTest::newRow("click timer")
            << 3 << false << int(PageKey::Channel) << QStringLiteral("O_TimerMode_0");
        QTest::newRow("click counter")
            << 26 << false << int(PageKey::MainSetup) << QStringLiteral("Combo_Counter");
        QTest::newRow("click bus time")
            << 30 << false << int(PageKey::MainSetup) << QStringLiteral("ComboVukUr");
        QTest::newRow("click multiplexer")
            << 31 << false << int(PageKey::MainSetup) << QStringLiteral("Combo_MuxCount");
        QTest::newRow("Enter timer")
            << 3 << true << int(PageKey::Channel) << QStringLiteral("O_TimerMode_0");
        QTest::newRow("Enter counter") << 26 << true << int(PageKey::Channel) << QString();
        QTest::newRow("Enter bus time")
            << 30 << true << int(PageKey::MainSetup) << QStringLiteral("ComboVukUr");
        QTest::newRow("Enter multiplexer")
            << 31 << true << int(PageKey::MainSetup) << QStringLiteral("Combo_MuxCount");
    }
    void openingAChannel() {
        QFETCH(int, type);
        QFETCH(bool, byEnter);
        QFETCH(int, pageKey);
        QFETCH(QString, focus);
        MainWindowFixture f([&](MainWindowFixture& fx) {
            fx.image->ChannelData[25][0] = std::uint8_t(type);
            // Timers that the type snapshot of the focused combo box has not seen yet.
            fx.image->ChannelData[2][0] = ChannelType::Timer;
            fx.image->ChannelData[60][0] = ChannelType::Timer;
        });
        // Starting on the About page ensures the expected page comes from the click or Enter.
        f.window->options()->setPageKey(PageKey::About);
        if (byEnter) {
            f.select(25);
            f.key(Qt::Key_Return);
        } else {
            QTest::mouseClick(f.cell(25), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        }
        QCOMPARE(f.cur(), 25);
        QCOMPARE(int(f.window->options()->pageKey()), pageKey);
        QVERIFY(f.window->options()->isVisible());
        QCOMPARE(f.image->type(25), type);
        if (!focus.isEmpty()) {
            // The focus settles only once the options window is active and pending events have
            // run.
            QVERIFY(QTest::qWaitForWindowActive(f.window->options()));
            QCoreApplication::processEvents();
            QVERIFY(f.window->options()->focusWidget());
            QCOMPARE(f.window->options()->focusWidget()->objectName(), focus);
            // The combo box got the focus as a field does, so its snapshot is current.
            if (pageKey == int(PageKey::MainSetup))
                QCOMPARE(f.image->OldChannelType[type == 31 ? 2 : 60], ChannelType::Timer);
        }
    }

    void helpKey() {
        MainWindowFixture f([](MainWindowFixture& fx) {
            SetChannelType(*fx.image, 3, ChannelType::Realtime);
            fx.texts->HelpText[206] = QStringLiteral("How a realtime channel works");
        });
        f.select(3);
        // F1 on the realtime channel 3 finds its help text. On channel 4, which has none, the
        // fallback texts appear instead.
        f.key(Qt::Key_F1);
        f.select(4);
        f.key(Qt::Key_F1);
        QCOMPARE(f.prompter.shown.size(), 2);
        QCOMPARE(f.prompter.shown[0].text, QStringLiteral("How a realtime channel works"));
        QCOMPARE(f.prompter.shown[0].title, QStringLiteral("text 17"));
        // No help text: text 200 under the type name and the topic.
        QCOMPARE(f.prompter.shown[1].text, QStringLiteral("text 200"));
        QCOMPARE(f.prompter.shown[1].title, QStringLiteral("type 1 201"));
    }
};

// QTEST_MAIN builds main() around the test class. The moc include is needed because the Q_OBJECT
// class is defined in this .cpp file.
QTEST_MAIN(TstMainGrid)
#include "tst_main_grid.moc"

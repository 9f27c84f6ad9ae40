#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "editors/cell_map.h"
#include "editors/options_page.h"
#include "link/derived_bytes.h"
#include "main_window_fixture.h"
#include "model/analog_value.h"
#include "model/icon_paths.h"
#include "model/image_history.h"
#include "model/matrix_states.h"
#include "model/memory_map.h"
#include "model/setpoint_block.h"
#include "shell/frm_serial_io.h"
#include "support/module_sim.h"

// Undo and redo on the real windows: keys and clicks as the user gives them, the image's
// bytes compared before and after.
namespace {
std::unique_ptr<ConfigImage> copyOf(const ConfigImage& image) {
    return std::make_unique<ConfigImage>(image);
}
bool sameContent(const ConfigImage& a, const ConfigImage& b) {
    return DiffImages(a, b).empty();
}
void ctrl(MainWindowFixture& f, Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : f.grid(), key, Qt::ControlModifier);
}
// The options window on the current channel's page, as Enter on the grid opens it.
F_options* openPage(MainWindowFixture& f, int ch) {
    f.select(ch);
    f.key(Qt::Key_Return);
    F_options* options = f.window->options();
    if (!QTest::qWaitForWindowActive(options))
        QTest::qFail("the options window did not become active", __FILE__, __LINE__);
    settleLayouts();
    return options;
}
void typeInto(QWidget* field, const QString& keys) {
    field->setFocus(Qt::TabFocusReason);
    for (QChar c : keys) {
        QWidget* target = QApplication::focusWidget();
        if (c == QLatin1Char('\r'))
            QTest::keyClick(target, Qt::Key_Return);
        else
            QTest::keyClick(target, Qt::Key(Qt::Key_0 + c.digitValue()));
    }
}
QStringList timerBoxes(F_options* options) {
    QStringList shown;
    for (int k = 0; k < 3; ++k)
        shown << options->findChild<QLineEdit*>(QStringLiteral("TimerTid_%1").arg(k))->text();
    return shown;
}
}  // namespace

class TstUndo : public QObject {
    Q_OBJECT
  private slots:
    // Three boxes typed on the timer page are three steps; Ctrl+Z from the page takes them
    // back to the image as saved, Ctrl+Y puts them in again, and the page shows each state.
    void timerTypedOnThePage() {
        MainWindowFixture f(
            [](MainWindowFixture& f) { SetChannelType(*f.image, 20, ChannelType::Timer); });
        const auto before = copyOf(*f.image);
        F_options* options = openPage(f, 20);
        typeInto(options->findChild<QLineEdit*>(QStringLiteral("TimerTid_0")),
                 QStringLiteral("1\r30\r15"));
        QCOMPARE(int(f.image->ChannelData[20][16]), 1);
        QCOMPARE(int(f.image->ChannelData[20][17]), 30);
        QCOMPARE(int(f.image->ChannelData[20][18]), 15);
        QVERIFY(f.image->Changed);
        const auto typed = copyOf(*f.image);

        ctrl(f, Qt::Key_Z);
        QCOMPARE(int(f.image->ChannelData[20][18]), 0);
        // The rebuilt page has no box in use: the grid takes the keys.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.grid()));
        QCOMPARE(int(f.image->ChannelData[20][17]), 30);
        QVERIFY(f.image->Changed);
        ctrl(f, Qt::Key_Z);
        ctrl(f, Qt::Key_Z);
        QVERIFY(sameContent(*f.image, *before));
        QVERIFY(!f.image->Changed);
        QCOMPARE(timerBoxes(options), (QStringList{"00", "00", "00"}));
        QCOMPARE(f.window->history().redoCount(), 3);
        const int beeps = f.prompter.beeps;
        ctrl(f, Qt::Key_Z);
        QCOMPARE(f.prompter.beeps, beeps + 1);  // nothing left to take back

        for (int i = 0; i < 3; ++i) ctrl(f, Qt::Key_Y);
        QVERIFY(sameContent(*f.image, *typed));
        QVERIFY(f.image->Changed);
        QCOMPARE(timerBoxes(options), (QStringList{"01", "30", "15"}));
        QCOMPARE(f.cur(), 20);
    }

    // A limit typed without Enter is taken when its box is left: Ctrl+Z in the box takes it
    // back, and the box does not write it again when the page is rebuilt.
    void valueLeftInItsBox() {
        MainWindowFixture f([](MainWindowFixture& f) {
            SetChannelType(*f.image, 5, ChannelType::Setpoint);
            AnalogValue::setTenths(f.image->ChannelData[5], SetpointByte::RangeMax, 400);
        });
        const auto before = copyOf(*f.image);
        F_options* options = openPage(f, 5);
        auto* limit = options->findChild<QLineEdit*>(QStringLiteral("T_Setpoint_0"));
        const QString shown = limit->text();
        typeInto(limit, QStringLiteral("25"));
        ctrl(f, Qt::Key_Z);
        QVERIFY(sameContent(*f.image, *before));
        QVERIFY(!f.image->Changed);
        QCOMPARE(limit->text(), shown);
        ctrl(f, Qt::Key_Y);
        QCOMPARE(AnalogValue::tenths(f.image->ChannelData[5], SetpointByte::Limit1Low), 250);
    }

    // A type key on the grid and a click in a master's matrix are one step each; undo
    // selects the channel the step was made on.
    void gridKeysAndMatrixClicks() {
        MainWindowFixture f;
        f.key(Qt::Key_T);
        f.key(Qt::Key_T);
        QCOMPARE(f.cur(), 2);
        ctrl(f, Qt::Key_Z);
        QCOMPARE(int(f.image->type(1)), int(ChannelType::Blank));
        QCOMPARE(int(f.image->type(0)), int(ChannelType::Timer));
        QCOMPARE(f.cur(), 1);
        QVERIFY(f.cell(1)->hasBorder());
        QCOMPARE(f.cell(1)->icon(), IconPaths::image2(ChannelType::Blank));

        f.select(5);
        f.key(Qt::Key_M);
        F_options* options = openPage(f, 5);
        auto* map = options->currentPage()->findChild<CellMap*>(QStringLiteral("T_dummy"));
        QVERIFY(map);
        const int steps = f.window->history().undoCount();
        QTest::mouseClick(map, Qt::LeftButton, {}, map->cellRect(10).center());
        QTest::mouseClick(map, Qt::LeftButton, {}, map->cellRect(11).center());
        QCOMPARE(GetMaster(*f.image, 5, 11), int(MasterState::Off));
        QCOMPARE(f.window->history().undoCount(), steps + 2);

        ctrl(f, Qt::Key_Z);
        QCOMPARE(GetMaster(*f.image, 5, 11), int(MasterState::LeftAlone));
        QCOMPARE(GetMaster(*f.image, 5, 10), int(MasterState::Off));
        map = options->currentPage()->findChild<CellMap*>(QStringLiteral("T_dummy"));
        QCOMPARE(map->state(11), int(MasterState::LeftAlone));
        QCOMPARE(map->state(10), int(MasterState::Off));
        ctrl(f, Qt::Key_Z);
        QCOMPARE(f.image->ChannelExtra[5], Block{});
        ctrl(f, Qt::Key_Z);
        QCOMPARE(int(f.image->type(5)), int(ChannelType::Blank));
        QCOMPARE(f.cur(), 5);
    }

    // The channel-type menu: the click on its entry is the step.
    void typeMenuEntry() {
        MainWindowFixture f;
        GridCell* cell = f.cell(3);
        QTest::mouseClick(cell, Qt::RightButton, {}, cell->rect().center());
        QMenu* menu = f.window->menus().PopUp_ChannelTypeSelect;
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QAction* timer = f.window->menus().PopUp_ChannelType[3];
        QCOMPARE(TypeMenuCode(3), int(ChannelType::Timer));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(timer).center());
        QCOMPARE(int(f.image->type(3)), int(ChannelType::Timer));
        f.window->Menu_Edit_Undo_Click();
        QCOMPARE(int(f.image->type(3)), int(ChannelType::Blank));
        QVERIFY(!f.image->Changed);
        f.window->Menu_Edit_Redo_Click();
        QCOMPARE(int(f.image->type(3)), int(ChannelType::Timer));
    }

    // A group command from the matrix's own menu is one step.
    void groupCommandFromItsMenu() {
        MainWindowFixture f(
            [](MainWindowFixture& f) { SetChannelType(*f.image, 5, ChannelType::Master); });
        F_options* options = openPage(f, 5);
        auto* map = options->currentPage()->findChild<CellMap*>(QStringLiteral("T_dummy"));
        QTest::mouseClick(map, Qt::RightButton, {}, map->cellRect(10).center());
        auto* menu = options->currentPage()->findChild<QMenu*>(QStringLiteral("M_master"));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QAction* on = menu->findChild<QAction*>(QStringLiteral("M_gruppeOn"));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(on).center());
        QCOMPARE(int(f.image->ChannelExtra[5][1]), 255);
        QCOMPARE(int(f.image->ChannelExtra[5][17]), 255);
        ctrl(f, Qt::Key_Z);
        QCOMPARE(f.image->ChannelExtra[5], Block{});
        QVERIFY(!f.image->Changed);
        ctrl(f, Qt::Key_Y);
        QCOMPARE(int(f.image->ChannelExtra[5][17]), 255);
    }

    // Changed is clear exactly at the state last saved.
    void undoToTheSavedState() {
        MainWindowFixture f;
        f.key(Qt::Key_T);
        f.prompter.fileNames << f.env.file(QStringLiteral("saved.M80"));
        f.window->menus().M_File_Save->trigger();  // "New" is saved under a chosen name
        QVERIFY(!f.image->Changed);
        f.key(Qt::Key_T);
        QVERIFY(f.image->Changed);
        const QList<std::pair<Qt::Key, bool>> steps = {
            {Qt::Key_Z, false}, {Qt::Key_Z, true}, {Qt::Key_Y, false}, {Qt::Key_Y, true}};
        for (const auto& [key, changed] : steps) {
            ctrl(f, key);
            QCOMPARE(f.image->Changed, changed);
        }
        QCOMPARE(int(f.image->type(1)), int(ChannelType::Timer));
    }

    // New, Open and Read leave nothing to undo; Undo is disabled in the Edit menu.
    void loadingClearsTheHistory_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("typeOfA1");
        QTest::newRow("New") << "New" << int(ChannelType::Blank);
        QTest::newRow("Open") << "Open" << int(ChannelType::Water);
        QTest::newRow("Read") << "Read" << int(ChannelType::Water);
    }
    void loadingClearsTheHistory() {
        QFETCH(QString, command);
        QFETCH(int, typeOfA1);
        TestEnv env;
        QByteArray memory(MemoryMap::Size, '\0');
        memory[MemoryMap::ChannelBlocks] = char(ChannelType::Water);
        const QString memoryFile = env.file(QStringLiteral("module.bin"));
        writeFileBytes(memoryFile, memory);
        LinkTest::ModuleSim sim({QStringLiteral("--memory"), memoryFile});
        QVERIFY(sim.ok());

        MainWindowFixture f;
        MainMenus& m = f.window->menus();
        f.key(Qt::Key_T);
        emit m.M_Edit->aboutToShow();
        QVERIFY(m.Menu_Edit_Undo->isEnabled());
        f.prompter.answers << Prompter::Answer::No;  // no save of the timer
        if (command == QLatin1String("New")) {
            m.M_File_New->trigger();
        } else if (command == QLatin1String("Open")) {
            f.prompter.fileNames << f.saveFile(QStringLiteral("other.M80"), ChannelType::Water);
            m.M_File_Open->trigger();
        } else {
            f.settings.ComPortName = sim.path();
            f.window->openSerialDialog = f.realSerialDialog;
            QTimer user;  // the user: OK to start, OK on the result
            connect(&user, &QTimer::timeout, &user, [] {
                if (auto* dlg = qobject_cast<FrmSerialIO*>(QApplication::activeModalWidget()))
                    if (dlg->Cmd_ok->isEnabled()) dlg->Cmd_ok->click();
            });
            user.start(20);
            f.window->M_File_Read_Click();
        }
        QCOMPARE(int(f.image->type(0)), typeOfA1);
        QCOMPARE(f.window->history().undoCount(), 0);
        emit m.M_Edit->aboutToShow();
        QVERIFY(!m.Menu_Edit_Undo->isEnabled());
        const int beeps = f.prompter.beeps;
        ctrl(f, Qt::Key_Z);
        QCOMPARE(f.prompter.beeps, beeps + 1);
        QCOMPARE(int(f.image->type(0)), typeOfA1);
    }

    // A write works out derived bytes in the image (the switching modes of a realtime channel);
    // they are no step: Ctrl+Z after the write takes back the user's last change only.
    void writeIsNoStep() {
        MainWindowFixture f([](MainWindowFixture& f) {
            SetChannelType(*f.image, 0, ChannelType::Realtime);
            Block& b = f.image->ChannelData[0];
            for (int s = 0; s < 4; ++s) b[2 + 5 * s] = b[4 + 5 * s] = 0xFF;
            b[2] = 0x08;  // on at 08:00, no off time
            b[3] = 0x00;
        });
        f.select(5);
        f.key(Qt::Key_T);
        // What the serial dialog's write does to the image.
        f.window->openSerialDialog = [&f](TransferResult::Mode) { ApplyDerivedBytes(*f.image); };
        f.window->M_File_Write_Click();
        QCOMPARE(int(f.image->ChannelData[0][28]), 4);
        ctrl(f, Qt::Key_Z);
        QCOMPARE(int(f.image->type(5)), int(ChannelType::Blank));
        QCOMPARE(int(f.image->ChannelData[0][28]), 4);
        QCOMPARE(f.window->history().undoCount(), 0);
    }

    // 105 type keys: the five oldest steps go.
    void oldestStepGoes() {
        MainWindowFixture f;
        for (int i = 0; i < ImageHistory::MaxSteps + 5; ++i) f.key(Qt::Key_T);
        for (int i = 0; i < ImageHistory::MaxSteps; ++i) ctrl(f, Qt::Key_Z);
        for (int ch = 0; ch < 5; ++ch) QCOMPARE(int(f.image->type(ch)), int(ChannelType::Timer));
        QCOMPARE(int(f.image->type(5)), int(ChannelType::Blank));
        QVERIFY(f.image->Changed);
        const int beeps = f.prompter.beeps;
        ctrl(f, Qt::Key_Z);
        QCOMPARE(f.prompter.beeps, beeps + 1);
    }

    // A language whose shortcut takes Z keeps Ctrl+Z for that command; Undo loses its key.
    void shortcutTextsWin_data() {
        QTest::addColumn<int>("text");  // the shortcut text made "Z", -1 for none
        QTest::addColumn<QString>("undoCaption");
        QTest::addColumn<bool>("undone");
        QTest::newRow("default letters") << -1 << "Undo\tCtrl+Z" << true;
        QTest::newRow("Basic takes Z") << 340 << "Undo" << false;
    }
    void shortcutTextsWin() {
        QFETCH(int, text);
        QFETCH(QString, undoCaption);
        QFETCH(bool, undone);
        MainWindowFixture f([text](MainWindowFixture& f) {
            if (text >= 0) f.texts->LangText[text] = QStringLiteral("Zentrale");
        });
        QCOMPARE(f.window->menus().Menu_Edit_Undo->text(), undoCaption);
        QCOMPARE(f.window->menus().Menu_Edit_Redo->text(), QStringLiteral("Redo\tCtrl+Y"));
        f.key(Qt::Key_T);
        ctrl(f, Qt::Key_Z);
        QCOMPARE(f.image->type(0) == ChannelType::Blank, undone);
        if (!undone) QCOMPARE(f.window->options()->pageKey(), PageKey::MainSetup);
    }
};

QTEST_MAIN(TstUndo)
#include "tst_undo.moc"

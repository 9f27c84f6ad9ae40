/*
 * Drives the File menu commands through the real main window and checks the save question before
 * each one, what stays as it was when a command is stopped, and leaving the program. Each test
 * scripts the fixture's prompter with answers and file names, which are consumed in order. It then
 * inspects the image, the selection, the window title, the recent-file list and which dialogs were
 * shown. The fixture records serial dialog modes in f.dialogs instead of opening a dialog;
 * serialDialogOpens swaps in the real one. Prompts are identified by their text number.
 */
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTimer>

#include "main_window_fixture.h"
#include "shell/frm_serial_io.h"
#include "shell/main_menus.h"

using Answer = Prompter::Answer;
using Mode = TransferResult::Mode;

// The File commands through the real main window: every save prompt, what stays when a
// command stops, and leaving the program.
class TstFileMenu : public QObject {
    Q_OBJECT

    // A changed configuration: A4 is a timer nobody saved.
    static void changed(MainWindowFixture& f) {
        // Channel index 3 appears as A4. The grid is refreshed, and setting Changed makes each
        // command ask about saving.
        SetChannelType(*f.image, 3, ChannelType::Timer);
        f.window->Update_Form_Elements();
        f.image->Changed = true;
    }

  private slots:
    // Yes to "save?" and then Cancel (or a failing save) stops New, Open and Read.
    void saveQuestionThenCancelStops_data() {
        // Question 167 is asked before New and 168 before Open and Read. An empty saveAnswer
        // cancels the save dialog. A path inside a directory that does not exist makes the save
        // fail.
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("saveAnswer");
        QTest::newRow("New, cancel") << "New" << 167 << "";
        QTest::newRow("Open, cancel") << "Open" << 168 << "";
        QTest::newRow("Read, cancel") << "Read" << 168 << "";
        QTest::newRow("New, save fails") << "New" << 167 << "no/such/dir/x.M80";
        QTest::newRow("Read, save fails") << "Read" << 168 << "no/such/dir/x.M80";
    }
    void saveQuestionThenCancelStops() {
        QFETCH(QString, command);
        QFETCH(int, question);
        QFETCH(QString, saveAnswer);
        MainWindowFixture f;
        changed(f);
        // A selection away from 0 shows whether the stopped command reset it.
        f.select(20);
        f.prompter.answers << Answer::Yes;
        // An empty name is what the cancelled save dialog returns.
        f.prompter.fileNames << (saveAnswer.isEmpty() ? QString() : f.env.file(saveAnswer));
        const MainMenus& m = f.window->menus();
        (command == "New"    ? m.M_File_New
         : command == "Open" ? m.M_File_Open
                             : m.M_File_Read)
            ->trigger();
        // Entry 0 is the save question and entry 1 is the save file dialog.
        QCOMPARE(f.prompter.shown[0].text, QStringLiteral("text %1").arg(question));
        QCOMPARE(f.prompter.shown[1].kind, QStringLiteral("save"));
        // No open dialog, no serial dialog, nothing thrown away.
        QVERIFY(f.prompter.fileNames.isEmpty());
        for (const auto& s : f.prompter.shown) QVERIFY(s.kind != QStringLiteral("open"));
        // No serial dialog was recorded for Read.
        QVERIFY(f.dialogs.isEmpty());
        QCOMPARE(f.image->type(3), ChannelType::Timer);
        QVERIFY(f.image->Changed);
        QCOMPARE(f.cur(), 20);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Halvitron M2080 [New]"));
        // The prompter flags a prompt that found no scripted answer.
        QVERIFY(!f.prompter.unscripted);
    }

    // Answering No discards the change. New blanks A4, resets the selection to 0 and shows the
    // main setup page.
    void newAfterNoAndAfterSaving() {
        MainWindowFixture f;
        changed(f);
        f.select(20);
        f.prompter.answers << Answer::No;
        f.window->menus().M_File_New->trigger();
        QCOMPARE(f.image->type(3), ChannelType::Blank);
        QCOMPARE(f.cell(3)->icon(), QStringLiteral(":/icons/type/01.svg"));
        QCOMPARE(f.cur(), 0);
        QCOMPARE(f.bordered(), QList<int>{0});
        QVERIFY(!f.image->Changed);
        QCOMPARE(f.window->options()->pageKey(), PageKey::MainSetup);
        QVERIFY(f.window->options()->isVisible());

        changed(f);
        const QString path = f.env.file(QStringLiteral("kept.M80"));
        f.prompter.answers << Answer::Yes;
        f.prompter.fileNames << path;
        // Ctrl+N with Yes first saves to kept.M80 and only then blanks the image.
        f.key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(f.image->type(3), ChannelType::Blank);
        ConfigImage saved;
        // LoadConfigFile gives a false result when loading worked, as every load check in these
        // tests relies on.
        QVERIFY(!LoadConfigFile(saved, path));
        QCOMPARE(saved.type(3), ChannelType::Timer);
        // A saved file becomes the first recent entry and the first numbered menu item.
        QCOMPARE(f.settings.RecentFile[0], path);
        QCOMPARE(f.window->menus().Load_fileno[0]->text(), QStringLiteral("1 kept.M80"));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Halvitron M2080 [New]"));
    }

    void openAndRejectedFiles() {
        MainWindowFixture f;
        const QString good = f.saveFile(QStringLiteral("good.M80"), ChannelType::Water);
        const QString foreign = f.env.file(QStringLiteral("foreign.M80"));
        writeFileBytes(foreign, "\"SOMETHING\",\"Version 1\"\r\n");
        const QString damaged = f.env.file(QStringLiteral("damaged.M80"));
        writeFileBytes(damaged, readFileBytes(good).left(400));

        f.prompter.fileNames << good;
        f.window->menus().M_File_Open->trigger();
        QCOMPARE(f.image->type(0), ChannelType::Water);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Halvitron M2080 [good.M80]"));
        // With no file open, the open dialog starts in the environment's Example folder.
        QCOMPARE(f.prompter.shown[0].text,
                 f.env.file(QStringLiteral("Example")));  // dialog starts there
        // The image changes while Changed stays false, so the next Open asks no question and goes
        // straight to its file dialog.
        SetChannelType(*f.image, 5, ChannelType::Timer);
        f.image->Changed = false;

        // Rejected files leave the image, its path and its title as they were.
        for (const QString& path : {foreign, damaged}) {
            f.prompter.fileNames << path;
            f.window->menus().M_File_Open->trigger();
            QCOMPARE(f.image->type(5), ChannelType::Timer);
            QCOMPARE(f.image->FilePath, good);
            QCOMPARE(f.window->windowTitle(), QStringLiteral("Halvitron M2080 [good.M80]"));
        }
        // Each refused file shows a file dialog and then a message, so entry size - 3 is the
        // foreign file's message.
        QCOMPARE(f.prompter.shown[f.prompter.shown.size() - 3].icon,
                 Prompter::Icon::Warning);  // text 171
        QVERIFY(f.prompter.shown[f.prompter.shown.size() - 3].text.startsWith(
            QStringLiteral("text 171")));
        // So Save still writes where the configuration came from.
        f.window->menus().M_File_Save->trigger();
        ConfigImage saved;
        QVERIFY(!LoadConfigFile(saved, good));
        QCOMPARE(saved.type(5), ChannelType::Timer);
        QCOMPARE(readFileBytes(foreign), QByteArray("\"SOMETHING\",\"Version 1\"\r\n"));
    }

    void recentFileAsksFirst() {
        MainWindowFixture f;
        const QString a = f.saveFile(QStringLiteral("a.M80"), ChannelType::Smoke);
        // Four recent slots. Load_fileno[1] refers to a.M80, and slot 0 names a file that is not
        // there.
        f.settings.RecentFile = {QStringLiteral("/elsewhere/b.M80"), a, QString(), QString()};
        f.window->Update_Form_Elements();
        changed(f);
        f.prompter.answers << Answer::Yes;
        // Yes, then a cancelled save dialog: the open from the list stops.
        f.prompter.fileNames << QString();
        f.window->menus().Load_fileno[1]->trigger();
        QCOMPARE(f.prompter.shown[0].text, QStringLiteral("text 168"));
        QCOMPARE(f.image->type(3), ChannelType::Timer);  // cancelled: still the changed one

        // No opens a.M80 straight away without saving.
        f.prompter.answers << Answer::No;
        f.window->menus().Load_fileno[1]->trigger();
        QCOMPARE(f.image->type(0), ChannelType::Smoke);
        QCOMPARE(f.image->type(3), ChannelType::Blank);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Halvitron M2080 [a.M80]"));
        QCOMPARE(f.window->options()->pageKey(), PageKey::MainSetup);
        // Opening through the list does not reorder it.
        QCOMPARE(f.settings.RecentFile[0], QStringLiteral("/elsewhere/b.M80"));
        QVERIFY(!f.image->Changed);
    }

    void saveAndSaveAs() {
        MainWindowFixture f;
        changed(f);
        // "New" asks for a name, preset with the title.
        const QString first = f.env.file(QStringLiteral("first.M80"));
        f.prompter.fileNames << first;
        f.key(Qt::Key_S, Qt::ControlModifier);
        // The save dialog is preset with the image's title, "New".
        QCOMPARE(f.prompter.shown.last().text, QStringLiteral("New"));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Halvitron M2080 [first.M80]"));
        QVERIFY(!f.image->Changed);
        // A named configuration saves without a dialog.
        SetChannelType(*f.image, 4, ChannelType::Isa);
        f.key(Qt::Key_S, Qt::ControlModifier);
        // Still one shown entry: a named configuration saved with no dialog.
        QCOMPARE(f.prompter.shown.size(), 1);
        ConfigImage saved;
        QVERIFY(!LoadConfigFile(saved, first));
        QCOMPARE(saved.type(4), ChannelType::Isa);
        // Save As always asks.
        const QString second = f.env.file(QStringLiteral("second.M80"));
        f.prompter.fileNames << second;
        f.key(Qt::Key_A, Qt::ControlModifier);
        // Save As shows a dialog even though the configuration has a name. Its title is text 31.
        QCOMPARE(f.prompter.shown.last().title, QStringLiteral("text 31"));
        QVERIFY(QFile::exists(second));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Halvitron M2080 [second.M80]"));
        // The recent list puts the newest file first.
        QCOMPARE(f.window->menus().Load_fileno[0]->text(), QStringLiteral("1 second.M80"));
        QCOMPARE(f.window->menus().Load_fileno[1]->text(), QStringLiteral("2 first.M80"));
    }

    void writeAndRead() {
        MainWindowFixture f;
        changed(f);
        // Write sends what is there: no question.
        f.key(Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(f.dialogs, QList<Mode>{Mode::Write});
        QVERIFY(f.prompter.shown.isEmpty());
        // Read asks first; No goes on and the window shows what was read.
        f.window->openSerialDialog = [&](Mode mode) {
            f.dialogs << mode;
            SetChannelType(*f.image, 3, ChannelType::Mono);
            f.image->FileTitle = QStringLiteral("Upload");
        };
        f.prompter.answers << Answer::No;
        f.key(Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(f.prompter.shown[0].text, QStringLiteral("text 168"));
        QCOMPARE(f.dialogs, (QList<Mode>{Mode::Write, Mode::Read}));
        // The grid is refreshed after the dialog returns: A4 now has the Mono icon.
        QCOMPARE(f.cell(3)->icon(), QStringLiteral(":/icons/type/00.svg"));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Halvitron M2080 [Upload]"));
    }

    // Write and Read open the real serial dialog, modal over the main window, in their mode.
    void serialDialogOpens() {
        MainWindowFixture f;
        f.window->openSerialDialog = f.realSerialDialog;
        QStringList seen;
        // The command blocks while the modal dialog runs. The zero-delay timer therefore fires
        // inside the dialog's event loop, records its tag, title and parent, and rejects it. If no
        // modal dialog is active, nothing is recorded and the comparison below fails.
        auto inspectAndClose = [&] {
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<FrmSerialIO*>(QApplication::activeModalWidget());
                if (!dialog) return;
                seen << dialog->Tag() + QLatin1Char(' ') + dialog->windowTitle() +
                            (dialog->parentWidget() == f.window.get() ? " over F_main" : "");
                dialog->reject();
            });
        };
        // Armed again before each command, because each single-shot timer fires once.
        inspectAndClose();
        f.window->menus().M_File_Write->trigger();
        inspectAndClose();
        f.key(Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(seen, QStringList({QStringLiteral("WRITE text 6 over F_main"),
                                    QStringLiteral("READ text 5 over F_main")}));
        // Neither command asked anything for an unchanged configuration.
        QVERIFY(f.prompter.shown.isEmpty());
    }

    // An unchanged configuration is asked question 170 and a changed one 169. "-" means no save
    // dialog is expected, an empty name cancels the save dialog, and out.M80 is where a save
    // lands.
    void leaving_data() {
        QTest::addColumn<bool>("isChanged");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QString>("saveAnswer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        QTest::newRow("unchanged, No")
            << false << QList<Answer>{Answer::No} << "-" << false << false;
        QTest::newRow("unchanged, Yes")
            << false << QList<Answer>{Answer::Yes} << "-" << true << false;
        QTest::newRow("changed, Cancel")
            << true << QList<Answer>{Answer::Cancel} << "-" << false << false;
        QTest::newRow("changed, No") << true << QList<Answer>{Answer::No} << "-" << true << false;
        QTest::newRow("changed, Yes, saved")
            << true << QList<Answer>{Answer::Yes} << "out.M80" << true << true;
        QTest::newRow("changed, Yes, Cancel")
            << true << QList<Answer>{Answer::Yes} << "" << false << false;
    }
    void leaving() {
        QFETCH(bool, isChanged);
        QFETCH(QList<Answer>, answers);
        QFETCH(QString, saveAnswer);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        // File Exit, Alt+X and closing the window all go the same way.
        for (int way = 0; way < 3; ++way) {
            MainWindowFixture f;
            if (isChanged) changed(f);
            // The options window is shown to check that it closes with the main window.
            f.window->options()->show();
            f.prompter.answers = answers;
            if (saveAnswer != QLatin1String("-"))
                f.prompter.fileNames << (saveAnswer.isEmpty() ? QString() : f.env.file(saveAnswer));
            if (way == 0) f.window->menus().M_File_Exit->trigger();
            if (way == 1) f.key(Qt::Key_X, Qt::AltModifier);
            if (way == 2) f.window->close();
            QCOMPARE(f.prompter.shown[0].text,
                     QStringLiteral("text %1").arg(isChanged ? 169 : 170));
            QCOMPARE(f.window->isVisible(), !closes);
            QCOMPARE(f.window->options()->isVisible(), !closes);
            QCOMPARE(QFile::exists(f.env.file(QStringLiteral("out.M80"))), saved);
            // One question, plus the save dialog when one was scripted.
            QCOMPARE(f.prompter.shown.size(), 1 + (saveAnswer != QLatin1String("-") ? 1 : 0));
            QVERIFY(!f.prompter.unscripted);
        }
    }
};

QTEST_MAIN(TstFileMenu)
#include "tst_file_menu.moc"

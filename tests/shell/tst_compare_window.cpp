/*
 * Checks the window that File > Compare with file opens, by driving the real main window through
 * MainWindowFixture. Each test builds a configuration, saves a copy with its own changes to a
 * file, and queues that path on the fixture's prompter. It then triggers the menu command and
 * finds the CompareWindow among the main window's children. The prompter hands out queued file
 * names and answers in order and records every dialog it shows, so the tests can check which
 * dialogs appeared and what they said. The checks cover the difference lines, the filter, copy and
 * print, hidden SMS numbers, a language change, F1 help and closing.
 */
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "main_window_fixture.h"
#include "shell/compare_window.h"

namespace {
// Channel indexes 10 and 16, named as the tests expect them in the difference lines: a line for
// index 10 starts with "B3 ". C1 + 1 is used below as the roller blind's second channel.
constexpr int B3 = 10, C1 = 16;

// The open configuration: a timer on B3 and a roller blind on C1.
void timerAndBlind(MainWindowFixture& f) {
    // Used as the setup callback given to MainWindowFixture, so the open image already holds these
    // types when a test starts.
    SetChannelType(*f.image, B3, ChannelType::Timer);
    SetChannelType(*f.image, C1, ChannelType::RollerBlind);
}

// A file of the open configuration with changes of the test's own.
QString savedVariant(MainWindowFixture& f, const QString& name,
                     const std::function<void(ConfigImage&)>& change) {
    // Works on a copy of the open image, so the saved file differs from the open configuration
    // only by what `change` does. The open image itself is left as it was, which
    // oneChangedChannelGivesItsLine checks afterwards.
    auto other = std::make_unique<ConfigImage>(*f.image);
    change(*other);
    const QString path = f.env.file(name);
    saveImageFile(*other, path);
    return path;
}

// The queued path is what the next file dialog returns. findChild yields null when no compare
// window was created, which damagedFileOpensNoWindow relies on.
CompareWindow* compareWithFile(MainWindowFixture& f, const QString& path) {
    f.prompter.fileNames << path;
    f.window->menus().M_File_CompareFile->trigger();
    return f.window->findChild<CompareWindow*>();
}

// Expected text of Label_Compared. The printed report's title starts with the same text.
QString compared(const QString& name) {
    return QStringLiteral("Open configuration \u2194 file ") + name;
}
}  // namespace

// File > Compare with file: the open configuration against a chosen file, in a window of its own.
class TstCompareWindow : public QObject {
    Q_OBJECT
  private slots:
    // A single changed byte (byte 7 of B3's data set to 20) must give exactly one line, for B3,
    // ending in the time 00:00:20.
    void oneChangedChannelGivesItsLine() {
        MainWindowFixture f(timerAndBlind);
        const QString path = savedVariant(f, QStringLiteral("other.M80"),
                                          [](ConfigImage& im) { im.ChannelData[B3][7] = 20; });
        CompareWindow* w = compareWithFile(f, path);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(!w->isModal());
        // Entry 0 is the file dialog itself, with no save question before it, because comparing
        // does not replace the open configuration.
        QCOMPARE(f.prompter.shown[0].text, f.image->FilePath);  // the dialog starts there
        QCOMPARE(w->Label_Compared->text(), compared(QStringLiteral("other.M80")));
        QVERIFY(w->Label_LeftOut->isHidden());
        const QStringList lines = w->shownLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(QStringLiteral("B3 ")) &&
                     lines[0].endsWith(QStringLiteral("00:00:20")),
                 qPrintable(lines[0]));
        // The open configuration is what it was.
        QCOMPARE(f.image->ChannelData[B3][7], 0);
        // Comparing must not mark the open configuration as changed or take the file's name. The
        // fixture's fresh image is titled "New".
        QVERIFY(!f.image->Changed);
        QCOMPARE(f.image->FileTitle, QStringLiteral("New"));
    }

    // An unchanged copy gives no lines. The list still holds one item, an unselectable placeholder
    // that shownLines leaves out.
    void equalFileSaysThereAreNoDifferences() {
        MainWindowFixture f(timerAndBlind);
        CompareWindow* w =
            compareWithFile(f, savedVariant(f, QStringLiteral("same.M80"), [](ConfigImage&) {}));
        QVERIFY(w);
        QVERIFY(w->shownLines().isEmpty());
        QCOMPARE(w->List_Differences->count(), 1);
        QCOMPARE(w->List_Differences->item(0)->text(), QStringLiteral("No differences."));
        QVERIFY(!(w->List_Differences->item(0)->flags() & Qt::ItemIsSelectable));
    }

    // A damaged or foreign file gets File Open's message and opens no window.
    void damagedFileOpensNoWindow() {
        MainWindowFixture f;
        const std::uint8_t typeBefore = f.image->type(0);
        const QString good = f.saveFile(QStringLiteral("good.M80"), ChannelType::Water);
        const QString damaged = f.env.file(QStringLiteral("damaged.M80"));
        // Keeping only the first 400 bytes of a valid file makes a truncated one.
        writeFileBytes(damaged, readFileBytes(good).left(400));
        const QString foreign = f.env.file(QStringLiteral("foreign.M80"));
        // A short text file that is not a saved configuration.
        writeFileBytes(foreign, "\"SOMETHING\",\"Version 1\"\r\n");
        // For each bad file, the compare command must open no window. The last message it showed
        // must match, in text and icon, the one File Open then shows for the same path.
        for (const QString& path : {damaged, foreign}) {
            QVERIFY(!compareWithFile(f, path));
            const ScriptedPrompter::Shown said = f.prompter.shown.last();
            // The same path is queued again for File Open, because each queued name is consumed
            // once.
            f.prompter.fileNames << path;
            f.window->menus().M_File_Open->trigger();
            QCOMPARE(said.text, f.prompter.shown.last().text);
            QCOMPARE(said.icon, f.prompter.shown.last().icon);
        }
        // Neither the refused comparisons nor the refused opens changed the open image.
        QCOMPARE(f.image->type(0), typeBefore);
        // Cancelled: nothing at all.
        const qsizetype shown = f.prompter.shown.size();
        // An empty name stands for a cancelled file dialog. The count check proves that no message
        // follows it.
        QVERIFY(!compareWithFile(f, QString()));
        QCOMPARE(f.prompter.shown.size(), shown + 1);  // the file dialog alone
    }

    // Double-click and Enter on a line open its channel's page, as a click on its cell does.
    void chosenLineOpensItsChannel() {
        MainWindowFixture f(timerAndBlind);
        CompareWindow* w =
            compareWithFile(f, savedVariant(f, QStringLiteral("o.M80"), [](ConfigImage& im) {
                                im.ChannelData[B3][7] = 20;
                                im.ChannelData[C1][1] = 50;  // run time
                                im.MainSettings[51] = 9;
                            }));
        QVERIFY(w);
        // Waiting until the window is exposed makes the clicks below reach the list's viewport.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Three changes give three lines, in the order the rows are used below: row 0 is B3, row 1
        // is C1 and row 2 is the module-wide setting 51.
        QCOMPARE(w->shownLines().size(), 3);
        QListWidget* list = w->List_Differences;
        // The list has focus on opening, so Enter goes to it and not to a button.
        QVERIFY(list->hasFocus() || w->focusWidget() == list);

        // Row 1 is C1's line. Clicks go to its centre on the viewport.
        const QRect second = list->visualItemRect(list->item(1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        // f.cur() is the main window's current channel. It is 0 in a fresh fixture.
        QCOMPARE(f.cur(), 0);  // a single click only selects
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(f.cur(), C1);
        QVERIFY(f.window->options()->isVisible());
        QCOMPARE(f.window->options()->pageKey(), PageKey::Channel);

        list->setCurrentRow(0);
        // Return on row 0 opens B3. The window staying visible shows that the key reached the
        // list, not a default button.
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(f.cur(), B3);
        QVERIFY(w->isVisible());  // Enter pressed no button

        // A module-wide line has no channel to open.
        list->setCurrentRow(2);
        // The keypad Enter is handled like Return. On a line with no channel it changes nothing.
        QTest::keyClick(list, Qt::Key_Enter);
        QCOMPARE(f.cur(), B3);
        // A module-wide line is ignored quietly, with no beep.
        QCOMPARE(f.prompter.beeps, 0);

        // A roller blind's second channel opens the blind's page; a channel past the bus end
        // has none and beeps.
        emit w->channelChosen(C1 + 1);
        QCOMPARE(f.cur(), C1);
        // With the last channel set to 15, C1 (16) lies past the bus end. Choosing it leaves the
        // current channel at C1 and beeps once.
        f.image->MainSettings[SettingsByte::LastChannel] = 15;
        emit w->channelChosen(C1);
        QCOMPARE(f.cur(), C1);
        QCOMPARE(f.prompter.beeps, 1);
    }

    void filterByGroup() {
        MainWindowFixture f(timerAndBlind);
        CompareWindow* w =
            compareWithFile(f, savedVariant(f, QStringLiteral("o.M80"), [](ConfigImage& im) {
                                im.ChannelData[B3][7] = 20;
                                im.ChannelData[C1][1] = 50;  // run time
                                im.MainSettings[51] = 9;
                            }));
        QVERIFY(w);
        const QStringList all = w->shownLines();
        QCOMPARE(all.size(), 3);
        // The filter has 18 entries. Index 2 is group B, index 3 keeps only C1's line, and
        // FilterAll and FilterModuleWide are named constants.
        QCOMPARE(w->Combo_Filter->count(), 18);
        // The window must be active for the Alt+S shortcut to reach it.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(w->Combo_Filter->itemText(2), QStringLiteral("Group B"));
        // From the keyboard: Alt+S to the filter, then down to group B.
        QTest::keyClick(w, Qt::Key_S, Qt::AltModifier);
        QVERIFY(w->Combo_Filter->hasFocus());
        // Two Down presses move the filter to Group B, which leaves only the B3 line.
        QTest::keyClick(w->Combo_Filter, Qt::Key_Down);
        QTest::keyClick(w->Combo_Filter, Qt::Key_Down);
        QCOMPARE(w->shownLines(), QStringList{all[0]});
        w->Combo_Filter->setCurrentIndex(3);
        QCOMPARE(w->shownLines(), QStringList{all[1]});
        w->Combo_Filter->setCurrentIndex(CompareWindow::FilterModuleWide);
        QCOMPARE(w->shownLines(), QStringList{all[2]});
        w->Combo_Filter->setCurrentIndex(1);
        // Index 1 leaves no lines and gets a placeholder of its own, different from the one for an
        // equal file.
        QVERIFY(w->shownLines().isEmpty());
        QCOMPARE(w->List_Differences->item(0)->text(),
                 QStringLiteral("No differences in this group."));
        w->Combo_Filter->setCurrentIndex(CompareWindow::FilterAll);
        QCOMPARE(w->shownLines(), all);

        // Copy and print take what the filter shows.
        w->Combo_Filter->setCurrentIndex(2);
        w->Cmd_Copy->setFocus();
        // Space on the focused button presses it. The clipboard gets each shown line followed by a
        // newline.
        QTest::keyClick(w->Cmd_Copy, Qt::Key_Space);
        QCOMPARE(QApplication::clipboard()->text(), all[0] + QLatin1Char('\n'));
        QList<DifferenceReport> printed;
        // Replacing openPreview lets printing hand its report to the test instead of opening a
        // preview.
        w->openPreview = [&](const DifferenceReport& r) { printed << r; };
        w->Cmd_Print->click();
        QCOMPARE(printed.size(), 1);
        // The report title is the compared text plus " - " and the filter's name.
        QCOMPARE(printed[0].compared,
                 compared(QStringLiteral("o.M80")) + QStringLiteral(" - Group B"));
        QCOMPARE(printed[0].lines, QStringList{all[0]});
        w->Combo_Filter->setCurrentIndex(CompareWindow::FilterAll);
        w->Cmd_Copy->click();
        QCOMPARE(QApplication::clipboard()->text(),
                 all.join(QLatin1Char('\n')) + QLatin1Char('\n'));

        // A new comparison shows all again, in the same window.
        w->Combo_Filter->setCurrentIndex(2);
        // A second comparison reuses the same window and resets the filter to FilterAll. The equal
        // file gives no lines.
        QCOMPARE(compareWithFile(f, savedVariant(f, QStringLiteral("p.M80"), [](ConfigImage&) {})),
                 w);
        QCOMPARE(w->Combo_Filter->currentIndex(), CompareWindow::FilterAll);
        QVERIFY(w->shownLines().isEmpty());
    }

    // In the language with the longest texts every caption shows whole, inside the window, and
    // a language chosen later reaches the window: captions, labels and the lines.
    void germanCaptionsFit() {
        MainWindowFixture f;
        CompareWindow* w = compareWithFile(
            f, savedVariant(f, QStringLiteral("s.M80"),
                            [](ConfigImage& im) { im.SmsText[1] = QStringLiteral("+4512"); }));
        QVERIFY(w);
        QCOMPARE(w->shownLines(), QStringList{QStringLiteral("SMS number 2: changed")});
        // Language slot 1 points at the German file. Update_Form_Elements then pushes the loaded
        // texts to the main window and to the open compare window.
        f.settings.LanguageFile[1] = QStringLiteral(M2080_BIN_DIR "/Language/Deutsch.dat");
        QVERIFY(
            LoadLanguage(*f.texts, f.settings, 1, 0, LanguageTable::MaxText, f.prompter, nullptr));
        f.window->Update_Form_Elements();
        QCOMPARE(w->Cmd_Copy->text(), QStringLiteral("&Als Text kopieren"));
        QCOMPARE(f.window->menus().M_File_CompareModule->text(),
                 QStringLiteral("Mit Modul vergleichen"));
        QCOMPARE(w->Label_Compared->text(),
                 QStringLiteral("Ge\u00f6ffnete Konfiguration \u2194 Datei s.M80"));
        QCOMPARE(w->shownLines(), QStringList{QStringLiteral("SMS-Nummer 2: ge\u00e4ndert")});

        // An empty comparison of the Module kind, so the placeholder and the module captions are
        // what gets measured.
        w->showComparison(CompareWindow::Other::Module, QStringLiteral("/dev/x"), {});
        // Layouts are settled before sizes are read, so the geometry checked is the final one.
        settleLayouts();
        const QRect inside = w->rect();
        for (QWidget* c :
             std::initializer_list<QWidget*>{w->Cmd_Copy, w->Cmd_Print, w->Cmd_Close,
                                             w->Combo_Filter, w->Label_Filter, w->Chk_Secrets}) {
            // Each control must be at least as wide as its size hint and lie wholly inside the
            // window.
            QVERIFY2(c->width() >= c->sizeHint().width(), qPrintable(c->objectName()));
            QVERIFY2(inside.contains(c->geometry()), qPrintable(c->objectName()));
        }
        // Label_LeftOut must be tall enough for its wrapped text at its current width.
        QVERIFY(w->Label_LeftOut->height() >=
                w->Label_LeftOut->heightForWidth(w->Label_LeftOut->width()));
        QCOMPARE(w->List_Differences->item(0)->text(), QStringLiteral("Keine Unterschiede."));
    }

    // SMS numbers show only "changed" until the user asks for them.
    void secretsOnlyWhenAsked() {
        // The open configuration has one SMS number and the file another, so there is one SMS
        // line.
        MainWindowFixture f(
            [](MainWindowFixture& f) { f.image->SmsText[1] = QStringLiteral("+4512345678"); });
        CompareWindow* w =
            compareWithFile(f, savedVariant(f, QStringLiteral("s.M80"), [](ConfigImage& im) {
                                im.SmsText[1] = QStringLiteral("+4587654321");
                            }));
        QVERIFY(w);
        QCOMPARE(w->shownLines(), QStringList{QStringLiteral("SMS number 2: changed")});
        w->Chk_Secrets->setFocus();
        // Checking Chk_Secrets shows both values, the open one first and the file's second.
        QTest::keyClick(w->Chk_Secrets, Qt::Key_Space);
        QCOMPARE(
            w->shownLines(),
            QStringList{QStringLiteral("SMS number 2: \"+4512345678\" \u2192 \"+4587654321\"")});
        // The next comparison hides them again.
        compareWithFile(f, savedVariant(f, QStringLiteral("t.M80"), [](ConfigImage& im) {
                            im.SmsText[1] = QStringLiteral("+4500000000");
                        }));
        QVERIFY(!w->Chk_Secrets->isChecked());
        QCOMPARE(w->shownLines(), QStringList{QStringLiteral("SMS number 2: changed")});
    }

    void f1GivesTheHelpOfTheFocusedControl() {
        MainWindowFixture f;
        // Help texts 1921 and 1922 are the ones F1 shows for the list and the filter. The prompter
        // records them as messages.
        f.texts->HelpText[1921] = QStringLiteral("list help");
        f.texts->HelpText[1922] = QStringLiteral("filter help");
        CompareWindow* w =
            compareWithFile(f, savedVariant(f, QStringLiteral("s.M80"), [](ConfigImage&) {}));
        QVERIFY(w);
        w->activateWindow();
        w->List_Differences->setFocus();
        QTest::keyClick(w->List_Differences, Qt::Key_F1);
        QCOMPARE(f.prompter.messages().last(), QStringLiteral("list help"));
        w->Combo_Filter->setFocus();
        QTest::keyClick(w->Combo_Filter, Qt::Key_F1);
        QCOMPARE(f.prompter.messages().last(), QStringLiteral("filter help"));
        // Escape in the filter closes the whole window.
        QTest::keyClick(w->Combo_Filter, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }

    // The program ends with its main window: the compare window does not stay behind.
    void closesWithTheMainWindow() {
        MainWindowFixture f;
        CompareWindow* w =
            compareWithFile(f, savedVariant(f, QStringLiteral("s.M80"), [](ConfigImage&) {}));
        QVERIFY(w && w->isVisible());
        // Answers the question that closing the main window asks.
        f.prompter.answers << Prompter::Answer::Yes;
        QVERIFY(f.window->close());
        // Closing the main window also hides the compare window.
        QVERIFY(!w->isVisible());
    }
};

QTEST_MAIN(TstCompareWindow)
#include "tst_compare_window.moc"

/*
 * Drives the real main window built by MainWindowFixture and checks its menu bar: captions and
 * shortcut letters taken from language texts, the Edit items that settings bytes 13 and 51 enable,
 * the channel-type popup, language switching, help and the recent-file entries. Each test builds a
 * fresh fixture, sometimes with a setup lambda whose changes to texts, settings or files are
 * already in effect when the window makes its captions. Menus are reached through menus() or by
 * object name with findChild, and keys are pressed through f.key. No real dialog opens: the
 * fixture's prompter records each request in shown and answers from its queued answers and
 * fileNames.
 */
#include <QAction>
#include <QApplication>
#include <QMap>
#include <QMenu>

#include "main_window_fixture.h"

// The menu bar of the real main window: run-time captions, the shortcut letters, the Edit
// enabling, languages and help.
class TstMainMenus : public QObject {
    Q_OBJECT

  private slots:
    // Every caption from its language text, the shortcut letters from texts 340..351 (an
    // empty text 346 gives the default letter), the keys' names from texts 360 and 361.
    void storedCaptionsGiveWayToTheTexts_data() {
        // Each row pairs an object name with the whole expected caption; after a tab comes the
        // shortcut the window shows, built from a key name and a letter text.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::newRow("File") << "M_File"
                              << "text 1";
        QTest::newRow("New") << "M_File_New"
                             << "text 2\tCtrl+N";
        QTest::newRow("Open, default letter") << "M_File_Open"
                                              << "text 3\tCtrl+O";
        // Save as is captioned by text 31 but shows Ctrl+A, so the letter shown does not follow
        // the caption's text number.
        QTest::newRow("Save as") << "M_File_SaveAs"
                                 << "text 31\tCtrl+A";
        QTest::newRow("Write") << "M_File_Write"
                               << "text 6\tCtrl+W";
        QTest::newRow("Read") << "M_File_Read"
                              << "text 5\tCtrl+R";
        // Exit uses the Alt key name, text 361, where the other items use the Ctrl name, text 360.
        QTest::newRow("Exit") << "M_File_Exit"
                              << "text 7\tAlt+X";
        QTest::newRow("Print channel list") << "M_Print_ChList"
                                            << "text 259";
        QTest::newRow("Edit") << "M_Edit"
                              << "&text 8";
        QTest::newRow("Exchange mask") << "Menu_Edit_ExchangeMask"
                                       << "text 307\tCtrl+D";
        QTest::newRow("SMS") << "Menu_Edit_SMS_Setup"
                             << "text 210\tCtrl+M";
        QTest::newRow("View") << "M_View"
                              << "&text 11";
        QTest::newRow("Language") << "M_View_Language"
                                  << "&text 12";
        QTest::newRow("Set language") << "MnuSetLanguage"
                                      << "&text 15";
        QTest::newRow("COM port") << "M_View_Comport"
                                  << "text 16";
        QTest::newRow("Help") << "M_Help"
                              << "&text 17";
        QTest::newRow("General help") << "Mnu_generelHelp"
                                      << "&text 199";
        QTest::newRow("About") << "M_Help_About"
                               << "&text 18";
    }
    // Every row uses the same setup; clearing text 346 matters only for the Open row, but it keeps
    // all fixtures identical.
    void storedCaptionsGiveWayToTheTexts() {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        MainWindowFixture f([](MainWindowFixture& fx) { fx.texts->LangText[346].clear(); });
        // Top-level menus are QMenu objects whose caption is title(), and items are QActions whose
        // caption is text(), so a name is looked up as a menu first and as an action only when no
        // menu has it.
        if (const auto* menu = f.window->findChild<QMenu*>(item)) {
            QCOMPARE(menu->title(), caption);
        } else {
            const auto* action = f.window->findChild<QAction*>(item);
            // The item name is the failure message, so a renamed object shows which row broke.
            QVERIFY2(action, qPrintable(item));
            QCOMPARE(action->text(), caption);
        }
    }

    // A window with default settings: SMS setup is visible, all print reports are enabled, and the
    // title shows [New] for an image that has never been saved.
    void menusOnOffer() {
        MainWindowFixture f;
        const MainMenus& m = f.window->menus();
        QVERIFY(m.Menu_Edit_SMS_Setup->isVisible());
        QVERIFY(m.MnuPrint->menuAction()->isEnabled());
        // Exactly five report entries; adding or removing one changes this count.
        QCOMPARE(m.MnuPrint->actions().size(), 5);
        for (const QAction* report : m.MnuPrint->actions()) QVERIFY(report->isEnabled());
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Halvitron M2080 [New]"));
    }

    // The channel-type menu: entry index to caption text, separators at 9, 19 and 29. The
    // fixture's texts 100 + code read "type code", so 148 and 125 read as type names.
    void channelTypeMenuCaptions() {
        MainWindowFixture f;
        // Keys are the popup's own indices, not positions, and an empty caption marks a separator;
        // because the sizes are compared first, the popup may hold no index outside this map.
        const QMap<int, QString> captions = {
            {0, "text 30"},  {1, "text 20"},  {2, "text 21"},  {3, "text 22"},  {4, "text 23"},
            {5, "text 24"},  {9, ""},         {10, "type 48"}, {11, "type 25"}, {12, "text 33"},
            {13, "text 34"}, {19, ""},        {20, "text 29"}, {21, "text 26"}, {22, "text 27"},
            {23, "text 25"}, {24, "text 28"}, {29, ""},        {30, "text 39"}, {31, "text 35"}};
        const auto& entries = f.window->menus().PopUp_ChannelType;
        // Equal sizes plus count() == 1 for each key together prove that the popup holds exactly
        // these indices.
        QCOMPARE(int(entries.size()), int(captions.size()));
        for (auto it = captions.begin(); it != captions.end(); ++it) {
            QVERIFY2(entries.count(it.key()) == 1, qPrintable(QString::number(it.key())));
            QAction* a = entries.at(it.key());
            // Separators are checked both ways: an empty expected caption must be a separator, and
            // a non-empty one must not be.
            QCOMPARE(a->isSeparator(), it.value().isEmpty());
            QVERIFY(a->isVisible());
            if (!it.value().isEmpty()) QCOMPARE(a->text(), it.value());
        }
    }

    // With text 346 empty, Ctrl+O still runs File Open: the open dialog is titled by text 32,
    // returns the queued path, and the FlipFlop saved in channel 0 is loaded.
    void ctrlOWithAnEmptyText346OpensAFile() {
        MainWindowFixture f([](MainWindowFixture& fx) { fx.texts->LangText[346].clear(); });
        const QString path = f.saveFile(QStringLiteral("house.M80"), ChannelType::FlipFlop);
        // The queued name is what the scripted open dialog returns.
        f.prompter.fileNames << path;
        f.key(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(f.prompter.shown.size(), 1);
        QCOMPARE(f.prompter.shown[0].kind, QStringLiteral("open"));
        QCOMPARE(f.prompter.shown[0].title, QStringLiteral("text 32"));
        QCOMPARE(f.image->type(0), ChannelType::FlipFlop);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Halvitron M2080 [house.M80]"));
        // The icon of cell 0 shows that the grid was redrawn from the loaded image.
        QCOMPARE(f.cell(0)->icon(), QStringLiteral(":/icons/type/02.svg"));
    }

    void lettersFromTheLanguage() {
        MainWindowFixture f([](MainWindowFixture& fx) {
            // Text 347 sets Save's letter and text 351 Exit's; text 361 replaces the Alt key name,
            // so Exit's caption reads Alt-Q.
            fx.texts->LangText[347] = QStringLiteral("Æ gem");  // Save on the Æ key
            fx.texts->LangText[351] = QStringLiteral("q");      // Exit on Alt+Q, any case
            fx.texts->LangText[361] = QStringLiteral("Alt-");
        });
        QCOMPARE(f.window->menus().M_File_Save->text(), QStringLiteral("text 4\tCtrl+Æ"));
        // The lower-case q from text 351 appears upper-case in the caption.
        QCOMPARE(f.window->menus().M_File_Exit->text(), QStringLiteral("text 7\tAlt-Q"));
        // Ctrl+S is nothing now; Ctrl+Æ saves.
        f.key(Qt::Key_S, Qt::ControlModifier);
        // No prompt appeared, so the old letter S no longer reaches Save.
        QVERIFY(f.prompter.shown.isEmpty());
        // The queued empty name answers the save dialog that Ctrl+Æ opens; the test checks only
        // that the dialog was asked for.
        f.prompter.fileNames << QString();
        f.key(Qt::Key_AE, Qt::ControlModifier);
        QCOMPARE(f.prompter.shown.size(), 1);
        QCOMPARE(f.prompter.shown[0].kind, QStringLiteral("save"));
        // Alt+X is nothing; Alt+Q asks to leave.
        f.key(Qt::Key_X, Qt::AltModifier);
        QCOMPARE(f.prompter.shown.size(), 1);
        // Answering No to the leave question keeps the window open, which is checked after the
        // prompt text.
        f.prompter.answers << Prompter::Answer::No;
        f.key(Qt::Key_Q, Qt::AltModifier);
        QCOMPARE(f.prompter.shown.size(), 2);
        QCOMPARE(f.prompter.shown[1].text, QStringLiteral("text 170"));
        QVERIFY(f.window->isVisible());
        // Ctrl with a letter of no command, and Alt with a type key, do nothing.
        f.key(Qt::Key_T, Qt::ControlModifier);
        f.key(Qt::Key_T, Qt::AltModifier);
        // Channel 0 is still Blank and no prompt was added, so neither Ctrl+T nor Alt+T had an
        // effect.
        QCOMPARE(f.image->type(0), ChannelType::Blank);
        QCOMPARE(f.prompter.shown.size(), 2);
    }

    // Byte 13 holds the event output and byte 51 the device number; in these rows SMS setup is
    // enabled by event output 1, and Exchange mask only by event output 0 together with device 0.
    void editItemsFollowBytes13And51_data() {
        QTest::addColumn<int>("eventOutput");
        QTest::addColumn<int>("deviceNumber");
        QTest::addColumn<bool>("sms");
        QTest::addColumn<bool>("exchange");
        QTest::newRow("SMS events") << 1 << 0 << true << false;
        QTest::newRow("device number 5, no SMS") << 0 << 5 << false << false;
        QTest::newRow("printer, device 0") << 0 << 0 << false << true;
    }
    void editItemsFollowBytes13And51() {
        QFETCH(int, eventOutput);
        QFETCH(int, deviceNumber);
        QFETCH(bool, sms);
        QFETCH(bool, exchange);
        MainWindowFixture f;
        // The main window is made active first so that activating it again later counts as a new
        // activation, which is when the Edit items are refreshed.
        QApplication::setActiveWindow(f.window.get());
        // The options window changes the bytes; the next activation of the main window shows it.
        f.image->MainSettings[13] = std::uint8_t(eventOutput);
        f.image->MainSettings[51] = std::uint8_t(deviceNumber);
        f.window->options()->show();
        // Moving activation to the options window and back makes the main window read the changed
        // bytes.
        QApplication::setActiveWindow(f.window->options());
        QVERIFY(!f.window->isActiveWindow());
        QApplication::setActiveWindow(f.window.get());
        QVERIFY(f.window->isActiveWindow());
        QCOMPARE(f.window->menus().Menu_Edit_SMS_Setup->isEnabled(), sms);
        QCOMPARE(f.window->menus().Menu_Edit_ExchangeMask->isEnabled(), exchange);

        // Ctrl+D and Ctrl+M act only while their item is enabled.
        f.window->options()->setPageKey(PageKey::About);
        f.key(Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(f.window->options()->pageKey(), exchange ? PageKey::Exchange : PageKey::About);
        f.window->options()->setPageKey(PageKey::About);
        f.key(Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(f.window->options()->pageKey(), sms ? PageKey::SmsSetup : PageKey::About);
    }

    void editAndHelpPages_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("pageKey");
        // Each Ctrl letter opens the options window at its page; the test then checks that Help >
        // About and View > Set language move that same window to their own pages.
        QTest::newRow("Ctrl+B") << Qt::Key_B << int(PageKey::MainSetup);
        QTest::newRow("Ctrl+L") << Qt::Key_L << int(PageKey::Logic);
        QTest::newRow("Ctrl+H") << Qt::Key_H << int(PageKey::Holiday);
    }
    void editAndHelpPages() {
        QFETCH(Qt::Key, key);
        QFETCH(int, pageKey);
        MainWindowFixture f;
        f.key(key, Qt::ControlModifier);
        QCOMPARE(int(f.window->options()->pageKey()), pageKey);
        QVERIFY(f.window->options()->isVisible());
        f.window->menus().M_Help_About->trigger();
        QCOMPARE(f.window->options()->pageKey(), PageKey::About);
        f.window->menus().MnuSetLanguage->trigger();
        QCOMPARE(f.window->options()->pageKey(), PageKey::SetLanguage);
    }

    void generalHelp() {
        MainWindowFixture f;
        // The first trigger runs with help text 10 as the fixture left it and shows text 200
        // titled by text 199 and the topic 10; once help text 10 is set, the same item shows it
        // under the Help title, text 17.
        f.window->menus().Mnu_generelHelp->trigger();
        f.texts->HelpText[10] = QStringLiteral("What the tool does");
        f.window->menus().Mnu_generelHelp->trigger();
        QCOMPARE(f.prompter.shown.size(), 2);
        QCOMPARE(f.prompter.shown[0].text, QStringLiteral("text 200"));
        QCOMPARE(f.prompter.shown[0].title, QStringLiteral("text 199 10"));
        QCOMPARE(f.prompter.shown[1].text, QStringLiteral("What the tool does"));
        QCOMPARE(f.prompter.shown[1].title, QStringLiteral("text 17"));
    }

    void languageMenu() {
        MainWindowFixture f([](MainWindowFixture& fx) {
            // Language files hold lines of number, comma and quoted text ending in CRLF; text 331
            // names the language in the menu and text 345 gives New its letter Y.
            const QString good = fx.env.file(QStringLiteral("Good.dat"));
            writeFileBytes(
                good,
                "1,\"Fil\"\r\n2,\"Ny\"\r\n330,\"xx09300-0000\"\r\n331,\"Godt\"\r\n345,\"Y\"\r\n");
            // The test expects this file's text 10 to be loaded along with Good.dat; the byte \xe6
            // is Latin-1 and is read back as æ in Hjælp.
            writeFileBytes(fx.env.file(QStringLiteral("Goo_hlp.dat")), "10,\"Hj\xe6lp\"\r\n");
            const QString bad = fx.env.file(QStringLiteral("Bad.dat"));
            // Text number 401 is what makes this file count as bad in this test.
            writeFileBytes(bad, "1,\"Broken\"\r\n401,\"too far\"\r\n");
            // The files and the names are matched by index; index 0 stays English.dat.
            fx.settings.LanguageFile = {fx.env.file(QStringLiteral("English.dat")), good, bad};
            fx.settings.LanguageName = {QStringLiteral("English"), QStringLiteral("Godt"),
                                        QStringLiteral("Bad")};
        });
        const MainMenus& m = f.window->menus();
        QCOMPARE(m.Menu_View_Sprog[1]->text(), QStringLiteral("Godt"));
        QVERIFY(m.Menu_View_Sprog[0]->isChecked());

        // Choosing Godt stores index 1 both in settings and in the store under CurrentLanguage,
        // moves the check mark and recaptions the menus.
        m.Menu_View_Sprog[1]->trigger();
        QCOMPARE(f.settings.CurrentLanguage, 1);
        QCOMPARE(f.store.value(QStringLiteral("CurrentLanguage")), QStringLiteral("1"));
        QVERIFY(m.Menu_View_Sprog[1]->isChecked());
        QVERIFY(!m.Menu_View_Sprog[0]->isChecked());
        QCOMPARE(m.M_File->title(), QStringLiteral("Fil"));
        // Without text 360 the Ctrl name is empty, so New shows only the letter Y from text 345.
        QCOMPARE(m.M_File_New->text(), QStringLiteral("Ny\tY"));  // this file has no text 360
        QCOMPARE(f.texts->help(10), QStringLiteral("Hjælp"));

        // A bad file is reported and the current language comes back whole.
        m.Menu_View_Sprog[2]->trigger();
        QVERIFY(
            f.prompter.messages().contains(QStringLiteral("Bad or Corrupted language file...")));
        // The failed switch keeps index 1 current, its check mark, its captions and its help text,
        // so the bad file replaced none of the loaded texts.
        QCOMPARE(f.settings.CurrentLanguage, 1);
        QVERIFY(m.Menu_View_Sprog[1]->isChecked());
        QVERIFY(!m.Menu_View_Sprog[2]->isChecked());
        QCOMPARE(m.M_File->title(), QStringLiteral("Fil"));
        QCOMPARE(f.texts->help(10), QStringLiteral("Hjælp"));
    }

    // F1 in a language without a help file shows that there is no help, not the help of
    // the language before, and no error.
    void languageWithoutHelpFile() {
        MainWindowFixture f([](MainWindowFixture& fx) {
            const QString bare = fx.env.file(QStringLiteral("Bare.dat"));
            writeFileBytes(bare,
                           "17,\"Hilfe\"\r\n199,\"Allgemein\"\r\n200,\"Keine Hilfe\"\r\n"
                           "330,\"xx09300-0000\"\r\n331,\"Bare\"\r\n");
            fx.settings.LanguageFile[1] = bare;
            fx.settings.LanguageName[1] = QStringLiteral("Bare");
        });
        // English help text 10 is set after the window is built, so any English help left over
        // after the switch would be visible.
        f.texts->HelpText[10] = QStringLiteral("English general help");
        f.window->menus().Menu_View_Sprog[1]->trigger();
        QCOMPARE(f.settings.CurrentLanguage, 1);
        QCOMPARE(f.prompter.messages(), QStringList());
        f.window->menus().Mnu_generelHelp->trigger();
        QCOMPARE(f.prompter.shown.size(), 1);
        // The body is text 200 from Bare.dat, and the title is its text 199 followed by the topic
        // number 10.
        QCOMPARE(f.prompter.shown[0].text, QStringLiteral("Keine Hilfe"));
        QCOMPARE(f.prompter.shown[0].title, QStringLiteral("Allgemein 10"));
    }

    void recentFileEntries() {
        MainWindowFixture f([](MainWindowFixture& fx) {
            // Four recent slots: a full path, a bare name with no folder, and two empty ones.
            fx.settings.RecentFile = {QStringLiteral("/data/house.M80"), QStringLiteral("noFolder"),
                                      QString(), QString()};
        });
        const MainMenus& m = f.window->menus();
        // Entries are numbered from 1 and show only the file name; the bare name is shown but
        // disabled.
        QCOMPARE(m.Load_fileno[0]->text(), QStringLiteral("1 house.M80"));
        QVERIFY(m.Load_fileno[0]->isEnabled());
        QCOMPARE(m.Load_fileno[1]->text(), QStringLiteral("2 noFolder"));
        QVERIFY(!m.Load_fileno[1]->isEnabled());
        QVERIFY(m.Load_fileno[0]->isVisible());
        // Empty slots are hidden, while the separator Msep2 stays visible alongside the entries
        // shown.
        QVERIFY(!m.Load_fileno[2]->isVisible());
        QVERIFY(m.Msep2->isVisible());
    }
};

// QTEST_MAIN builds the QApplication the window needs and runs every private slot, running each
// test once for every row of its _data slot.
QTEST_MAIN(TstMainMenus)
#include "tst_main_menus.moc"

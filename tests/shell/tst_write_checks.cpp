// Verify after write and the receipts of writes, on the real serial dialog, File menu and
// write history window.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include "files/config_file.h"
#include "files/settings_store.h"
#include "main_window_fixture.h"
#include "serial_dialog_fixture.h"
#include "shell/frm_serial_io.h"
#include "shell/frm_write_history.h"
#include "support/module_sim.h"

using namespace LinkTest;

namespace {
// A fixed moment that is handed to the dialog as its receipt clock, so written times can be
// compared exactly; Morning.addSecs(60) gives a later receipt.
const QDateTime Morning(QDate(2026, 12, 13), QTime(8, 30, 0));

// The serial dialog over one image, the settings pointing at a line and a data folder.
struct Fixture : SerialDialogFixture {
    // The verify flag is set before any dialog is built, and DataDir points into the test
    // environment, where the receipts folder is placed.
    Fixture(std::unique_ptr<ConfigImage> im, const QString& port, bool verify)
        : SerialDialogFixture(std::move(im), port) {
        settings.VerifyAfterWrite = verify;
        settings.DataDir = env.file(QStringLiteral("user"));
    }
    // The folder is derived from DataDir on each call, so a test that changes DataDir after
    // construction also moves where receipts are looked for.
    QString receipts() const { return WriteReceipts::folderIn(settings.DataDir); }
};

// Builds a write-mode dialog, pins its receipt time to `when`, presses OK and waits up to 30 s for
// the Reported stage. The dialog is returned still open so the caller can inspect its label, list
// and buttons.
std::unique_ptr<FrmSerialIO> writeOnce(Fixture& f, const QDateTime& when) {
    auto dlg = std::make_unique<FrmSerialIO>(f.session, FrmSerialIO::Mode::Write);
    dlg->transfer().setPaceBaud(400'000);
    dlg->receiptClock = [when] { return when; };
    dlg->show();
    QTest::mouseClick(dlg->Cmd_ok, Qt::LeftButton);
    // Reported is reached whether or not the write was confirmed, so each test checks transferDone
    // itself.
    if (!QTest::qWaitFor([&] { return dlg->stage() == FrmSerialIO::Stage::Reported; }, 30'000))
        QTest::qFail("the write did not end", __FILE__, __LINE__);
    return dlg;
}

// Keeps the receipts' order, so comparing against a literal list checks newest-first ordering and
// filtering at once.
QStringList ports(const std::vector<WriteReceipt>& list) {
    QStringList out;
    for (const WriteReceipt& r : list) out << r.port;
    return out;
}
}  // namespace

class TstWriteChecks : public QObject {
    Q_OBJECT
  private slots:
    void verifyFailureShowsTheListAndOffersRetry() {
        ModuleSim sim({"--drop-record", "2"});
        QVERIFY(sim.ok());
        // Verify is on, so the emulator's dropped record shows up as a difference in the read back
        // and the write is not confirmed.
        Fixture f(smallImage(7), sim.path(), true);
        auto dlg = writeOnce(f, Morning);
        QVERIFY(!dlg->transferDone());
        QCOMPARE(dlg->Label1->text(), f.texts.more(MoreText::NotKept));
        QVERIFY(dlg->DifferenceList->isVisible());
        QVERIFY(dlg->DifferenceList->count() > 0);
        // The dropped record is the parameter block of the second channel, A2.
        for (int i = 0; i < dlg->DifferenceList->count(); ++i)
            QVERIFY2(dlg->DifferenceList->item(i)->text().startsWith(QStringLiteral("A2")),
                     qPrintable(dlg->DifferenceList->item(i)->text()));
        // The "&" makes the caption's first letter the button's accelerator; OK is relabelled with
        // text 175 after the failure while Cancel stays usable.
        QCOMPARE(dlg->Cmd_ok->text(), QStringLiteral("&") + f.texts.text(175));
        QVERIFY(dlg->Cmd_cancel->isEnabled());
        // A write that is not confirmed leaves no receipt.
        QVERIFY(WriteReceipts::list(f.receipts()).empty());
        // The failure is reported only inside the dialog; no prompt is raised.
        QVERIFY(f.prompter.shown.isEmpty());
        // F1 on the list explains it.
        f.texts.HelpText[1940] = QStringLiteral("what verify compares");
        dlg->DifferenceList->setFocus();
        QTest::keyClick(dlg->DifferenceList, Qt::Key_F1);
        QCOMPARE(f.prompter.messages(), QStringList({"what verify compares"}));
    }

    void twoVerifiedWritesKeepTwoReceiptsNewestFirst() {
        ModuleSim sim;
        QVERIFY(sim.ok());
        Fixture f(smallImage(7), sim.path(), true);
        // Giving the image a file path lets the receipt record where the configuration came from,
        // checked as list[0].file.
        f.image->FilePath = f.env.file(QStringLiteral("plant.M80"));
        // A clock left in the configuration by an earlier read.
        f.image->MainSettings[SettingsByte::ClockMinutes] = 0x42;
        auto first = writeOnce(f, Morning);
        QVERIFY(first->transferDone());
        // On a verified write the label joins text 181 and the WriteVerified text with a newline,
        // and the difference list stays hidden.
        QCOMPARE(first->Label1->text(),
                 f.texts.text(181) + QLatin1Char('\n') + f.texts.more(MoreText::WriteVerified));
        QVERIFY(!first->DifferenceList->isVisible());

        // One channel text changes between the writes, so the two receipts differ in exactly one
        // place, which is checked further down.
        f.image->ChannelText[3] = QStringLiteral("Garden");
        // A copy taken before the second write, to show that the receipt matches the configuration
        // as it was handed over.
        const auto saved = std::make_unique<ConfigImage>(*f.image);
        auto second = writeOnce(f, Morning.addSecs(60));
        QVERIFY(second->transferDone());

        // Receipts come back newest first: index 0 is the write stamped a minute after Morning.
        const auto list = WriteReceipts::list(f.receipts());
        QCOMPARE(list.size(), std::size_t(2));
        QCOMPARE(list[0].written, Morning.addSecs(60));
        QCOMPARE(list[1].written, Morning);
        QCOMPARE(list[0].port, sim.path());
        QCOMPARE(list[0].firmware, 0x0300);  // learnt from the read back
        QCOMPARE(list[0].file, f.env.file(QStringLiteral("plant.M80")));
        // The dialog's own receipt names the same stored configuration as the listing.
        QCOMPARE(second->receipt().configPath, list[0].configPath);
        // The second receipt is what was written: equal to the configuration before the
        // write and to the open one after it.
        auto kept = newImage();
        // The test treats a false return from LoadConfigFile as a successful load.
        QVERIFY(!LoadConfigFile(*kept, list[0].configPath));
        QVERIFY(WriteReceipts::compareWith(*kept, *saved, f.texts).empty());
        QVERIFY(WriteReceipts::compareWith(*kept, *f.image, f.texts).empty());
        auto older = newImage();
        QVERIFY(!LoadConfigFile(*older, list[1].configPath));
        // The older receipt predates the "Garden" text, so exactly one difference remains against
        // the open image.
        QCOMPARE(WriteReceipts::compareWith(*older, *f.image, f.texts).size(), std::size_t(1));
        QVERIFY(f.prompter.shown.isEmpty());
    }

    void receiptFolderThatCannotBeWrittenWarnsAfterTheSuccess() {
        ModuleSim sim;
        QVERIFY(sim.ok());
        // Verify is off here, and DataDir is redirected to a plain file below, so the receipts
        // folder cannot be created there.
        Fixture f(smallImage(3), sim.path(), false);
        writeFileBytes(f.env.file(QStringLiteral("blocked")), "a file, not a folder");
        f.settings.DataDir = f.env.file(QStringLiteral("blocked"));
        auto dlg = writeOnce(f, Morning);
        QVERIFY(dlg->transferDone());
        QCOMPARE(dlg->Label1->text(), f.texts.text(181));
        // QTRY_COMPARE polls, because the warning may come only after the dialog has already
        // reached Reported.
        QTRY_COMPARE(f.prompter.shown.size(), 1);
        // The part of the text before its first %1 placeholder, so the check holds whatever is
        // filled in.
        const QString prefix =
            f.texts.more(MoreText::ReceiptNotKept).section(QStringLiteral("%1"), 0, 0);
        QVERIFY2(f.prompter.shown[0].text.startsWith(prefix), qPrintable(f.prompter.shown[0].text));
        QCOMPARE(f.prompter.shown[0].icon, Prompter::Icon::Warning);
        // No receipt was kept, so the dialog reports no configuration path.
        QVERIFY(dlg->receipt().configPath.isEmpty());
        // OK still closes the dialog on a good write.
        QTest::mouseClick(dlg->Cmd_ok, Qt::LeftButton);
        QVERIFY(!dlg->isVisible());
    }

    void verifyOptionIsOffByDefaultAndKeptAcrossARestart() {
        {
            MainWindowFixture m;
            QAction* verify = m.window->menus().M_File_VerifyAfterWrite;
            QVERIFY(verify->isCheckable());
            QVERIFY(!verify->isChecked());
            QVERIFY(!m.settings.VerifyAfterWrite);
            verify->trigger();
            QVERIFY(m.settings.VerifyAfterWrite);
            // A new start reads it back from the store.
            SettingsStore again(m.env.paths.settingsFile);
            QVERIFY(AppSettings::read(again, m.env.paths.programDir).VerifyAfterWrite);
            // The setup callback copies the stored flag into the new fixture's settings before its
            // window is built, as a fresh start would.
            MainWindowFixture restarted([&](MainWindowFixture& r) {
                r.settings.VerifyAfterWrite =
                    AppSettings::read(again, m.env.paths.programDir).VerifyAfterWrite;
            });
            QVERIFY(restarted.window->menus().M_File_VerifyAfterWrite->isChecked());
            // Triggering the first window's action again clears the flag, and the store reflects
            // it at once.
            verify->trigger();
            QVERIFY(!AppSettings::read(again, m.env.paths.programDir).VerifyAfterWrite);
        }
    }

    void historyListsFiltersComparesAndOpens() {
        MainWindowFixture m(
            [](MainWindowFixture& f) { f.settings.DataDir = f.env.file(QStringLiteral("user")); });
        const QString folder = WriteReceipts::folderIn(m.settings.DataDir);
        int minute = 0;
        // Three receipts for devices 2, 5 and 2 at minutes 0, 1 and 2, so "c" is newest. Each port
        // name is also written as channel 0's text, so opening and comparing show which receipt
        // was used.
        for (const auto& [device, port] : {std::pair{2, "a"}, {5, "b"}, {2, "c"}}) {
            auto image = newImage();
            image->MainSettings[SettingsByte::DeviceNumber] = std::uint8_t(device);
            image->ChannelText[0] = QLatin1String(port);
            WriteReceipt r;
            r.written = Morning.addSecs(60 * minute++);
            r.port = QLatin1String(port);
            QVERIFY(WriteReceipts::keep(folder, *image, {}, r));
        }
        QStringList opened;
        // The hook is replaced so that triggering the menu item only records the call, which tests
        // the menu wiring without opening a window.
        m.window->openWriteHistory = [&] { opened << QStringLiteral("history"); };
        m.window->menus().M_File_WriteHistory->trigger();
        QCOMPARE(opened, QStringList({"history"}));

        FrmWriteHistory history(m.session, m.window.get());
        // Open is routed to the main window, so a chosen receipt is loaded into m.image.
        history.openReceipt = [&](const WriteReceipt& r) { return m.window->openReceipt(r); };
        std::vector<Difference> compared;
        // The test evaluates the comparison itself by calling compute(false) and keeping the
        // differences.
        history.showComparison = [&](const QString&, const CompareWindow::Compute& compute) {
            compared = compute(false);
        };
        history.show();
        QCOMPARE(ports(history.shown()), QStringList({"c", "b", "a"}));
        QCOMPARE(history.ReceiptList->topLevelItemCount(), 3);
        QCOMPARE(history.ReceiptList->topLevelItem(0)->text(FrmWriteHistory::Port),
                 QStringLiteral("c"));
        // One "all" entry plus one per distinct device (2 and 5), giving 3.
        QCOMPARE(history.DeviceFilter->count(), 3);  // all, 2, 5
        // Selects by item data rather than position; receipt "b" for device 5 drops out.
        history.DeviceFilter->setCurrentIndex(history.DeviceFilter->findData(2));
        QCOMPARE(ports(history.shown()), QStringList({"c", "a"}));
        m.texts->HelpText[FrmWriteHistory::HelpFilter] = QStringLiteral("filter help");
        history.DeviceFilter->setFocus();
        QTest::keyClick(history.DeviceFilter, Qt::Key_F1);
        QCOMPARE(m.prompter.messages().last(), QStringLiteral("filter help"));

        // Enter on the newest receipt compares it with the open configuration.
        history.ReceiptList->setFocus();
        // Enter on the top receipt "c" compares it with the open image, whose channel 0 text
        // differs, so a channel 0 difference is expected.
        QTest::keyClick(history.ReceiptList, Qt::Key_Return);
        QVERIFY(!compared.empty());
        QVERIFY(std::any_of(compared.begin(), compared.end(),
                            [](const Difference& d) { return d.channel == 0; }));

        // Opening loads receipt "c" into the open image under the title "Upload" and closes the
        // history.
        QTest::mouseClick(history.Cmd_open, Qt::LeftButton);
        QCOMPARE(m.image->ChannelText[0], QStringLiteral("c"));
        QCOMPARE(m.image->FileTitle, QStringLiteral("Upload"));
        QVERIFY(!history.isVisible());
        // Now open, the receipt compares equal.
        FrmWriteHistory again(m.session, m.window.get());
        again.showComparison = [&](const QString&, const CompareWindow::Compute& compute) {
            compared = compute(false);
        };
        // Called without showing the window; since the opened receipt is now the open image, no
        // differences remain.
        again.Cmd_compare_Click();
        QVERIFY(compared.empty());

        // From the main window, a comparison goes to its compare window and the history closes.
        m.image->ChannelText[0] = QStringLiteral("changed");
        FrmWriteHistory served(m.session, m.window.get());
        // serveHistory connects the history to the main window, so Enter sends the comparison to
        // its compare window and hides the history.
        m.window->serveHistory(served);
        served.show();
        served.ReceiptList->setFocus();
        QTest::keyClick(served.ReceiptList, Qt::Key_Return);
        QVERIFY(!served.isVisible());
        CompareWindow* window = m.window->compareWindow();
        QVERIFY(window->isVisible());
        QCOMPARE(window->List_Differences->count(), 1);
        QVERIFY(window->List_Differences->item(0)->text().startsWith(QStringLiteral("A1 ")));
        QVERIFY(window->List_Differences->item(0)->text().contains(QStringLiteral("\"changed\"")));
    }

    void historyWithoutReceiptsSaysSo() {
        MainWindowFixture m(
            [](MainWindowFixture& f) { f.settings.DataDir = f.env.file(QStringLiteral("user")); });
        FrmWriteHistory history(m.session, m.window.get());
        history.show();
        // With no receipts in the folder the note is shown, and Open and Compare stay disabled.
        QVERIFY(history.EmptyNote->isVisible());
        QVERIFY(!history.Cmd_open->isEnabled());
        QVERIFY(!history.Cmd_compare->isEnabled());
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test; the .moc include is
// needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TstWriteChecks)
#include "tst_write_checks.moc"

/*
 * Checks the serial transfer dialog FrmSerialIO against ModuleSim, a simulated module on a serial
 * line that command-line options can make silent, break off, corrupt a record or report other
 * firmware. SerialDialogFixture supplies the session, the image, the texts and a recording
 * prompter. A transfer starts on OK, and the dialog moves through the stages Idle, Sending,
 * sometimes Waiting, and Reported. Each test checks the status text number, the enabled state and
 * captions of the two buttons, the progress bar, the override cursor, whether the port is freed
 * and what a read did to the image. Some tests run the dialog from the main window.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "files/settings_store.h"
#include "main_window_fixture.h"
#include "model/channel_types.h"
#include "serial_dialog_fixture.h"
#include "shell/frm_serial_io.h"
#include "support/module_sim.h"

using namespace LinkTest;

namespace {
using Fixture = SerialDialogFixture;

// The status line shows its whole text: the dialog grows with a longer one.
bool statusShownWhole(const FrmSerialIO& dlg) {
    // Layouts are settled first, so the label's final size is what gets compared.
    settleLayouts();
    return dlg.Label1->height() >= dlg.Label1->heightForWidth(dlg.Label1->width()) &&
           dlg.rect().contains(QRect(dlg.Label1->pos(), dlg.Label1->size()));
}

// A dialog on screen with its transfer paced for the test line.
std::unique_ptr<FrmSerialIO> showDialog(Fixture& f, FrmSerialIO::Mode mode, int pace = 400'000) {
    // A smaller pace in baud slows the transfer, so tests can watch progress and cancel part way.
    // The default 400'000 runs faster.
    auto dlg = std::make_unique<FrmSerialIO>(f.session, mode);
    dlg->transfer().setPaceBaud(pace);
    dlg->show();
    return dlg;
}
}  // namespace

class TstFrmSerialIO : public QObject {
    Q_OBJECT
  private slots:
    void goodWriteThenOkCloses() {
        ModuleSim sim;
        QVERIFY(sim.ok());
        Fixture f(smallImage(7), sim.path());
        // smallImage(7) gives a progress maximum of 7, as checked below.
        auto dlg = showDialog(f, FrmSerialIO::Mode::Write, SerialTransfer::LineBaud);
        QCOMPARE(dlg->windowTitle(), f.text(6));
        QCOMPARE(dlg->Tag(), QStringLiteral("WRITE"));
        QCOMPARE(dlg->Label1->text(), f.text(176));
        // Captions are "&" plus the text, which gives each button a mnemonic.
        QCOMPARE(dlg->Cmd_ok->text(), QStringLiteral("&") + f.text(173));
        QCOMPARE(dlg->Cmd_cancel->text(), QStringLiteral("&") + f.text(174));
        QVERIFY(!dlg->ProgressBar1->isVisible());
        QCOMPARE(dlg->stage(), FrmSerialIO::Stage::Idle);

        QTest::mouseClick(dlg->Cmd_ok, Qt::LeftButton);
        QCOMPARE(dlg->stage(), FrmSerialIO::Stage::Sending);
        QVERIFY(!dlg->Cmd_ok->isEnabled());
        QVERIFY(dlg->Cmd_cancel->isEnabled());
        QVERIFY(dlg->ProgressBar1->isVisible());
        QCOMPARE(dlg->Label1->text(), f.text(183));
        QVERIFY(QApplication::overrideCursor() != nullptr);
        QCOMPARE(dlg->ProgressBar1->maximum(), 7);
        // The bar follows the line: part way, not at once at the end.
        QTRY_VERIFY_WITH_TIMEOUT(dlg->ProgressBar1->value() >= 3 && dlg->ProgressBar1->value() < 7,
                                 5000);
        QTRY_COMPARE_WITH_TIMEOUT(dlg->stage(), FrmSerialIO::Stage::Reported, 10'000);
        QCOMPARE(dlg->Label1->text(), f.text(181));
        QVERIFY(dlg->transferDone());
        QVERIFY(dlg->Cmd_ok->isEnabled());
        QVERIFY(!dlg->Cmd_cancel->isEnabled());
        QCOMPARE(dlg->Cmd_ok->text(), QStringLiteral("&") + f.text(173));
        QVERIFY(!dlg->ProgressBar1->isVisible());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        // A good write beeps once.
        QCOMPARE(f.prompter.beeps, 1);
        QSignalSpy closed(dlg.get(), &QDialog::finished);
        QTest::mouseClick(dlg->Cmd_ok, Qt::LeftButton);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        // The port is released once the transfer ends.
        QVERIFY(portIsFree(sim.path()));
    }

    void waitingForTheVerdictAndCancel() {
        // The silent module never answers, so the dialog waits for a verdict after sending.
        ModuleSim sim({QStringLiteral("--silent")});
        QVERIFY(sim.ok());
        Fixture f(smallImage(1), sim.path());
        auto dlg = showDialog(f, FrmSerialIO::Mode::Write);
        QTest::mouseClick(dlg->Cmd_ok, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(dlg->stage(), FrmSerialIO::Stage::Waiting, 5000);
        QCOMPARE(dlg->Label1->text(), f.text(188));
        QVERIFY(!dlg->Cmd_ok->isEnabled());
        QVERIFY(dlg->Cmd_cancel->isEnabled());
        // Cancel ends the wait: the verdict is what has arrived, here nothing.
        QTest::mouseClick(dlg->Cmd_cancel, Qt::LeftButton);
        QCOMPARE(dlg->stage(), FrmSerialIO::Stage::Reported);
        QCOMPARE(dlg->Label1->text(), f.text(179));
        QCOMPARE(dlg->Cmd_ok->text(), QStringLiteral("&") + f.text(175));
        QVERIFY(dlg->Cmd_cancel->isEnabled());
        QVERIFY(dlg->isVisible());
        QVERIFY(portIsFree(sim.path()));
    }

    void failedWriteOffersRetry() {
        // The line breaks after 3 records. Two rounds prove that pressing OK again repeats the
        // failing write with the same result.
        ModuleSim sim({QStringLiteral("--interrupt-after"), QStringLiteral("3")});
        QVERIFY(sim.ok());
        Fixture f(smallImage(15), sim.path());
        auto dlg = showDialog(f, FrmSerialIO::Mode::Write, 96'000);
        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(dlg->Cmd_ok, Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(dlg->stage(), FrmSerialIO::Stage::Reported, 10'000);
            QCOMPARE(dlg->Label1->text(), f.text(182));
            QCOMPARE(dlg->Cmd_ok->text(), QStringLiteral("&") + f.text(175));
            QVERIFY(dlg->Cmd_ok->isEnabled());
            QVERIFY(dlg->Cmd_cancel->isEnabled());
            QVERIFY(!dlg->transferDone());
            QVERIFY(dlg->isVisible());
        }
        // Cancel in the Reported stage closes the dialog as rejected.
        QTest::mouseClick(dlg->Cmd_cancel, Qt::LeftButton);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(dlg->result(), int(QDialog::Rejected));
    }

    void cancelDuringWriteReportsItNotDone() {
        ModuleSim sim;
        QVERIFY(sim.ok());
        Fixture f(smallImage(31), sim.path());
        auto dlg = showDialog(f, FrmSerialIO::Mode::Write, SerialTransfer::LineBaud);
        QTest::mouseClick(dlg->Cmd_ok, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(dlg->ProgressBar1->value() >= 3, 5000);
        // The window's close button is Cancel: the write stops, the dialog stays.
        dlg->close();
        QCOMPARE(dlg->stage(), FrmSerialIO::Stage::Reported);
        QVERIFY(dlg->isVisible());
        QCOMPARE(dlg->Label1->text(), f.text(377));
        QVERIFY(statusShownWhole(*dlg));
        QCOMPARE(dlg->Cmd_ok->text(), QStringLiteral("&") + f.text(175));
        QVERIFY(dlg->Cmd_ok->isEnabled());
        QVERIFY(dlg->Cmd_cancel->isEnabled());
        QVERIFY(!dlg->transferDone());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QVERIFY(portIsFree(sim.path()));
        QTest::mouseClick(dlg->Cmd_cancel, Qt::LeftButton);
        QVERIFY(!dlg->isVisible());
    }

    void readCannotBeCancelledOrClosed() {
        // The paced module answers slowly enough for the read to be caught under way.
        ModuleSim sim({QStringLiteral("--baud-pace")});
        QVERIFY(sim.ok());
        Fixture f(newImage(), sim.path());
        f.image->ChannelText[0] = QStringLiteral("mine");
        auto dlg = showDialog(f, FrmSerialIO::Mode::Read);
        QCOMPARE(dlg->windowTitle(), f.text(5));
        QCOMPARE(dlg->Tag(), QStringLiteral("READ"));
        QTest::mouseClick(dlg->Cmd_ok, Qt::LeftButton);
        QCOMPARE(dlg->Label1->text(), f.text(187));
        // During a read both buttons are disabled.
        QVERIFY(!dlg->Cmd_ok->isEnabled());
        QVERIFY(!dlg->Cmd_cancel->isEnabled());
        QVERIFY(dlg->ProgressBar1->isVisible());
        QCOMPARE(dlg->ProgressBar1->maximum(), SerialTransfer::ReadProgressMaximum);
        // The paced answer is under way: nothing closes the dialog now.
        QTRY_VERIFY_WITH_TIMEOUT(dlg->transfer().charsReceived() > 100, 5000);
        // Close, Escape and reject are all refused while reading, so the transfer keeps running.
        dlg->close();
        QTest::keyClick(dlg.get(), Qt::Key_Escape);
        dlg->reject();
        QVERIFY(dlg->isVisible());
        QCOMPARE(dlg->stage(), FrmSerialIO::Stage::Sending);
        QVERIFY(dlg->transfer().running());
        // The line goes away under the read: the connection is lost, after which OK closes.
        sim.stop();
        QTRY_COMPARE_WITH_TIMEOUT(dlg->stage(), FrmSerialIO::Stage::Reported, 10'000);
        QCOMPARE(dlg->Label1->text(), f.text(364));
        QVERIFY(dlg->Cmd_cancel->isEnabled());
        QVERIFY(!dlg->transferDone());
        QCOMPARE(f.image->ChannelText[0], QStringLiteral("mine"));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QTest::mouseClick(dlg->Cmd_ok, Qt::LeftButton);
        QVERIFY(!dlg->isVisible());
    }

    void incompleteReadOffersRetry() {
        // Record 5 arrives corrupted, which gives text 179. readCompleted is not emitted and the
        // image is untouched.
        ModuleSim sim({QStringLiteral("--corrupt-record"), QStringLiteral("5")});
        QVERIFY(sim.ok());
        Fixture f(newImage(), sim.path());
        f.image->ChannelText[0] = QStringLiteral("mine");
        auto dlg = showDialog(f, FrmSerialIO::Mode::Read);
        QSignalSpy completed(dlg.get(), &FrmSerialIO::readCompleted);
        QTest::mouseClick(dlg->Cmd_ok, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(dlg->stage(), FrmSerialIO::Stage::Reported, 10'000);
        QCOMPARE(dlg->Label1->text(), f.text(179));
        QCOMPARE(dlg->Cmd_ok->text(), QStringLiteral("&") + f.text(175));
        QVERIFY(dlg->Cmd_ok->isEnabled());
        QVERIFY(dlg->Cmd_cancel->isEnabled());
        QVERIFY(!dlg->transferDone());
        QCOMPARE(completed.size(), 0);
        QCOMPARE(f.image->ChannelText[0], QStringLiteral("mine"));
        QTest::mouseClick(dlg->Cmd_cancel, Qt::LeftButton);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(dlg->result(), int(QDialog::Rejected));
    }

    void goodReadReplacesTheImage() {
        ModuleSim sim;
        QVERIFY(sim.ok());
        Fixture f(newImage(), sim.path());
        f.image->ChannelText[0] = QStringLiteral("mine");
        // Settings byte 140 is set so the read can be seen clearing it.
        f.image->MainSettings[140] = 0x06;  // holiday period 12: not in the module's answer
        auto dlg = showDialog(f, FrmSerialIO::Mode::Read);
        QSignalSpy completed(dlg.get(), &FrmSerialIO::readCompleted);
        QTest::mouseClick(dlg->Cmd_ok, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(dlg->stage(), FrmSerialIO::Stage::Reported, 10'000);
        // The user learns that the holiday periods the module does not keep are gone.
        QVERIFY2(dlg->Label1->text() == f.text(180) + QLatin1Char('\n') + f.text(365),
                 qPrintable(dlg->Label1->text() + " / " + dlg->transfer().result().detail));
        // The setting the module's answer lacks is cleared to 0, as the status text tells.
        QCOMPARE(int(f.image->MainSettings[140]), 0);
        QCOMPARE(completed.size(), 1);
        QVERIFY(dlg->transferDone());
        QCOMPARE(dlg->Cmd_ok->text(), QStringLiteral("&") + f.text(173));
        QVERIFY(dlg->Cmd_ok->isEnabled());
        QVERIFY(!dlg->Cmd_cancel->isEnabled());
        QCOMPARE(dlg->ProgressBar1->value(), SerialTransfer::ReadProgressMaximum);
        // A good read replaces the channel text, titles the image "Upload" and marks it changed.
        QCOMPARE(f.image->ChannelText[0], QString());
        QCOMPARE(f.image->FileTitle, QStringLiteral("Upload"));
        QVERIFY(f.image->Changed);
        QTest::mouseClick(dlg->Cmd_ok, Qt::LeftButton);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
    }

    // The dialog asks about a module with newer firmware, once the read is whole: Yes takes
    // the module's configuration, No leaves the image (module copy included) as it was.
    void newerFirmwareIsAskedByTheDialog_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(Prompter::Answer::Yes);
        QTest::newRow("No") << int(Prompter::Answer::No);
    }
    void newerFirmwareIsAskedByTheDialog() {
        QFETCH(int, answer);
        const bool yes = Prompter::Answer(answer) == Prompter::Answer::Yes;
        // The module reports firmware 0x0400, so the dialog asks yes/no question 309 with a
        // warning icon.
        ModuleSim sim({QStringLiteral("--firmware"), QStringLiteral("0x0400")});
        QVERIFY(sim.ok());
        Fixture f(newImage(), sim.path());
        f.image->ChannelText[0] = QStringLiteral("mine");
        f.image->Changed = false;
        const auto memoryBefore = f.image->MemMap;
        f.prompter.answers << Prompter::Answer(answer);
        auto dlg = showDialog(f, FrmSerialIO::Mode::Read);
        QSignalSpy completed(dlg.get(), &FrmSerialIO::readCompleted);
        QTest::mouseClick(dlg->Cmd_ok, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(dlg->stage(), FrmSerialIO::Stage::Reported, 10'000);
        QVERIFY(!f.prompter.unscripted);
        QCOMPARE(f.prompter.shown.size(), 1);
        QCOMPARE(f.prompter.shown[0].kind, QStringLiteral("yesno"));
        QCOMPARE(f.prompter.shown[0].text, f.text(309));
        QCOMPARE(f.prompter.shown[0].icon, Prompter::Icon::Warning);
        QCOMPARE(dlg->transferDone(), yes);
        QCOMPARE(completed.size(), yes ? 1 : 0);
        QCOMPARE(f.image->Changed, yes);
        // Settings bytes 0 and 1 hold the firmware high byte first: 0x04 * 256 + 0x00 = 0x0400
        // after Yes, 0 after No.
        QCOMPARE(f.image->MainSettings[0] * 256 + f.image->MainSettings[1], yes ? 0x0400 : 0);
        if (!yes) {
            QCOMPARE(dlg->Label1->text(), f.text(179));
            QCOMPARE(dlg->Cmd_ok->text(), QStringLiteral("&") + f.text(175));
            QCOMPARE(f.image->ChannelText[0], QStringLiteral("mine"));
            // After No the whole memory map, module copy included, equals the one saved before the
            // read.
            QVERIFY(f.image->MemMap == memoryBefore);
        }
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // A value that cannot be sent is named with its channel; it is no communication error.
    void valueThatCannotBeSent() {
        // The port does not exist, yet the result is text 363, not the port error 177: the value
        // is refused before the port is tried.
        Fixture f(smallImage(), QStringLiteral("/dev/m2080-no-such-port"));
        SetChannelType(*f.image, 2, 40);
        // Bytes 0x30 and 0x00 make 0x3000 = 12288, the number quoted in the message.
        f.image->ChannelData[2][3] = 0x30;  // 12288 ms: more bus cycles than a byte holds
        f.image->ChannelData[2][4] = 0x00;
        auto dlg = showDialog(f, FrmSerialIO::Mode::Write);
        QTest::mouseClick(dlg->Cmd_ok, Qt::LeftButton);
        QCOMPARE(dlg->stage(), FrmSerialIO::Stage::Reported);
        // The message names the channel as A3 (index 2), then text 140, the value and text 303.
        QCOMPARE(dlg->Label1->text(), f.text(363) + QStringLiteral("\nA3 ") + f.text(140) +
                                          QStringLiteral(": 12288 ") + f.text(303));
        QVERIFY(statusShownWhole(*dlg));
        QVERIFY(!f.text(363).isEmpty());
        QVERIFY(dlg->Cmd_ok->isEnabled());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QTest::mouseClick(dlg->Cmd_ok, Qt::LeftButton);
        QVERIFY(!dlg->isVisible());
    }

    // File Read from the main window: the grid and the options window show the module's
    // configuration while the dialog still reports the result.
    void readShowsItsResultAtOnce() {
        TestEnv env;
        // Module memory is built byte by byte: the first channel block is a Timer, the first
        // channel text is "Hall", a settings byte is 0x03, and settings byte 51 holds device
        // number 7.
        QByteArray memory(MemoryMap::Size, '\0');
        memory[MemoryMap::ChannelBlocks] = char(ChannelType::Timer);
        memory.replace(MemoryMap::ChannelTexts, 4, "Hall");
        memory[MemoryMap::Settings] = 0x03;
        memory[MemoryMap::Settings + 51] = 7;  // device number
        const QString memoryFile = env.file(QStringLiteral("module.bin"));
        writeFileBytes(memoryFile, memory);
        ModuleSim sim({QStringLiteral("--memory"), memoryFile});
        QVERIFY(sim.ok());

        MainWindowFixture f;
        // The main window is pointed at the simulator's port and uses the real serial dialog.
        f.settings.ComPortName = sim.path();
        f.window->openSerialDialog = f.realSerialDialog;
        // The basic setup page shows the device number field, which reads 01 before the read.
        f.window->menus().Menu_Edit_Basic_Setup->trigger();
        auto* deviceNo = f.window->options()->findChild<QLineEdit*>(QStringLiteral("T_DeviceNo"));
        QVERIFY(deviceNo);
        QCOMPARE(deviceNo->text(), QStringLiteral("01"));

        QString status, tip, device;
        // Runs while the dialog is still open, before OK closes it, so it captures what the
        // windows show at that moment.
        answerSerialDialog([&](FrmSerialIO& dlg) {
            status = dlg.Label1->text();
            tip = f.cell(0)->toolTip();
            device = deviceNo->text();
            dlg.Cmd_ok->click();
        });
        f.window->M_File_Read_Click();
        // The grid tooltip and the device field already show the module's values while the dialog
        // still reports text 180.
        QCOMPARE(status, QStringLiteral("text 180"));
        QCOMPARE(tip, QStringLiteral("A1: type 3 >> Hall"));
        QCOMPARE(device, QStringLiteral("07"));
    }

    void missingPort_data() {
        QTest::addColumn<bool>("write");
        QTest::addColumn<bool>("cancelEnabled");
        QTest::newRow("write") << true << false;
        QTest::newRow("read") << false << true;
    }
    void missingPort() {
        QFETCH(bool, write);
        QFETCH(bool, cancelEnabled);
        // A missing port reports text 177 at once. Cancel stays enabled only for a read, and OK
        // closes the dialog.
        Fixture f(smallImage(), QStringLiteral("/dev/m2080-no-such-port"));
        auto dlg = showDialog(f, write ? FrmSerialIO::Mode::Write : FrmSerialIO::Mode::Read);
        QTest::mouseClick(dlg->Cmd_ok, Qt::LeftButton);
        QCOMPARE(dlg->stage(), FrmSerialIO::Stage::Reported);
        QCOMPARE(dlg->Label1->text(), f.text(177));
        QVERIFY(dlg->Cmd_ok->isEnabled());
        QCOMPARE(dlg->Cmd_cancel->isEnabled(), cancelEnabled);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QVERIFY(!dlg->transferDone());
        QTest::mouseClick(dlg->Cmd_ok, Qt::LeftButton);
        QVERIFY(!dlg->isVisible());
    }
};

QTEST_MAIN(TstFrmSerialIO)
#include "tst_frm_serial_io.moc"

#include <signal.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QMenu>
#include <QSignalSpy>

#include "link/adapter_names.h"
#include "link/port_names.h"
#include "main_window_fixture.h"
#include "shell/com_menu.h"
#include "when_modal.h"

// View > COM port: the stored choice, other devices, and the module emulator run beside
// the program (the real m2080sim of this build).
class TstComMenu : public QObject {
    Q_OBJECT

    static QString stored(MainWindowFixture& f, const char* key) {
        f.store.sync();
        return SettingsStore(f.env.paths.settingsFile).value(QLatin1String(key));
    }

  private slots:
    void comOneTwoAndDevices() {
        MainWindowFixture f;
        ComMenu& com = f.window->comMenu();
        com.listDevices = [] {
            return QList<SerialDevice>{{QStringLiteral("/dev/ttyUSB0"), {}, {}}};
        };
        com.byIdDir = f.env.file(QStringLiteral("no-links"));
        QVERIFY(com.M_View_Com1->isChecked());
        QVERIFY(!com.M_View_Com2->isChecked());
        QCOMPARE(com.emulator->text(), QStringLiteral("text 375"));
        QCOMPARE(com.otherPort->text(), QStringLiteral("text 381"));

        com.M_View_Com2->trigger();
        QCOMPARE(f.settings.ComPort, 2);
        QCOMPARE(stored(f, "ComPortUsing"), QStringLiteral("2"));
        QVERIFY(com.M_View_Com2->isChecked());
        QVERIFY(!com.M_View_Com1->isChecked());
        QCOMPARE(PortNames::PortDevice(f.settings), PortNames::ComPortDevice(2));

        // The devices present are offered when the menu opens.
        emit f.window->menus().M_View_Comport->aboutToShow();
        QCOMPARE(com.deviceEntries().size(), 1);
        com.deviceEntries()[0]->trigger();
        QCOMPARE(f.settings.ComPortName, QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(stored(f, "ComPortName"), QStringLiteral("/dev/ttyUSB0"));
        QVERIFY(!com.M_View_Com2->isChecked());

        // Any device can be typed in; an empty answer changes nothing.
        com.askDevicePath = [](const QString&) { return QString(); };
        com.otherPort->trigger();
        QCOMPARE(f.settings.ComPortName, QStringLiteral("/dev/ttyUSB0"));
        com.askDevicePath = [](const QString& current) {
            return current == QLatin1String("/dev/ttyUSB0") ? QStringLiteral("/dev/ttyACM3")
                                                            : QString();
        };
        com.otherPort->trigger();
        QCOMPARE(f.settings.ComPortName, QStringLiteral("/dev/ttyACM3"));
        QCOMPARE(com.deviceEntries().size(), 2);  // the typed one is listed and checked
        QVERIFY(com.deviceEntries()[1]->isChecked());

        // Com 1 again forgets the device.
        com.M_View_Com1->trigger();
        QCOMPARE(f.settings.ComPort, 1);
        QCOMPARE(f.settings.ComPortName, QString());
        QCOMPARE(stored(f, "ComPortName"), QString());
    }

    // A USB adapter is offered and stored by its by-id link, with its maker and product, and
    // is found again when it comes back as another ttyUSBn.
    void usbAdapterByItsStableName() {
        MainWindowFixture f;
        ComMenu& com = f.window->comMenu();
        QDir().mkpath(f.env.file("dev"));
        QDir().mkpath(f.env.file("by-id"));
        for (const char* device : {"dev/ttyUSB0", "dev/ttyUSB1", "dev/ttyACM0"})
            writeFileBytes(f.env.file(device), {});
        const QString link = f.env.file("by-id/usb-Acme_Serial_Cable_A1B2-if00-port0");
        // Relative, as the system makes them.
        QVERIFY(QFile::link(QStringLiteral("../dev/ttyUSB0"), link));
        com.byIdDir = f.env.file("by-id");
        QList<SerialDevice> present = {
            {f.env.file("dev/ttyACM0"), QStringLiteral("Fab & Co"), {}},
            {f.env.file("dev/ttyUSB0"), QStringLiteral("Acme"), QStringLiteral("Serial Cable")}};
        com.listDevices = [&present] { return present; };

        auto captions = [&] {
            emit f.window->menus().M_View_Comport->aboutToShow();
            QStringList list;
            for (QAction* action : com.deviceEntries())
                list << action->text() + (action->isChecked() ? " [x]" : "");
            return list;
        };
        QCOMPARE(captions(),
                 (QStringList{"usb-Acme_Serial_Cable_A1B2-if00-port0 (Acme Serial Cable, ttyUSB0)",
                              f.env.file("dev/ttyACM0") + " (Fab && Co)"}));
        // Stored by its ttyUSBn before: the adapter's entry is the one checked, not a second.
        com.chooseDevice(f.env.file("dev/ttyUSB0"));
        QCOMPARE(captions().value(0).right(4), QStringLiteral(" [x]"));
        QCOMPARE(captions().size(), 2);
        com.deviceEntries()[0]->trigger();
        QCOMPARE(f.settings.ComPortName, link);
        QCOMPARE(stored(f, "ComPortName"), link);

        // Unplugged and back as ttyUSB1, while another device took ttyUSB0.
        QVERIFY(QFile::remove(link));
        QVERIFY(QFile::link(QStringLiteral("../dev/ttyUSB1"), link));
        present = {
            {f.env.file("dev/ttyUSB0"), QStringLiteral("Other"), QStringLiteral("Modem")},
            {f.env.file("dev/ttyUSB1"), QStringLiteral("Acme"), QStringLiteral("Serial Cable")}};
        QCOMPARE(
            captions(),
            (QStringList{"usb-Acme_Serial_Cable_A1B2-if00-port0 (Acme Serial Cable, ttyUSB1) [x]",
                         f.env.file("dev/ttyUSB0") + " (Other Modem)"}));
        QCOMPARE(PortNames::PortDevice(f.settings), link);
        QCOMPARE(AdapterNames::CurrentDevice(PortNames::PortDevice(f.settings)),
                 f.env.file("dev/ttyUSB1"));

        // Not plugged in: still the choice, under its stored name.
        QVERIFY(QFile::remove(link));
        present.clear();
        QCOMPARE(captions(), QStringList{link + " [x]"});
    }

    // The dialog that asks for another serial port shows the menu's words without their
    // accelerator marks, in its title and its label, centred on the main window.
    void otherPortDialogWithoutAccelerators() {
        MainWindowFixture f;
        f.texts->LangText[16] = QStringLiteral("&COM port");
        f.texts->LangText[381] = QStringLiteral("&Other serial port...");
        f.window->Update_Form_Elements();
        QString title, label;
        QPoint offset(1000, 1000);
        whenModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QInputDialog*>(w);
            if (!dialog) return;
            title = dialog->windowTitle();
            label = dialog->labelText();
            offset = dialog->geometry().center() - f.window->geometry().center();
            dialog->setTextValue(QStringLiteral("/dev/ttyUSB7"));
            dialog->accept();
        });
        f.window->comMenu().otherPort->trigger();
        QCOMPARE(title, QStringLiteral("COM port"));
        QCOMPARE(label, QStringLiteral("Other serial port..."));
        // The screen's left edge may push a wide dialog right; it is not under the menu.
        QVERIFY2(std::abs(offset.y()) <= 4 && std::abs(offset.x()) <= 40,
                 qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
        QCOMPARE(f.settings.ComPortName, QStringLiteral("/dev/ttyUSB7"));
    }

    void moduleEmulator() {
        QString port;
        {
            MainWindowFixture f;
            ComMenu& com = f.window->comMenu();
            com.M_View_Com2->trigger();
            com.emulator->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(!f.settings.ComPortName.isEmpty(), 10000);
            port = f.settings.ComPortName;
            QVERIFY(QFile::exists(port));
            QCOMPARE(PortNames::PortDevice(f.settings), port);
            QVERIFY(com.emulator->isChecked());
            QVERIFY(!com.M_View_Com2->isChecked());
            // The pseudo-terminal lives only as long as the emulator: it is never stored.
            QCOMPARE(stored(f, "ComPortName"), QString());
            QCOMPARE(stored(f, "ComPortUsing"), QStringLiteral("2"));
            QVERIFY(f.prompter.shown.isEmpty());

            // Choosing a port stops the emulator.
            com.M_View_Com2->trigger();
            QVERIFY(!com.emulatorProcess().isReady());
            QTRY_VERIFY(!QFile::exists(port));
            QCOMPARE(f.settings.ComPortName, QString());

            com.emulator->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(!f.settings.ComPortName.isEmpty(), 10000);
            port = f.settings.ComPortName;
            // Leaving the program stops it too.
            f.prompter.answers << Prompter::Answer::Yes;
            f.window->close();
            QVERIFY(!com.emulatorProcess().isReady());
        }
        QTRY_VERIFY(!QFile::exists(port));
    }

    // An emulator that ignores the request to end: stop() returns at once, the process is
    // killed after the grace time, and a start asked for meanwhile follows when it has ended.
    void stoppingNeverWaits() {
        MainWindowFixture f;
        const QString stubborn = f.env.file(QStringLiteral("stubborn-sim"));
        writeFileBytes(stubborn, "#!/bin/sh\ntrap '' TERM\necho /dev/stubborn\nexec sleep 60\n");
        QFile::setPermissions(stubborn, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EmulatorProcess sim(stubborn);
        sim.setStopGrace(300);
        QSignalSpy ended(&sim, &EmulatorProcess::ended);
        sim.start();
        QTRY_VERIFY(sim.isReady());

        sim.stop();
        QVERIFY(sim.isRunning());
        QVERIFY(!sim.isReady());
        sim.start();
        QVERIFY(!sim.isReady());
        QTRY_VERIFY(sim.isReady());
        QCOMPARE(sim.portPath(), QStringLiteral("/dev/stubborn"));
        QCOMPARE(ended.size(), 0);

        sim.stop();
        QTRY_VERIFY(!sim.isRunning());
        QCOMPARE(ended.size(), 0);
    }

    void emulatorThatCannotStart() {
        MainWindowFixture f;
        EmulatorProcess missing(f.env.file(QStringLiteral("no-such-m2080sim")));
        QSignalSpy failed(&missing, &EmulatorProcess::failed);
        missing.start();
        QTRY_COMPARE(failed.size(), 1);
        QVERIFY(!missing.isReady());

        // Through the menu: the message, and the port stays as it was.
        const QString fake = f.env.file(QStringLiteral("fake-sim"));
        writeFileBytes(fake, "#!/bin/sh\necho 'no pty here' >&2\nexit 3\n");
        QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ComMenu com(f.window->menus().M_View_Comport, f.session, fake, nullptr);
        com.applyTexts();
        com.emulator->trigger();
        QTRY_COMPARE(f.prompter.shown.size(), 1);
        QVERIFY(f.prompter.shown[0].text.startsWith(QStringLiteral("text 376")));
        QVERIFY(f.prompter.shown[0].text.contains(QStringLiteral("no pty here")));
        QCOMPARE(f.settings.ComPortName, QString());
        QVERIFY(!com.emulator->isChecked());
        QVERIFY(com.M_View_Com1->isChecked());
    }

    // An emulator that runs but names no port: an empty first line at once, or no line in
    // the 5 s it is given. It is stopped, the user told, the port left as it was.
    void emulatorThatNamesNoPort_data() {
        QTest::addColumn<QByteArray>("says");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("withinMs");
        QTest::newRow("empty first line") << QByteArray("echo") << "named no port" << 2000;
        QTest::newRow("nothing") << QByteArray(":") << "did not name its port within 5 s" << 8000;
    }
    void emulatorThatNamesNoPort() {
        QFETCH(QByteArray, says);
        QFETCH(QString, reason);
        QFETCH(int, withinMs);
        MainWindowFixture f;
        const QString pidFile = f.env.file(QStringLiteral("sim.pid"));
        const QString fake = f.env.file(QStringLiteral("silent-sim"));
        writeFileBytes(fake, "#!/bin/sh\necho $$ > '" + pidFile.toLocal8Bit() + "'\n" + says +
                                 "\nexec sleep 60\n");
        QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ComMenu com(f.window->menus().M_View_Comport, f.session, fake, nullptr);
        com.applyTexts();
        com.emulator->trigger();
        QTRY_VERIFY(readFileBytes(pidFile).endsWith('\n'));
        const pid_t pid = readFileBytes(pidFile).trimmed().toInt();
        QVERIFY(pid > 0);

        QTRY_COMPARE_WITH_TIMEOUT(f.prompter.shown.size(), 1, withinMs);
        QVERIFY(f.prompter.shown[0].text.startsWith(QStringLiteral("text 376")));
        QVERIFY2(f.prompter.shown[0].text.contains(reason), qPrintable(f.prompter.shown[0].text));
        QVERIFY(!com.emulatorProcess().isReady());
        QCOMPARE(f.settings.ComPortName, QString());
        QVERIFY(!com.emulator->isChecked());
        QVERIFY(com.M_View_Com1->isChecked());
        // Nothing is left running.
        QTRY_VERIFY(::kill(pid, 0) != 0);
    }
};

QTEST_MAIN(TstComMenu)
#include "tst_com_menu.moc"

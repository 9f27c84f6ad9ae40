/*
 * Checks the transfer rules through table-driven cases with no port or clock. The cases cover how
 * a module's write answer becomes a verdict code and a bell count, which text a verdict and an
 * interruption lead to, how the firmware version is read from an image and classed, which settings
 * are cleared for older firmware, and how a COM number, device name or --port argument becomes a
 * device path. Each case builds its own image or AppSettings, so the cases share no state.
 */
#include <QTest>

#include "link/port_names.h"
#include "link/transfer_rules.h"
#include "support/test_env.h"

class TstTransferRules : public QObject {
    Q_OBJECT
  private slots:
    void verdict_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<char>("verdict");
        QTest::addColumn<int>("bells");
        // Verdicts '0' to '3' are digits taken from the answer; '4' means fewer than three
        // characters arrived, and '5' means at least three arrived but none was a digit from 0 to
        // 3, as in the last two rows.
        QTest::newRow("good") << QByteArray("0\a\r\n") << '0' << 1;
        QTest::newRow("checksum error") << QByteArray("1\a\r\n") << '1' << 1;
        QTest::newRow("type error") << QByteArray("3\a\r\n") << '3' << 1;
        QTest::newRow("0 and two other characters") << QByteArray("0xy") << '0' << 0;
        QTest::newRow("two characters") << QByteArray("0\a") << '4' << 0;
        QTest::newRow("one character") << QByteArray("0") << '4' << 0;
        QTest::newRow("nothing") << QByteArray() << '4' << 0;
        // With several verdict digits the last one decides, while bells are counted over the whole
        // answer: two verdicts with a bell each give the later digit and 2 bells.
        QTest::newRow("last verdict wins") << QByteArray("2\a0\a\r\n") << '0' << 2;
        QTest::newRow("last verdict wins, error last") << QByteArray("0\a\r\n3") << '3' << 1;
        QTest::newRow("no verdict digit") << QByteArray("\a\r\n") << '5' << 1;
        QTest::newRow("digits above 3 are no verdict") << QByteArray("4\a\r\n") << '5' << 1;
    }
    void verdict() {
        QFETCH(QByteArray, answer);
        QFETCH(char, verdict);
        QFETCH(int, bells);
        const WriteVerdict v = TakeWriteVerdict(answer);
        QCOMPARE(v.code, verdict);
        QCOMPARE(v.bells, bells);
    }

    void outcomeText_data() {
        QTest::addColumn<char>("verdict");
        QTest::addColumn<bool>("aborted");
        QTest::addColumn<int>("text");
        // Only '0' without an interruption gives 181, and only '4' without one gives 179; every
        // other verdict, including '5', and any interrupted write give 182.
        QTest::newRow("good") << '0' << false << 181;
        QTest::newRow("error 1") << '1' << false << 182;
        QTest::newRow("error 3") << '3' << false << 182;
        QTest::newRow("no answer") << '4' << false << 179;
        QTest::newRow("no verdict in the answer") << '5' << false << 182;
        QTest::newRow("interrupted, then good") << '0' << true << 182;
        QTest::newRow("interrupted, short answer") << '4' << true << 182;
    }
    void outcomeText() {
        QFETCH(char, verdict);
        QFETCH(bool, aborted);
        QFETCH(int, text);
        QCOMPARE(WriteOutcomeText(verdict, aborted), text);
    }

    void firmware_data() {
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("check");
        // The version is high * 256 + low, taken from bytes 0x3A00 and 0x3A01; only 0x0300 is
        // Supported, anything below is Older, and anything above, even 0x0301, is Newer.
        QTest::newRow("0x0200") << 0x02 << 0x00 << int(ModuleFirmware::Check::Older);
        QTest::newRow("0x02FF") << 0x02 << 0xFF << int(ModuleFirmware::Check::Older);
        QTest::newRow("0x0300") << 0x03 << 0x00 << int(ModuleFirmware::Check::Supported);
        QTest::newRow("0x0301") << 0x03 << 0x01 << int(ModuleFirmware::Check::Newer);
        QTest::newRow("0x0400") << 0x04 << 0x00 << int(ModuleFirmware::Check::Newer);
        QTest::newRow("0x8000") << 0x80 << 0x00 << int(ModuleFirmware::Check::Newer);
    }
    void firmware() {
        QFETCH(int, high);
        QFETCH(int, low);
        QFETCH(int, check);
        auto image = newImage();
        image->MemMap[0x3A00] = static_cast<std::uint8_t>(high);
        image->MemMap[0x3A01] = static_cast<std::uint8_t>(low);
        QCOMPARE(ModuleFirmware::Version(*image), high * 256 + low);
        QCOMPARE(int(ModuleFirmware::Classify(ModuleFirmware::Version(*image))), check);
    }

    void olderModuleLacksSixSettings() {
        auto image = richImage();
        const auto before = image->MainSettings;
        ModuleFirmware::ClearSettingsUnknownToOlder(*image);
        for (int n = 0; n < ConfigImage::SettingsCount; ++n) {
            // Exactly settings 13, 14 and 52 to 55 must become zero; every other setting keeps its
            // value from before.
            const bool cleared = n == 13 || n == 14 || (n >= 52 && n <= 55);
            QCOMPARE(image->MainSettings[n], cleared ? std::uint8_t(0) : before[n]);
        }
    }

    void portDevice_data() {
        QTest::addColumn<int>("comPort");
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QString>("device");
        // COM n maps to /dev/ttyS(n-1), and a non-empty ComPortName overrides the number.
        QTest::newRow("COM 1") << 1 << QString() << "/dev/ttyS0";
        QTest::newRow("COM 2") << 2 << QString() << "/dev/ttyS1";
        QTest::newRow("a chosen device wins") << 1 << "/dev/ttyUSB0"
                                              << "/dev/ttyUSB0";
    }
    void portDevice() {
#ifdef Q_OS_WIN
        QSKIP("the device names checked here are Linux's");
#endif
        QFETCH(int, comPort);
        QFETCH(QString, deviceName);
        QFETCH(QString, device);
        AppSettings settings;
        settings.ComPort = comPort;
        settings.ComPortName = deviceName;
        QCOMPARE(PortNames::PortDevice(settings), device);
    }

    // The --port argument of m2080ctl: 1, 2 or a device; anything else is refused.
    void portArgument_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("device");
        // 1 and 2 map like COM ports and a path is taken as given; 3, 0 and an empty argument
        // yield an empty optional, so only accepted cases dereference it.
        QTest::newRow("1") << "1" << true << "/dev/ttyS0";
        QTest::newRow("2") << "2" << true << "/dev/ttyS1";
        QTest::newRow("a device") << "/dev/pts/7" << true << "/dev/pts/7";
        QTest::newRow("3") << "3" << false << QString();
        QTest::newRow("0") << "0" << false << QString();
        QTest::newRow("nothing") << QString() << false << QString();
    }
    void portArgument() {
#ifdef Q_OS_WIN
        QSKIP("the device names checked here are Linux's");
#endif
        QFETCH(QString, argument);
        QFETCH(bool, accepted);
        QFETCH(QString, device);
        const auto port = PortNames::PortArgument(argument);
        QCOMPARE(bool(port), accepted);
        if (accepted) QCOMPARE(*port, device);
    }
};

QTEST_GUILESS_MAIN(TstTransferRules)
#include "tst_transfer_rules.moc"

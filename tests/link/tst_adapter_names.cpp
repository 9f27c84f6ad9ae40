/*
 * Checks how AdapterNames::NameDevices turns serial devices, each reported with a maker and a
 * product string, into COM-menu entries, using a folder of symbolic links to find a lasting name
 * for each device. Each test builds the folder in its own TestEnv, with an empty file and links
 * pointing at it or elsewhere. An entry carries the caption, the path to open and the device that
 * path leads to. CurrentDevice is checked on the same links and maps a link back to its target.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include "link/adapter_names.h"
#include "support/test_env.h"

// Serial devices named for the COM menu: USB adapters by their by-id links.
class TstAdapterNames : public QObject {
    Q_OBJECT

  private slots:
    // Each row gives the maker and product for ttyUSB3 and the expected caption: the link name,
    // then in brackets the maker, product and device file name. A product that already begins with
    // the maker keeps the maker once, and blank or whitespace-only strings drop out of the
    // brackets.
    void captions_data() {
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("caption");
        QTest::newRow("maker and product") << "FTDI"
                                           << "FT232R USB UART"
                                           << "usb-X-if00-port0 (FTDI FT232R USB UART, ttyUSB3)";
        QTest::newRow("product names the maker")
            << "Prolific"
            << "Prolific USB-Serial"
            << "usb-X-if00-port0 (Prolific USB-Serial, ttyUSB3)";
        QTest::newRow("nothing known") << ""
                                       << "  "
                                       << "usb-X-if00-port0 (ttyUSB3)";
        // Qt reads a single & in menu text as a mnemonic marker, so the caption doubles it to show
        // a literal ampersand.
        QTest::newRow("accelerator mark") << "A&B"
                                          << ""
                                          << "usb-X-if00-port0 (A&&B, ttyUSB3)";
    }
    void captions() {
        QFETCH(QString, maker);
        QFETCH(QString, product);
        QFETCH(QString, caption);
        TestEnv env;
        QDir().mkpath(env.file("by-id"));
        writeFileBytes(env.file("ttyUSB3"), {});
        QVERIFY(QFile::link(env.file("ttyUSB3"), env.file("by-id/usb-X-if00-port0")));
        const auto entries =
            AdapterNames::NameDevices({{env.file("ttyUSB3"), maker, product}}, env.file("by-id"));
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries[0].caption, caption);
        QCOMPARE(entries[0].path, env.file("by-id/usb-X-if00-port0"));
        QCOMPARE(entries[0].device, env.file("ttyUSB3"));
    }

    // Links to device files count, links to nothing and other files do not; a device without
    // a link keeps its path.
    void whichDevicesHaveStableNames() {
        TestEnv env;
        QDir().mkpath(env.file("by-id"));
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), env.file("by-id/usb-Null-port0")));
        QVERIFY(QFile::link(env.file("gone"), env.file("by-id/usb-Gone-port0")));
        writeFileBytes(env.file("by-id/README"), "not a link");
        writeFileBytes(env.file("ttyS4"), {});
        const auto entries = AdapterNames::NameDevices(
            {{env.file("ttyS4"), {}, {}}, {QStringLiteral("/dev/null"), {}, {}}},
            env.file("by-id"));
        // Only ttyS4 and /dev/null are passed, and the linked one comes first although it was
        // passed second; the dangling usb-Gone link and the README file give no entry.
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[0].path, env.file("by-id/usb-Null-port0"));
        QCOMPARE(entries[0].caption, QStringLiteral("usb-Null-port0 (null)"));
        QCOMPARE(entries[1].path, env.file("ttyS4"));
        QCOMPARE(entries[1].caption, env.file("ttyS4"));
        // No such folder: every device by its path.
        QCOMPARE(AdapterNames::NameDevices({{env.file("ttyS4"), {}, {}}}, env.file("none"))[0].path,
                 env.file("ttyS4"));

        // A link resolves to its target, a path that is no link comes back as it is, and a link to
        // a missing file comes back unchanged.
        QCOMPARE(AdapterNames::CurrentDevice(env.file("by-id/usb-Null-port0")),
                 QStringLiteral("/dev/null"));
        QCOMPARE(AdapterNames::CurrentDevice(env.file("ttyS4")), env.file("ttyS4"));
        QCOMPARE(AdapterNames::CurrentDevice(env.file("by-id/usb-Gone-port0")),
                 env.file("by-id/usb-Gone-port0"));
    }
};

QTEST_MAIN(TstAdapterNames)
#include "tst_adapter_names.moc"

/*
 * Tests WriteReceipts, which keeps a record of each configuration write in a folder and lists them
 * back. keep stores a configuration file and a header per receipt and fills the receipt's paths.
 * list reads the folder newest first, can filter by device number, and passes over receipts that
 * are damaged or incomplete. The helper at fills only the write time and port. The tests use the
 * port as a label to tell receipts apart in order checks.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include "files/config_diff.h"
#include "files/config_file.h"
#include "files/write_receipts.h"
#include "support/test_env.h"

namespace {
// A fixed time keeps the write order and the read-back times deterministic.
const QDateTime Morning(QDate(2026, 12, 13), QTime(8, 30, 0));

// Every other field keeps its default; for firmware that default reads back as -1.
WriteReceipt at(const QDateTime& when, const QString& port = QStringLiteral("/dev/ttyUSB0")) {
    WriteReceipt r;
    r.written = when;
    r.port = port;
    return r;
}

// Starts from the test environment's filled image and overrides only the device number byte.
std::unique_ptr<ConfigImage> withDevice(int device) {
    auto image = richImage();
    image->MainSettings[SettingsByte::DeviceNumber] = std::uint8_t(device);
    return image;
}

// Reduces a listing to its labels so order and filtering compare as plain strings.
QStringList portsOf(const std::vector<WriteReceipt>& list) {
    QStringList ports;
    for (const WriteReceipt& r : list) ports << r.port;
    return ports;
}
}  // namespace

class TstWriteReceipts : public QObject {
    Q_OBJECT
  private slots:
    void keptReceiptsListNewestFirstAndOpenAsWritten() {
        TestEnv env;
        const QString folder = WriteReceipts::folderIn(env.paths.dataDir);
        auto first = withDevice(3);
        auto second = withDevice(3);
        second->ChannelText[2] = QStringLiteral("Hall light");
        second->Changed = true;
        // The write set the module clock; the receipt keeps the configuration's own.
        auto sent = std::make_unique<ConfigImage>(*second);
        sent->MainSettings[SettingsByte::ClockMinutes] = 0x59;
        WriteReceipt a = at(Morning, QStringLiteral("first"));
        a.firmware = 0x0300;
        a.file = QStringLiteral("/home/site/plant.M80");
        WriteReceipt b = at(Morning.addSecs(90), QStringLiteral("second"));
        // first is kept with its own clock bytes, and a is kept 90 seconds before b.
        QVERIFY(WriteReceipts::keep(folder, *first, WriteReceipts::clockBytesOf(*first), a));
        QVERIFY(WriteReceipts::keep(folder, *sent, WriteReceipts::clockBytesOf(*second), b));
        // Keeping works on a copy: the image keeps its state.
        QVERIFY(sent->Changed);
        QCOMPARE(sent->MainSettings[SettingsByte::ClockMinutes], 0x59);

        const auto list = WriteReceipts::list(folder);
        // b, written 90 seconds after a, comes first.
        QCOMPARE(portsOf(list), QStringList({"second", "first"}));
        QCOMPARE(list[1].written, Morning);
        QCOMPARE(list[1].firmware, 0x0300);
        QCOMPARE(list[1].device, 3);
        QCOMPARE(list[1].file, QStringLiteral("/home/site/plant.M80"));
        // The program field records AppSettings::Revision, the revision of the build doing the
        // write.
        QCOMPARE(list[1].program, QLatin1String(AppSettings::Revision));
        // b never set firmware, so it reads back -1 and shows as "?"; a's 0x0300 shows as
        // "0x0300".
        QCOMPARE(list[0].firmware, -1);
        QCOMPARE(WriteReceipts::firmwareText(list[0].firmware), QStringLiteral("?"));
        QCOMPARE(WriteReceipts::firmwareText(list[1].firmware), QStringLiteral("0x0300"));

        // The newest receipt holds exactly what was written.
        auto opened = newImage();
        // The test expects LoadConfigFile to return false when it reads the file.
        QVERIFY(!LoadConfigFile(*opened, list[0].configPath));
        const LanguageTable texts;
        // No difference at all: the clock minute 0x59 in sent was not stored.
        QCOMPARE(CompareImages(*second, *opened, texts).size(), std::size_t(0));
        auto older = newImage();
        QVERIFY(!LoadConfigFile(*older, list[1].configPath));
        // The older receipt holds first's configuration, which differs from second by one entry.
        QCOMPARE(CompareImages(*second, *older, texts).size(), std::size_t(1));
    }

    void namesSortByTimeEvenWithinOneMillisecond() {
        TestEnv env;
        const QString folder = WriteReceipts::folderIn(env.paths.dataDir);
        auto image = withDevice(0);
        // Out of order on purpose: the list is by the time of the write, not of the file.
        for (const auto& [secs, port] : {std::pair{60, "b"}, {0, "a"}, {60, "c"}, {120, "d"}}) {
            WriteReceipt r = at(Morning.addSecs(secs), QLatin1String(port));
            QVERIFY(WriteReceipts::keep(folder, *image, {}, r));
        }
        QCOMPARE(portsOf(WriteReceipts::list(folder)), QStringList({"d", "c", "b", "a"}));
        // Four receipts leave eight files, a header and a configuration for each.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 8);
    }

    void filterByDeviceNumber() {
        TestEnv env;
        const QString folder = WriteReceipts::folderIn(env.paths.dataDir);
        int minute = 0;
        // minute++ spaces the writes 0, 60 and 120 seconds after Morning.
        for (const auto& [device, port] : {std::pair{5, "five"}, {7, "seven"}, {5, "five again"}}) {
            WriteReceipt r = at(Morning.addSecs(60 * minute++), QLatin1String(port));
            QVERIFY(WriteReceipts::keep(folder, *withDevice(device), {}, r));
        }
        // The filter keeps newest-first order; a device with no receipts gives an empty list
        // rather than an error.
        QCOMPARE(portsOf(WriteReceipts::list(folder, 5)), QStringList({"five again", "five"}));
        QCOMPARE(portsOf(WriteReceipts::list(folder, 7)), QStringList({"seven"}));
        QVERIFY(WriteReceipts::list(folder, 9).empty());
        QCOMPARE(WriteReceipts::list(folder).size(), std::size_t(3));
    }

    void folderThatCannotBeWrittenFailsWithAReason() {
        TestEnv env;
        // A file where the folder should be: refused even to a user who may write anywhere.
        const QString blocked = env.file(QStringLiteral("blocked"));
        writeFileBytes(blocked, "not a folder");
        WriteReceipt r = at(Morning);
        QString error;
        QVERIFY(
            !WriteReceipts::keep(WriteReceipts::folderIn(blocked), *withDevice(1), {}, r, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(WriteReceipts::list(WriteReceipts::folderIn(blocked)).empty());
    }

    void damagedOrIncompleteReceiptsArePassedOver() {
        TestEnv env;
        const QString folder = WriteReceipts::folderIn(env.paths.dataDir);
        WriteReceipt kept = at(Morning, QStringLiteral("kept"));
        WriteReceipt orphan = at(Morning.addSecs(1));
        WriteReceipt damaged = at(Morning.addSecs(2));
        // keep fills each receipt's configPath and headerPath, which the next lines use to damage
        // two of them.
        for (WriteReceipt* r : {&kept, &orphan, &damaged})
            QVERIFY(WriteReceipts::keep(folder, *withDevice(1), {}, *r));
        // With its configuration removed, orphan is left with only a header.
        QVERIFY(QFile::remove(orphan.configPath));
        // The header is overwritten with values that cannot be read as a time or a device number.
        writeFileBytes(damaged.headerPath, "written=yesterday\ndevice=x\n");
        QCOMPARE(portsOf(WriteReceipts::list(folder)), QStringList({"kept"}));
        // A folder that does not exist lists as empty.
        QVERIFY(WriteReceipts::list(env.file(QStringLiteral("no such folder"))).empty());
    }
};

QTEST_GUILESS_MAIN(TstWriteReceipts)
#include "tst_write_receipts.moc"

// m2080ctl write --verify and the receipts of writes, against the module emulator.
#include <QDir>
#include <QTest>

#include "files/config_file.h"
#include "support/module_sim.h"

using namespace LinkTest;

namespace {
// Saves smallImage(3) with the given device number and channel 2 text and returns the path, so
// each test can write files that differ only there.
QString smallFile(const TestEnv& env, const QString& name, int device, const QString& text) {
    auto image = smallImage(3);
    image->MainSettings[SettingsByte::DeviceNumber] = std::uint8_t(device);
    // A clock left by an earlier read: the receipt still compares equal with the file.
    image->MainSettings[SettingsByte::ClockMinutes] = 0x42;
    image->ChannelText[2] = text;
    const QString path = env.file(name);
    saveImageFile(*image, path);
    return path;
}

// The receipts of this test go to a folder of its own.
struct ReceiptHome {
    // Sets the variable in this process's environment for the m2080ctl runs that follow, and
    // removes it again when the object goes out of scope.
    explicit ReceiptHome(const QString& folder) {
        qputenv("M2080_CONFIG_DIR", folder.toLocal8Bit());
    }
    ~ReceiptHome() { qunsetenv("M2080_CONFIG_DIR"); }
};

// Non-empty lines of standard output; receipts lists one receipt per line.
QStringList lines(const CtlRun& run) {
    return run.outText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
}  // namespace

class TstCliReceipts : public QObject {
    Q_OBJECT
  private slots:
    void verifyFailsOnADroppedRecordAndPrintsIt() {
        TestEnv env;
        ReceiptHome home(env.file(QStringLiteral("user")));
        const QString file = smallFile(env, QStringLiteral("a.M80"), 0, QStringLiteral("Kitchen"));
        {
            // Each block gets its own emulator. This one drops record 3, and --verify must notice:
            // exit 1, "not confirmed" on standard error and something printed on standard output.
            ModuleSim sim({"--drop-record", "3"});
            QVERIFY(sim.ok());
            const CtlRun r = runCtl({"write", file, "--port", sim.path(), "--verify"});
            QCOMPARE(r.code, 1);
            QVERIFY2(r.err.contains(QStringLiteral("not confirmed")), qPrintable(r.err));
            QVERIFY2(!lines(r).isEmpty(), qPrintable(r.err));
            // A failed write leaves no receipt.
            QVERIFY(lines(runCtl({"receipts"})).isEmpty());
        }
        {
            // Without --verify the same drop goes unnoticed, and the write counts as successful
            // and leaves a receipt.
            ModuleSim sim({"--drop-record", "3"});
            QVERIFY(sim.ok());
            const CtlRun r = runCtl({"write", file, "--port", sim.path()});
            QVERIFY2(r.code == 0, qPrintable(r.err));
        }
        {
            // An emulator that drops nothing, with --verify: success is reported on standard error
            // and standard output stays empty.
            ModuleSim sim;
            QVERIFY(sim.ok());
            const CtlRun r = runCtl({"write", file, "--port", sim.path(), "--verify"});
            QVERIFY2(r.code == 0, qPrintable(r.err));
            QVERIFY2(r.err.contains(QStringLiteral("verified")), qPrintable(r.err));
            QVERIFY(r.out.isEmpty());
        }
        // Two receipts, newest first: the verified write records firmware 0x0300, and the
        // unverified write before it records firmware "?".
        const QStringList kept = lines(runCtl({"receipts"}));
        QCOMPARE(kept.size(), 2);
        QVERIFY2(kept[0].contains(QStringLiteral("firmware 0x0300")), qPrintable(kept[0]));
        QVERIFY2(kept[1].contains(QStringLiteral("firmware ?")), qPrintable(kept[1]));
    }

    void twoWritesTwoReceiptsNewestFirst() {
        TestEnv env;
        ReceiptHome home(env.file(QStringLiteral("user")));
        const QString first = smallFile(env, QStringLiteral("first.M80"), 4, QStringLiteral("One"));
        const QString second =
            smallFile(env, QStringLiteral("second.M80"), 6, QStringLiteral("Two"));
        ModuleSim sim;
        QVERIFY(sim.ok());
        // Both files go through the same emulator, first then second.
        for (const QString& file : {first, second}) {
            const CtlRun r = runCtl({"write", file, "--port", sim.path()});
            QVERIFY2(r.code == 0, qPrintable(r.err));
        }
        const QStringList all = lines(runCtl({"receipts"}));
        QCOMPARE(all.size(), 2);
        QVERIFY2(all[0].endsWith(second) && all[0].contains(QStringLiteral("device 6")),
                 qPrintable(all[0]));
        QVERIFY2(all[1].endsWith(first), qPrintable(all[1]));
        QVERIFY2(all[0].contains(sim.path()), qPrintable(all[0]));

        // The newest receipt is the file written, as the pages compare it.
        const QString receipt = all[0].section(QStringLiteral("  "), 4, 4);
        QVERIFY2(receipt.startsWith(env.file(QStringLiteral("user"))), qPrintable(receipt));
        const CtlRun same = runCtl({"diff", receipt, second});
        QVERIFY2(same.code == 0, qPrintable(same.outText() + same.err));
        // Against the other file, diff must find differences, so the receipt matches only what was
        // actually written.
        QCOMPARE(runCtl({"diff", receipt, first}).code, 1);

        // --device keeps only receipts of that device number, and 5 matches neither write.
        const QStringList four = lines(runCtl({"receipts", "--device", "4"}));
        QCOMPARE(four.size(), 1);
        QVERIFY(four[0].endsWith(first));
        QVERIFY(lines(runCtl({"receipts", "--device", "5"})).isEmpty());
    }

    void receiptFolderThatCannotBeWrittenOnlyWarns() {
        TestEnv env;
        const QString user = env.file(QStringLiteral("user"));
        QVERIFY(QDir().mkpath(user));
        // A plain file where the receipts folder would go makes saving the receipt fail; the write
        // must still exit 0 and only warn on standard error.
        writeFileBytes(user + QStringLiteral("/receipts"), "a file, not a folder");
        ReceiptHome home(user);
        ModuleSim sim;
        QVERIFY(sim.ok());
        const CtlRun r = runCtl(
            {"write", smallFile(env, "a.M80", 1, QStringLiteral("x")), "--port", sim.path()});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY2(
            r.err.contains(QStringLiteral("Warning")) && r.err.contains(QStringLiteral("receipt")),
            qPrintable(r.err));
    }

    void badUsage_data() {
        QTest::addColumn<QStringList>("args");
        // Each of these is a usage error with exit 2; 100 is outside what --device accepts.
        QTest::newRow("device not a number") << QStringList{"receipts", "--device", "x"};
        QTest::newRow("device too big") << QStringList{"receipts", "--device", "100"};
        QTest::newRow("stray argument") << QStringList{"receipts", "extra"};
    }
    void badUsage() {
        QFETCH(QStringList, args);
        QCOMPARE(runCtl(args).code, 2);
    }
};

QTEST_GUILESS_MAIN(TstCliReceipts)
#include "tst_cli_receipts.moc"

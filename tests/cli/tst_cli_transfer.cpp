/*
 * Runs the m2080ctl command-line program against a ModuleSim simulator and checks its exit code
 * and its standard error text. Most tests write a configuration file into a TestEnv, start a
 * simulator (some with fault options), call runCtl and inspect the returned code and err. One test
 * starts QProcess itself so it can stop the simulator in the middle of a write. The expected codes
 * are 0 on success, 1 for failed transfers, refused modules and unsendable values, and 2 for bad
 * usage.
 */
#include <QProcess>
#include <QTest>

#include "files/config_file.h"
#include "model/channel_types.h"
#include "support/module_sim.h"

using namespace LinkTest;

namespace {

// A short configuration file: a write of it takes about three seconds at 9600 baud.
QString smallFile(const TestEnv& env) {
    // writeThenReadBack relies on this argument, since it expects lastChannel() to be 3 after the
    // round trip.
    auto image = smallImage(3);
    // Distinctive channel and logic texts let the read-back test see that texts crossed the line
    // both ways.
    image->ChannelText[2] = QStringLiteral("Kitchen light");
    image->LogicText[8] = QStringLiteral("Command line test");
    const QString path = env.file(QStringLiteral("small.M80"));
    saveImageFile(*image, path);
    return path;
}
}  // namespace

class TstCliTransfer : public QObject {
    Q_OBJECT
  private slots:
    void writeThenReadBack() {
        TestEnv env;
        ModuleSim sim;
        QVERIFY(sim.ok());
        // Progress goes to standard error. The write must reach the channel parameter phase and
        // report verdict 0.
        const CtlRun write = runCtl({"write", smallFile(env), "--port", sim.path()});
        QVERIFY2(write.code == 0, qPrintable(write.err));
        QVERIFY2(write.err.contains(QStringLiteral("sending channel parameters")),
                 qPrintable(write.err));
        QVERIFY2(write.err.contains(QStringLiteral("verdict 0")), qPrintable(write.err));

        const QString back = env.file(QStringLiteral("back.M80"));
        const CtlRun read = runCtl({"read", "--port", sim.path(), "-o", back});
        QVERIFY2(read.code == 0, qPrintable(read.err));
        // The simulator's default answer carries 0x0300, and the read log must show it.
        // newerModuleOnlyWithAcceptNewer changes that answer with --firmware.
        QVERIFY(read.err.contains(QStringLiteral("0x0300")));
        auto image = newImage();
        // LoadConfigFile gives a false value on success, hence the negation.
        QVERIFY(!LoadConfigFile(*image, back));
        QCOMPARE(image->ChannelText[2], QStringLiteral("Kitchen light"));
        QCOMPARE(image->LogicText[8], QStringLiteral("Command line test"));
        QCOMPARE(image->lastChannel(), 3);
    }

    void failuresExitOne() {
        TestEnv env;
        const QString file = smallFile(env);
        {
            // Each fault case has its own simulator, destroyed at the end of its block, so the
            // next case starts on a fresh line.
            ModuleSim sim({"--interrupt-after", "2"});
            QVERIFY(sim.ok());
            const CtlRun r = runCtl({"write", file, "--port", sim.path()});
            QCOMPARE(r.code, 1);
            QVERIFY2(r.err.contains(QStringLiteral("interrupted")), qPrintable(r.err));
        }
        {
            ModuleSim sim({"--corrupt-record", "7"});
            QVERIFY(sim.ok());
            const CtlRun r = runCtl({"read", "--port", sim.path(), "-o", env.file("partial.M80")});
            QCOMPARE(r.code, 1);
            QVERIFY2(r.err.contains(QStringLiteral("bad record")), qPrintable(r.err));
            // A failed read must leave no output file behind, not even a partial one.
            QVERIFY(!QFile::exists(env.file("partial.M80")));
        }
        // The device path does not exist. Both commands must exit 1, and the write must call this
        // a communication error.
        const CtlRun missing = runCtl({"write", file, "--port", "/dev/m2080-no-such-port"});
        QCOMPARE(missing.code, 1);
        QVERIFY2(missing.err.contains(QStringLiteral("Communication error")),
                 qPrintable(missing.err));
        QCOMPARE(
            runCtl({"read", "--port", "/dev/m2080-no-such-port", "-o", env.file("x.M80")}).code, 1);
    }

    // A value that cannot be sent is named with its channel and value; nothing goes out and
    // it is not called a communication error.
    void valueThatCannotBeSent() {
        TestEnv env;
        ModuleSim sim;
        QVERIFY(sim.ok());
        auto image = smallImage(3);
        SetChannelType(*image, 2, ChannelType::RollerBlind);
        // Bytes 3 and 4 read high byte first: 0x30 * 256 + 0x00 = 12288 ms, the figure the message
        // must quote.
        image->ChannelData[2][3] = 0x30;  // 12288 ms: more bus cycles than a byte holds
        image->ChannelData[2][4] = 0x00;
        const QString file = env.file(QStringLiteral("blind.M80"));
        saveImageFile(*image, file);
        const CtlRun r = runCtl({"write", file, "--port", sim.path()});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("cannot be sent")), qPrintable(r.err));
        QVERIFY2(r.err.contains(QStringLiteral("channel A3")), qPrintable(r.err));
        QVERIFY2(r.err.contains(QStringLiteral("12288 ms")), qPrintable(r.err));
        // The value is refused before anything is sent, so the message must not be the one used
        // for a broken link.
        QVERIFY2(!r.err.contains(QStringLiteral("Communication error")), qPrintable(r.err));
    }

    // The module's end of the line goes away during a write.
    void lineClosedByTheOtherEnd() {
        TestEnv env;
        // --baud-pace keeps the simulator at line speed, so the 127-channel write below is still
        // running when the simulator stops.
        ModuleSim sim({QStringLiteral("--baud-pace")});
        QVERIFY(sim.ok());
        auto image = smallImage(127);
        const QString file = env.file(QStringLiteral("long.M80"));
        saveImageFile(*image, file);
        // QProcess is started directly, not through runCtl, because the test has to act while the
        // write runs.
        QProcess ctl;
        ctl.start(QStringLiteral(M2080_BIN_DIR "/m2080ctl"),
                  {QStringLiteral("write"), file, QStringLiteral("--port"), sim.path()});
        QVERIFY(ctl.waitForStarted());
        QTest::qWait(1500);  // records are going out
        QCOMPARE(ctl.state(), QProcess::Running);
        // Stopping the simulator takes away the module's end of the line mid-write. The program
        // must then exit within 20 seconds.
        sim.stop();
        QVERIFY(ctl.waitForFinished(20'000));
        const QString err = QString::fromLocal8Bit(ctl.readAllStandardError());
        QCOMPARE(ctl.exitCode(), 1);
        QVERIFY2(err.contains(QStringLiteral("The connection to the module was lost")),
                 qPrintable(err));
        // The user must see the lost-connection message, not the text of a low-level ioctl
        // failure.
        QVERIFY2(!err.contains(QStringLiteral("ioctl")), qPrintable(err));
    }

    void newerModuleOnlyWithAcceptNewer() {
        TestEnv env;
        ModuleSim sim({"--firmware", "0x0400"});
        QVERIFY(sim.ok());
        const QString out = env.file(QStringLiteral("newer.M80"));
        // Without --accept-newer, a module reporting 0x0400 is refused. The read exits 1, shows
        // the answer as "-> No" and writes no file.
        const CtlRun refused = runCtl({"read", "--port", sim.path(), "-o", out});
        QCOMPARE(refused.code, 1);
        QVERIFY2(refused.err.contains(QStringLiteral("0x0400")) &&
                     refused.err.contains(QStringLiteral("-> No")),
                 qPrintable(refused.err));
        QVERIFY(!QFile::exists(out));
        // The same read with --accept-newer succeeds, logs "-> Yes" and writes the file.
        const CtlRun accepted = runCtl({"read", "--port", sim.path(), "-o", out, "--accept-newer"});
        QVERIFY2(accepted.code == 0, qPrintable(accepted.err));
        QVERIFY(accepted.err.contains(QStringLiteral("-> Yes")));
        QVERIFY(QFile::exists(out));
    }

    void badUsageExitsTwo_data() {
        QTest::addColumn<QStringList>("args");
        // Each row is an argument list that must end in exit 2, the usage code, which is kept
        // apart from the 1 of transfer failures.
        QTest::newRow("write without port") << QStringList{"write", "x.M80"};
        QTest::newRow("write without file") << QStringList{"write", "--port", "1"};
        QTest::newRow("write to port 3") << QStringList{"write", "x.M80", "--port", "3"};
        QTest::newRow("read without -o") << QStringList{"read", "--port", "1"};
        QTest::newRow("read without port") << QStringList{"read", "-o", "x.M80"};
        QTest::newRow("read with a file argument")
            << QStringList{"read", "x.M80", "--port", "1", "-o", "y.M80"};
        QTest::newRow("unknown option")
            << QStringList{"read", "--port", "1", "-o", "y.M80", "--fast"};
    }
    void badUsageExitsTwo() {
        QFETCH(QStringList, args);
        QCOMPARE(runCtl(args).code, 2);
    }
};

QTEST_GUILESS_MAIN(TstCliTransfer)
#include "tst_cli_transfer.moc"

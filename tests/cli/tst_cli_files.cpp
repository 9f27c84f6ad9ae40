/*
 * Runs the copy, check and list commands of m2080ctl, and their argument parsing, against saved
 * images and the bundled Example.M80. The exit codes follow one pattern: 0 for success or help, 1
 * when a file can't be read, and 2 for usage errors. For check, 4 means the findings hold warnings
 * and 5 means they hold errors. Outputs are compared byte for byte or line by line.
 */
#include <QTest>

#include "files/config_file.h"
#include "model/channel_types.h"
#include "support/test_env.h"

namespace {
const QString Example = QStringLiteral(M2080_BIN_DIR "/Data/Example.M80");
}  // namespace

class TstCliFiles : public QObject {
    Q_OBJECT
  private slots:
    // A copy must reproduce the input byte for byte, both for a file this program saved and for
    // the bundled example.
    void copyOfASavedFileIsIdentical() {
        TestEnv env;
        auto image = richImage();
        QVERIFY(SaveConfigFile(*image, env.file("rich.M80")));
        const CtlRun run = runCtl({"copy", env.file("rich.M80"), env.file("copy.M80")});
        QCOMPARE(run.code, 0);
        QCOMPARE(readFileBytes(env.file("copy.M80")), readFileBytes(env.file("rich.M80")));
        QCOMPARE(runCtl({"copy", Example, env.file("ex.M80")}).code, 0);
        QCOMPARE(readFileBytes(env.file("ex.M80")), readFileBytes(Example));
    }

    void damagedInputLeavesOutputUntouched() {
        TestEnv env;
        // Its third line holds 300, which copy must reject, naming the line and the value in its
        // error.
        writeFileBytes(env.file("bad.M80"), "\"VEXOM2080\",\"Version 3.05\"\r\n\"\"\r\n1,300\r\n");
        // The output exists beforehand, so the test can see that a failed read neither truncates
        // nor replaces it.
        writeFileBytes(env.file("out.M80"), "untouched");
        const CtlRun run = runCtl({"copy", env.file("bad.M80"), env.file("out.M80")});
        QCOMPARE(run.code, 1);
        QVERIFY2(run.err.contains(QStringLiteral("Line 3")) &&
                     run.err.contains(QStringLiteral("\"300\"")),
                 qPrintable(run.err));
        QCOMPARE(readFileBytes(env.file("out.M80")), QByteArray("untouched"));
        const CtlRun check = runCtl({"check", env.file("bad.M80")});
        QCOMPARE(check.code, 1);
        QCOMPARE(runCtl({"check", env.file("missing.M80")}).code, 1);
    }

    void checkReportsTheExample() {
        const CtlRun run = runCtl({"check", Example});
        QCOMPARE(run.code, 0);
        QVERIFY(run.outText().contains(QStringLiteral("Identifier: VEXOM2080")));
        QVERIFY(run.outText().contains(QStringLiteral("Last channel: P8 (128 channels)")));
        QVERIFY(run.outText().contains(QStringLiteral("Logic lines in use: 2")));
        QVERIFY(run.outText().contains(QStringLiteral("Descriptions set: 14")));
    }

    // The findings of the check before writing decide the exit code; the file's summary
    // still comes first.
    void checkExitCodeFollowsTheFindings() {
        TestEnv env;
        auto image = newImage();
        // Channel 0 is reported as A1; a siren with no detector of its alarm in use gives exactly
        // one warning.
        SetChannelType(*image, 0, ChannelType::IntruderSiren);
        QVERIFY(SaveConfigFile(*image, env.file("warning.M80")));
        // The bytes 0x02 and 0x30 appear in the expected error as the From date 30.02, which no
        // year has.
        image->MainSettings[SettingsByte::HolidayPeriods] = 0x02;
        image->MainSettings[SettingsByte::HolidayPeriods + 1] = 0x30;
        image->MainSettings[SettingsByte::HolidayPeriods + 2] = 0x03;
        image->MainSettings[SettingsByte::HolidayPeriods + 3] = 0x01;
        QVERIFY(SaveConfigFile(*image, env.file("error.M80")));

        const CtlRun warning = runCtl({"check", env.file("warning.M80")});
        QCOMPARE(warning.code, 4);
        QVERIFY(warning.outText().contains(QStringLiteral("Last channel: P8")));
        QVERIFY2(warning.outText().contains(QStringLiteral(
                     "1 warning:\n  warning: A1 Intruder alarm: siren: no detector of this alarm "
                     "is in use")),
                 qPrintable(warning.outText()));
        const CtlRun error = runCtl({"check", env.file("error.M80")});
        QCOMPARE(error.code, 5);
        QVERIFY2(error.outText().contains(QStringLiteral(
                     "  error: Holiday period 1: From 30.02 is not a day of the year")),
                 qPrintable(error.outText()));
        QVERIFY(runCtl({"check", Example}).outText().contains(QStringLiteral("No findings")));
        // check takes exactly one file; none or two are usage errors.
        QCOMPARE(runCtl({"check"}).code, 2);
        QCOMPARE(runCtl({"check", Example, Example}).code, 2);
    }

    void listPrintsEveryChannelUpToTheLast() {
        TestEnv env;
        auto image = newImage();
        // Setting byte 11 to 15 makes list print 16 lines, indexes 0 to 15, so index 9 is B2 and
        // index 15 is B8.
        image->MainSettings[11] = 15;
        image->ChannelData[9][0] = 3;
        image->ChannelText[9] = QStringLiteral("Stairs");
        QVERIFY(SaveConfigFile(*image, env.file("sixteen.M80")));
        // Entry 103 is the only type name in this file; B2, set to type 3, shows it, while B8, of
        // type 1, shows the fallback "type 1".
        writeFileBytes(env.file("Lang.dat"),
                       "103,\"Timer\"\r\n330,\"xx09300-0000\"\r\n331,\"T\"\r\n");
        const CtlRun run =
            runCtl({"list", env.file("sixteen.M80"), "--lang", env.file("Lang.dat")});
        QCOMPARE(run.code, 0);
        const QStringList lines = run.outText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 16);
        QCOMPARE(lines[9], QStringLiteral("B2\tTimer\tStairs"));
        QCOMPARE(lines[15], QStringLiteral("B8\ttype 1\t"));
        // A language file named on the command line must be readable.
        const CtlRun bare =
            runCtl({"list", env.file("sixteen.M80"), "--lang", env.file("none.dat")});
        QCOMPARE(bare.code, 1);
    }

    void usage_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        // Usage errors exit 2 even though the named file "a" doesn't exist; help, for the program
        // or for one command, exits 0.
        QTest::newRow("nothing") << QStringList{} << 2;
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2;
        QTest::newRow("missing argument") << QStringList{"copy", "a"} << 2;
        QTest::newRow("unknown option") << QStringList{"check", "a", "--bogus"} << 2;
        QTest::newRow("help") << QStringList{"--help"} << 0;
        QTest::newRow("command help") << QStringList{"list", "--help"} << 0;
    }
    void usage() {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QCOMPARE(runCtl(args).code, code);
    }
};

QTEST_GUILESS_MAIN(TstCliFiles)
#include "tst_cli_files.moc"

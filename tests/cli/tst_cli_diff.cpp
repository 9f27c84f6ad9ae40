/*
 * Runs the diff command of m2080ctl on pairs of configuration files made by saveBoth and checks
 * its exit codes and output. Equal files give exit 0 with no output. Differing files give exit 1
 * with one line per difference. Failures give exit 2 with a message on standard error. The
 * language and secrets options change only how the differences are worded.
 */
#include <QTest>

#include "model/channel_types.h"
#include "support/test_env.h"

namespace {
// Channel index 10, which the expected output names B3.
constexpr int B3 = 10;
const QString Deutsch = QStringLiteral(M2080_BIN_DIR "/Language/Deutsch.dat");

// Two files of the same configuration, the second with the timer's off delay changed.
void saveBoth(TestEnv& env, bool changed) {
    auto image = richImage();
    SetChannelType(*image, B3, ChannelType::Timer);
    // Index 1 is shown one-based, as "SMS number 2".
    image->SmsText[1] = QStringLiteral("+4512345678");
    saveImageFile(*image, env.file("a.M80"));
    if (changed) {
        image->ChannelData[B3][7] = 20;  // off delay 00:00:20
        image->SmsText[1] = QStringLiteral("+4587654321");
    }
    saveImageFile(*image, env.file("b.M80"));
}
}  // namespace

class TstCliDiff : public QObject {
    Q_OBJECT
  private slots:
    void equalFilesExitZero() {
        TestEnv env;
        saveBoth(env, false);
        const CtlRun run = runCtl({"diff", env.file("a.M80"), env.file("b.M80")});
        QCOMPARE(run.code, 0);
        QVERIFY2(run.out.isEmpty(), run.out.constData());
    }

    void differencesArePrintedInTheChosenLanguage() {
        TestEnv env;
        saveBoth(env, true);
        const CtlRun english = runCtl({"diff", env.file("a.M80"), env.file("b.M80")});
        QCOMPARE(english.code, 1);
        // Without --lang the lines are English, and a changed SMS number is only reported as
        // changed, not shown.
        QCOMPARE(english.outText().split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 (QStringList{QStringLiteral("B3 Timer: on/off delay: Off delay 00:00:00 \u2192 "
                                             "00:00:20"),
                              QStringLiteral("SMS number 2: changed")}));
        const CtlRun german =
            runCtl({"diff", env.file("a.M80"), env.file("b.M80"), "--lang", Deutsch});
        QCOMPARE(german.code, 1);
        QVERIFY2(german.outText().contains(QStringLiteral("SMS-Nummer 2: ge\u00e4ndert")),
                 german.out.constData());
        // With --secrets the old and new number are printed in quotes.
        const CtlRun secrets = runCtl({"diff", env.file("a.M80"), env.file("b.M80"), "--secrets"});
        QCOMPARE(secrets.code, 1);
        QVERIFY2(secrets.outText().contains(
                     QStringLiteral("SMS number 2: \"+4512345678\" \u2192 \"+4587654321\"")),
                 secrets.out.constData());
    }

    void failuresExitTwo() {
        TestEnv env;
        saveBoth(env, true);
        // A damaged file whose third line holds 300; the files test expects the reader to reject
        // that line.
        writeFileBytes(env.file("bad.M80"), "\"VEXOM2080\",\"Version 3.05\"\r\n\"\"\r\n1,300\r\n");
        writeFileBytes(env.file("bad.dat"), "401,\"too high\"\r\n");
        const struct {
            const char* name;
            QStringList args;
        } cases[] = {
            {"missing file", {"diff", env.file("a.M80"), env.file("none.M80")}},
            {"damaged file", {"diff", env.file("bad.M80"), env.file("a.M80")}},
            {"one file", {"diff", env.file("a.M80")}},
            {"unknown option", {"diff", env.file("a.M80"), env.file("b.M80"), "--fast"}},
            {"bad language file",
             {"diff", env.file("a.M80"), env.file("b.M80"), "--lang", env.file("bad.dat")}},
        };
        // diff keeps exit 1 for found differences, so every failure here, even a missing file,
        // must give 2, an error text and an empty standard output.
        for (const auto& c : cases) {
            const CtlRun run = runCtl(c.args);
            QVERIFY2(run.code == 2, c.name);
            QVERIFY2(!run.err.isEmpty(), c.name);
            QVERIFY2(run.out.isEmpty(), c.name);
        }
    }
};

QTEST_GUILESS_MAIN(TstCliDiff)
#include "tst_cli_diff.moc"

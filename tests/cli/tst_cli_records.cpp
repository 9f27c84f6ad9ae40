/*
 * Checks the records command of m2080ctl, which prints the record stream that a write to the
 * module would send, without sending it. The main test builds the same stream in-process with
 * BuildWriteStream, from the loaded file, a hand-made language table and the same clock, and
 * requires byte equality. Spot checks on fixed records follow. Other tests cover a derived byte
 * that doesn't fit, rejected options, and the defaults for clock and language.
 */
#include <QTest>

#include "files/config_file.h"
#include "link/write_stream.h"
#include "model/channel_types.h"
#include "support/test_env.h"

namespace {

// A language file of our own: the display captions and the SMS alarm texts.
const QByteArray LanguageBytes =
    "252,\"Kan.\"\r\n264,\"Tag\"\r\n267,\"Zeit\"\r\n268,\"Ein\"\r\n269,\"Aus\"\r\n"
    "318,\"ein             aus\"\r\n330,\"xx09300-0000\"\r\n331,\"Test\"\r\n";
}  // namespace

class TstCliRecords : public QObject {
    Q_OBJECT
  private slots:
    void printsExactlyWhatAWriteSends() {
        TestEnv env;
        auto image = newImage();
        image->MainSettings[11] = 15;
        SetChannelType(*image, 2, 40);
        // ü and € lie outside ASCII, so the records checked below show how the channel text is
        // encoded.
        image->ChannelText[3] = QStringLiteral("K\u00fcche \u20ac");
        QVERIFY(SaveConfigFile(*image, env.file("sixteen.M80")));
        writeFileBytes(env.file("Lang.dat"), LanguageBytes);

        const CtlRun run = runCtl({"records", env.file("sixteen.M80"), "--clock",
                                   "2027-03-07 09:05:03", "--lang", env.file("Lang.dat")});
        QCOMPARE(run.code, 0);

        auto loaded = newImage();
        // The test relies on LoadConfigFile returning a false value when loading succeeds.
        QVERIFY(!LoadConfigFile(*loaded, env.file("sixteen.M80")));
        // Entries 330 and 331 of the file are not copied here, so equality also shows that the
        // stream doesn't draw on them.
        LanguageTable texts;
        texts.LangText[252] = QStringLiteral("Kan.");
        texts.LangText[264] = QStringLiteral("Tag");
        texts.LangText[267] = QStringLiteral("Zeit");
        texts.LangText[268] = QStringLiteral("Ein");
        texts.LangText[269] = QStringLiteral("Aus");
        texts.LangText[318] = QStringLiteral("ein             aus");
        const auto expected =
            BuildWriteStream(*loaded, texts, QDateTime(QDate(2027, 3, 7), QTime(9, 5, 3)));
        QCOMPARE(run.out, std::get<WriteStream>(expected).allBytes());

        // Spot checks that do not lean on the stream builder.
        QVERIFY(run.out.startsWith(":0100000001FE\r\n:0100200001DE\r\n:080040002800170000F8"));
        QVERIFY(run.out.endsWith("\r\n:00000001FF"));
        QVERIFY(run.out.contains(":072060004BFC636865208062\r\n"));    // Windows-1252 text bytes
        QVERIFY(run.out.contains(":203A00000000000905070703202703"));  // clock bytes
        QVERIFY(run.out.contains(":103B900065696E20202020202020202020202020"));
        // A ':' can only start a record, since the rest of each line is hex digits, so this counts
        // 108 records.
        QCOMPARE(run.out.count(":"), 16 * 2 + 1 + 64 + 8 + 2 + 1);
    }

    void derivedByteThatDoesNotFitPrintsNothing() {
        TestEnv env;
        auto image = newImage();
        // Channel 8 is reported as B1. With 0xFF in byte 3 of this type-40 channel, records must
        // print nothing at all rather than a partial stream, and must name B1 in the error.
        SetChannelType(*image, 8, 40);
        image->ChannelData[8][3] = 0xFF;
        QVERIFY(SaveConfigFile(*image, env.file("blind.M80")));
        writeFileBytes(env.file("Lang.dat"), LanguageBytes);
        const CtlRun run =
            runCtl({"records", env.file("blind.M80"), "--lang", env.file("Lang.dat")});
        QCOMPARE(run.code, 1);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains(QStringLiteral("B1")), qPrintable(run.err));
    }

    void refusals_data() {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<int>("code");
        // Malformed or impossible clocks, and options records doesn't take, exit 2; an unreadable
        // language file exits 1.
        QTest::newRow("clock without seconds") << QStringList{"--clock", "2027-03-07 09:05"} << 2;
        QTest::newRow("no such day") << QStringList{"--clock", "2027-02-30 09:05:03"} << 2;
        QTest::newRow("missing language file")
            << QStringList{"--lang", "/nonexistent/none.dat"} << 1;
        QTest::newRow("unknown option") << QStringList{"--port", "1"} << 2;
    }
    void refusals() {
        QFETCH(QStringList, extra);
        QFETCH(int, code);
        TestEnv env;
        auto image = newImage();
        QVERIFY(SaveConfigFile(*image, env.file("new.M80")));
        const CtlRun run = runCtl(QStringList{"records", env.file("new.M80")} + extra);
        QCOMPARE(run.code, code);
        QVERIFY(run.out.isEmpty());
        QVERIFY(!run.err.isEmpty());
    }

    void defaultsToNowAndTheEnglishFile() {
        TestEnv env;
        auto image = newImage();
        QVERIFY(SaveConfigFile(*image, env.file("new.M80")));
        // The sent clock has whole seconds, so a run started at 09:05:03.700 may send 09:05:03;
        // the lower bound allows one second for that.
        const QDateTime before = QDateTime::currentDateTime();
        const CtlRun run = runCtl({"records", env.file("new.M80")});
        QCOMPARE(run.code, 0);
        // The settings record carries a clock between the two readings around the run.
        const int at = run.out.indexOf(":203A0000");
        QVERIFY(at >= 0);
        // Skips the nine characters of ":203A0000" and keeps the next 64 hex digits.
        const QByteArray data = run.out.mid(at + 9, 64);
        // Each two-digit group is read as a decimal number, so the group 27 gives 27. With the
        // first test's clock, groups 3 to 10 read 09 05 07 07 03 20 27 03, giving hour 9, minute
        // 5, day 7, month 3, year 2027 and second 3; group 6 is not used.
        const auto bcd = [&](int i) { return data.mid(2 * i, 2).toInt(); };
        const QDateTime sent(QDate(bcd(8) * 100 + bcd(9), bcd(7), bcd(5)),
                             QTime(bcd(3), bcd(4), bcd(10)));
        QVERIFY(sent.isValid());
        QVERIFY(sent >= before.addSecs(-1) && sent <= QDateTime::currentDateTime());
        // English captions from the program's own language file.
        QVERIFY(run.out.contains(":1F3AE000" +
                                 QByteArray("Chan.  Day    Time   On   Off  ").toHex().toUpper()));
    }
};

QTEST_GUILESS_MAIN(TstCliRecords)
#include "tst_cli_records.moc"

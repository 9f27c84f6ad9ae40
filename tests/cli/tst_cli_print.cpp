/*
 * Checks the print command of m2080ctl, which renders a report of a configuration as an A4 PDF.
 * Each report of the bundled example is printed with a fixed --clock. The PDF is converted back to
 * text with the external pdftotext tool and searched for an ordered list of rows with
 * missingInOrder, and pdfinfo then confirms the page size. Other cases cover a language file and
 * reports with nothing to print (exit 3, no file). They also cover usage errors (exit 2), I/O
 * errors (exit 1), and a refused print leaving an existing output file as it was.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include "support/test_env.h"

namespace {
const QString Example = QStringLiteral(M2080_BIN_DIR "/Data/Example.M80");
const QString German = QStringLiteral(M2080_BIN_DIR "/Language/Deutsch.dat");
// A fixed clock makes the printed date predictable; the channel list shows it as "Monday March 9,
// 2026 14:05", without seconds.
const QString Clock = QStringLiteral("2026-03-09 14:05:00");

// The text of a PDF as pdftotext lays it out, one printed row a line.
QString pdfText(const QString& pdf) {
    // -layout keeps the columns of a printed row on one text line, and the output name "-" sends
    // the text to standard output. If pdftotext can't be started, runs longer than 30 seconds or
    // exits non-zero, the result is empty, which the caller treats as a failure.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Where the first of pieces that is missing or out of order stands; empty when all are there
// in this order.
QString missingInOrder(const QString& text, const QStringList& pieces) {
    // Each search starts just past the end of the previous match, so a repeated piece such as
    // "Page:" must occur again further on. For the text "A4 A1" and the pieces A1, A4: A1 is found
    // at 3, the search for A4 starts at 5 and fails, so "A4" is returned.
    qsizetype at = 0;
    for (const QString& piece : pieces) {
        const qsizetype found = text.indexOf(piece, at);
        if (found < 0) return piece;
        at = found + piece.size();
    }
    return {};
}
}  // namespace

// m2080ctl print: each report of the bundled example as a PDF file, read back as text.
class TstCliPrint : public QObject {
    Q_OBJECT
  private slots:
    void everyReportOfTheExample_data() {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("rows");
        // The file name line of the page header; only the channel list rows below check it.
        const QString header = QStringLiteral("File: Example.M80");
        // Rows must appear in this order, so the second "Page:" has to come after the E2 values
        // and before P8, the last channel.
        QTest::newRow("channels") << "channels"
                                  << QStringList{"Halvitron M2080 Channel list",
                                                 "Page:",
                                                 header,
                                                 "Monday March 9, 2026 14:05",
                                                 "Device number 1 - 128 channels",
                                                 "A1",
                                                 "Hall light",
                                                 "A4",
                                                 "Stairs light",
                                                 "On delay",
                                                 "00:03:00 h:m:s",
                                                 "B1",
                                                 "Garden lights",
                                                 "B3",
                                                 "Porch light",
                                                 "C1 - C2",
                                                 "South blind",
                                                 "Reverse time",
                                                 "0500 ms",
                                                 "C3 - C4",
                                                 "All blinds",
                                                 "D1",
                                                 "Smoke detector hall",
                                                 "E2",
                                                 "Outdoor temperature",
                                                 "-30.0",
                                                 "40.0",
                                                 "5.0",
                                                 "12.5",
                                                 "Page:",
                                                 "P8"};
        // Each row is a fragment that may sit inside a longer printed line; only presence and
        // order are checked.
        QTest::newRow("master") << "master"
                                << QStringList{"Halvitron M2080 Master functions",
                                               "B2",
                                               "All lights off",
                                               "1 2 3 4 5 6 7 8",
                                               "C3 - C4",
                                               "All blinds",
                                               "Simultaneous",
                                               "Run time",
                                               "Reverse time :"};
        // Holiday times come first, and each channel's on and off times must follow its name.
        QTest::newRow("realtime") << "realtime"
                                  << QStringList{"Halvitron M2080 Realtime channels",
                                                 "Holidays",
                                                 "12:24",
                                                 "12:31",
                                                 "07:01",
                                                 "07:15",
                                                 "--.--",
                                                 "B1",
                                                 "Garden lights",
                                                 "On",
                                                 "Off",
                                                 "18:00",
                                                 "23:30",
                                                 "B3",
                                                 "Porch light",
                                                 "07:30",
                                                 "09:00",
                                                 "17:45",
                                                 "22:15"};
        QTest::newRow("logic") << "logic"
                               << QStringList{"Halvitron M2080 Logic blocks",
                                              "Logic block : 1",
                                              "A2 =",
                                              "A1",
                                              "Or",
                                              "A3",
                                              "Kitchen light follows hall or lamp",
                                              "X1 =",
                                              "/ A1",
                                              "And",
                                              "--A2",
                                              "Stairs light on a rising hall light",
                                              "---",
                                              "Logic block : 4",
                                              "Logic block : 5",
                                              "Logic block : 8"};
        QTest::newRow("sms") << "sms"
                             << QStringList{"Halvitron M2080 SMS and dial-in",
                                            "Page:",
                                            "SMS phone numbers",
                                            "Settings",
                                            "1 : 4512345678",
                                            "Dial-out method",
                                            "In turn until confirmed",
                                            "2 : 4587654321",
                                            "SMS response time",
                                            "10 sec",
                                            "Identification text",
                                            "Example house",
                                            "Dial-in numbers",
                                            "Dial-in password",
                                            "4512345678",
                                            "2080"};
    }
    void everyReportOfTheExample() {
        QFETCH(QString, report);
        QFETCH(QStringList, rows);
        TestEnv env;
        const QString pdf = env.file(report + QStringLiteral(".pdf"));
        // -o names the PDF and --clock fixes the printed date; the run must exit 0 and leave a
        // file starting with the PDF signature.
        const CtlRun run = runCtl({"print", report, Example, "-o", pdf, "--clock", Clock});
        QCOMPARE(run.code, 0);
        QVERIFY(readFileBytes(pdf).startsWith("%PDF-"));
        const QString text = pdfText(pdf);
        QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
        const QString missing = missingInOrder(text, rows);
        // On failure the message names the first missing or misplaced piece and shows the whole
        // extracted text.
        QVERIFY2(missing.isEmpty(), qPrintable(missing + QStringLiteral(" in:\n") + text));
        // pdfinfo prints the page size, and its line contains "(A4)" for A4 pages.
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info.waitForFinished(30000));
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("(A4)")));
    }

    void languageFileGivesTextsAndDecimalSign() {
        TestEnv env;
        const QString pdf = env.file("de.pdf");
        // No --clock is given here, so only rows that don't depend on the date are checked.
        QCOMPARE(runCtl({"print", "channels", Example, "-o", pdf, "--lang", German}).code, 0);
        // Captions and the page label come from the German file and numbers use a decimal comma,
        // while the channel's own description, "Outdoor temperature", stays as written in the
        // configuration.
        const QString missing = missingInOrder(
            pdfText(pdf), {"Halvitron M2080 Kanalliste", "Seite:", "Outdoor temperature", "-30,0",
                           "40,0", "5,0", "12,5"});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    void nothingToPrintWritesNoFile() {
        TestEnv env;
        auto image = newImage();
        saveImageFile(*image, env.file("plain.M80"));
        // A new image has nothing for these four reports; each must exit 3, say so on standard
        // error and create no PDF.
        for (const char* report : {"master", "realtime", "logic", "sms"}) {
            const QString pdf = env.file(QLatin1String(report) + QStringLiteral(".pdf"));
            const CtlRun run = runCtl({"print", report, env.file("plain.M80"), "-o", pdf});
            QCOMPARE(run.code, 3);
            QVERIFY2(run.err.contains(QStringLiteral("Nothing to print")), qPrintable(run.err));
            QVERIFY(!QFile::exists(pdf));
        }
    }

    void failures_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        // Usage errors exit 2; a configuration, output folder or language file that can't be
        // opened exits 1.
        QTest::newRow("unknown report")
            << QStringList{"print", "holidays", Example, "-o", "x.pdf"} << 2;
        QTest::newRow("no output") << QStringList{"print", "channels", Example} << 2;
        QTest::newRow("no file") << QStringList{"print", "channels", "-o", "x.pdf"} << 2;
        QTest::newRow("bad clock")
            << QStringList{"print", "sms", Example, "-o", "x.pdf", "--clock", "soon"} << 2;
        QTest::newRow("missing configuration")
            << QStringList{"print", "channels", "/nonexistent/a.M80", "-o", "x.pdf"} << 1;
        QTest::newRow("unwritable output")
            << QStringList{"print", "channels", Example, "-o", "/nonexistent/dir/x.pdf"} << 1;
        QTest::newRow("missing language file")
            << QStringList{"print", "channels", Example, "-o", "x.pdf", "--lang", "/none.dat"} << 1;
    }
    void failures() {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        TestEnv env;
        // The relative name x.pdf is resolved against the temporary folder, so the final check
        // looks where a stray file would land. The old working directory is restored before any
        // assertion, because a failing QCOMPARE returns from the test at once and would leave
        // later tests running in the temporary folder.
        const QString cwd = QDir::currentPath();
        QDir::setCurrent(env.dir.path());
        const CtlRun run = runCtl(args);
        QDir::setCurrent(cwd);
        QCOMPARE(run.code, code);
        QVERIFY(!run.err.isEmpty());
        QVERIFY(!QFile::exists(env.file("x.pdf")));
    }

    void failedWriteKeepsTheOldFile() {
        TestEnv env;
        auto image = newImage();
        saveImageFile(*image, env.file("plain.M80"));
        // Exit 3 from an empty SMS report must leave the existing file as it was, not even
        // truncated.
        writeFileBytes(env.file("old.pdf"), "old");
        QCOMPARE(runCtl({"print", "sms", env.file("plain.M80"), "-o", env.file("old.pdf")}).code,
                 3);
        QCOMPARE(readFileBytes(env.file("old.pdf")), QByteArray("old"));
    }
};

QTEST_GUILESS_MAIN(TstCliPrint)
#include "tst_cli_print.moc"

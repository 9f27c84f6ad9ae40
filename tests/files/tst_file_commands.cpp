/*
 * Drives FileCommands with a ScriptedPrompter that hands out scripted answers and file names and
 * records every prompt shown, so each path through New, Open, OpenPath, LoadRecent and Save is
 * checked without a window. Each test builds a Fixture that wires a fresh image, settings,
 * settings store and language table into one FileCommands. Checks cover the image, its Changed
 * flag, path and title, the recent list and the stored DataFileLoc, and which message and icon the
 * user sees when a save or load fails.
 */
#include <QTest>

#include "files/file_commands.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

using Answer = Prompter::Answer;

// The File commands with a scripted user: every save prompt path and every rejected file.
class TstFileCommands : public QObject {
    Q_OBJECT

    struct Fixture {
        // Members are built in declaration order: env must come before store, which takes its
        // settings path, and commands comes last because it holds references to all the others.
        TestEnv env;
        std::unique_ptr<ConfigImage> image = newImage();
        AppSettings settings;
        SettingsStore store{env.paths.settingsFile};
        LanguageTable texts;
        ScriptedPrompter prompter;
        FileCommands commands{*image, settings, store, texts, prompter};

        Fixture() {
            image->FileTitle = QStringLiteral("New");
            // These language entries hold their own index, so tests match prompts and messages by
            // text such as text 167.
            for (int n : {167, 168, 171, 370, 371})
                texts.LangText[n] = QStringLiteral("text %1").arg(n);
        }
        QString saveGood(const QString& name, std::uint8_t marker) {
            // Writes a separate image whose channel 0 type is marker, so a later load can be
            // recognised by that type.
            auto other = newImage();
            other->ChannelData[0][0] = marker;
            const QString path = env.file(name);
            saveImageFile(*other, path);
            return path;
        }
    };

  private slots:
    void saveQuestionPaths_data() {
        // answers reply to the save question, and fileNames feed the save dialog, where an empty
        // name means cancel; goesOn is the result of New and saved is whether saved.M80 was
        // written.
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QStringList>("fileNames");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<bool>("saved");
        QTest::newRow("no") << QList<Answer>{Answer::No} << QStringList{} << true << false;
        QTest::newRow("yes, save")
            << QList<Answer>{Answer::Yes} << QStringList{"saved.M80"} << true << true;
        QTest::newRow("yes, cancel")
            << QList<Answer>{Answer::Yes} << QStringList{""} << false << false;
        QTest::newRow("yes, failing save")
            << QList<Answer>{Answer::Yes} << QStringList{"no/dir/x.M80"} << false << false;
    }
    void saveQuestionPaths() {
        QFETCH(QList<Answer>, answers);
        QFETCH(QStringList, fileNames);
        QFETCH(bool, goesOn);
        QFETCH(bool, saved);
        Fixture f;
        // Channel 3 is set to type 0 so that a reset by New shows as type 1.
        f.image->ChannelData[3][0] = 0;
        f.image->Changed = true;
        f.prompter.answers = answers;
        for (const QString& n : fileNames)
            f.prompter.fileNames << (n.isEmpty() ? n : f.env.file(n));
        QCOMPARE(f.commands.New(), goesOn);
        QCOMPARE(QFile::exists(f.env.file("saved.M80")), saved);
        // In every row the first prompt is the save question, text 167.
        QCOMPARE(f.prompter.shown[0].text, QStringLiteral("text 167"));
        // A stopped command throws nothing away.
        QCOMPARE(f.image->type(3), goesOn ? 1 : 0);
        QCOMPARE(f.image->Changed, !goesOn);
        // unscripted stays false only when no prompt went beyond the script.
        QVERIFY(!f.prompter.unscripted);
    }

    void openLoadsAndListsTheFile() {
        Fixture f;
        const QString path = f.saveGood("good.M80", 2);
        f.prompter.fileNames << path;
        // Open takes its path from the dialog, loads it, and records it as path, title, first
        // recent entry, stored DataFileLoc and window caption.
        QVERIFY(f.commands.Open());
        QCOMPARE(f.image->type(0), 2);
        QCOMPARE(f.image->FilePath, path);
        QCOMPARE(f.image->FileTitle, QStringLiteral("good.M80"));
        QCOMPARE(f.settings.RecentFile[0], path);
        QCOMPARE(f.store.value(QStringLiteral("DataFileLoc")), path);
        QCOMPARE(f.commands.WindowCaption(), QStringLiteral("Halvitron M2080 [good.M80]"));
    }

    void rejectedFilesChangeNothing_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("messageStart");
        QTest::addColumn<int>("icon");
        // A foreign identifier gives text 171 with a warning and a damaged file gives text 371; a
        // missing or huge file gives the fixed text, and these three are critical.
        QTest::newRow("foreign") << QByteArray("\"OTHER\",\"x\"\r\n") << "text 171"
                                 << int(Prompter::Icon::Warning);
        QTest::newRow("damaged") << QByteArray(
                                        "\"VEXOM2080\",\"Version 3.05\"\r\n\"\"\r\n1,2,x\r\n")
                                 << "text 371" << int(Prompter::Icon::Critical);
        QTest::newRow("missing") << QByteArray() << "The file cannot be read."
                                 << int(Prompter::Icon::Critical);
        // Far larger than any configuration: refused before it is read.
        QTest::newRow("huge") << QByteArray("\"VEXOM2080\",\"Version 3.05\"\r\n") +
                                     QByteArray(5 << 20, '1')
                              << "The file cannot be read." << int(Prompter::Icon::Critical);
    }
    void rejectedFilesChangeNothing() {
        QFETCH(QByteArray, content);
        QFETCH(QString, messageStart);
        QFETCH(int, icon);
        Fixture f;
        f.image->FilePath = f.env.file("mine.M80");
        f.image->FileTitle = QStringLiteral("mine.M80");
        f.image->ChannelData[5][0] = 3;
        const QString path = f.env.file("bad.M80");
        // With no content the file is never written, so the missing row opens a path that does not
        // exist.
        if (!content.isEmpty()) writeFileBytes(path, content);
        f.prompter.fileNames << path;
        QVERIFY(!f.commands.Open());
        QCOMPARE(f.image->type(5), 3);
        QCOMPARE(f.image->FilePath, f.env.file("mine.M80"));
        QCOMPARE(f.image->FileTitle, QStringLiteral("mine.M80"));
        QVERIFY(f.settings.RecentFile[0].isEmpty());
        QVERIFY(f.store.value(QStringLiteral("DataFileLoc")).isEmpty());
        const QStringList messages = f.prompter.messages();
        // Exactly one message is shown, and it names the path.
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(messageStart), qPrintable(messages[0]));
        QVERIFY(messages[0].contains(path));
        QCOMPARE(int(f.prompter.shown.last().icon), icon);
    }

    void damagedMessageNamesLineAndValue() {
        Fixture f;
        // The damaged message ends with entry 372, the 1-based line, the quoted value and entry
        // 373.
        f.texts.LangText[372] = QStringLiteral("Line");
        f.texts.LangText[373] = QStringLiteral("is not a number from 0 to 255");
        const QString path = f.env.file("bad.M80");
        writeFileBytes(path, "\"VEXOM2080\",\"Version 3.05\"\r\n\"\"\r\n1,2,abc\r\n");
        // OpenPath loads a given path without asking for a file name.
        QVERIFY(!f.commands.OpenPath(path));
        QVERIFY2(f.prompter.messages()[0].endsWith(
                     QStringLiteral("Line 3: \"abc\" is not a number from 0 to 255")),
                 qPrintable(f.prompter.messages()[0]));
    }

    void recentEntryAsksFirstAndKeepsOrder() {
        Fixture f;
        const QString a = f.saveGood("a.M80", 0);
        const QString b = f.saveGood("b.M80", 2);
        f.settings.RecentFile = {a, b, {}, {}};
        f.image->Changed = true;
        f.prompter.answers = {Answer::Yes};
        f.prompter.fileNames = {QString()};  // the user cancels the save: nothing is loaded
        // Entry 2 is the second in the list, b; answering Yes and then cancelling the save stops
        // the load, so channel 0 keeps type 1.
        QVERIFY(!f.commands.LoadRecent(2));
        QCOMPARE(f.image->type(0), 1);
        f.prompter.answers = {Answer::No};
        // Answering No loads b without saving; a stays first, so the list order is kept, and
        // Changed is cleared.
        QVERIFY(f.commands.LoadRecent(2));
        QCOMPARE(f.image->type(0), 2);
        QCOMPARE(f.image->FileTitle, QStringLiteral("b.M80"));
        QCOMPARE(f.settings.RecentFile[0], a);
        QVERIFY(!f.image->Changed);
    }

    void saveUsesDialogOnlyForNewAndUpload() {
        Fixture f;
        f.image->FileTitle = QStringLiteral("Upload");
        f.prompter.fileNames << f.env.file("up.M80");
        // Title Upload makes Save open the save dialog with that title as its text, and the chosen
        // file's name becomes the title.
        QVERIFY(f.commands.Save());
        QCOMPARE(f.prompter.shown.last().kind, QStringLiteral("save"));
        QCOMPARE(f.prompter.shown.last().text, QStringLiteral("Upload"));
        QCOMPARE(f.image->FileTitle, QStringLiteral("up.M80"));
        f.image->Changed = true;
        const int asked = f.prompter.shown.size();
        // With a path now set, Save writes without a new prompt and clears Changed.
        QVERIFY(f.commands.Save());
        QCOMPARE(f.prompter.shown.size(), asked);
        QVERIFY(!f.image->Changed);
    }

    void failedSaveIsReported() {
        Fixture f;
        f.image->FileTitle = QStringLiteral("x.M80");
        f.image->FilePath = f.env.file("gone/x.M80");
        f.image->Changed = true;
        // The path lies in a directory that does not exist, so Save fails, keeps Changed and
        // reports text 370.
        QVERIFY(!f.commands.Save());
        QVERIFY(f.image->Changed);
        QVERIFY(f.prompter.messages()[0].startsWith(QStringLiteral("text 370")));
    }
};

QTEST_GUILESS_MAIN(TstFileCommands)
#include "tst_file_commands.moc"

/*
 * Tests how language text files are loaded into a LanguageTable and accepted into AppSettings.
 * Each test writes small files of numbered, quoted records into a TestEnv folder and points a
 * LanguageFile slot at one of them. It then calls LoadLanguage or CheckLanguageFile and compares
 * the table, the settings and the messages the ScriptedPrompter recorded. LoadLanguage takes the
 * slot and then either 0 and 400 for language texts or 1 and 2000 for help texts. A help file and
 * a ".more.dat" companion are found beside the language file. A refused file shows one message and
 * leaves CurrentLanguage at 0.
 */
#include <QFileInfo>
#include <QTest>

#include "files/language.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

class TstLanguage : public QObject {
    Q_OBJECT

    static QByteArray validFile(const QByteArray& extra = {}) {
        // Smallest file the loader and CheckLanguageFile both accept. Records 17 and 200 are what
        // ShowHelp uses as its title and as its missing-help text. Record 330 carries the exact
        // value CheckLanguageFile requires (one changed digit is refused, see "wrong 330"), and
        // 331 gives the language name "Testish". Any extra records go before 330.
        return "1,\"File\"\r\n17,\"Help\"\r\n200,\"No help for this field\"\r\n" + extra +
               "330,\"xx09300-0000\"\r\n331,\"Testish\"\r\n";
    }

  private slots:
    // Texts beyond 400 come from the companion beside the language file; what it lacks, or
    // holds outside its range, leaves the built-in English.
    void companionTextsLoadWithTheLanguage() {
        TestEnv env;
        // Record 5 sits in the main file, inside the 0 to 400 range, so the companion's own record
        // 5 must not replace it.
        writeFileBytes(env.file("Test.dat"), validFile("5,\"five\"\r\n"));
        // The companion holds one usable text (1002), an empty text (1003), a number below its
        // range (5), one above it (1500) and a line with no number.
        writeFileBytes(
            env.file("Test.more.dat"),
            "1002,\"plus\"\r\n1003,\"\"\r\n5,\"not here\"\r\n1500,\"far\"\r\nx,\"y\"\r\n");
        AppSettings settings;
        settings.LanguageFile[1] = env.file("Test.dat");
        LanguageTable table;
        ScriptedPrompter prompter;
        // The loader finds "Test.more.dat" on its own; only the main file is named in the
        // settings.
        QVERIFY(LoadLanguage(table, settings, 1, 0, 400, prompter, nullptr));
        // Added reads back record 1002's text, while the empty 1003 leaves Removed at its built-in
        // English.
        QCOMPARE(table.more(MoreText::Added), QStringLiteral("plus"));
        QCOMPARE(table.more(MoreText::Removed), QStringLiteral("removed"));
        QCOMPARE(table.text(5), QStringLiteral("five"));
        // A number outside the companion range reads back as empty rather than as any stored text.
        QVERIFY(table.more(1500).isEmpty());
        // None of the faulty companion lines raises a message.
        QVERIFY(prompter.shown.isEmpty());

        // The next language without a companion keeps none of these.
        writeFileBytes(env.file("Other.dat"), validFile());
        settings.LanguageFile[2] = env.file("Other.dat");
        // The same table is reused, so these checks prove that loading a language without a
        // companion puts every companion text back to English.
        QVERIFY(LoadLanguage(table, settings, 2, 0, 400, prompter, nullptr));
        QCOMPARE(table.more(MoreText::Added), QStringLiteral("added"));
        for (const MoreText::Entry& e : MoreText::entries())
            QVERIFY(!table.more(e.number).isEmpty());
        QVERIFY(prompter.shown.isEmpty());
    }

    void companionPathFollowsTheLanguageFile() {
        // MoreTextsPath replaces the extension, whatever its case, with ".more.dat", and appends
        // it when there is none.
        QCOMPARE(MoreTextsPath(QStringLiteral("/x/English.dat")),
                 QStringLiteral("/x/English.more.dat"));
        QCOMPARE(MoreTextsPath(QStringLiteral("C:\\L\\Dansk.DAT")),
                 QStringLiteral("C:\\L\\Dansk.more.dat"));
        QCOMPARE(MoreTextsPath(QStringLiteral("/x/Lang")), QStringLiteral("/x/Lang.more.dat"));
    }

    // A file chosen on the language page brings its own companion.
    void chosenLanguageFindsItsCompanion() {
        TestEnv env;
        writeFileBytes(env.file("Mine.dat"), validFile());
        writeFileBytes(env.file("Mine.more.dat"), "1004,\"anders\"\r\n");
        AppSettings settings;
        ScriptedPrompter prompter;
        // A successful check stores the path in slot 2, which is how the following LoadLanguage of
        // slot 2 finds the companion beside it.
        QVERIFY(CheckLanguageFile(settings, env.file("Mine.dat"), 2, prompter));
        LanguageTable table;
        QVERIFY(LoadLanguage(table, settings, 2, 0, 400, prompter, nullptr));
        QCOMPARE(table.more(MoreText::Changed), QStringLiteral("anders"));
    }

    void shippedCompanionsHoldEveryText() {
        for (const char* name : {"English", "Deutsch", "Dansk"}) {
            // M2080_SOURCE_DIR is pasted in by the preprocessor, so this checks the files in the
            // source tree rather than an installed copy.
            const QString path = QStringLiteral(M2080_SOURCE_DIR "/resources/Language/%1.dat")
                                     .arg(QLatin1String(name));
            AppSettings settings;
            settings.LanguageFile[0] = path;
            LanguageTable table;
            ScriptedPrompter prompter;
            QVERIFY(LoadLanguage(table, settings, 0, 0, 400, prompter, nullptr));
            // Reads MoreTexts directly at number minus MoreText::First instead of going through
            // more(). The failure message names the language and the number that is empty.
            for (const MoreText::Entry& e : MoreText::entries())
                QVERIFY2(
                    !table.MoreTexts[std::size_t(e.number - MoreText::First)].isEmpty(),
                    qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(e.number)));
        }
    }

    void loadsRecords() {
        TestEnv env;
        writeFileBytes(
            env.file("Test.dat"),
            validFile("5,\"with, comma\"\r\n6,plain\r\n,\"no number\"\r\n7,\"\xe6\x80\"\r\n"));
        AppSettings settings;
        settings.LanguageFile[1] = env.file("Test.dat");
        SettingsStore store(env.paths.settingsFile);
        LanguageTable table;
        ScriptedPrompter prompter;
        // Passing a store makes a successful load write CurrentLanguage there as well as into the
        // settings.
        QVERIFY(LoadLanguage(table, settings, 1, 0, 400, prompter, &store));
        QCOMPARE(table.text(1), QStringLiteral("File"));
        QCOMPARE(table.text(5), QStringLiteral("with, comma"));
        QCOMPARE(table.text(6), QStringLiteral("plain"));
        // Each of the two bytes comes back as one character, so the file is not decoded as UTF-8.
        QCOMPARE(table.text(7), QStringLiteral("\u00e6\u20ac"));
        QCOMPARE(table.text(331), QStringLiteral("Testish"));
        QCOMPARE(settings.CurrentLanguage, 1);
        QCOMPARE(store.value(QStringLiteral("CurrentLanguage")), QStringLiteral("1"));
        QVERIFY(prompter.shown.isEmpty());
    }

    void badRecordKeepsWhatCameBefore() {
        TestEnv env;
        // 401 is above the 400 passed as the top, which makes the load fail partway through.
        writeFileBytes(env.file("Bad.dat"), "3,\"three\"\r\n401,\"too high\"\r\n4,\"four\"\r\n");
        AppSettings settings;
        settings.LanguageFile[2] = env.file("Bad.dat");
        SettingsStore store(env.paths.settingsFile);
        LanguageTable table;
        // Preset so the test can see whether the failed load clears texts it never reached.
        table.LangText[4] = QStringLiteral("old");
        ScriptedPrompter prompter;
        QVERIFY(!LoadLanguage(table, settings, 2, 0, 400, prompter, &store));
        QCOMPARE(table.text(3), QStringLiteral("three"));
        // The earlier "old" is gone, so the table is emptied when reading starts. Records after
        // the bad one are not read, while those before it stay.
        QVERIFY(table.text(4).isEmpty());
        QCOMPARE(prompter.messages(),
                 QStringList{QStringLiteral("Bad or Corrupted language file...")});
        // A failed load leaves the current language at 0 and writes nothing to the store.
        QCOMPARE(settings.CurrentLanguage, 0);
        QVERIFY(store.value(QStringLiteral("CurrentLanguage")).isEmpty());
    }

    void missingFileIsReportedAndKeepsTexts() {
        TestEnv env;
        AppSettings settings;
        settings.LanguageFile[1] = env.file("Nowhere.dat");
        LanguageTable table;
        // Unlike a bad record, a file that cannot be opened leaves the table untouched.
        table.LangText[1] = QStringLiteral("kept");
        ScriptedPrompter prompter;
        QVERIFY(!LoadLanguage(table, settings, 1, 0, 400, prompter, nullptr));
        QCOMPARE(table.text(1), QStringLiteral("kept"));
        QCOMPARE(prompter.messages(),
                 (QStringList{QStringLiteral("Bad or Corrupted language file...")}));
        QCOMPARE(settings.CurrentLanguage, 0);
    }

    // Help never stays from the language before: a language without a help file has no help
    // (and no message), one with a help file has exactly its texts.
    void helpFollowsTheLanguage_data() {
        // The help file is named from the language file, as HelpFilePath shows, so leaving it out
        // means there is no help file.
        QTest::addColumn<QByteArray>("helpFile");  // empty: no help file
        QTest::addColumn<QString>("help10");
        QTest::addColumn<QString>("help11");
        QTest::newRow("no help file") << QByteArray() << QString() << QString();
        QTest::newRow("help file")
            << QByteArray("10,\"Hilfe\"\r\n") << QStringLiteral("Hilfe") << QString();
    }
    void helpFollowsTheLanguage() {
        QFETCH(QByteArray, helpFile);
        QFETCH(QString, help10);
        QFETCH(QString, help11);
        TestEnv env;
        writeFileBytes(env.file("Deutsch.dat"), validFile());
        // "Deu_hlp.dat" is the first three letters of "Deutsch" followed by "_hlp.dat".
        if (!helpFile.isEmpty()) writeFileBytes(env.file("Deu_hlp.dat"), helpFile);
        AppSettings settings;
        settings.LanguageFile[1] = env.file("Deutsch.dat");
        LanguageTable table;
        // English help for entries 10 and 11 is preset; both rows expect it gone after the German
        // help load.
        table.HelpText[10] = QStringLiteral("English help");
        table.HelpText[11] = QStringLiteral("more English help");
        ScriptedPrompter prompter;
        QVERIFY(LoadLanguage(table, settings, 1, 1, 2000, prompter, nullptr));
        QCOMPARE(table.help(10), help10);
        QCOMPARE(table.help(11), help11);
        // A missing help file shows no message, unlike a damaged one in sizeLimit.
        QCOMPARE(prompter.messages(), QStringList());
    }

    void startupFallsBackToFirstLanguage() {
        TestEnv env;
        writeFileBytes(env.file("English.dat"), validFile());
        writeFileBytes(env.file("Eng_hlp.dat"), "10,\"General help\"\r\n");
        AppSettings settings;
        // Slots 1 and 2 name a file that does not exist, and slot 2 is the current language.
        settings.LanguageFile = {env.file("English.dat"), env.file("Gone.dat"),
                                 env.file("Gone.dat")};
        settings.CurrentLanguage = 2;
        LanguageTable table;
        ScriptedPrompter prompter;
        // LoadCurrentLanguage falls back to slot 0 when the current language cannot be loaded. It
        // loads both that slot's texts and its help ("Eng_hlp.dat"), and sets CurrentLanguage to
        // 0.
        LoadCurrentLanguage(table, settings, prompter, nullptr);
        QCOMPARE(table.text(1), QStringLiteral("File"));
        QCOMPARE(table.help(10), QStringLiteral("General help"));
        QCOMPARE(settings.CurrentLanguage, 0);
    }

    // Language files are a few dozen kilobytes; one above 4 MiB is not one and is refused
    // before it is read, the texts shown so far kept.
    void sizeLimit_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("taken");
        QTest::newRow("4 MiB") << qint64(4 * 1024 * 1024) << true;
        QTest::newRow("4 MiB and a byte") << qint64(4 * 1024 * 1024 + 1) << false;
    }
    void sizeLimit() {
        QFETCH(qint64, size);
        QFETCH(bool, taken);
        TestEnv env;
        // A sound file, filled up to the size with blanks.
        const QByteArray sound = validFile();
        // The blank padding makes the file exactly the test size, so the accepted row also shows
        // that trailing blanks are not a fault. For 4 MiB that is 4,194,304 bytes, and one more
        // byte is refused.
        const QByteArray file = sound + QByteArray(size - sound.size(), ' ');
        QCOMPARE(file.size(), size);
        writeFileBytes(env.file("Big.dat"), file);
        const QByteArray help = "10,\"Help\"\r\n";
        // The help file gets the same padding, so the help load meets the same limit.
        writeFileBytes(env.file("Big_hlp.dat"), help + QByteArray(size - help.size(), ' '));
        QCOMPARE(QFileInfo(env.file("Big_hlp.dat")).size(), size);

        AppSettings settings;
        settings.LanguageFile[1] = env.file("Big.dat");
        LanguageTable table;
        table.LangText[1] = QStringLiteral("kept");
        table.HelpText[10] = QStringLiteral("kept help");
        ScriptedPrompter prompter;
        // First the language texts are loaded, then the help texts from the help file beside it.
        QCOMPARE(LoadLanguage(table, settings, 1, 0, 400, prompter, nullptr), taken);
        QCOMPARE(LoadLanguage(table, settings, 1, 1, 2000, prompter, nullptr), taken);
        QCOMPARE(table.text(1), taken ? QStringLiteral("File") : QStringLiteral("kept"));
        // Help that cannot be read is none, not the previous language's.
        QCOMPARE(table.help(10), taken ? QStringLiteral("Help") : QString());
        QCOMPARE(settings.CurrentLanguage, taken ? 1 : 0);
        // A refusal gives one message for the language file and one for the help file, in that
        // order.
        QCOMPARE(prompter.messages(),
                 taken ? QStringList()
                       : QStringList({QStringLiteral("Bad or Corrupted language file..."),
                                      QStringLiteral("Bad or Corrupted Help file...")}));

        AppSettings chosen;
        // CheckLanguageFile applies the same size limit, and a refused file is not stored in the
        // slot.
        QCOMPARE(CheckLanguageFile(chosen, env.file("Big.dat"), 2, prompter), taken);
        QCOMPARE(chosen.LanguageFile[2], taken ? env.file("Big.dat") : QString());
    }

    // The limit lets a single text of four million characters through; no window shows that,
    // so a text longer than any window could show marks the file as damaged.
    void overlongText_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("taken");
        QTest::newRow("4000") << 4000 << true;
        QTest::newRow("4001") << 4001 << false;
    }
    void overlongText() {
        QFETCH(int, length);
        QFETCH(bool, taken);
        TestEnv env;
        // One quoted text of the given length, used as record 6 in the language file and as record
        // 10 in the help file. 4000 characters is the longest text accepted.
        const QByteArray text = "\"" + QByteArray(length, 'x') + "\"\r\n";
        writeFileBytes(env.file("Long.dat"), validFile() + "6," + text);
        writeFileBytes(env.file("Lon_hlp.dat"), "10," + text);

        AppSettings settings;
        settings.LanguageFile[1] = env.file("Long.dat");
        LanguageTable table;
        table.LangText[1] = QStringLiteral("kept");
        table.HelpText[10] = QStringLiteral("kept help");
        ScriptedPrompter prompter;
        QCOMPARE(LoadLanguage(table, settings, 1, 0, 400, prompter, nullptr), taken);
        QCOMPARE(LoadLanguage(table, settings, 1, 1, 2000, prompter, nullptr), taken);
        // A refused file leaves text 6 and help 10 empty rather than filled with a shortened text.
        QCOMPARE(table.text(6).size(), taken ? length : 0);
        QCOMPARE(table.help(10).size(), taken ? length : 0);
        QCOMPARE(prompter.messages().size(), taken ? 0 : 2);
        AppSettings chosen;
        QCOMPARE(CheckLanguageFile(chosen, env.file("Long.dat"), 2, prompter), taken);
    }

    void checkLanguageFile_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("valid");
        QTest::newRow("valid") << validFile() << true;
        // Without record 330 the file is refused even though 331 is there.
        QTest::newRow("no 330") << QByteArray("331,\"Name\"\r\n") << false;
        QTest::newRow("wrong 330")
            << QByteArray("330,\"xx09300-0001\"\r\n331,\"Name\"\r\n") << false;
        // An empty name in 331 is refused.
        QTest::newRow("empty 331") << QByteArray("330,\"xx09300-0000\"\r\n331,\"\"\r\n") << false;
        // A number above 400 makes an otherwise valid file fail the check.
        QTest::newRow("number 401") << validFile("401,\"x\"\r\n") << false;
        // A line with an empty number is skipped, so the file is still accepted.
        QTest::newRow("empty number") << validFile(",\"x\"\r\n") << true;
    }
    void checkLanguageFile() {
        QFETCH(QByteArray, content);
        QFETCH(bool, valid);
        TestEnv env;
        writeFileBytes(env.file("Cand.dat"), content);
        AppSettings settings;
        ScriptedPrompter prompter;
        QCOMPARE(CheckLanguageFile(settings, env.file("Cand.dat"), 2, prompter), valid);
        // On success the name comes from record 331 and the path goes into the chosen slot. On
        // failure both stay empty and exactly one message is shown.
        QCOMPARE(settings.LanguageName[2], valid ? QStringLiteral("Testish") : QString());
        QCOMPARE(settings.LanguageFile[2], valid ? env.file("Cand.dat") : QString());
        QCOMPARE(prompter.shown.size(), valid ? 0 : 1);
    }

    void fileWithout330LoadsButIsNotAccepted() {
        TestEnv env;
        writeFileBytes(env.file("No330.dat"), "1,\"File\"\r\n331,\"X\"\r\n");
        AppSettings settings;
        settings.LanguageFile[0] = env.file("No330.dat");
        LanguageTable table;
        ScriptedPrompter prompter;
        // LoadLanguage does not require record 330.
        QVERIFY(LoadLanguage(table, settings, 0, 0, 400, prompter, nullptr));
        // Only the check demands it, so this file loads but cannot be chosen.
        QVERIFY(!CheckLanguageFile(settings, env.file("No330.dat"), 0, prompter));
    }

    void helpFilePath_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("help");
        // The help file sits in the same folder and is named from the first three letters of the
        // language file's base name plus "_hlp.dat". Either slash or backslash counts as the
        // folder separator.
        QTest::newRow("Dansk") << "/opt/m/Language/Dansk.dat"
                               << "/opt/m/Language/Dan_hlp.dat";
        QTest::newRow("backslash") << "C:\\P\\Language\\English.dat"
                                   << "C:\\P\\Language\\Eng_hlp.dat";
        // With no separator at all, "_hlp.dat" is appended to the whole name instead.
        QTest::newRow("no folder") << "Deutsch.dat"
                                   << "Deutsch.dat_hlp.dat";
    }
    void helpFilePath() {
        QFETCH(QString, language);
        QFETCH(QString, help);
        QCOMPARE(HelpFilePath(language), help);
    }

    void showHelpChoosesTextAndTitle() {
        LanguageTable table;
        table.LangText[17] = QStringLiteral("Help");
        table.LangText[200] = QStringLiteral("No help");
        table.HelpText[25] = QStringLiteral("Twenty-five");
        // A help text that exists is shown with text 17 as its title.
        const HelpBox found = ShowHelp(table, 25, QStringLiteral("Tag"));
        QCOMPARE(found.text, QStringLiteral("Twenty-five"));
        QCOMPARE(found.title, QStringLiteral("Help"));
        const HelpBox missing = ShowHelp(table, 26, QStringLiteral("Tag"));
        // Missing help shows text 200, titled with the tag and the help number.
        QCOMPARE(missing.text, QStringLiteral("No help"));
        QCOMPARE(missing.title, QStringLiteral("Tag 26"));
        QCOMPARE(ShowHelp(table, 0, QStringLiteral("Tag")).title, QStringLiteral("Tag 0"));
        // The number follows the tag with a blank where a sign would go, so a negative number
        // fills that place ("Tag-3") and zero keeps the blank ("Tag 0").
        QCOMPARE(ShowHelp(table, -3, QStringLiteral("Tag")).title, QStringLiteral("Tag-3"));
    }
};

QTEST_GUILESS_MAIN(TstLanguage)
#include "tst_language.moc"

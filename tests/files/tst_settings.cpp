/*
 * Tests how AppSettings reads its values from a SettingsStore. Nothing stored gives defaults built
 * from the install folder, and damaged numbers fall back. The first-run reset keeps the COM port
 * and stores the rest anew. Two helpers are also tested: one keeps the four-entry recent-file list
 * in order and one builds that list's menu captions.
 */
#include <QTest>

#include "files/recent_files.h"
#include "files/settings_store.h"
#include "support/test_env.h"

class TstSettings : public QObject {
    Q_OBJECT
  private slots:
    void defaultsWhenNothingIsStored() {
        TestEnv env;
        SettingsStore store(env.paths.settingsFile);
        // The second argument is the install folder that the default data and language paths are
        // built from.
        const AppSettings s = AppSettings::read(store, QStringLiteral("/opt/m2080"));
        QCOMPARE(s.CurrentLanguage, 0);
        QCOMPARE(s.ComPort, 1);
        QCOMPARE(s.DataFileLoc, QStringLiteral("/opt/m2080/Data/Example"));
        QCOMPARE(s.LanguageFile[2], QStringLiteral("/opt/m2080/Language/Dansk.dat"));
        QCOMPARE(s.LanguageName[1], QStringLiteral("Deutsch"));
        QVERIFY(s.RecentFile[0].isEmpty());
        // An empty store counts as a first run.
        QVERIFY(s.needsFirstRunReset());
    }

    void damagedNumbersFallBack_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("expectedLanguage");
        QTest::addColumn<int>("expectedPort");
        QTest::newRow("good") << "2"
                              << "2" << 2 << 2;
        QTest::newRow("text") << "abc"
                              << "COM2" << 0 << 1;
        // Both values are out of range, so they fall back to language 0 and port 1.
        QTest::newRow("out of range") << "7"
                                      << "9" << 0 << 1;
        // Negative language and port 0 fall back the same way as text does.
        QTest::newRow("negative") << "-1"
                                  << "0" << 0 << 1;
    }
    void damagedNumbersFallBack() {
        QFETCH(QString, language);
        QFETCH(QString, port);
        QFETCH(int, expectedLanguage);
        QFETCH(int, expectedPort);
        TestEnv env;
        SettingsStore store(env.paths.settingsFile);
        store.setValue(QStringLiteral("CurrentLanguage"), language);
        store.setValue(QStringLiteral("ComPortUsing"), port);
        const AppSettings s = AppSettings::read(store, QStringLiteral("/p"));
        QCOMPARE(s.CurrentLanguage, expectedLanguage);
        QCOMPARE(s.ComPort, expectedPort);
    }

    void firstRunResetKeepsComPortAndStoresEverything() {
        TestEnv env;
        {
            SettingsStore store(env.paths.settingsFile);
            // Stored values that still ask for the first-run reset, as the check below confirms.
            store.setValue(QStringLiteral("RevisionLevel"), QStringLiteral("Version 3.01"));
            store.setValue(QStringLiteral("Author"), QStringLiteral("someone"));
            store.setValue(QStringLiteral("ComPortUsing"), QStringLiteral("2"));
            store.setValue(QStringLiteral("File1"), QStringLiteral("/old/a.M80"));
            store.setValue(QStringLiteral("CurrentLanguage"), QStringLiteral("2"));
        }
        SettingsStore store(env.paths.settingsFile);
        AppSettings s = AppSettings::read(store, QStringLiteral("/p"));
        QVERIFY(s.needsFirstRunReset());
        // The reset writes to the store, so the values are read back through a fresh store.
        s.resetFirstRun(store, QStringLiteral("/p"));
        SettingsStore again(env.paths.settingsFile);
        // A different install folder is given here, so any path built from "/p" must have been
        // stored by the reset.
        const AppSettings stored = AppSettings::read(again, QStringLiteral("/elsewhere"));
        QVERIFY(!stored.needsFirstRunReset());
        // The reset keeps the stored port 2, but puts the language back to 0 and empties the
        // recent files.
        QCOMPARE(stored.ComPort, 2);
        QCOMPARE(stored.CurrentLanguage, 0);
        QVERIFY(stored.RecentFile[0].isEmpty());
        QCOMPARE(stored.DataFileLoc, QStringLiteral("/p/Data/Example"));
        QCOMPARE(stored.LanguageFile[0], QStringLiteral("/p/Language/English.dat"));
        QCOMPARE(stored.Startup, QStringLiteral("/p"));
        // The store's group is spelled "Data".
        QVERIFY(readFileBytes(env.paths.settingsFile).contains("[Data]"));
    }

    void recentListOrder() {
        // Each call puts the named file first, and any fifth file drops off the end. After A to E
        // the list is E, D, C, B, with A gone.
        std::array<QString, 4> files;
        for (const char* f : {"A", "B", "C", "D", "E"})
            ReorderRecentFiles(files, QString::fromLatin1(f));
        QCOMPARE(files, (std::array<QString, 4>{"E", "D", "C", "B"}));
        ReorderRecentFiles(files, QStringLiteral("C"));
        // A file already in the list moves to the front without being listed twice.
        QCOMPARE(files, (std::array<QString, 4>{"C", "E", "D", "B"}));
        // Naming the file that is already first leaves the list as it is.
        ReorderRecentFiles(files, QStringLiteral("C"));
        QCOMPARE(files, (std::array<QString, 4>{"C", "E", "D", "B"}));
        ReorderRecentFiles(files, QStringLiteral("E"));
        QCOMPARE(files, (std::array<QString, 4>{"E", "C", "D", "B"}));
        ReorderRecentFiles(files, QStringLiteral("B"));
        QCOMPARE(files, (std::array<QString, 4>{"B", "E", "C", "D"}));
    }

    void recentCaptions_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("enabled");
        // The caption is the entry number and the name after the last slash or backslash.
        QTest::newRow("unix path") << "/home/u/house.M80"
                                   << "1 house.M80" << true;
        QTest::newRow("windows path") << "C:\\Data\\house.M80"
                                      << "1 house.M80" << true;
        QTest::newRow("no separator") << "x"
                                      << "1 x" << false;
        // A path with a separator but only three characters is shown as it is, and disabled.
        QTest::newRow("short") << "\\ab"
                               << "1 \\ab" << false;
        // An empty path gives just the number and is disabled.
        QTest::newRow("empty") << ""
                               << "1 " << false;
    }
    void recentCaptions() {
        QFETCH(QString, path);
        QFETCH(QString, caption);
        QFETCH(bool, enabled);
        const auto entries = RecentEntries({path, {}, {}, {}});
        QCOMPARE(entries[0].caption, caption);
        QCOMPARE(entries[0].enabled, enabled);
        // The empty fourth entry still gets its number caption.
        QCOMPARE(entries[3].caption, QStringLiteral("4 "));
    }
};

QTEST_GUILESS_MAIN(TstSettings)
#include "tst_settings.moc"

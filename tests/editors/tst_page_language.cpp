/*
 * Writes small language and help files into the fixture's environment, installs three of them in
 * the settings and the store, then drives the language page's browse and OK buttons. A browse
 * takes the prompter's queued file name as the dialog's answer. It is checked against the page's
 * name boxes, the settings arrays, the stored LanguageFile#i and Language i keys, and the loaded
 * texts. OK reloads the active language into the fixture's text table, emits the form's signals
 * and moves it to the About page.
 */
#include <QLineEdit>
#include <QPushButton>

#include "editors/page_language.h"
#include "options_fixture.h"

namespace {
// A language file of a few records; valid when it holds 330 "xx09300-0000" and a name in 331.
void writeLanguage(const QString& path, const QString& name, const QString& caption,
                   bool valid = true) {
    // One record per CRLF line, a number then a quoted text; record 0 holds the caption read back
    // later as text 0.
    QByteArray data = "0,\"" + caption.toLatin1() + "\"\r\n12,\"Sprache\"\r\n";
    // Without record 330 the file is the bad one the browse test rejects.
    if (valid) data += "330,\"xx09300-0000\"\r\n";
    data += "331,\"" + name.toLatin1() + "\"\r\n";
    writeFileBytes(path, data);
    // Help texts go to a second file at HelpFilePath of the same path, read back as help 1860.
    writeFileBytes(HelpFilePath(path), "1860,\"" + caption.toLatin1() + " help\"\r\n");
}
}  // namespace

class TstPageLanguage : public QObject {
    Q_OBJECT
  private:
    // Three valid languages installed, entry 0 active.
    void install(OptionsFixture& f) {
        const char* const names[3] = {"English", "Deutsch", "Dansk"};
        for (int i = 0; i < 3; ++i) {
            f.settings.LanguageFile[i] =
                f.env.file(QStringLiteral("%1.dat").arg(QLatin1String(names[i])));
            f.settings.LanguageName[i] = QLatin1String(names[i]);
            writeLanguage(f.settings.LanguageFile[i], QLatin1String(names[i]),
                          QStringLiteral("About %1").arg(i));
        }
        f.settings.CurrentLanguage = 0;
        // Written to the store here, so browse can compare the keys before and after.
        f.settings.storeLanguages(f.store);
    }
    QStringList names(const OptionsFixture& f) {
        QStringList shown;
        for (int i = 0; i < 3; ++i) shown << f.box(QStringLiteral("T_Language_%1").arg(i))->text();
        return shown;
    }
    QStringList stored(OptionsFixture& f) {
        QStringList values;
        for (int i = 0; i < 3; ++i)
            values << f.store.value(QStringLiteral("LanguageFile#%1").arg(i))
                   << f.store.value(QStringLiteral("Language%1").arg(i));
        return values;
    }

  private slots:
    // Browse on entry 2: what the dialog gives, what the page shows and the store keeps.
    void browse_data() {
        QTest::addColumn<QString>("chosen");  // "" = cancelled
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("name");  // shown for entry 2 afterwards
        QTest::addColumn<QStringList>("messages");
        // Cancelling and a bad file both leave entry 2 as Dansk.
        QTest::newRow("cancelled") << "" << true << "Dansk" << QStringList{};
        QTest::newRow("bad file") << "Bad.dat" << false << "Dansk"
                                  << QStringList{"Bad or Corrupted language file..."};
        QTest::newRow("good file") << "Norsk.dat" << true << "Norsk" << QStringList{};
    }
    void browse() {
        QFETCH(QString, chosen);
        QFETCH(bool, valid);
        QFETCH(QString, name);
        QFETCH(QStringList, messages);
        OptionsFixture f;
        install(f);
        const QStringList before = stored(f);
        const QString beforeTexts = f.texts.text(0);
        QString path;
        if (!chosen.isEmpty()) {
            path = f.env.file(chosen);
            writeLanguage(path, QStringLiteral("Norsk"), QStringLiteral("Om"), valid);
        }
        // Queues the dialog's answer; an empty path is the cancelled dialog.
        f.prompter.fileNames << path;
        f.open(PageKey::SetLanguage);
        QCOMPARE(f.focused()->objectName(), QStringLiteral("C_FindLang_0"));
        QCOMPARE(names(f), (QStringList{"English", "Deutsch", "Dansk"}));
        f.focus(f.w(QStringLiteral("C_FindLang_2")));
        f.type(QStringLiteral("\r"));  // Enter presses the focused button

        // The first prompt is an open dialog titled T32, started at entry 2's present file.
        QCOMPARE(f.prompter.shown.value(0).kind, QStringLiteral("open"));
        QCOMPARE(f.prompter.shown.value(0).title, QStringLiteral("T32"));
        QCOMPARE(f.prompter.shown.value(0).text,
                 f.env.file(QStringLiteral("Dansk.dat")));  // the file of the entry
        QCOMPARE(f.prompter.messages(), messages);
        QCOMPARE(names(f), (QStringList{"English", "Deutsch", name}));
        QCOMPARE(f.settings.LanguageName[2], name);
        if (name == QLatin1String("Norsk")) {
            QCOMPARE(f.settings.LanguageFile[2], path);
            QStringList now = before;
            now[4] = path;
            now[5] = name;
            QCOMPARE(stored(f), now);  // all six settings, written from the arrays
            f.store.sync();
            // A fresh store read from the settings file after sync shows the new name was written
            // there.
            SettingsStore reread(f.env.paths.settingsFile);
            QCOMPARE(reread.value(QStringLiteral("Language2")), name);
        } else {
            QCOMPARE(stored(f), before);
            // The rejected path does not enter the file array either.
            QVERIFY(!f.settings.LanguageFile[2].endsWith(QLatin1String("Bad.dat")));
        }
        // Nothing on screen changes until that language is made active.
        QCOMPARE(f.texts.text(0), beforeTexts);
        // Browsing touches the settings only, never the image's changed flag.
        QVERIFY(!f.image.Changed);
    }

    void okReloadsTheActiveLanguage() {
        OptionsFixture f;
        install(f);
        // Entry 1 becomes active; its file's caption is About 1.
        f.settings.CurrentLanguage = 1;
        f.open(PageKey::SetLanguage);
        QSignalSpy language(f.form.get(), &F_options::languageChanged);
        QSignalSpy grid(f.form.get(), &F_options::gridRefreshNeeded);
        QSignalSpy back(f.form.get(), &F_options::focusToMain);
        QTest::mouseClick(f.w(QStringLiteral("C_langOk")), Qt::LeftButton);
        QCOMPARE(f.texts.text(0), QStringLiteral("About 1"));
        QCOMPARE(f.texts.text(12), QStringLiteral("Sprache"));
        QCOMPARE(f.texts.help(1860), QStringLiteral("About 1 help"));
        // Text 9 is in neither file written, so after the reload it is empty.
        QCOMPARE(f.texts.text(9), QString());  // a text the file does not hold is empty
        QCOMPARE(language.count(), 1);
        QCOMPARE(language.first().value(0).toInt(), 1);
        QCOMPARE(grid.count(), 1);
        QCOMPARE(back.count(), 1);
        // After OK the form shows the About page, its welcome frame visible and its title
        // beginning with the reloaded text 0.
        QCOMPARE(f.form->pageKey(), PageKey::About);
        QVERIFY(f.w(QStringLiteral("Frame_Welcome"))->isVisible());
        QCOMPARE(f.form->windowTitle(), QStringLiteral("About 1 Halvitron M2080"));
        QVERIFY(f.prompter.messages().isEmpty());
    }
};

QTEST_MAIN(TstPageLanguage)
#include "tst_page_language.moc"

/*
 * Tests LanguageLocale, which picks a QLocale from the code stored in a LanguageTable at
 * TeamText::LocaleCode. Any code it cannot use gives English. The decimal point is compared as
 * well, to show the returned locale really formats numbers the way that language does.
 */
#include <QTest>

#include "files/language_locale.h"
#include "files/team_texts.h"
#include "support/scripted_prompter.h"

// The locale a language file names, and English where it names none it could use.
class TstLanguageLocale : public QObject {
    Q_OBJECT
  private slots:
    void fromCode_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("decimal");
        QTest::newRow("en") << "en" << int(QLocale::English) << ".";
        QTest::newRow("de") << "de" << int(QLocale::German) << ",";
        QTest::newRow("da") << "da" << int(QLocale::Danish) << ",";
        // A country part after the language code still gives that language.
        QTest::newRow("with country") << "de_AT" << int(QLocale::German) << ",";
        // Blanks around the code are ignored.
        QTest::newRow("blanks around") << " da " << int(QLocale::Danish) << ",";
        QTest::newRow("no text") << "" << int(QLocale::English) << ".";
        QTest::newRow("unknown code") << "zz" << int(QLocale::English) << ".";
        // A language name instead of a code gives English.
        QTest::newRow("not a code") << "Deutsch" << int(QLocale::English) << ".";
    }
    void fromCode() {
        QFETCH(QString, code);
        QFETCH(int, language);
        QFETCH(QString, decimal);
        LanguageTable texts;
        texts.LangText[TeamText::LocaleCode] = code;
        const QLocale locale = LanguageLocale(texts);
        QCOMPARE(int(locale.language()), language);
        // English uses "." and German and Danish use ",".
        QCOMPARE(locale.decimalPoint(), decimal);
    }

    void shippedFiles_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("language");
        QTest::newRow("English") << "English.dat" << int(QLocale::English);
        QTest::newRow("Deutsch") << "Deutsch.dat" << int(QLocale::German);
        QTest::newRow("Dansk") << "Dansk.dat" << int(QLocale::Danish);
    }
    void shippedFiles() {
        QFETCH(QString, file);
        QFETCH(int, language);
        AppSettings settings;
        settings.LanguageFile[1] = QStringLiteral(M2080_SOURCE_DIR "/resources/Language/") + file;
        LanguageTable texts;
        ScriptedPrompter prompter;
        // LanguageTable::MaxText is used as the top, so every text in the shipped file, the locale
        // code among them, is read.
        QVERIFY(LoadLanguage(texts, settings, 1, 0, LanguageTable::MaxText, prompter, nullptr));
        QCOMPARE(int(LanguageLocale(texts).language()), language);
    }
};

QTEST_GUILESS_MAIN(TstLanguageLocale)
#include "tst_language_locale.moc"

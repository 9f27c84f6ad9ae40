/*
 * Checks that each shipped language file loads without any prompter message and fills every text
 * and help number the tool shows. Each data row names a file and the language name it must report.
 * The test reads that name through CheckLanguageFile into settings slot 1. It then calls
 * LoadLanguage twice into one table: first for the texts up to MaxText, then for the help texts up
 * to MaxHelp. The lists from shownTexts and shownHelp are checked against that table, followed by
 * the shortcut letters and the caption widths.
 */
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "files/language.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

namespace {
const QString LanguageDir = QStringLiteral(M2080_SOURCE_DIR "/resources/Language/");

// Returns first through last inclusive: span(382, 384) gives 382, 383, 384, and first > last gives
// an empty list.
QList<int> span(int first, int last) {
    QList<int> n;
    for (int i = first; i <= last; ++i) n << i;
    return n;
}

// Every language text the tool shows.
QList<int> shownTexts() {
    // Numbers left out of these ranges, such as 99 or 138 and 139, are not required to be filled.
    QList<int> n = span(0, 98) + span(100, 137) + span(140, 143) + span(148, 151) + span(164, 171) +
                   span(173, 177) + span(179, 197) + QList<int>{199, 200} + span(202, 216) +
                   QList<int>{242, 244, 245, 250, 251, 252, 253, 255} + span(258, 279) +
                   QList<int>{281, 283} + span(284, 297) + span(300, 323) + QList<int>{330, 331} +
                   span(340, 351) + QList<int>{360, 361} + span(363, 365) + span(370, 381) +
                   span(382, 384);
    return n;
}

// Every help number the tool asks for, including those the team gave to fields without one.
QList<int> shownHelp() {
    // These fixed numbers are checked even when the document cannot be read, because the failure
    // branch still returns them.
    QList<int> n = QList<int>{10, 100, 101, 102} + span(200, 237) + span(240, 243) +
                   span(248, 251) + span(310, 319) + span(410, 412) + QList<int>{710, 712, 713} +
                   span(1010, 1019) + QList<int>{1210, 1220, 1324} + span(1410, 1415) +
                   QList<int>{1910};
    QFile doc(QStringLiteral(M2080_SOURCE_DIR "/docs/help-numbers.md"));
    // Without the document the numbers it gives would go unchecked.
    if (!doc.open(QIODevice::ReadOnly)) {
        // qFail marks the test failed without leaving this function, so the caller still checks
        // the fixed numbers.
        QTest::qFail(qPrintable(doc.fileName() + QStringLiteral(": ") + doc.errorString()),
                     __FILE__, __LINE__);
        return n;
    }
    // Matches a table row whose first cell is a four-digit number from 1500 to 1999. A row "| 1642
    // |" adds 1642, while "| 1410 |" adds nothing. MultilineOption makes ^ match at every line
    // start.
    const QRegularExpression row(QStringLiteral("^\\|\\s*(1[5-9]\\d\\d)\\s*\\|"),
                                 QRegularExpression::MultilineOption);
    // The list size before the document rows are added; comparing against it tells whether the
    // document contributed anything.
    const qsizetype given = n.size();
    for (auto it = row.globalMatch(QString::fromUtf8(doc.readAll())); it.hasNext();)
        n << it.next().captured(1).toInt();
    // The document opened but none of its rows matched the pattern, which would silently shrink
    // the check.
    if (n.size() == given)
        QTest::qFail("docs/help-numbers.md gives no help number", __FILE__, __LINE__);
    return n;
}
}  // namespace

class TstShippedTexts : public QObject {
    Q_OBJECT
  private slots:
    void languages_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("English") << "English.dat"
                                 << "English";
        QTest::newRow("Deutsch") << "Deutsch.dat"
                                 << "Deutsch";
        QTest::newRow("Dansk") << "Dansk.dat"
                               << "Dansk";
    }
    void languages() {
        QFETCH(QString, file);
        QFETCH(QString, name);
        AppSettings settings;
        ScriptedPrompter prompter;
        // Uses language slot 1; the name read from the file must equal the row's expected name.
        QVERIFY(CheckLanguageFile(settings, LanguageDir + file, 1, prompter));
        QCOMPARE(settings.LanguageName[1], name);
        LanguageTable table;
        // Both loads go into the same table: texts up to MaxText first, then help texts up to
        // MaxHelp.
        QVERIFY(LoadLanguage(table, settings, 1, 0, LanguageTable::MaxText, prompter, nullptr));
        QVERIFY(LoadLanguage(table, settings, 1, 1, LanguageTable::MaxHelp, prompter, nullptr));
        // Any message the prompter collected during checking or loading counts as a failure.
        QCOMPARE(prompter.messages(), QStringList());

        for (int n : shownTexts())
            QVERIFY2(!table.text(n).isEmpty(), qPrintable(QStringLiteral("text %1").arg(n)));
        for (int n : shownHelp())
            QVERIFY2(!table.help(n).isEmpty(), qPrintable(QStringLiteral("help %1").arg(n)));

        // Shortcut letters: one upper-case letter each, distinct within the Ctrl set.
        QSet<QString> ctrl;
        // Twelve texts, 340 to 351, must each be a single upper-case character. Only 340 to 350
        // enter the set, so 351 may repeat one of them.
        for (int n = 340; n <= 351; ++n) {
            const QString letter = table.text(n);
            QCOMPARE(letter.size(), 1);
            QCOMPARE(letter, letter.toUpper());
            if (n < 351) ctrl << letter;
        }
        // Eleven letters went into the set, so a size of 11 means none of them repeats.
        QCOMPARE(ctrl.size(), 11);

        // Module display captions fit their fields with a space to spare.
        const QList<QPair<int, int>> fields = {{252, 7}, {264, 7}, {267, 7}, {268, 5}, {269, 5}};
        // The check is strictly less than the width, so a width of 7 allows at most six
        // characters.
        for (const auto& [n, width] : fields)
            QVERIFY2(table.text(n).size() < width,
                     qPrintable(QStringLiteral("text %1: %2").arg(n).arg(table.text(n))));
        // Text 318 must be exactly 80 characters, no shorter and no longer.
        QCOMPARE(table.text(318).size(), 80);
    }
};

QTEST_GUILESS_MAIN(TstShippedTexts)
#include "tst_shipped_texts.moc"

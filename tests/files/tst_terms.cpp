/*
 * Checks terminology and wording in the shipped language files. Each termsAgree row gives an old
 * term and a new pattern. The new pattern must appear in the listed language texts and help texts,
 * and the old term must appear nowhere in the file. dialOutHelpNamesMethods checks that two
 * dial-out help texts quote the labels the list shows. styleSlipsGone checks that given patterns
 * no longer occur. Every test builds its table through load, and the absence checks walk the table
 * through everyText, which pairs each non-empty text with a label such as "help 1782".
 */
#include <QRegularExpression>
#include <QTest>

#include "files/language.h"
#include "support/scripted_prompter.h"

namespace {
const QString LanguageDir = QStringLiteral(M2080_SOURCE_DIR "/resources/Language/");

// The language texts of a shipped language file together with its help texts.
LanguageTable load(const QString& language) {
    AppSettings settings;
    // Sets slot 0's file path directly, without going through CheckLanguageFile.
    settings.LanguageFile[0] = LanguageDir + language + QStringLiteral(".dat");
    ScriptedPrompter prompter;
    LanguageTable table;
    // A failed load only prints a warning; the table is returned as far as it was filled.
    if (!LoadLanguage(table, settings, 0, 0, LanguageTable::MaxText, prompter, nullptr) ||
        !LoadLanguage(table, settings, 0, 1, LanguageTable::MaxHelp, prompter, nullptr))
        qWarning("%s did not load", qPrintable(language));
    // Returned by value, so each test row gets its own freshly loaded table.
    return table;
}

// Every text of the table, language texts and help texts, with where it comes from.
QList<QPair<QString, QString>> everyText(const LanguageTable& table) {
    QList<QPair<QString, QString>> all;
    // Both bounds are inclusive, and empty entries are skipped, so only filled numbers get a
    // label.
    for (int n = 0; n <= LanguageTable::MaxText; ++n)
        if (!table.text(n).isEmpty()) all.append({QStringLiteral("text %1").arg(n), table.text(n)});
    for (int n = 0; n <= LanguageTable::MaxHelp; ++n)
        if (!table.help(n).isEmpty()) all.append({QStringLiteral("help %1").arg(n), table.help(n)});
    return all;
}
}  // namespace

class TstTerms : public QObject {
    Q_OBJECT
  private slots:
    // An installer's term names a field the same way on the page (language text) and in every
    // help text about it, and the wording it replaced is gone from both files. The new term
    // is a pattern, so inflected forms can be listed; case is ignored, so a term may start a
    // sentence.
    void termsAgree_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("oldTerm");
        QTest::addColumn<QString>("newTerm");
        QTest::addColumn<QList<int>>("texts");
        QTest::addColumn<QList<int>>("help");
        // These help lists are shared by several rows and both languages. For example, the
        // disarming-time rows use arming plus 1643.
        const QList<int> arming = {208, 210, 211, 227, 1642};
        const QList<int> master = {207, 710, 712, 713, 1820, 1821};
        const QList<int> holidays = {206, 410, 411, 412, 1415};
        const QList<int> holdTime = {225, 1660, 1661, 1840, 1841, 1842};
        // Builds a row name such as "Dansk: realtime (Realtid)"; the two holiday-period rows per
        // language differ only by their old term in that name.
        auto row = [](const char* language, const char* meaning, const QString& oldTerm,
                      const QString& newTerm, const QList<int>& texts, const QList<int>& help) {
            QTest::addRow("%s: %s (%s)", language, meaning, qPrintable(oldTerm))
                << QString::fromLatin1(language) << oldTerm << newTerm << texts << help;
        };
        // The texts list holds language text numbers and the help list holds help numbers; the new
        // pattern must be found in every one of them.
        row("Deutsch", "dial-out method", "Wählverfahren", "Benachrichtigungsart", {214},
            {1781, 1782, 1783});
        row("Deutsch", "disarming time", "Unscharfschaltzeit", "Eingangsverzögerung", {81},
            arming + QList<int>{1643});
        row("Deutsch", "arming delay", "Scharfschaltverzögerung", "Ausgangsverzögerung", {84},
            arming);
        // The German "Echtzeit" row also rules out "Echtzeitsteuerung", because the absence check
        // matches substrings.
        row("Deutsch", "realtime", "Echtzeit", "Schaltuhr", {23, 106, 261}, {10, 206, 410});
        row("Deutsch", "realtime control", "Echtzeitsteuerung", "Zeitsteuerung", {80}, master);
        row("Deutsch", "switching time", "Auslösezeit", "Schaltzeit", {60, 286},
            {207, 712, 713, 1820, 1821});
        // "r(aum|äume)" accepts both "Feiertags-/Ferienzeitraum" and "Feiertags-/Ferienzeiträume".
        row("Deutsch", "holiday period", "Feiertage und Ferienzeiten",
            "Feiertags-/Ferienzeitr(aum|äume)", {197}, holidays);
        // Same field and new term as the row above, with a second old wording that must also be
        // gone.
        row("Deutsch", "holiday period", "Periode", "Feiertags-/Ferienzeitr(aum|äume)", {197},
            holidays);
        row("Deutsch", "motion-detector hold time", "Haltezeit", "Ausschaltverzögerung", {291},
            holdTime);
        // An empty texts list means only help 1500 and 1501 are checked for the new word.
        row("Deutsch", "language-page button", "Durchsuchen", "Browse", {}, {1500, 1501});

        row("Dansk", "disarming time", "Frakoblingstid", "Indgangsforsinkelse", {81},
            arming + QList<int>{1643});
        row("Dansk", "arming delay", "Tilkoblingsforsinkelse", "Udgangsforsinkelse", {84}, arming);
        row("Dansk", "realtime", "Realtid", "Kontaktur", {23, 106, 261}, {10, 206, 410});
        row("Dansk", "realtime control", "Realtidsstyring", "Urstyring", {80}, master);
        row("Dansk", "switching time", "Udløsetid", "Koblingstid", {60, 286},
            {207, 712, 713, 1820, 1821});
        // The call-out delay appears in five help texts from 208 to 223 and 1602 to 1644; all must
        // carry the new term.
        row("Dansk", "call-out delay", "Forsinket videremelding", "Videremeldingsforsinkelse", {83},
            {208, 213, 218, 223, 1602, 1612, 1644});
        row("Dansk", "temperature meter", "Temperaturmåler", "Temperaturføler", {151, 278},
            {251, 1520});
        row("Dansk", "event output", "Hændelsesmelding", "Hændelsesrapportering", {207},
            {101, 102, 316, 319});
        row("Dansk", "flash channels on alarm", "Blink kanaler ved alarm",
            "Lad kanaler blinke ved alarm", {293}, {212, 1645, 1646});
        row("Dansk", "holiday period", "Helligdage og ferieperioder", "Helligdags-/ferieperiode",
            {197}, holidays);
        row("Dansk", "holiday period", "Helligdagsperiode", "Helligdags-/ferieperiode", {197},
            holidays);
        row("Dansk", "motion-detector hold time", "Holdetid", "Udkoblingsforsinkelse", {291},
            holdTime);
        // The motion-detector row reuses the hold-time help numbers except 1661.
        row("Dansk", "motion detector", "Bevægelsesdetektor", "Bevægelsesmelder", {125},
            {225, 1660, 1840, 1841, 1842});
        row("Dansk", "language-page button", "Gennemse", "Browse", {}, {1500, 1501});
    }
    void termsAgree() {
        QFETCH(QString, language);
        QFETCH(QString, oldTerm);
        QFETCH(QString, newTerm);
        QFETCH(QList<int>, texts);
        QFETCH(QList<int>, help);
        const LanguageTable table = load(language);
        // The new term is compiled as a regular expression and matched case-insensitively, so
        // "schaltuhr" at a sentence start still matches.
        const QRegularExpression term(newTerm, QRegularExpression::CaseInsensitiveOption);
        // An invalid pattern in a row fails here, before any text is checked.
        QVERIFY(term.isValid());
        for (int n : texts)
            QVERIFY2(table.text(n).contains(term),
                     qPrintable(QStringLiteral("text %1: %2").arg(n).arg(table.text(n))));
        for (int n : help)
            QVERIFY2(table.help(n).contains(term),
                     qPrintable(QStringLiteral("help %1: %2").arg(n).arg(table.help(n))));
        // The old term is a plain substring, not a pattern, matched case-insensitively across
        // every filled text. So "Periode" also fails inside a longer word that contains it.
        for (const auto& [where, text] : everyText(table))
            QVERIFY2(!text.contains(oldTerm, Qt::CaseInsensitive),
                     qPrintable(where + QStringLiteral(" still says ") + oldTerm));
    }

    // F1 on the dial-out method and on the response time names the methods as the list shows
    // them, so the reader can tell which one waits for a confirmation.
    void dialOutHelpNamesMethods_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English";
        QTest::newRow("Deutsch") << "Deutsch";
        QTest::newRow("Dansk") << "Dansk";
    }
    void dialOutHelpNamesMethods() {
        QFETCH(QString, language);
        const LanguageTable table = load(language);
        // The language text numbers of the method field, its two choices and the response-time
        // field.
        constexpr int Method = 214, AllAtOnce = 215, InTurn = 216, ResponseTime = 317;
        // Help 1782 must quote all four labels; help 1783 must quote only the response time and
        // the in-turn method.
        const QList<QPair<int, QList<int>>> named = {
            {1782, {Method, AllAtOnce, InTurn, ResponseTime}},
            {1783, {ResponseTime, InTurn}},
        };
        // Each help text must contain the exact label string the table holds for that text number,
        // ignoring case.
        for (const auto& [help, texts] : named)
            for (int n : texts)
                QVERIFY2(table.help(help).contains(table.text(n), Qt::CaseInsensitive),
                         qPrintable(
                             QStringLiteral("help %1 lacks \"%2\"").arg(help).arg(table.text(n))));
    }

    // Wording a native reader stumbled over, gone from the language and help files. Each slip
    // is a pattern: an opening « is the French order of the quotation marks, whose closing
    // mark stays in »...«.
    void styleSlipsGone_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("slip");
        // "«\w" matches « directly before a letter or digit, as in «Wort. A closing mark in »Wort«
        // is followed by a space or punctuation and passes.
        QTest::newRow("German quotation marks") << "Deutsch"
                                                << "«\\w";
        QTest::newRow("Danish quotation marks") << "Dansk"
                                                << "«\\w";
        QTest::newRow("German tick box as a sentence") << "Deutsch"
                                                       << ": angekreuzt ";
        QTest::newRow("German switch-on signal") << "Deutsch"
                                                 << "Einsignal";
        QTest::newRow("Danish tooltip") << "Dansk"
                                        << "tooltip'en";
        QTest::newRow("Danish File menu") << "Dansk"
                                          << "Menuen Filer";
        // Parentheses and dots are escaped, so this matches the literal ", timer (0..99)".
        QTest::newRow("Danish hours read as timer") << "Dansk"
                                                    << ", timer \\(0\\.\\.99\\)";
    }
    void styleSlipsGone() {
        QFETCH(QString, language);
        QFETCH(QString, slip);
        // Matched case-sensitively, unlike the term checks.
        const QRegularExpression pattern(slip);
        QVERIFY(pattern.isValid());
        for (const auto& [where, text] : everyText(load(language)))
            QVERIFY2(!text.contains(pattern), qPrintable(where + QStringLiteral(": ") + text));
    }
};

QTEST_GUILESS_MAIN(TstTerms)
#include "tst_terms.moc"

/*
 * Checks that GetTimeNow joins the weekday name from the language table with the locale's long
 * date and the time in hours and minutes.
 */
#include <QTest>

#include "files/time_now.h"

// The clock text: weekday name from the language, the long date, the time.
class TstTimeNow : public QObject {
    Q_OBJECT
  private slots:
    void clockText_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        // June 2, 2024 is a Sunday, so the row reads text 189. The two spaces between the parts
        // are part of the expected text.
        QTest::newRow("Sunday morning") << QDateTime(QDate(2024, 6, 2), QTime(7, 5)) << "en_US"
                                        << "Sun  June 2, 2024  07:05";
        // 23:59:59 is shown as 23:59, so seconds are dropped, not rounded.
        QTest::newRow("Saturday evening, German")
            << QDateTime(QDate(2024, 6, 8), QTime(23, 59, 59)) << "de_DE"
            << "Sam  8. Juni 2024  23:59";
    }
    void clockText() {
        QFETCH(QDateTime, now);
        QFETCH(QString, locale);
        QFETCH(QString, text);
        LanguageTable texts;
        texts.LangText[188] = QStringLiteral("waiting");
        // Only the weekday entries the rows use are filled: 189 for Sunday and 195 for Saturday.
        texts.LangText[189] = QStringLiteral("Sun");
        texts.LangText[195] = QStringLiteral("Sam");
        QCOMPARE(GetTimeNow(texts, now, QLocale(locale)), text);
    }
};

QTEST_GUILESS_MAIN(TstTimeNow)
#include "tst_time_now.moc"

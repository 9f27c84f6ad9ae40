/*
 * Checks the text helpers for numbers, BCD clock bytes, three-byte second counts, weekdays and
 * long dates. The duration helpers take the offset of the byte before the count and read the three
 * bytes after it.
 */
#include <QTest>

#include "model/time_text.h"

// Clock values and durations as the pages and reports show them.
class TstTimeText : public QObject {
    Q_OBJECT
  private slots:
    void masks() {
        QCOMPARE(FormatMask(7, QStringLiteral("00")), QStringLiteral("07"));
        QCOMPARE(FormatMask(7, QStringLiteral("000")), QStringLiteral("007"));
        // The mask sets only the minimum width: a longer number is never cut.
        QCOMPARE(FormatMask(1234, QStringLiteral("00")), QStringLiteral("1234"));
        // Each nibble becomes one digit, so 0x23 shows as "23".
        QCOMPARE(Bcd2(0x23), QStringLiteral("23"));
        QCOMPARE(Bcd2(0x05), QStringLiteral("05"));
        QCOMPARE(Bcd2(0), QStringLiteral("00"));
        QCOMPARE(Bcd2(0xFF), QStringLiteral("FF"));  // an empty time shows what it holds
    }

    void durations_data() {
        QTest::addColumn<QList<int>>("bytes");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("joined");
        // The count is little-endian, so 0x10, 0x0E, 0x00 is 0x0E10 = 3600 seconds, which is
        // exactly one hour.
        QTest::newRow("3600 s") << QList<int>{0x10, 0x0E, 0x00} << 3600
                                << QStringList{"01", "00", "00"} << "01:00:00";
        QTest::newRow("3725 s") << QList<int>{0x8D, 0x0E, 0x00} << 3725
                                << QStringList{"01", "02", "05"} << "01:02:05";
        QTest::newRow("5415 s") << QList<int>{0x27, 0x15, 0x00} << 5415
                                << QStringList{"01", "30", "15"} << "01:30:15";
        QTest::newRow("359999 s") << QList<int>{0x3F, 0x7E, 0x05} << 359999
                                  << QStringList{"99", "59", "59"} << "99:59:59";
        // 0xFFFFFF = 16777215 s is 4660 h with 1215 s left, that is 20 min 15 s. Hours keep all
        // their digits.
        QTest::newRow("hours above 99") << QList<int>{0xFF, 0xFF, 0xFF} << 16777215
                                        << QStringList{"4660", "20", "15"} << "4660:20:15";
        QTest::newRow("zero") << QList<int>{0, 0, 0} << 0 << QStringList{"00", "00", "00"}
                              << "00:00:00";
    }
    void durations() {
        QFETCH(QList<int>, bytes);
        QFETCH(int, seconds);
        QFETCH(QStringList, parts);
        QFETCH(QString, joined);
        Block row{};
        row[6] = 0xAA;  // the byte before the count is not part of it
        for (int i = 0; i < 3; ++i) row[7 + i] = std::uint8_t(bytes[i]);
        row[10] = 0xAA;
        // Bytes 6 and 10 hold 0xAA, so a read outside 7 to 9 would change the result.
        QCOMPARE(SecondsAt(row, 6), seconds);
        const auto shown = SekToTimer(row, 6);
        QCOMPARE(QStringList(shown.begin(), shown.end()), parts);
        QCOMPARE(DurationText(row, 6), joined);
    }

    void weekdays_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("text");
        // The result is a language text number, running from 189 for Sunday to 195 for Saturday.
        QTest::newRow("Sunday") << QDate(2024, 6, 2) << 189;
        QTest::newRow("Monday") << QDate(2024, 6, 3) << 190;
        QTest::newRow("Wednesday") << QDate(2024, 6, 5) << 192;
        QTest::newRow("Saturday") << QDate(2024, 6, 8) << 195;
    }
    void weekdays() {
        QFETCH(QDate, date);
        QFETCH(int, text);
        QCOMPARE(WeekdayText(date), text);
    }

    void longDateWithoutWeekday_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("en_US") << "en_US"
                               << "June 2, 2024";
        QTest::newRow("de_DE") << "de_DE"
                               << "2. Juni 2024";
        // Danish says "Sunday the 2nd": the word after the weekday stays.
        QTest::newRow("da_DK") << "da_DK"
                               << "den 2. juni 2024";
    }
    void longDateWithoutWeekday() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        // The locale's long date format is used with the weekday removed.
        QCOMPARE(LongDateText(QDate(2024, 6, 2), QLocale(locale)), text);
    }
};

QTEST_GUILESS_MAIN(TstTimeText)
#include "tst_time_text.moc"

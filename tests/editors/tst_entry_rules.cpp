/*
 * Tests the pure digit, channel and quote entry rules in Entry with no widget involved. Each keyed
 * test feeds a sequence of keys into one rule, carries the returned value into the next call, and
 * compares the shown text after every key. For the digit rules, a flag passed by reference marks
 * the first key after focus. That first key replaces the old value; later keys extend it.
 */
#include <QTest>

#include "editors/entry_rules.h"
#include "model/channel_text.h"

// The entry rules without a widget: a key sequence typed after the focus, and what the box
// shows and stores after each key.
class TstEntryRules : public QObject {
    Q_OBJECT
  private slots:
    // NumInDec appends decimal digits while the result stays within max, and otherwise restarts
    // with the new digit. For example, with max 99 the keys 1, 2, 3 give 1, then 12, then 123,
    // which is over 99, so it restarts at 3 and shows "03". The old value (7) never shows, because
    // the first key replaces it.
    void numInDec_data() {
        QTest::addColumn<int>("old");
        QTest::addColumn<int>("max");
        QTest::addColumn<QList<int>>("digits");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("1 2 3 in 0..99")
            << 7 << 99 << QList<int>{1, 2, 3} << QStringList{"01", "12", "03"};
        QTest::newRow("device 4 2 7")
            << 1 << 99 << QList<int>{4, 2, 7} << QStringList{"04", "42", "07"};
        QTest::newRow("minutes 1 3 0")
            << 0 << 59 << QList<int>{1, 3, 0} << QStringList{"01", "13", "00"};
        QTest::newRow("three digits")
            << 0 << 255 << QList<int>{2, 5, 5, 1} << QStringList{"02", "25", "255", "01"};
    }
    void numInDec() {
        QFETCH(int, old);
        QFETCH(int, max);
        QFETCH(QList<int>, digits);
        QFETCH(QStringList, shown);
        // The flag is passed by reference and cleared by the first call, so only the first key of
        // each row replaces the stored value.
        bool first = true;
        int value = old;
        for (int i = 0; i < digits.size(); ++i) {
            const Entry::Result r =
                Entry::NumInDec(first, value, max, digits[i], QStringLiteral("00"));
            QCOMPARE(r.text, shown[i]);
            // The shown text must parse back to the returned value: the padding from the "00"
            // format is only for display.
            QCOMPARE(r.value, r.text.toInt());
            QVERIFY(!first);
            value = r.value;
        }
    }

    // NumIn works on packed BCD. The last digit moves to the tens place and the new digit is
    // added; if that is over max, the new digit alone is kept. For example, for day the keys 3, 1,
    // 9 give 0x03, then 0x31, then 0x19 (0x319 is too wide, and 0x19 ≤ 0x31). Then 2 gives 0x92,
    // which is over max, so it becomes "02".
    void numIn_data() {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<QList<int>>("digits");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("hour 1 9 5")
            << 0 << 0x23 << QList<int>{1, 9, 5} << QStringList{"01", "19", "05"};
        QTest::newRow("hour 2 5") << 0 << 0x23 << QList<int>{2, 5} << QStringList{"02", "05"};
        QTest::newRow("minute 5 9 6")
            << 0 << 0x59 << QList<int>{5, 9, 6} << QStringList{"05", "59", "06"};
        QTest::newRow("month 0 2 5")
            << 1 << 0x12 << QList<int>{0, 2, 5} << QStringList{"01", "12", "05"};
        // A restart digit below the minimum is raised to it: a month never becomes 00 by typing.
        QTest::newRow("month 1 2 0")
            << 1 << 0x12 << QList<int>{1, 2, 0} << QStringList{"01", "12", "01"};
        QTest::newRow("day 3 1 9 2")
            << 1 << 0x31 << QList<int>{3, 1, 9, 2} << QStringList{"03", "31", "19", "02"};
    }
    void numIn() {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(QList<int>, digits);
        QFETCH(QStringList, shown);
        bool first = true;
        // 0x99 is a start value that the first digit overwrites in every row.
        int value = 0x99;
        for (int i = 0; i < digits.size(); ++i) {
            const Entry::Result r = Entry::NumIn(first, value, min, max, digits[i]);
            QCOMPARE(r.text, shown[i]);
            QCOMPARE(r.value, r.text.toInt(nullptr, 16));  // packed BCD
            value = r.value;
        }
    }

    // NummaxRangeIn takes key codes rather than digits. It returns false and leaves the flag set
    // for a non-digit key. It shows three places, and it restarts when appending would go past
    // max.
    void nummaxRangeIn() {
        bool first = true;
        Entry::Result r;
        QVERIFY(!Entry::NummaxRangeIn(first, 9, 65, 255, r));  // a letter: nothing happens
        QVERIFY(first);
        QVERIFY(Entry::NummaxRangeIn(first, 9, 50, 255, r));  // '2'
        QCOMPARE(r.text, QStringLiteral("002"));
        QVERIFY(Entry::NummaxRangeIn(first, r.value, 101, 255, r));  // keypad '5'
        QCOMPARE(r.text, QStringLiteral("025"));
        // 25 followed by 6 would be 256, which is over 255, so the value restarts at 6.
        QVERIFY(Entry::NummaxRangeIn(first, r.value, 54, 255, r));  // '6': 256 restarts
        QCOMPARE(r.value, 6);
    }

    // Keys are virtual-key codes (69 'E', 55 '7', 189 minus, 101 keypad 5, 46 Delete). The stored
    // byte carries from one key to the next, and LogicChannel renders it.
    void channelIn_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("pseudo");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("shown");
        // C4 -> E4 -> E7 -> none -> still none after a digit
        QTest::newRow("C4 E 7 - 5") << 19 << false << QList<int>{69, 55, 189, 53}
                                    << QStringList{"E4", "E7", "-----", "-----"};
        QTest::newRow("keypad digit and Delete")
            << 0 << false << QList<int>{101, 46, 66} << QStringList{"A5", "-----", "B1"};
        QTest::newRow("keypad minus") << 5 << false << QList<int>{109} << QStringList{"-----"};
        // Without pseudo entry, none of these keys changes the stored B3.
        QTest::newRow("no pseudo in plain entry")
            << 10 << false << QList<int>{88, 81, 57} << QStringList{"B3", "B3", "B3"};
        QTest::newRow("X Y Z W keep position") << 10 << true << QList<int>{88, 89, 90, 87, 52}
                                               << QStringList{"X3", "Y3", "Z3", "W3", "W4"};
        QTest::newRow("group letter after pseudo")
            << 130 << true << QList<int>{80} << QStringList{"P3"};
    }
    void channelIn() {
        QFETCH(int, stored);
        QFETCH(bool, pseudo);
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, shown);
        auto value = std::uint8_t(stored);
        for (int i = 0; i < keys.size(); ++i) {
            value = Entry::ChannelIn(value, keys[i], pseudo).value;
            QCOMPARE(LogicChannel(value, 0, 0), shown[i]);
        }
        // Enter is never accepted, even with pseudo entry allowed.
        QVERIFY(!Entry::ChannelIn(value, 13, true).accepted);
    }

    // Each double quote becomes a single quote one character for one, so the length is kept.
    void stripQuotes() {
        QCOMPARE(Entry::StripQuotes(QStringLiteral("say \"hi\"")), QStringLiteral("say 'hi'"));
        QCOMPARE(Entry::StripQuotes(QStringLiteral("\"")).size(), 1);
        QCOMPARE(Entry::StripQuotes(QStringLiteral("none")), QStringLiteral("none"));
    }
};

QTEST_GUILESS_MAIN(TstEntryRules)
#include "tst_entry_rules.moc"

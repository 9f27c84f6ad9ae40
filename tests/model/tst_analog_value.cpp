/*
 * Checks the 3-byte field inside a Block. AnalogValue::setTenths writes a value in tenths at an
 * offset, tenths reads it back as an int, Byte3toStr formats it with a given decimal sign, and
 * typedTenths parses typed text into tenths or no value. The rows pin down half-to-even rounding,
 * clamping to 23 bits, the sign bit and the text rules. Each slot starts from a zeroed Block, so
 * only the three bytes at the tested offset matter.
 */
#include <QTest>

#include "model/analog_value.h"

// The 3-byte analogue value: sign bit, 23-bit magnitude in tenths, high byte first.
class TstAnalogValue : public QObject {
    Q_OBJECT
  private slots:
    void encoding_data() {
        QTest::addColumn<double>("tenths");
        QTest::addColumn<QList<int>>("bytes");
        QTest::addColumn<int>("readBack");
        // The magnitude 125 is 0x00007D, and the sign sets the top bit of the high byte, giving 80
        // 00 7D.
        QTest::newRow("-12.5") << -125.0 << QList<int>{0x80, 0x00, 0x7D} << -125;
        // 1000000 is 0x0F4240, stored high byte first.
        QTest::newRow("100000.0") << 1000000.0 << QList<int>{0x0F, 0x42, 0x40} << 1000000;
        // 12.5 tenths lies halfway between 12 and 13, and the even neighbour 12 (0x0C) is stored.
        QTest::newRow("a half to the even neighbour") << 12.5 << QList<int>{0x00, 0x00, 0x0C} << 12;
        // 9e6 exceeds the 23-bit maximum 0x7FFFFF = 8388607, so the magnitude is clamped and the
        // sign bit stays clear.
        QTest::newRow("limited to 23 bits") << 9e6 << QList<int>{0x7F, 0xFF, 0xFF} << 0x7FFFFF;
        // The clamped magnitude plus the sign bit fills all three bytes and reads back as
        // -8388607.
        QTest::newRow("negative limited") << -9e6 << QList<int>{0xFF, 0xFF, 0xFF} << -0x7FFFFF;
    }
    void encoding() {
        QFETCH(double, tenths);
        QFETCH(QList<int>, bytes);
        QFETCH(int, readBack);
        Block block{};
        // Bytes 8..10 are compared afterwards, so the field starts exactly at the given offset.
        AnalogValue::setTenths(block, 8, tenths);
        QCOMPARE((QList<int>{block[8], block[9], block[10]}), bytes);
        QCOMPARE(AnalogValue::tenths(block, 8), readBack);
    }

    void negativeZeroReadsAsZero() {
        Block block{};
        // Only the sign bit is set: a negative zero, which must read as 0 and print with no minus.
        block[14] = 0x80;
        QCOMPARE(AnalogValue::tenths(block, 14), 0);
        QCOMPARE(Byte3toStr(block, 14, QLatin1Char('.')), QStringLiteral("0.0"));
    }

    void text_data() {
        QTest::addColumn<QList<int>>("bytes");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("comma");
        QTest::newRow("zero") << QList<int>{0, 0, 0} << "0.0"
                              << "0,0";
        QTest::newRow("-12.5") << QList<int>{0x80, 0x00, 0x7D} << "-12.5"
                               << "-12,5";
        // Magnitude 5 has integer part 0, but unlike negative zero the minus must still appear.
        QTest::newRow("-0.5 keeps its sign") << QList<int>{0x80, 0x00, 0x05} << "-0.5"
                                             << "-0,5";
        QTest::newRow("0.1") << QList<int>{0x00, 0x00, 0x01} << "0.1"
                             << "0,1";
        QTest::newRow("100000.0") << QList<int>{0x0F, 0x42, 0x40} << "100000.0"
                                  << "100000,0";
        // 0x7FFFFF = 8388607 tenths, printed as 838860.7.
        QTest::newRow("largest") << QList<int>{0x7F, 0xFF, 0xFF} << "838860.7"
                                 << "838860,7";
        // 0x012C is 300 tenths, and the sign bit makes it negative.
        QTest::newRow("-30.0") << QList<int>{0x80, 0x01, 0x2C} << "-30.0"
                               << "-30,0";
    }
    void text() {
        QFETCH(QList<int>, bytes);
        QFETCH(QString, point);
        QFETCH(QString, comma);
        Block block{};
        for (int i = 0; i < 3; ++i) block[20 + i] = std::uint8_t(bytes[i]);
        QCOMPARE(Byte3toStr(block, 20, QLatin1Char('.')), point);
        QCOMPARE(Byte3toStr(block, 20, QLatin1Char(',')), comma);
    }

    // Typed texts: "." or "," as the decimal sign, nothing else counts as a number, and a
    // decimal sign before exactly three digits is taken for a thousands separator.
    void typed_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::addColumn<double>("tenths");
        QTest::newRow("-12.5") << "-12.5" << true << -125.0;
        QTest::newRow("-12,5") << "-12,5" << true << -125.0;
        // Tenths come back as a double, so 0.05 yields 0.5 tenths with no rounding to a whole
        // tenth.
        QTest::newRow("0.05 not rounded") << "0.05" << true << 0.5;
        QTest::newRow("plus and blanks") << " +7 " << true << 70.0;
        // A digit may be missing on one side of the decimal sign, but the rows below show that a
        // sign with no digit at all is rejected.
        QTest::newRow("no digit before the sign") << ",25" << true << 2.5;
        QTest::newRow("nothing after the sign") << "5." << true << 50.0;
        QTest::newRow("two decimals") << "1.25" << true << 12.5;
        QTest::newRow("four decimals") << "1.2345" << true << 12.345;
        // Exactly three digits after the sign could be a thousands separator, so the text is
        // refused rather than read either way.
        QTest::newRow("100.000 ambiguous") << "100.000" << false << 0.0;
        QTest::newRow("1,000 ambiguous") << "1,000" << false << 0.0;
        QTest::newRow("-0.500 ambiguous") << "-0.500" << false << 0.0;
        QTest::newRow("abc") << "abc" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("sign alone") << "-" << false << 0.0;
        QTest::newRow("decimal sign alone") << "." << false << 0.0;
        QTest::newRow("exponent") << "1e5" << false << 0.0;
        QTest::newRow("two decimal signs") << "1.000.000" << false << 0.0;
        QTest::newRow("blank inside") << "1 000" << false << 0.0;
        // Digits from another script are not accepted as numbers.
        QTest::newRow("other digits") << QString::fromUtf8("\u0661\u0662") << false << 0.0;
    }
    void typed() {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QFETCH(double, tenths);
        const std::optional<double> t = AnalogValue::typedTenths(text);
        QCOMPARE(t.has_value(), number);
        if (number) QCOMPARE(*t, tenths);
    }
};

QTEST_GUILESS_MAIN(TstAnalogValue)
#include "tst_analog_value.moc"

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
        QTest::newRow("-12.5") << -125.0 << QList<int>{0x80, 0x00, 0x7D} << -125;
        QTest::newRow("100000.0") << 1000000.0 << QList<int>{0x0F, 0x42, 0x40} << 1000000;
        QTest::newRow("a half to the even neighbour") << 12.5 << QList<int>{0x00, 0x00, 0x0C} << 12;
        QTest::newRow("limited to 23 bits") << 9e6 << QList<int>{0x7F, 0xFF, 0xFF} << 0x7FFFFF;
        QTest::newRow("negative limited") << -9e6 << QList<int>{0xFF, 0xFF, 0xFF} << -0x7FFFFF;
    }
    void encoding() {
        QFETCH(double, tenths);
        QFETCH(QList<int>, bytes);
        QFETCH(int, readBack);
        Block block{};
        AnalogValue::setTenths(block, 8, tenths);
        QCOMPARE((QList<int>{block[8], block[9], block[10]}), bytes);
        QCOMPARE(AnalogValue::tenths(block, 8), readBack);
    }

    void negativeZeroReadsAsZero() {
        Block block{};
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
        QTest::newRow("-0.5 keeps its sign") << QList<int>{0x80, 0x00, 0x05} << "-0.5"
                                             << "-0,5";
        QTest::newRow("0.1") << QList<int>{0x00, 0x00, 0x01} << "0.1"
                             << "0,1";
        QTest::newRow("100000.0") << QList<int>{0x0F, 0x42, 0x40} << "100000.0"
                                  << "100000,0";
        QTest::newRow("largest") << QList<int>{0x7F, 0xFF, 0xFF} << "838860.7"
                                 << "838860,7";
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
};

QTEST_GUILESS_MAIN(TstAnalogValue)
#include "tst_analog_value.moc"

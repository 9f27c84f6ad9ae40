/*
 * Checks the roller-blind reverse time: the value stored in bytes 3 and 4 of the channel block,
 * the effective time used from it, and the bus cycles it converts to. The divisor comes from the
 * last channel number, and ReverseTimeCycles combines both.
 */
#include <QTest>

#include "model/roller_blind.h"

// The roller blind's reverse time as the page shows it, the report prints it and the write
// converts it into bus cycles.
class TstRollerBlind : public QObject {
    Q_OBJECT
  private slots:
    void effectiveTime_data() {
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("effective");
        // The stored value is byte 3 × 256 + byte 4, for example 4 × 256 + 176 = 1200. Anything
        // below 500 counts as 500, and values from 500 upwards pass unchanged, up to 65535.
        QTest::newRow("nothing stored") << 0 << 0 << 0 << 500;
        QTest::newRow("35") << 0 << 35 << 35 << 500;
        QTest::newRow("499") << 1 << 243 << 499 << 500;
        QTest::newRow("500") << 1 << 244 << 500 << 500;
        QTest::newRow("1200") << 4 << 176 << 1200 << 1200;
        QTest::newRow("2000") << 7 << 208 << 2000 << 2000;
        QTest::newRow("damaged 65535") << 255 << 255 << 65535 << 65535;
    }
    void effectiveTime() {
        QFETCH(int, high);
        QFETCH(int, low);
        QFETCH(int, stored);
        QFETCH(int, effective);
        Block block{};
        block[2] = 0xEE;  // the derived cycles are not part of the time
        block[3] = std::uint8_t(high);
        block[4] = std::uint8_t(low);
        block[5] = 0xEE;
        QCOMPARE(StoredReverseTime(block), stored);
        QCOMPARE(EffectiveReverseTime(stored), effective);
    }

    void busCycles_data() {
        QTest::addColumn<int>("lastChannel");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("cycles");
        // The rows fit the effective time divided by the divisor, rounded down: 1200/131 gives 9,
        // nothing stored counts as 500 and 500/131 gives 3, and 5376/21 = 256 shows that the
        // result is not limited to a byte.
        QTest::newRow("128 channels, 1200") << 127 << 131 << 1200 << 9;
        QTest::newRow("128 channels, nothing stored") << 127 << 131 << 0 << 3;
        QTest::newRow("96 channels, 500") << 95 << 100 << 500 << 5;
        QTest::newRow("64 channels, 2000") << 63 << 68 << 2000 << 29;
        QTest::newRow("16 channels, 2000") << 15 << 21 << 2000 << 95;
        QTest::newRow("16 channels, beyond a byte") << 15 << 21 << 5376 << 256;
    }
    void busCycles() {
        QFETCH(int, lastChannel);
        QFETCH(int, divisor);
        QFETCH(int, stored);
        QFETCH(int, cycles);
        QCOMPARE(RollerBlindDivisor(lastChannel), divisor);
        Block block{};
        block[3] = std::uint8_t(stored >> 8);
        block[4] = std::uint8_t(stored & 0xFF);
        QCOMPARE(ReverseTimeCycles(block, lastChannel), cycles);
    }
};

QTEST_GUILESS_MAIN(TstRollerBlind)
#include "tst_roller_blind.moc"

/*
 * Checks the bit layout behind the per-master switching matrix, the roller-blind pair map and the
 * exchange mask. GetMaster and PutMaster read and write two 16-byte bitmaps in a master's
 * ChannelExtra block, one bit per target channel. GetRmSt and PutRmSt handle two bits per roller
 * pair. GetExchBit and PutExchBit use bytes 64 to 79 of MainSettings. Several tests also assert
 * that writing a bit leaves Changed clear.
 */
#include <QTest>

#include "model/matrix_states.h"

namespace {
// Each test builds its own image through NewConfig, so bits set for one row cannot carry over into
// the next.
std::unique_ptr<ConfigImage> newImage() {
    auto image = std::make_unique<ConfigImage>();
    NewConfig(*image);
    return image;
}
}  // namespace

// The master matrix, the roller-blind master map and the exchange mask, bit by bit.
class TstMatrixStates : public QObject {
    Q_OBJECT
  private slots:
    void usableTargets_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("usable");
        // These types can be switched by a master, and the types in the next loop cannot.
        for (int t : {0, 1, 2, 3, 4, 5, 6, 25, 42, 43, 48, 51, 63})
            QTest::addRow("type %d", t) << t << true;
        for (int t : {7, 8, 12, 24, 26, 30, 31, 32, 37, 40, 41})
            QTest::addRow("type %d", t) << t << false;
    }
    void usableTargets() {
        QFETCH(int, type);
        QFETCH(bool, usable);
        QCOMPARE(MasterCanSwitch(std::uint8_t(type)), usable);
        auto image = newImage();
        image->ChannelData[10][0] = std::uint8_t(type);
        image->ChannelExtra[5].fill(0xFF);
        // All bits of master 5's block are set, yet an unusable target still reads NotUsable, so
        // the type check comes before the bits.
        QCOMPARE(GetMaster(*image, 5, 10), usable ? MasterState::On : MasterState::NotUsable);
    }

    void masterStateFromBits_data() {
        QTest::addColumn<int>("on");
        QTest::addColumn<int>("included");
        QTest::addColumn<int>("state");
        // Target 10 lies in byte 10/8 = 1, at bit 0x80 >> (10 % 8) = 0x20; byte 17 is the same bit
        // in the second bitmap. Included alone means Off, and "on" without included means
        // LeftAlone.
        QTest::newRow("both clear") << 0x00 << 0x00 << MasterState::LeftAlone;
        QTest::newRow("on without included") << 0x20 << 0x00 << MasterState::LeftAlone;
        QTest::newRow("included only") << 0x00 << 0x20 << MasterState::Off;
        QTest::newRow("both set") << 0x20 << 0x20 << MasterState::On;
        QTest::newRow("neighbours set") << 0xDF << 0xDF << MasterState::LeftAlone;
    }
    void masterStateFromBits() {
        QFETCH(int, on);
        QFETCH(int, included);
        QFETCH(int, state);
        auto image = newImage();
        image->ChannelExtra[3][1] = std::uint8_t(on);  // target B3 = channel 10, bit 0x20
        image->ChannelExtra[3][17] = std::uint8_t(included);
        QCOMPARE(GetMaster(*image, 3, 10), state);
    }

    void putMasterWritesBothBitmaps_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("on");
        QTest::addColumn<int>("included");
        // With 0x20 set in both bytes to start with: Off clears it only in the "on" byte (0x75 →
        // 0x55), On keeps it in both, LeftAlone clears it in both, and NotUsable writes neither.
        QTest::newRow("off") << MasterState::Off << 0x55 << 0x75;
        QTest::newRow("on") << MasterState::On << 0x75 << 0x75;
        QTest::newRow("left alone") << MasterState::LeftAlone << 0x55 << 0x55;
        QTest::newRow("not usable writes nothing") << MasterState::NotUsable << 0x75 << 0x75;
    }
    void putMasterWritesBothBitmaps() {
        QFETCH(int, state);
        QFETCH(int, on);
        QFETCH(int, included);
        auto image = newImage();
        Block& matrix = image->ChannelExtra[7];
        // Target B3 (channel 10) is bit 0x20 of bytes 1 and 17; its neighbours stay as they are.
        matrix[1] = 0x75;
        matrix[17] = 0x75;
        PutMaster(*image, 7, 10, state);
        QCOMPARE(int(matrix[1]), on);
        QCOMPARE(int(matrix[17]), included);
        QVERIFY(!image->Changed);
        // The other 30 bytes of the 32-byte matrix stay zero, so PutMaster touches only the
        // target's two bits.
        for (int i = 0; i < 32; ++i)
            if (i != 1 && i != 17) QCOMPARE(int(matrix[i]), 0);
    }

    void masterCornersOfTheMatrix() {
        auto image = newImage();
        PutMaster(*image, 0, 0, MasterState::On);     // A1: bit 7 of bytes 0 and 16
        // Channel 127 gives byte 127/8 = 15 and bit 0x80 >> 7 = 0x01, and 16 bytes later byte 31.
        PutMaster(*image, 0, 127, MasterState::Off);  // P8: bit 0 of bytes 15 and 31
        QCOMPARE(int(image->ChannelExtra[0][0]), 0x80);
        QCOMPARE(int(image->ChannelExtra[0][16]), 0x80);
        QCOMPARE(int(image->ChannelExtra[0][15]), 0x00);
        QCOMPARE(int(image->ChannelExtra[0][31]), 0x01);
        QCOMPARE(GetMaster(*image, 0, 0), MasterState::On);
        QCOMPARE(GetMaster(*image, 0, 127), MasterState::Off);
        // Master 1's block was never written, so its bits stay clear and read LeftAlone.
        QCOMPARE(GetMaster(*image, 1, 0), MasterState::LeftAlone);  // another master's matrix
    }

    void rollerPairFromBits_data() {
        QTest::addColumn<int>("pair");
        QTest::addColumn<int>("byteIndex");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("state");
        // Four pairs share a byte, two bits each from the top: pair 5 is byte 5/4 = 1, mask 0x30,
        // and pair 63 is byte 15, mask 0x03. Only both bits set means Controlled.
        QTest::newRow("pair 0, both bits") << 0 << 0 << 0xC0 << RollerPairState::Controlled;
        QTest::newRow("pair 0, one bit") << 0 << 0 << 0x80 << RollerPairState::NotControlled;
        QTest::newRow("pair 0, other bit") << 0 << 0 << 0x40 << RollerPairState::NotControlled;
        QTest::newRow("pair 1") << 1 << 0 << 0x30 << RollerPairState::Controlled;
        QTest::newRow("pair 1, neighbours only")
            << 1 << 0 << 0xCF << RollerPairState::NotControlled;
        QTest::newRow("pair 2") << 2 << 0 << 0x0C << RollerPairState::Controlled;
        QTest::newRow("pair 3") << 3 << 0 << 0x03 << RollerPairState::Controlled;
        QTest::newRow("pair 5") << 5 << 1 << 0x30 << RollerPairState::Controlled;
        QTest::newRow("pair 63") << 63 << 15 << 0x03 << RollerPairState::Controlled;
    }
    void rollerPairFromBits() {
        QFETCH(int, pair);
        QFETCH(int, byteIndex);
        QFETCH(int, value);
        QFETCH(int, state);
        auto image = newImage();
        // The type at channel 2 × pair decides whether the pair is read at all; the bits are
        // ignored once that type changes.
        image->ChannelData[2 * pair][0] = 40;
        image->ChannelExtra[20][byteIndex] = std::uint8_t(value);
        QCOMPARE(GetRmSt(*image, 20, pair), state);
        image->ChannelData[2 * pair][0] = 42;  // no longer a roller blind
        QCOMPARE(GetRmSt(*image, 20, pair), RollerPairState::NotRollerBlind);
    }

    void putRmStSetsAndClearsBothBits() {
        auto image = newImage();
        Block& map = image->ChannelExtra[20];
        map[0] = 0x80;  // pair 0 half set
        PutRmSt(*image, 20, 0, 1);
        QCOMPARE(int(map[0]), 0xC0);
        map[0] = 0x80;
        PutRmSt(*image, 20, 0, 0);
        QCOMPARE(int(map[0]), 0x00);
        map[1] = 0xFF;
        // Pair 6 is byte 6/4 = 1 with mask 0x0C, so clearing it turns 0xFF into 0xF3.
        PutRmSt(*image, 20, 6, 0);  // pair 6: byte 1, bits 3..2
        QCOMPARE(int(map[1]), 0xF3);
        // Any nonzero value sets both bits, as 1 did above.
        PutRmSt(*image, 20, 6, 255);
        QCOMPARE(int(map[1]), 0xFF);
        PutRmSt(*image, 20, 63, 1);
        QCOMPARE(int(map[15]), 0x03);
        QVERIFY(!image->Changed);
        // Bytes 16 to 31 stay zero: the roller map keeps to the first 16 bytes of the block.
        for (int i = 16; i < 32; ++i) QCOMPARE(int(map[i]), 0);
    }

    void exchangeBits_data() {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("byteIndex");
        QTest::addColumn<int>("bit");
        // Channel c is byte 64 + c/8 and bit 0x80 >> (c % 8); B3 is channel 10, so byte 65 and bit
        // 0x20.
        QTest::newRow("A1") << 0 << 64 << 0x80;
        QTest::newRow("A8") << 7 << 64 << 0x01;
        QTest::newRow("C1") << 16 << 66 << 0x80;
        QTest::newRow("B3") << 10 << 65 << 0x20;
        QTest::newRow("P8") << 127 << 79 << 0x01;
    }
    void exchangeBits() {
        QFETCH(int, channel);
        QFETCH(int, byteIndex);
        QFETCH(int, bit);
        auto image = newImage();
        PutExchBit(*image, channel, 1);
        for (int n = 64; n < 80; ++n)
            QCOMPARE(int(image->MainSettings[n]), n == byteIndex ? bit : 0);
        QCOMPARE(GetExchBit(*image, channel), 1);
        image->MainSettings[byteIndex] = 0xFF;
        PutExchBit(*image, channel, 0);
        // Only the channel's bit clears, and the rest of the byte set to 0xFF stays.
        QCOMPARE(int(image->MainSettings[byteIndex]), 0xFF & ~bit);
        QCOMPARE(GetExchBit(*image, channel), 0);
        PutExchBit(*image, channel, 0);  // clearing a clear bit leaves it clear
        QCOMPARE(GetExchBit(*image, channel), 0);
        QVERIFY(!image->Changed);
    }
};

QTEST_GUILESS_MAIN(TstMatrixStates)
#include "tst_matrix_states.moc"

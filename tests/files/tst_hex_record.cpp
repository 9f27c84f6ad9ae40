/*
 * Checks the Intel HEX records built from the image: channel, logic, text, logic-text and settings
 * records, plus HexRecord's checksum. Each record is ':', a length byte, a four-digit address,
 * record type 00, the data and a checksum, in upper-case hex and ending in CR LF. Tests therefore
 * read the length from characters 1 and 2 and the address from characters 3 to 6.
 */
#include <QTest>

#include "files/hex_record.h"
#include "support/sent_parameters.h"
#include "support/test_env.h"

class TstHexRecord : public QObject {
    Q_OBJECT
  private slots:
    void examples() {
        auto image = newImage();
        // A fresh channel 0 is type 1 with one data byte at address 0000; the checksum FE is 0x100
        // minus (1 + 1).
        QCOMPARE(MakeChannelRecord(*image, 0), QByteArray(":0100000001FE\r\n"));
        image->LogicLine[0] = {1, 2, 3, 4};
        QCOMPARE(MakeLogicRecord(*image, 0), QByteArray(":0439000001020304B9\r\n"));
    }

    void channelRecordLengthFollowsType_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("length");
        QTest::newRow("blank") << 1 << 1;
        QTest::newRow("mono") << 0 << 2;
        QTest::newRow("timer") << 3 << 22;
        QTest::newRow("realtime") << 6 << 32;
        QTest::newRow("motion") << 25 << 19;
        QTest::newRow("roller blind") << 40 << 8;
        QTest::newRow("roller master") << 42 << 11;
        QTest::newRow("setpoint") << 51 << 27;
        // A type with no listed layout sends only the type byte.
        QTest::newRow("unknown 60") << 60 << 1;
    }
    void channelRecordLengthFollowsType() {
        QFETCH(int, type);
        QFETCH(int, length);
        auto image = newImage();
        image->ChannelData[9][0] = static_cast<std::uint8_t>(type);
        const QByteArray record = MakeChannelRecord(*image, 9);
        QCOMPARE(record.mid(1, 2).toInt(nullptr, 16), length);
        // Channel 9 sits at 9 * 0x20 = 0x0120; the size is 11 frame characters, two per data byte,
        // then CR LF.
        QCOMPARE(record.mid(3, 4), QByteArray("0120"));
        QCOMPARE(record.size(), 11 + 2 * length + 2);
    }

    void everyTypeSendsItsParameterBytes() {
        auto image = newImage();
        for (int type = 0; type < 64; ++type) {
            image->ChannelData[9][0] = static_cast<std::uint8_t>(type);
            const QByteArray record = MakeChannelRecord(*image, 9);
            // For all 64 types the length is the type byte plus the parameter bytes the test
            // support expects for that type.
            QVERIFY2(record.mid(1, 2).toInt(nullptr, 16) == 1 + sentParameterBytes(type),
                     qPrintable(
                         QStringLiteral("type %1: %2").arg(type).arg(QString::fromLatin1(record))));
        }
    }

    void typeByteCarriesFlagsExceptImpulseTimer() {
        auto image = newImage();
        image->ChannelData[1][0] = 3;
        image->ChannelFlags[1] = 0xC0;
        // Flags 0xC0 are ORed into type 3, giving C3, but type 4 is sent bare as 04.
        QVERIFY(MakeChannelRecord(*image, 1).startsWith(":16002000C3"));
        image->ChannelData[1][0] = 4;
        QVERIFY(MakeChannelRecord(*image, 1).startsWith(":1600200004"));
    }

    void textRecords() {
        const QString forty = QStringLiteral("0123456789012345678901234567890123456789");
        const QByteArray record = MakeTextRecord(0x2000, forty);
        // Forty characters are cut to 31 bytes (0x1F) at 0x2000.
        QVERIFY(record.startsWith(":1F200000"));
        QCOMPARE(record.size(), 11 + 62 + 2);
        // An empty text gives no record; in the next check the checksum is 0x58, since 02 + 20 +
        // 20 + 80 + E6 = 0x1A8, whose low byte A8 subtracted from 0x100 gives 0x58.
        QVERIFY(MakeTextRecord(0x2000, QString()).isEmpty());
        // One byte per character in the code page, upper-case digits.
        QCOMPARE(MakeTextRecord(0x2020, QString(QChar(0x20AC)) + QStringLiteral("\u00e6")),
                 QByteArray(":02202000") + "80E6" + "58" + "\r\n");
        // A character the code page lacks goes out as '?'.
        QCOMPARE(MakeTextRecord(0x2020, QString(QChar(0x03A9))), QByteArray(":012020003F80\r\n"));
    }

    void logicTextSlices() {
        auto image = newImage();
        image->LogicText[1] = QString(40, QLatin1Char('a'));
        // Logic text 1 is sent in 32-byte slices at 0x3100 plus the offset: 40 characters give
        // 0x20 bytes, then 8, and later offsets have nothing left, so they return empty.
        QVERIFY(MakeLogicTextRecord(*image, 1, 0).startsWith(":20310000"));
        QVERIFY(MakeLogicTextRecord(*image, 1, 32).startsWith(":08312000"));
        for (int o = 64; o <= 224; o += 32) QVERIFY(MakeLogicTextRecord(*image, 1, o).isEmpty());
    }

    void checksumIsAlwaysTwoDigits() {
        const std::uint8_t data[] = {0xFF};
        // 1 + 0x00 + 0x00 + 0xFF = 0x100: the checksum is 00.
        QCOMPARE(HexRecord::build(0x0000, data), QByteArray(":01000000FF00\r\n"));
        // With a sum of 1 from its arguments and no data, the checksum is 0xFF, the two's
        // complement of the low byte.
        QCOMPARE(HexRecord::checksum(0, 1, {}), 0xFF);
    }

    void settingsRecord() {
        auto image = newImage();
        const QByteArray record = MakeSettingsRecord(*image, 192, 0x3CA0);
        // The settings record carries 32 bytes (0x20) at the given address 0x3CA0.
        QVERIFY(record.startsWith(":203CA000"));
        QCOMPARE(record.size(), 11 + 64 + 2);
    }
};

QTEST_GUILESS_MAIN(TstHexRecord)
#include "tst_hex_record.moc"

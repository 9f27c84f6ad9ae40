/*
 * Tests RecordParser, which takes the module's read answer one character at a time and writes good
 * records into a module memory image. Each test binds a parser to a fresh image's MemMap, calls
 * reset, feeds text, then checks status, the bad-record, end-seen, end-complete and read-complete
 * flags and the stored bytes. Rows expect status 0 for good, 2 for more than 32 data bytes, 3 for
 * an address past 0x50FF, 4 for an unknown type, 5 for a bad checksum and 6 for a record cut short
 * by the next ':'.
 */
#include <QRandomGenerator>
#include <QTest>
#include <vector>

#include "files/hex_record.h"
#include "link/record_parser.h"
#include "support/test_env.h"

namespace {
// Put_to_MemMap takes a single character, so text goes in one character at a time.
void feed(RecordParser& parser, const QByteArray& text) {
    for (char c : text) parser.Put_to_MemMap(c);
}

QByteArray record(std::uint16_t address, std::vector<std::uint8_t> data) {
    return HexRecord::build(address, data);
}
}  // namespace

class TstRecordParser : public QObject {
    Q_OBJECT
  private slots:
    void records_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("value");  // expected byte at address, -1 for nothing stored
        QTest::addColumn<int>("status");
        // In ':0100000001FE' the bytes 01 00 00 00 01 add up to 0x02 and FE completes 0x100; FF in
        // the third row is one off, so status 5 and nothing stored.
        QTest::newRow("with line end") << QByteArray(":0100000001FE\r\n") << 0 << 1 << 0;
        QTest::newRow("without line end") << QByteArray(":0100000001FE") << 0 << 1 << 0;
        QTest::newRow("checksum FF") << QByteArray(":0100000001FF\r\n") << 0 << -1 << 5;
        // A lower-case digit counts as the digit before it: 3b reads as 0x33.
        QTest::newRow("lower-case digit") << QByteArray(":010000003bCC") << 0 << 0x33 << 0;
        // Read as 3, the bytes 01 00 00 00 33 sum to 0x34 and CC completes 0x100; as 0x3B the sum
        // would need C4, so CC fails with 5.
        QTest::newRow("upper-case B is 0x3B")
            << QByteArray(":010000003bCC").replace('b', 'B') << 0 << -1 << 5;
        // 01+20+20+00+42 = 0x83 and 7D completes 0x100, so the second record is stored while the
        // status keeps the earlier fault.
        QTest::newRow("second record after a damaged one")
            << QByteArray(":0100000001FF\r\n:0120200042") + "7D" + "\r\n"
            << 0x2020 << 0x42 << 5;
        // The next ':' abandons the cut record with status 6 and starts a new one.
        QTest::newRow("cut record is bad, the next one still stored")
            << QByteArray(":01002:0120200042") + "7D" << 0x2020 << 0x42 << 6;
        QTest::newRow("noise before a record")
            << QByteArray("\r\n\n x\r:0100000001FE") << 0 << 1 << 0;
        // A record from 0x5100 is refused; 32 bytes from 0x50E0 end exactly at 0x50FF and are
        // kept.
        QTest::newRow("address above 0x50") << record(0x5100, {7}) << 0x5100 << -1 << 3;
        QTest::newRow("highest address")
            << record(0x50E0, std::vector<std::uint8_t>(32, 9)) << 0x50FF << 9 << 0;
        QTest::newRow("33 bytes") << record(0x0100, std::vector<std::uint8_t>(33, 9)) << 0x0100
                                  << -1 << 2;
        QTest::newRow("type 2") << QByteArray(":020B10020000E3") << 0x0B10 << -1 << 4;
    }
    void records() {
        QFETCH(QByteArray, input);
        QFETCH(int, address);
        QFETCH(int, value);
        QFETCH(int, status);
        auto image = newImage();
        RecordParser parser(image->MemMap);
        parser.reset();
        feed(parser, input);
        QCOMPARE(parser.status(), status);
        QCOMPARE(parser.badRecordSeen(), status != 0);
        // A refused record leaves its address at zero, as reset left it.
        QCOMPARE(int(image->MemMap[address]), value < 0 ? 0 : value);
        if (value < 0) QCOMPARE(parser.recordsStored(), 0);
        // No row holds an end record.
        QVERIFY(!parser.endSeen());
    }

    void endRecordRecognisedAtItsTypeField() {
        auto image = newImage();
        RecordParser parser(image->MemMap);
        parser.reset();
        feed(parser, ":0100000001FE\r\n");
        const QByteArray end = HexRecord::EndRecord;
        // Eight characters stop one short of the end of the type field (':', two count digits,
        // four address digits, two type digits), so endSeen turns true on the ninth, and
        // endRecordComplete only after the rest of the record.
        feed(parser, end.left(8));
        QVERIFY(!parser.endSeen());
        parser.Put_to_MemMap(end[8]);
        QVERIFY(parser.endSeen());
        QVERIFY(!parser.endRecordComplete());
        parser.Put_to_MemMap(end[9]);
        QVERIFY(!parser.endRecordComplete());
        feed(parser, end.mid(10));
        QVERIFY(parser.endRecordComplete());
        QVERIFY(parser.readComplete());
        QCOMPARE(parser.status(), 0);
        QCOMPARE(parser.progress(), 0);
        // A damaged end record still ends the read, but the read is not good.
        parser.reset();
        // 00 00 00 01 need FF, so FE gives status 5: the end is seen but the read is not complete.
        feed(parser, ":00000001FE");
        QVERIFY(parser.endSeen());
        QCOMPARE(parser.status(), 5);
        QVERIFY(!parser.readComplete());
    }

    void badRecordSpoilsTheReadEvenWhenLaterRecordsAreGood() {
        auto image = newImage();
        RecordParser parser(image->MemMap);
        parser.reset();
        feed(parser, ":0100000001FF\r\n");
        feed(parser, ":0100200002DD\r\n");
        feed(parser, HexRecord::EndRecord);
        QVERIFY(parser.endSeen());
        QCOMPARE(parser.status(), 5);
        QVERIFY(parser.badRecordSeen());
        QVERIFY(!parser.readComplete());
        // The good record after the bad one was still stored.
        QCOMPARE(int(image->MemMap[0x20]), 2);

        // A new read starts clean, with an empty module copy.
        parser.reset();
        QCOMPARE(int(image->MemMap[0x20]), 0);
        QVERIFY(!parser.badRecordSeen() && !parser.endSeen());
        QCOMPARE(parser.recordsStored(), 0);
    }

    void garbageNeverWritesOutsideTheModuleCopy() {
        auto image = newImage();
        RecordParser parser(image->MemMap);
        parser.reset();
        // A fixed seed makes the random stream, and so the test, the same on every run.
        QRandomGenerator random(2080);
        static const char alphabet[] = ":0123456789ABCDEF5Fab\r\n";
        // sizeof counts the terminating NUL, and subtracting one keeps it out of the draws.
        for (int i = 0; i < 400000; ++i)
            parser.Put_to_MemMap(alphabet[random.bounded(int(sizeof alphabet) - 1)]);
        // Long records (up to 255 bytes) and high addresses come by; none may be stored.
        QVERIFY(parser.badRecordSeen());
        for (int a = 0x5120; a < MemoryMap::Size; ++a) QCOMPARE(int(image->MemMap[a]), 0);
        // Garbage that holds an end record ends the intake; otherwise the next record counts.
        feed(parser, ":0100000001FE");
        QCOMPARE(int(image->MemMap[0]), parser.endRecordComplete() ? 0 : 1);
    }

    // One answer, framed in different ways: whatever lies between the records and after the end
    // record, the same records are stored and nothing after the end.
    void answerFramings_data() {
        QTest::addColumn<QByteArray>("between");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("good");
        QTest::addColumn<bool>("spoiled");  // a bad record inserted between the good ones
        QTest::newRow("plain CR LF") << QByteArray("\r\n") << QByteArray() << true << false;
        QTest::newRow("blank lines")
            << QByteArray("\r\n\r\n") << QByteArray("\r\n\r\n") << true << false;
        QTest::newRow("CR LF LF") << QByteArray("\r\n\n") << QByteArray("\n") << true << false;
        QTest::newRow("stray CR") << QByteArray("\r\r\n") << QByteArray("\r") << true << false;
        QTest::newRow("noise") << QByteArray("\r\nFF 12\x07\xB0\r\n") << QByteArray("zz99") << true
                               << false;
        // This record's checksum is right (01+00+40+00+77 = 0xB8, plus 0x48 makes 0x100), so only
        // its place after the end keeps it out.
        QTest::newRow("records after the end record")
            << QByteArray("\r\n") << QByteArray(":0100400077") + "48\r\n"
            << true << false;
        QTest::newRow("bad checksum between good records")
            << QByteArray("\r\n") << QByteArray() << false << true;
    }
    void answerFramings() {
        QFETCH(QByteArray, between);
        QFETCH(QByteArray, after);
        QFETCH(bool, good);
        QFETCH(bool, spoiled);
        const std::vector<QByteArray> records = {
            record(0x0000, std::vector<std::uint8_t>(32, 0x11)),
            record(0x1230, {1, 2, 3, 4}),
            record(0x3A00, std::vector<std::uint8_t>(16, 0x22)),
        };
        QByteArray answer;
        for (std::size_t i = 0; i < records.size(); ++i) {
            answer += records[i] + between;
            // ':0100200002DE' is one off; DD would complete the sum.
            if (spoiled && i == 0) answer += QByteArray(":0100200002DE") + between;
        }
        answer += HexRecord::EndRecord + after;

        auto image = newImage();
        RecordParser parser(image->MemMap);
        parser.reset();
        feed(parser, answer);
        QCOMPARE(parser.readComplete(), good);
        // Every row stores the same three records: the inserted bad record is not counted, and
        // only it makes readComplete false.
        QCOMPARE(parser.recordsStored(), int(records.size()));
        QCOMPARE(int(image->MemMap[0x0000]), 0x11);
        QCOMPARE(int(image->MemMap[0x1233]), 4);
        QCOMPARE(int(image->MemMap[0x3A0F]), 0x22);
        QCOMPARE(int(image->MemMap[0x0040]), 0);  // the record after the end is not taken
    }

    void lastChannelReadAsZeroBecomes127_data() {
        QTest::addColumn<int>("sent");
        QTest::addColumn<int>("kept");
        QTest::newRow("0") << 0 << 127;
        QTest::newRow("103") << 103 << 103;
    }
    void lastChannelReadAsZeroBecomes127() {
        QFETCH(int, sent);
        QFETCH(int, kept);
        auto image = newImage();
        std::vector<std::uint8_t> settings(32, 0);
        settings[0] = 0x03;
        settings[11] = static_cast<std::uint8_t>(sent);
        RecordParser parser(image->MemMap);
        parser.reset();
        // After MemMapToConfig the 32 bytes at 0x3A00 appear as MainSettings: byte 0 comes through
        // as 3, byte 11 read as 0 is kept as 127, and 103 stays 103.
        feed(parser, record(0x3A00, settings) + HexRecord::EndRecord);
        QVERIFY(parser.readComplete());
        MemMapToConfig(*image);
        QCOMPARE(int(image->MainSettings[11]), kept);
        QCOMPARE(int(image->MainSettings[0]), 3);
    }
};

QTEST_GUILESS_MAIN(TstRecordParser)
#include "tst_record_parser.moc"

/*
 * Tests for building the write stream: each test fills a ConfigImage, has BuildWriteStream turn it
 * into Intel HEX records tagged with a phase, and checks the records by phase and address.
 * BuildWriteStream also writes derived bytes (realtime modes, roller blind cycles, analogue limit
 * bytes, clock bytes) back into the image, so most tests check the same value in the image and in
 * the sent record. A build that fails must leave the image untouched. The last test feeds the
 * stream through RecordParser and MemMapToConfig to show that a write reads back as the same
 * image.
 */
#include <QTest>

#include "files/hex_record.h"
#include "link/derived_bytes.h"
#include "link/record_parser.h"
#include "link/write_stream.h"
#include "model/analog_value.h"
#include "model/channel_types.h"
#include "model/roller_blind.h"
#include "support/sent_parameters.h"
#include "support/test_env.h"

namespace {
// Fixed clock, so the clock bytes in the settings are the same on every run.
const QDateTime SundayMorning(QDate(2027, 3, 7), QTime(9, 5, 3));

// The image is taken by reference because the build writes derived bytes into it. Any StreamError
// aborts the whole run, so tests that expect a failure call BuildWriteStream directly.
WriteStream build(ConfigImage& image, const LanguageTable& texts = {},
                  const QDateTime& clock = SundayMorning) {
    auto result = BuildWriteStream(image, texts, clock);
    if (const auto* failure = std::get_if<StreamError>(&result))
        qFatal("stream failed: %s", qPrintable(failure->detail));
    return std::get<WriteStream>(result);
}

// Keeps stream order, so index k is the k-th record of that phase.
std::vector<QByteArray> phase(const WriteStream& stream, int p) {
    std::vector<QByteArray> records;
    for (const StreamRecord& r : stream.records)
        if (r.phase == p) records.push_back(r.bytes);
    return records;
}

int addressOf(const QByteArray& record) {
    // The four hex digits after the colon and the two length digits are the load address; for
    // example ":20008000…" gives 0x0080, which is 128, channel 4's block.
    return record.mid(3, 4).toInt(nullptr, 16);
}
int lengthOf(const QByteArray& record) {
    return record.mid(1, 2).toInt(nullptr, 16);
}
// Data byte i of a record.
int dataByte(const QByteArray& record, int i) {
    // Data starts at character 9: one for the colon, two for the length, four for the address and
    // two for the record type. So byte 2 is read from characters 13 and 14.
    return record.mid(9 + 2 * i, 2).toInt(nullptr, 16);
}

const QByteArray* recordAt(const WriteStream& stream, int address) {
    for (const StreamRecord& r : stream.records)
        if (r.phase != EndRecordPhase && addressOf(r.bytes) == address) return &r.bytes;
    return nullptr;
}

// Limits and range of a setpoint block, in tenths.
void setSetpoint(ConfigImage& image, int ch, int type, int min, int max,
                 std::array<int, 4> limits) {
    image.ChannelData[ch][0] = static_cast<std::uint8_t>(type);
    // The minimum sits at offset 8 and the maximum at 11. The four limits follow at 14, 17, 20 and
    // 23, three bytes apart.
    AnalogValue::setTenths(image.ChannelData[ch], 8, min);
    AnalogValue::setTenths(image.ChannelData[ch], 11, max);
    for (int i = 0; i < 4; ++i)
        AnalogValue::setTenths(image.ChannelData[ch], 14 + 3 * i, limits[i]);
}

}  // namespace

class TstWriteStream : public QObject {
    Q_OBJECT
  private slots:
    // An hour of 255 marks an unset time, and times are BCD as in clockBytes. The expected modes
    // are 0 for an empty slot, 2 for off only, 4 for on only, 1 when on comes before off, and 9
    // when on is at or after off.
    void realtimeModes_data() {
        QTest::addColumn<int>("onHour");
        QTest::addColumn<int>("onMinute");
        QTest::addColumn<int>("offHour");
        QTest::addColumn<int>("offMinute");
        QTest::addColumn<int>("mode");
        QTest::newRow("empty slot") << 255 << 0 << 255 << 0 << 0;
        QTest::newRow("off time only") << 255 << 0 << 0x17 << 0x30 << 2;
        QTest::newRow("on time only") << 0x08 << 0x15 << 255 << 0 << 4;
        QTest::newRow("on before off") << 0x08 << 0x00 << 0x17 << 0x00 << 1;
        QTest::newRow("minutes decide") << 0x08 << 0x10 << 0x08 << 0x11 << 1;
        QTest::newRow("over midnight") << 0x22 << 0x00 << 0x06 << 0x00 << 9;
        QTest::newRow("same time") << 0x08 << 0x10 << 0x08 << 0x10 << 9;
        QTest::newRow("hour 128") << 128 << 0 << 0x10 << 0 << 0;
    }
    void realtimeModes() {
        QFETCH(int, onHour);
        QFETCH(int, onMinute);
        QFETCH(int, offHour);
        QFETCH(int, offMinute);
        QFETCH(int, mode);
        Block block{};
        // The 0x77 filler makes any byte that SetRealtimeModes leaves alone visible, so the zero
        // checks on the empty slots' mode bytes prove they are written.
        block.fill(0x77);
        // The slot under test is slot 2; the others stay empty.
        for (int s = 0; s < 4; ++s) {
            // Each slot takes five bytes from offset 2, with the on hour first and the off hour
            // two bytes later, so slot 2 starts at byte 12. Its mode byte is 28 + 2 = 30.
            block[2 + 5 * s] = 255;
            block[4 + 5 * s] = 255;
        }
        block[12] = static_cast<std::uint8_t>(onHour);
        block[13] = static_cast<std::uint8_t>(onMinute);
        block[14] = static_cast<std::uint8_t>(offHour);
        block[15] = static_cast<std::uint8_t>(offMinute);
        SetRealtimeModes(block);
        QCOMPARE(int(block[30]), mode);
        QCOMPARE(int(block[28]), 0);
        QCOMPARE(int(block[29]), 0);
        QCOMPARE(int(block[31]), 0);
    }

    void rollerBlindReverseTime_data() {
        QTest::addColumn<int>("lastChannel");
        QTest::addColumn<int>("runTime");
        QTest::addColumn<int>("cycles");
        // Cycles are the run time divided by RollerBlindDivisor, dropping the fraction, and a run
        // time of 300 is raised to 500. For example, 500 / 131 = 3.8 gives 3, and 5375 / 21 =
        // 255.95 still gives 255.
        QTest::newRow("300 counts as 500, 128 channels") << 127 << 300 << 3;
        QTest::newRow("1200, 128 channels") << 127 << 1200 << 9;
        QTest::newRow("2000, 16 channels") << 15 << 2000 << 95;  // divisor 21
        QTest::newRow("2000, 64 channels") << 63 << 2000 << 29;  // divisor 68
        QTest::newRow("last that fits, 16 channels") << 15 << 5375 << 255;
    }
    void rollerBlindReverseTime() {
        QFETCH(int, lastChannel);
        QFETCH(int, runTime);
        QFETCH(int, cycles);
        auto image = newImage();
        // Settings byte 11 holds the last channel in use, which sets the divisor.
        image->MainSettings[11] = static_cast<std::uint8_t>(lastChannel);
        SetChannelType(*image, 4, 40);
        // The run time is stored high byte first in channel bytes 3 and 4.
        image->ChannelData[4][3] = static_cast<std::uint8_t>(runTime >> 8);
        image->ChannelData[4][4] = static_cast<std::uint8_t>(runTime & 0xFF);
        const WriteStream stream = build(*image);
        QCOMPARE(int(image->ChannelData[4][2]), cycles);
        // Only byte 2 is derived: the typed reverse time goes out as it is.
        const QByteArray* record = recordAt(stream, 4 * 32);
        QVERIFY(record);
        QCOMPARE(dataByte(*record, 2), cycles);
        QCOMPARE(dataByte(*record, 3) * 256 + dataByte(*record, 4), runTime);
    }

    void rollerBlindDivisor_data() {
        QTest::addColumn<int>("lastChannel");
        QTest::addColumn<int>("divisor");
        // (last channel + 7) * 0.976 to the nearest whole number.
        QTest::newRow("16 channels: 21.472") << 15 << 21;
        QTest::newRow("24 channels: 29.28") << 23 << 29;
        QTest::newRow("64 channels: 68.32") << 63 << 68;
        // The value is rounded to the nearest whole number, not truncated: 99.552 becomes 100,
        // while 21.472 becomes 21.
        QTest::newRow("96 channels: 99.552") << 95 << 100;
        QTest::newRow("128 channels: 130.784") << 127 << 131;
    }
    void rollerBlindDivisor() {
        QFETCH(int, lastChannel);
        QFETCH(int, divisor);
        QCOMPARE(RollerBlindDivisor(lastChannel), divisor);
    }

    void analogueLimits_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<QList<int>>("limits");
        QTest::addColumn<QList<int>>("bytes");
        // Each limit is mapped to a byte as (limit − min) / (max − min) × 255, with halves going
        // to even. For example, 250 gives 63.75, which becomes 64, and 500 gives 127.5, which
        // becomes 128.
        QTest::newRow("general 0..100")
            << 48 << 0 << 1000 << QList<int>{250, 500, 0, 1000} << QList<int>{64, 128, 0, 255};
        QTest::newRow("halves to even")
            << 48 << 0 << 102 << QList<int>{1, 3, 5, 102} << QList<int>{2, 8, 12, 255};
        QTest::newRow("outside the range is limited")
            << 50 << 100 << 200 << QList<int>{50, 250, 100, 150} << QList<int>{0, 255, 0, 128};
        // With a range of 1000, −125 gives 175 × 0.255 = 44.625, which becomes 45, and 0 gives
        // 76.5, which goes to the even 76.
        QTest::newRow("temperature -30..70")
            << 51 << -300 << 700 << QList<int>{-300, 200, -125, 0} << QList<int>{0, 128, 45, 76};
        QTest::newRow("range upside down")
            << 48 << 1000 << 0 << QList<int>{250, 500, 1000, 0} << QList<int>{191, 128, 0, 255};
        QTest::newRow("empty range")
            << 50 << 300 << 300 << QList<int>{1, 2, 3, 4} << QList<int>{0, 255, 0, 255};
        // Lux: log10(10 * value) * 42.67, the value 0 marking an unused limit.
        QTest::newRow("lux") << 49 << 0 << 0 << QList<int>{1, 10, 0, 0}
                             << QList<int>{0, 43, 0, 255};
        // Values are in tenths. 1000 is 100 lux: log10(1000) × 42.67 = 128.01, giving 128. 1000000
        // gives 256.02, which is limited to 255, and 5 gives 29.8, which becomes 30.
        QTest::newRow("lux top") << 49 << 0 << 0 << QList<int>{1000000, 1000, 100000, 5}
                                 << QList<int>{255, 128, 213, 30};
    }
    void analogueLimits() {
        QFETCH(int, type);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(QList<int>, limits);
        QFETCH(QList<int>, bytes);
        auto image = newImage();
        setSetpoint(*image, 20, type, min, max, {limits[0], limits[1], limits[2], limits[3]});
        const WriteStream stream = build(*image);
        const QByteArray* record = recordAt(stream, 20 * 32);
        QVERIFY(record);
        for (int i = 0; i < 4; ++i) {
            // Channel bytes 4 to 7 receive the four limit bytes, and the record sends them at the
            // same positions.
            QCOMPARE(int(image->ChannelData[20][4 + i]), bytes[i]);
            QCOMPARE(dataByte(*record, 4 + i), bytes[i]);
        }
    }

    void derivedByteThatDoesNotFitSendsNothingAndChangesNothing_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("note");  // what the user is told to change
        QTest::newRow("roller blind reverse time") << 40 << "M5 Roller blind: 65280 ms";
        // A lux limit of −5 tenths has no logarithm, so it cannot become a byte.
        QTest::newRow("lux limit below zero") << 49 << "M5 Lux meter: -0.5";
    }
    void derivedByteThatDoesNotFitSendsNothingAndChangesNothing() {
        QFETCH(int, type);
        QFETCH(QString, note);
        auto image = newImage();
        // Channels before the bad one have derived bytes of their own.
        SetChannelType(*image, 0, 6);
        image->ChannelData[0][2] = 0x08;  // slot 0 on at 08:00, off at 17:00
        image->ChannelData[0][3] = 0x00;
        image->ChannelData[0][4] = 0x17;
        image->ChannelData[0][5] = 0x00;
        SetChannelType(*image, 2, 40);
        setSetpoint(*image, 4, 48, 0, 1000, {250, 500, 0, 1000});
        if (type == 40) {
            // 0xFF00 is 65280 ms, which with the default divisor needs more than 255 cycles.
            SetChannelType(*image, 100, 40);
            image->ChannelData[100][3] = 0xFF;  // 65535 / 131 = 500 cycles
        } else {
            setSetpoint(*image, 100, 49, 0, 0, {10, 20, -5, 0});
        }
        image->SmsIdInfo = QStringLiteral("ident");
        // A copy is taken before the build, so the comparison afterwards shows that no derived
        // byte was stored. This holds even for channels 0, 2 and 4, whose own derived bytes are
        // valid.
        const auto before = std::make_unique<ConfigImage>(*image);

        LanguageTable texts;
        texts.LangText[318] = QStringLiteral("switched on");
        texts.LangText[140] = QStringLiteral("Roller blind");
        texts.LangText[149] = QStringLiteral("Lux meter");
        texts.LangText[303] = QStringLiteral("ms");
        const auto result = BuildWriteStream(*image, texts, SundayMorning);
        const auto* failure = std::get_if<StreamError>(&result);
        QVERIFY(failure);
        // 363 is the language text number of the failure message.
        QCOMPARE(failure->text, 363);
        QCOMPARE(failure->note, note);
        QVERIFY2(failure->detail.contains(QStringLiteral("channel M5")),
                 qPrintable(failure->detail));
        QVERIFY(image->ChannelData == before->ChannelData);
        QVERIFY(image->MainSettings == before->MainSettings);
        QVERIFY(image->SmsText == before->SmsText);

        // The last channel in use bounds the check as it bounds the write.
        image->MainSettings[11] = 95;
        QVERIFY(
            std::holds_alternative<WriteStream>(BuildWriteStream(*image, texts, SundayMorning)));
        QCOMPARE(int(image->ChannelData[2][2]), 5);  // 500 / 100, (95 + 7) * 0.976 rounded
        // Slot 0 of channel 0 goes on before it goes off, which is mode 1 in mode byte 28.
        QCOMPARE(int(image->ChannelData[0][28]), 1);
        // Limit 500 in a range of 0 to 1000 gives 127.5, which goes to the even 128.
        QCOMPARE(int(image->ChannelData[4][5]), 128);
    }

    void phasesInOrderWithTheirRanges() {
        auto image = sendableImage();
        // 103 as the last channel means 104 channel blocks in each of phases 1 to 3.
        image->MainSettings[11] = 103;
        image->LogicText[2] = QString(40, QLatin1Char('L'));
        LanguageTable texts;
        texts.LangText[318] = QStringLiteral("0123456789abcdefghij");  // two SMS strings
        const WriteStream stream = build(*image, texts);

        // Phases may repeat but must never go back.
        int previous = 1;
        for (const StreamRecord& r : stream.records) {
            QVERIFY(r.phase >= previous);
            previous = r.phase;
            // Every record but the end record carries CR LF; the end record is compared bare
            // below.
            if (r.phase != EndRecordPhase) QVERIFY(r.bytes.endsWith("\r\n"));
        }
        QCOMPARE(stream.records.back().phase, EndRecordPhase);
        QCOMPARE(stream.records.back().bytes, QByteArray(":00000001FF"));

        const auto expectAddresses = [&](int p, int first, int step, int count) {
            const auto records = phase(stream, p);
            QCOMPARE(int(records.size()), count);
            for (int i = 0; i < count; ++i) QCOMPARE(addressOf(records[i]), first + step * i);
        };
        expectAddresses(1, 0x0000, 32, 104);
        expectAddresses(2, 0x1000, 32, 104);
        expectAddresses(3, 0x2000, 32, 104);
        QCOMPARE(phase(stream, 3).back(),
                 MakeTextRecord(0x2000 + 32 * 103, image->ChannelText[103]));
        // Logic texts: one slice per block, two for the 40 characters of block 2.
        const auto logic = phase(stream, 4);
        QCOMPARE(int(logic.size()), 10);
        QCOMPARE(addressOf(logic[2]), 0x3200);
        QCOMPARE(addressOf(logic[3]), 0x3220);
        QCOMPARE(lengthOf(logic[3]), 8);
        QCOMPARE(addressOf(logic.back()), 0x3800);
        expectAddresses(5, 0x3900, 4, 64);
        const auto settings = phase(stream, 6);
        QCOMPARE(int(settings.size()), 8);
        // The seventh settings record goes to 0x3CA0, not 0x3AC0, and carries settings byte 192.
        const int settingsAddresses[] = {0x3A00, 0x3A20, 0x3A40, 0x3A60,
                                         0x3A80, 0x3AA0, 0x3CA0, 0x3AE0};
        for (int i = 0; i < 8; ++i) QCOMPARE(addressOf(settings[i]), settingsAddresses[i]);
        QCOMPARE(dataByte(settings[6], 0), int(image->MainSettings[192]));
        // SMS strings: 0..8 from the image, 9 and 10 from text 318, 14 and 15 from SmsIdInfo.
        const auto sms = phase(stream, 7);
        // SMS strings are 16 bytes apart from 0x3B00, so 0x3B90 is string 9 and 0x3BE0 is string
        // 14. That gives 9 + 2 + 2 = 13 records, and the 20 characters of text 318 split into 16
        // and 4.
        QCOMPARE(int(sms.size()), 13);
        QCOMPARE(addressOf(sms[9]), 0x3B90);
        QCOMPARE(sms[9], MakeTextRecord(0x3B90, QStringLiteral("0123456789abcdef")));
        QCOMPARE(sms[10], MakeTextRecord(0x3BA0, QStringLiteral("ghij")));
        QCOMPARE(addressOf(sms[11]), 0x3BE0);
        // The stored string is cut to 16 characters.
        QCOMPARE(image->SmsText[14], QStringLiteral("Identification t"));

        // Progress: channel number against the last channel, logic text slices against 71.
        QCOMPARE(stream.records[103].progress, 103);
        QCOMPARE(stream.records[103].progressMaximum, 103);
        QCOMPARE(stream.totalChars(), stream.allBytes().size());
    }

    void clockBytes_data() {
        QTest::addColumn<QDateTime>("clock");
        QTest::addColumn<QList<int>>("bytes");  // settings bytes 3..10
        // The order is hour, minute, day, weekday, month, century, two-digit year and seconds, all
        // in BCD except the weekday, where Sunday is 7 and Monday is 1.
        QTest::newRow("Sunday 7 March 2027, 09:05:03")
            << SundayMorning << QList<int>{0x09, 0x05, 0x07, 7, 0x03, 0x20, 0x27, 0x03};
        QTest::newRow("Monday 27 December 1999, 23:59:58")
            << QDateTime(QDate(1999, 12, 27), QTime(23, 59, 58))
            << QList<int>{0x23, 0x59, 0x27, 1, 0x12, 0x19, 0x99, 0x58};
    }
    void clockBytes() {
        QFETCH(QDateTime, clock);
        QFETCH(QList<int>, bytes);
        auto image = newImage();
        const WriteStream stream = build(*image, {}, clock);
        const QByteArray* record = recordAt(stream, 0x3A00);
        QVERIFY(record);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(int(image->MainSettings[3 + i]), bytes[i]);
            QCOMPARE(dataByte(*record, 3 + i), bytes[i]);
        }
    }

    void emptyTextsSendNothing() {
        auto image = newImage();
        const WriteStream stream = build(*image);
        QVERIFY(phase(stream, 3).empty());
        QVERIFY(phase(stream, 4).empty());
        QVERIFY(phase(stream, 7).empty());
        // With no language texts the captions are still 31 spaces.
        QCOMPARE(phase(stream, 6).back(), MakeTextRecord(0x3AE0, QString(31, QLatin1Char(' '))));
        // A new image sends 128 channel blocks.
        QCOMPARE(int(phase(stream, 1).size()), 128);
    }

    void smsStringCannotSpillIntoTheNext() {
        auto image = newImage();
        image->SmsText[3] = QStringLiteral("0123456789ABCDEFGHIJ");
        const WriteStream stream = build(*image);
        const QByteArray* record = recordAt(stream, 0x3B30);
        QVERIFY(record);
        // String 3 is cut at 16 characters so it does not reach string 4 at 0x3B40.
        QCOMPARE(*record, MakeTextRecord(0x3B30, QStringLiteral("0123456789ABCDEF")));
    }

    // The module's display line: five texts cut or padded to 7, 7, 7, 5 and 5 characters.
    void displayCaptions_data() {
        QTest::addColumn<QStringList>("texts");  // texts 252, 264, 267, 268, 269
        QTest::addColumn<QString>("captions");
        QTest::newRow("short texts padded") << QStringList{"Chan.", "Day", "Time", "On", "Off"}
                                            << QStringLiteral("Chan.  Day    Time   On   Off  ");
        QTest::newRow("long texts cut")
            << QStringList{"Channelname", "Wochentag", "Time", "Einschalt", "Off"}
            << QStringLiteral("ChannelWochentTime   EinscOff  ");
    }
    void displayCaptions() {
        QFETCH(QStringList, texts);
        QFETCH(QString, captions);
        LanguageTable table;
        const int numbers[] = {252, 264, 267, 268, 269};
        for (int i = 0; i < 5; ++i) table.LangText[numbers[i]] = texts[i];
        QCOMPARE(DisplayCaptions(table), captions);
    }

    void typeByteWithFlagsExceptImpulseTimer() {
        auto image = newImage();
        SetChannelType(*image, 1, 4);
        image->ChannelFlags[1] = 0xC0;
        SetChannelType(*image, 2, 3);
        image->ChannelFlags[2] = 0x40;
        const WriteStream stream = build(*image);
        // Records 0, 1 and 2 are the first phase-1 blocks, for channels 0, 1 and 2. The flags are
        // ORed into the type byte for type 3 but not for type 4.
        QCOMPARE(dataByte(stream.records[1].bytes, 0), 4);
        QCOMPARE(dataByte(stream.records[2].bytes, 0), 0x43);
    }

    // What a write sends, parsed as the module's answer would be, gives back the image.
    void streamReadsBackIntoTheSameImage() {
        auto image = sendableImage();
        LanguageTable texts;
        // Text 318 is cut into 16-character strings, so "ALARM" lands in SMS string 11.
        texts.LangText[318] = QStringLiteral("switched on     switched off    ALARM");
        const WriteStream stream = build(*image, texts);
        auto module = newImage();
        RecordParser parser(module->MemMap);
        parser.reset();
        for (char c : stream.allBytes()) parser.Put_to_MemMap(c);
        QVERIFY(parser.readComplete());
        // Every record except the end record is stored.
        QCOMPARE(parser.recordsStored(), int(stream.records.size()) - 1);
        MemMapToConfig(*module);
        for (int ch = 0; ch < ConfigImage::Channels; ++ch) {
            QCOMPARE(module->ChannelText[ch], image->ChannelText[ch]);
            QVERIFY(module->ChannelExtra[ch] == image->ChannelExtra[ch]);
            const int sent = 1 + sentParameterBytes(image->type(ch));
            // Byte 0 is left out because it can carry the channel flags; only the parameter bytes
            // that are sent are compared.
            for (int i = 1; i < sent; ++i)
                QCOMPARE(module->ChannelData[ch][i], image->ChannelData[ch][i]);
        }
        for (int n = 0; n < 128; ++n) QCOMPARE(module->MainSettings[n], image->MainSettings[n]);
        for (int k = 0; k < 16; ++k) QCOMPARE(module->SmsText[k], image->SmsText[k]);
        QCOMPARE(module->SmsText[11], QStringLiteral("ALARM"));
        QVERIFY(module->LogicLine == image->LogicLine);
    }
};

QTEST_GUILESS_MAIN(TstWriteStream)
#include "tst_write_stream.moc"

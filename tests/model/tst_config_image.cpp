/*
 * Checks ConfigImage basics. NewConfig must reset channels and the first 160 settings while
 * keeping later settings and some SMS texts. A stored type byte must split into type and flags.
 * MemMapToConfig unpacks the raw memory map into texts, types and tables, RefreshLogicUsed marks
 * channels referenced by logic lines, and lastChannel bounds a damaged setting.
 */
#include <QTest>

#include "model/config_image.h"
#include "support/test_env.h"

class TstConfigImage : public QObject {
    Q_OBJECT
  private slots:
    void newConfigDefaults() {
        // Built directly instead of through newImage, so the fields hold values that NewConfig
        // must clear or keep.
        auto image = std::make_unique<ConfigImage>();
        image->MainSettings.fill(0x55);
        image->SmsText[9] = QStringLiteral("kept");
        image->SmsText[3] = QStringLiteral("gone");
        image->ChannelData[5][7] = 9;
        image->ChannelFlags[5] = 0x80;
        image->Changed = true;
        NewConfig(*image);
        for (int ch = 0; ch < 128; ++ch) {
            QCOMPARE(image->type(ch), 1);
            QCOMPARE(image->OldChannelType[ch], 1);
            QCOMPARE(image->ChannelFlags[ch], 0);
        }
        QCOMPARE(image->ChannelData[5][7], 0);
        for (int n = 0; n < 160; ++n) {
            // Among the first 160 settings, only byte 11 (127), bytes 26 and 34 (2) and bytes 51
            // and 55 (1) are non-zero.
            const int expected = n == 11                ? 127
                                 : (n == 26 || n == 34) ? 2
                                 : (n == 51 || n == 55) ? 1
                                                        : 0;
            QCOMPARE(int(image->MainSettings[n]), expected);
        }
        // Settings above the holiday calendar are carried over.
        QCOMPARE(image->MainSettings[160], 0x55);
        QCOMPARE(image->MainSettings[256], 0x55);
        QCOMPARE(image->SmsText[9], QStringLiteral("kept"));
        QVERIFY(image->SmsText[3].isEmpty());
        QCOMPARE(image->EmptyChannel[0], 1);
        QVERIFY(!image->Changed);
    }

    void storedTypeByteSplitsAndMerges() {
        auto image = newImage();
        // 0xC5 splits into type 5 and flags 0xC0, and storedTypeByte joins them back into 0xC5.
        image->setStoredTypeByte(4, 0xC5);
        QCOMPARE(image->type(4), 5);
        QCOMPARE(image->ChannelFlags[4], 0xC0);
        QCOMPARE(image->storedTypeByte(4), 0xC5);
    }

    void memMapToConfigFiltersTexts() {
        auto image = newImage();
        // Channel texts lie 32 bytes apart from 0x2000, so channel 3 starts at 0x2000 + 96, and
        // the line feed between B and C is dropped.
        const std::uint8_t desc[] = {0x41, 0x42, 0x0A, 0x43};
        std::copy(std::begin(desc), std::end(desc), image->MemMap.begin() + 0x2000 + 32 * 3);
        image->MemMap[0x3000 + 256 * 2] = 0x0A;  // line feeds stay in block descriptions
        // The 0x07 byte is dropped while the line feed is kept, so the logic text reads as a line
        // feed followed by x.
        image->MemMap[0x3000 + 256 * 2 + 1] = 0x07;
        image->MemMap[0x3000 + 256 * 2 + 2] = 'x';
        image->MemMap[0x3B00 + 16 * 14] = 0xFE;  // 254 and above are not text
        image->MemMap[0x3B00 + 16 * 14 + 1] = 'I';
        image->MemMap[0x3B00 + 16 * 15] = 'D';
        image->MemMap[0x2000 + 32 * 4] = 0x80;  // the euro sign of the code page
        image->MemMap[32 * 6] = 0xC5;
        image->MemMap[0x1000 + 32 * 6 + 31] = 0x77;
        image->MemMap[0x3900 + 4 * 63 + 3] = 0x42;
        MemMapToConfig(*image);
        QCOMPARE(image->ChannelText[3], QStringLiteral("ABC"));
        QCOMPARE(image->ChannelText[4], QString(QChar(0x20AC)));
        QCOMPARE(image->LogicText[2], QStringLiteral("\nx"));
        QCOMPARE(image->SmsIdInfo, QStringLiteral("ID"));
        QCOMPARE(image->type(6), 5);
        QCOMPARE(image->ChannelFlags[6], 0xC0);
        QCOMPARE(image->OldChannelType[6], 5);
        QCOMPARE(image->ChannelExtra[6][31], 0x77);
        QCOMPARE(image->LogicLine[63][3], 0x42);
        // A module that reports no last channel has all 128.
        QCOMPARE(image->MainSettings[11], 127);
    }

    void logicUsedIgnoresEmptyOperatorsAndNoChannel() {
        auto image = newImage();
        // Only row 0 marks its channel with -1: row 1 has a zero last byte, 200 is no channel, and
        // row 64 is above 63.
        image->LogicLine[0] = {5, 0, 0, 1};
        image->LogicLine[1] = {6, 0, 0, 0};
        image->LogicLine[2] = {200, 0, 0, 1};
        image->LogicLine[64] = {7, 0, 0, 1};  // rows above 63 are never used
        RefreshLogicUsed(*image);
        QCOMPARE(image->LogicUsed[5], -1);
        QCOMPARE(image->LogicUsed[6], 0);
        QCOMPARE(image->LogicUsed[7], 0);
        QCOMPARE(std::count(image->LogicUsed.begin(), image->LogicUsed.end(), -1), 1);
    }

    void damagedLastChannelBoundsLoops() {
        auto image = newImage();
        image->MainSettings[11] = 200;
        // 200 is out of range, so lastChannel gives 127.
        QCOMPARE(image->lastChannel(), 127);
    }
};

QTEST_GUILESS_MAIN(TstConfigImage)
#include "tst_config_image.moc"

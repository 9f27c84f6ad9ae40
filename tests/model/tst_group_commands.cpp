#include <QTest>

#include "model/channel_types.h"
#include "model/group_commands.h"
#include "support/test_env.h"

// The group commands on a master's matrix block and on the data-exchange mask.
class TstGroupCommands : public QObject {
    Q_OBJECT

  private slots:
    void masterMatrixGroupC() {
        auto image = newImage();
        // The grid has moved on to another channel; the matrix of B2 is the one edited.
        image->CurChannel = 40;
        SetChannelType(*image, 9, ChannelType::Master);
        image->Changed = false;
        const Block before = image->ChannelExtra[9];

        QVERIFY(M_gruppeOn(*image, GroupTarget::ChannelMatrix, 9, 2));
        QVERIFY(image->Changed);
        QCOMPARE(image->ChannelExtra[9][2], 255);
        QCOMPARE(image->ChannelExtra[9][18], 255);

        QVERIFY(M_GruppeX(*image, GroupTarget::ChannelMatrix, 9, 2));
        QCOMPARE(image->ChannelExtra[9][2], 0);
        QCOMPARE(image->ChannelExtra[9][18], 0);

        QVERIFY(M_gruppeOff(*image, GroupTarget::ChannelMatrix, 9, 2));
        QCOMPARE(image->ChannelExtra[9][2], 0);
        QCOMPARE(image->ChannelExtra[9][18], 255);

        // Only group C of channel B2 moved; no other channel's block and no setting.
        Block expected = before;
        expected[18] = 255;
        QCOMPARE(image->ChannelExtra[9], expected);
        for (int ch = 0; ch < 128; ++ch)
            if (ch != 9) QCOMPARE(image->ChannelExtra[ch], Block{});
        QCOMPARE(image->MainSettings[66], 0);
    }

    // A siren (C2), a detector (C5) and another master (C8) in group C stay out of an
    // "all on" master; leftover bits of them are not cleared either.
    void onlySwitchableTargets() {
        auto image = newImage();
        SetChannelType(*image, 9, ChannelType::Master);
        image->ChannelData[17][0] = 12;
        image->ChannelData[20][0] = ChannelType::Intruder;
        image->ChannelData[23][0] = ChannelType::Master;
        image->ChannelExtra[9][2] = 0x01;  // C8 on, included: left over from an older file
        image->ChannelExtra[9][18] = 0x01;
        QVERIFY(M_gruppeOn(*image, GroupTarget::ChannelMatrix, 9, 2));
        QCOMPARE(image->ChannelExtra[9][2], 0xB7);  // all but C2, C5 (C8 kept as it was)
        QCOMPARE(image->ChannelExtra[9][18], 0xB7);
        QVERIFY(M_GruppeX(*image, GroupTarget::ChannelMatrix, 9, 2));
        QCOMPARE(image->ChannelExtra[9][2], 0x01);
        QCOMPARE(image->ChannelExtra[9][18], 0x01);
    }

    void exchangeMask() {
        auto image = newImage();
        image->CurChannel = 5;
        QVERIFY(M_gruppeOn(*image, GroupTarget::ExchangeMask, 5, 15));
        QCOMPARE(image->MainSettings[79], 255);
        QVERIFY(image->Changed);
        // Off is not offered on the mask; X clears the group.
        image->Changed = false;
        QVERIFY(!M_gruppeOff(*image, GroupTarget::ExchangeMask, 5, 15));
        QCOMPARE(image->MainSettings[79], 255);
        QVERIFY(!image->Changed);
        QVERIFY(M_GruppeX(*image, GroupTarget::ExchangeMask, 5, 15));
        QCOMPARE(image->MainSettings[79], 0);
        // The current channel's matrix is not the target here.
        QCOMPARE(image->ChannelExtra[5], Block{});
        // The mask takes the whole byte, whatever the channels are.
        image->ChannelData[120][0] = ChannelType::Intruder;
        QVERIFY(M_gruppeOn(*image, GroupTarget::ExchangeMask, 5, 15));
        QCOMPARE(image->MainSettings[79], 255);
    }

    void groupOutsideTheGridChangesNothing() {
        auto image = newImage();
        image->MainSettings[SettingsByte::LastChannel] = 60;
        const auto settings = image->MainSettings;
        for (int g : {-1, 8, 16, 255}) {
            QVERIFY(!M_gruppeOn(*image, GroupTarget::ChannelMatrix, 0, g));
            QVERIFY(!M_GruppeX(*image, GroupTarget::ExchangeMask, 0, g));
        }
        QVERIFY(!M_gruppeOn(*image, GroupTarget::ChannelMatrix, 128, 0));
        QCOMPARE(image->ChannelExtra[0], Block{});
        QCOMPARE(image->MainSettings, settings);
        QVERIFY(!image->Changed);
        // The last group in use stops at the last channel (H5).
        QVERIFY(M_gruppeOn(*image, GroupTarget::ChannelMatrix, 0, 7));
        QCOMPARE(image->ChannelExtra[0][7], 0xF8);
        QCOMPARE(image->ChannelExtra[0][23], 0xF8);
    }
};

QTEST_APPLESS_MAIN(TstGroupCommands)
#include "tst_group_commands.moc"

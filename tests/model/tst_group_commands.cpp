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
        image->CurChannel = 9;
        SetChannelType(*image, 9, ChannelType::Master);
        image->Changed = false;
        const Block before = image->ChannelExtra[9];

        QVERIFY(M_gruppeOn(*image, GroupTarget::ChannelMatrix, 2));
        QVERIFY(image->Changed);
        QCOMPARE(image->ChannelExtra[9][2], 255);
        QCOMPARE(image->ChannelExtra[9][18], 255);

        QVERIFY(M_GruppeX(*image, GroupTarget::ChannelMatrix, 2));
        QCOMPARE(image->ChannelExtra[9][2], 0);
        QCOMPARE(image->ChannelExtra[9][18], 0);

        QVERIFY(M_gruppeOff(*image, GroupTarget::ChannelMatrix, 2));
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

    void exchangeMask() {
        auto image = newImage();
        image->CurChannel = 5;
        QVERIFY(M_gruppeOn(*image, GroupTarget::ExchangeMask, 15));
        QCOMPARE(image->MainSettings[79], 255);
        QVERIFY(image->Changed);
        // Off is not offered on the mask; X clears the group.
        image->Changed = false;
        QVERIFY(!M_gruppeOff(*image, GroupTarget::ExchangeMask, 15));
        QCOMPARE(image->MainSettings[79], 255);
        QVERIFY(!image->Changed);
        QVERIFY(M_GruppeX(*image, GroupTarget::ExchangeMask, 15));
        QCOMPARE(image->MainSettings[79], 0);
        // The current channel's matrix is not the target here.
        QCOMPARE(image->ChannelExtra[5], Block{});
    }

    void groupOutsideTheGridChangesNothing() {
        auto image = newImage();
        image->CurChannel = 0;
        const auto settings = image->MainSettings;
        for (int g : {-1, 16, 255}) {
            QVERIFY(!M_gruppeOn(*image, GroupTarget::ChannelMatrix, g));
            QVERIFY(!M_GruppeX(*image, GroupTarget::ExchangeMask, g));
        }
        QCOMPARE(image->ChannelExtra[0], Block{});
        QCOMPARE(image->MainSettings, settings);
        QVERIFY(!image->Changed);
    }
};

QTEST_APPLESS_MAIN(TstGroupCommands)
#include "tst_group_commands.moc"

/*
 * Exercises channel types on images from newImage. It covers Num_2_Channel's address text, the
 * bytes SetChannelType writes for each type, and the companion channel a roller blind takes and
 * releases. It also checks the enabled flags Manage_popup_ChtypeSel gives the type menu and
 * TypeMenuCode's mapping from menu entries to codes. Per these checks, SetChannelType returns the
 * channels it touched, rebuilds the blocks from a template, copies the type to OldChannelType and
 * sets Changed.
 */
#include <QTest>

#include "model/channel_types.h"
#include "support/test_env.h"

class TstChannelTypes : public QObject {
    Q_OBJECT
  private slots:
    void addresses_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("after");
        QTest::newRow("0") << 0 << "A1" << 0;
        QTest::newRow("7") << 7 << "A8" << 7;
        QTest::newRow("8") << 8 << "B1" << 8;
        QTest::newRow("127") << 127 << "P8" << 127;
        QTest::newRow("128") << 128 << "---" << 128;
        QTest::newRow("248") << 248 << "---" << 248;
        // n is passed by reference: -1 is replaced by 127 and shown as P8, while 128 and above
        // stay as they are and show dashes.
        QTest::newRow("-1") << -1 << "P8" << 127;
    }
    void addresses() {
        QFETCH(int, n);
        QFETCH(QString, address);
        QFETCH(int, after);
        QCOMPARE(Num_2_Channel(n), address);
        QCOMPARE(n, after);
    }

    void defaults_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("bytes");  // byte, value pairs
        QTest::newRow("timer") << 3 << QList<int>{15, 248};
        QTest::newRow("realtime") << 6 << QList<int>{2,  255, 4,  255, 7,  255, 9,  255,
                                                     12, 255, 14, 255, 17, 255, 19, 255};
        QTest::newRow("master") << 7 << QList<int>{2, 255, 19, 255};
        QTest::newRow("intruder") << 8 << QList<int>{1, 248};
        QTest::newRow("water") << 14 << QList<int>{1, 248};
        QTest::newRow("smoke") << 19 << QList<int>{1, 248};
        QTest::newRow("isa") << 32 << QList<int>{1, 248};
        QTest::newRow("roller blind") << 40 << QList<int>{1, 0, 5, 248};
        QTest::newRow("roller master") << 42 << QList<int>{1, 0, 2, 248, 3, 248};
        QTest::newRow("setpoint") << 48
                                  << QList<int>{1, 0, 2, 248, 3, 248, 5, 255, 7, 255, 26, 248};
        QTest::newRow("flip-flop") << 2 << QList<int>{15, 0};
    }
    void defaults() {
        QFETCH(int, type);
        QFETCH(QList<int>, bytes);
        auto image = newImage();
        image->ChannelData[10].fill(0x33);  // a new type always starts from the template
        image->ChannelExtra[10].fill(0x44);
        SetChannelType(*image, 10, static_cast<std::uint8_t>(type));
        for (int i = 0; i < bytes.size(); i += 2)
            QCOMPARE(int(image->ChannelData[10][bytes[i]]), bytes[i + 1]);
        QCOMPARE(int(image->type(10)), type);
        QCOMPARE(int(image->OldChannelType[10]), type);
        // Byte 30 of the data and byte 0 of the extra block read 0, so the 0x33 and 0x44 fills
        // were replaced.
        QCOMPARE(image->ChannelData[10][30], 0);
        QCOMPARE(image->ChannelExtra[10][0], 0);
        QVERIFY(image->Changed);
    }

    void rollerBlindTakesAndReleasesCompanion() {
        auto image = newImage();
        image->ChannelText[1] = QStringLiteral("kept text");
        // A roller blind on channel 0 also claims channel 1 as its companion, and both appear in
        // the returned list.
        auto touched = SetChannelType(*image, 0, ChannelType::RollerBlind);
        QCOMPARE(touched, (std::vector<int>{0, 1}));
        QCOMPARE(image->type(1), ChannelType::RollerCompanion);
        QCOMPARE(image->OldChannelType[1], ChannelType::RollerCompanion);
        image->ChannelData[1][3] = 9;
        // Leaving the roller type releases the companion to Blank and clears its data, so byte 3
        // reads 0 again.
        touched = SetChannelType(*image, 0, ChannelType::Mono);
        QCOMPARE(touched, (std::vector<int>{0, 1}));
        QCOMPARE(image->type(1), ChannelType::Blank);
        QCOMPARE(image->OldChannelType[1], ChannelType::Blank);
        QCOMPARE(image->ChannelData[1][3], 0);
    }

    void rollerBlindBecomesMasterOnP7() {
        auto image = newImage();
        SetChannelType(*image, 126, ChannelType::RollerBlind);
        QCOMPARE(image->type(127), ChannelType::RollerCompanion);
        // Switching a roller blind on P7 to a roller master changes the P8 companion into the
        // master companion type.
        SetChannelType(*image, 126, ChannelType::RollerMaster);
        QCOMPARE(image->type(127), ChannelType::RollerMasterCompanion);
        QCOMPARE(image->OldChannelType[127], ChannelType::RollerMasterCompanion);
    }

    void damagedRollerBlindNeverWipesAnUnrelatedChannel() {
        auto image = newImage();
        // A file may hold a roller blind whose next channel is something else.
        image->ChannelData[20][0] = ChannelType::RollerBlind;
        image->ChannelData[21][0] = ChannelType::Timer;
        image->ChannelData[21][15] = 248;
        // Channel 21 holds no companion type, so releasing channel 20 leaves 21's type and byte 15
        // alone.
        SetChannelType(*image, 20, ChannelType::Mono);
        QCOMPARE(image->type(21), ChannelType::Timer);
        QCOMPARE(image->ChannelData[21][15], 248);
        // And P8 has no channel after it.
        image->ChannelData[127][0] = ChannelType::RollerBlind;
        // P8 has no following channel, so only 127 is reported.
        QCOMPARE(SetChannelType(*image, 127, ChannelType::Mono), std::vector<int>{127});
    }

    void menuRules_data() {
        QTest::addColumn<int>("cur");
        QTest::addColumn<int>("siren");  // channel with a common siren, -1 for none
        QTest::addColumn<bool>("sirenEnabled");
        QTest::addColumn<bool>("rollerEnabled");
        QTest::newRow("no siren, A1") << 0 << -1 << true << true;
        QTest::newRow("siren on C3, C3") << 18 << 18 << true << true;
        QTest::newRow("siren on C3, A2") << 1 << 18 << false << false;
        QTest::newRow("P7") << 126 << -1 << true << true;
        QTest::newRow("siren above last channel") << 4 << 120 << true << true;
    }
    void menuRules() {
        QFETCH(int, cur);
        QFETCH(int, siren);
        QFETCH(bool, sirenEnabled);
        QFETCH(bool, rollerEnabled);
        auto image = newImage();
        // Last channel 103 is M8, so a siren on 120 lies beyond the channels in use and does not
        // count.
        image->MainSettings[11] = 103;
        if (siren >= 0) image->ChannelData[siren][0] = ChannelType::CommonSiren;
        image->CurChannel = static_cast<std::uint8_t>(cur);
        const auto enabled = Manage_popup_ChtypeSel(*image);
        // Entries 24, 30 and 31 are off only when a siren within the last channel sits on a
        // channel other than the current one.
        QCOMPARE(enabled[24], sirenEnabled);
        QCOMPARE(enabled[30], rollerEnabled);
        QCOMPARE(enabled[31], rollerEnabled);
        QVERIFY(enabled[1]);
    }

    void menuMapsEntriesToCodes() {
        // Entry 0 maps to 1, 4 to 6 and 31 to 40, while entries 7 and 9 have no code and give -1.
        QCOMPARE(TypeMenuCode(0), 1);
        QCOMPARE(TypeMenuCode(4), 6);
        QCOMPARE(TypeMenuCode(31), 40);
        QCOMPARE(TypeMenuCode(9), -1);
        QCOMPARE(TypeMenuCode(7), -1);
    }
};

QTEST_GUILESS_MAIN(TstChannelTypes)
#include "tst_channel_types.moc"

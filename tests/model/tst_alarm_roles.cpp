/*
 * Checks the alarm-role helpers on images that newImage resets with NewConfig, so no slot sees
 * another slot's changes. In holders, each row gives channels type 17, and Holder must report the
 * channel found up to the scan bound. Free must then allow the role only on that channel, or on
 * any channel when there is no holder. Other slots check that WaterScanLast falls back to 127,
 * what AlarmType::Codes lists, and the text IsaSirenTimeText gives.
 */
#include <QTest>

#include "model/alarm_roles.h"
#include "model/channel_types.h"

namespace {
// Returns an image owned by the caller, reset by NewConfig, so each slot starts from the same
// defaults.
std::unique_ptr<ConfigImage> newImage() {
    auto image = std::make_unique<ConfigImage>();
    NewConfig(*image);
    return image;
}
}  // namespace

// Which channel holds a one-channel alarm role, and the ISA siren time as its boxes show it.
class TstAlarmRoles : public QObject {
    Q_OBJECT
  private slots:
    void holders_data() {
        QTest::addColumn<QList<int>>("sirens");  // channels of type 17
        QTest::addColumn<int>("last");           // scan bound
        QTest::addColumn<int>("holder");
        QTest::addColumn<QList<int>>("freeOn");  // channels 0, 5, 9, 100 that may take it
        // With no holder, Holder gives -1 and all four probed channels are free.
        QTest::newRow("none") << QList<int>{} << 127 << -1 << QList<int>{0, 5, 9, 100};
        QTest::newRow("one") << QList<int>{9} << 127 << 9 << QList<int>{9};
        // Channels 5 and 9 both hold type 17. The holder is 9, the later one in the scan, and
        // channel 5 is then not free even though it holds the type itself.
        QTest::newRow("two from a damaged file: the last one found")
            << QList<int>{5, 9} << 127 << 9 << QList<int>{9};
        // Bound 63 ends the scan before channel 100, so the role there is not seen and every
        // probed channel counts as free.
        QTest::newRow("above the bound") << QList<int>{100} << 63 << -1 << QList<int>{0, 5, 9, 100};
        // The bound is inclusive: channel 100 is found when last is 100.
        QTest::newRow("on the bound") << QList<int>{100} << 100 << 100 << QList<int>{100};
        // A bound of 300 lies past channel 127, yet the results match an ordinary bound.
        QTest::newRow("a bound past the grid") << QList<int>{0} << 300 << 0 << QList<int>{0};
    }
    void holders() {
        QFETCH(QList<int>, sirens);
        QFETCH(int, last);
        QFETCH(int, holder);
        QFETCH(QList<int>, freeOn);
        auto image = newImage();
        for (int ch : sirens) SetChannelType(*image, ch, 17);
        // Type 22 on channel 50 is present in every row and no row reports it, so another role's
        // type does not count as a holder of 17.
        SetChannelType(*image, 50, 22);  // a smoke siren is another role
        QCOMPARE(AlarmRoles::Holder(*image, 17, last), holder);
        QList<int> free;
        for (int ch : {0, 5, 9, 100})
            if (AlarmRoles::Free(*image, ch, 17, last)) free << ch;
        QCOMPARE(free, freeOn);
    }

    void waterLooksAtChannelsInUse() {
        auto image = newImage();
        image->MainSettings[SettingsByte::LastChannel] = 31;
        QCOMPARE(AlarmRoles::WaterScanLast(*image), 31);
        // 200 is outside channels 0..127, so WaterScanLast uses 127 instead.
        image->MainSettings[SettingsByte::LastChannel] = 200;  // damaged
        QCOMPARE(AlarmRoles::WaterScanLast(*image), 127);
    }

    void codes() {
        QCOMPARE(AlarmType::Codes(AlarmType::SmokeFirst, AlarmType::WaterSmokeRoles),
                 (std::vector<std::uint8_t>{19, 20, 21, 22, 23}));
        QCOMPARE(AlarmType::Codes(AlarmType::IsaPassive, AlarmType::IsaRoles),
                 (std::vector<std::uint8_t>{32, 33, 34, 35, 36, 37}));
    }

    void isaSirenTime() {
        // 255 shows as the » marks, and other values have at least two digits, so 7 becomes 07.
        QCOMPARE(IsaSirenTimeText(255), QStringLiteral("»»»"));
        QCOMPARE(IsaSirenTimeText(7), QStringLiteral("07"));
        QCOMPARE(IsaSirenTimeText(60), QStringLiteral("60"));
    }
};

QTEST_MAIN(TstAlarmRoles)
#include "tst_alarm_roles.moc"

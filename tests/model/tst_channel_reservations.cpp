/*
 * Tests the main-settings list helpers and the functions that reserve channels for a multiplexer,
 * bus time output or counter. NoChannelsIndex maps a last-channel value to the nearest list entry,
 * and NoChannelsLast and CounterExtent give each entry's value back. CorrectMainSettings replaces
 * out-of-range bytes, and the Multiplexer, BusTime and Counter range functions give the channels
 * each choice occupies. Each Reserve call needs SnapshotTypes with the matching snapshot first,
 * because it rebuilds the types from that snapshot, so changing a choice releases the channels of
 * the previous one.
 */
#include <QTest>

#include "model/channel_reservations.h"

namespace {
std::unique_ptr<ConfigImage> newImage() {
    auto image = std::make_unique<ConfigImage>();
    NewConfig(*image);
    return image;
}

// Collects the types of channels first..last inclusive, so the list has last - first + 1 items.
QList<int> types(const ConfigImage& image, int first, int last) {
    QList<int> t;
    for (int c = first; c <= last; ++c) t << image.type(c);
    return t;
}

QList<int> repeat(int value, int count) {
    return QList<int>(count, value);
}
}  // namespace

// The main settings lists and the channels their choices reserve.
class TstChannelReservations : public QObject {
    Q_OBJECT
  private slots:
    void noChannelsEntries_data() {
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("index");
        QTest::newRow("127") << 127 << 0;
        // Entries step down by 8 from 127. 123 lies midway between 127 (index 0) and 119 (index
        // 1), and the tie goes to the even index 0.
        QTest::newRow("123, a half to even 0") << 123 << 0;
        QTest::newRow("122") << 122 << 1;
        QTest::newRow("119") << 119 << 1;
        QTest::newRow("107, a half to even 2") << 107 << 2;
        // 99 lies midway between 103 (index 3) and 95 (index 4), so the even index 4 is taken.
        QTest::newRow("99, a half to even 4") << 99 << 4;
        QTest::newRow("15") << 15 << 14;
        QTest::newRow("11, a half to even 14") << 11 << 14;
        // 3 is below the last entry 15, and the expected index 16 is not clamped to 14.
        QTest::newRow("3, below the list") << 3 << 16;
        // 128 is above the first entry 127, so there is no index and the result is -1.
        QTest::newRow("128, above the list") << 128 << -1;
    }
    void noChannelsEntries() {
        QFETCH(int, last);
        QFETCH(int, index);
        QCOMPARE(NoChannelsIndex(last), index);
    }

    void listItemData() {
        QList<int> lasts;
        for (int i = 0; i < MainSettingsList::NoChannelsEntries; ++i) lasts << NoChannelsLast(i);
        QCOMPARE(lasts,
                 (QList<int>{127, 119, 111, 103, 95, 87, 79, 71, 63, 55, 47, 39, 31, 23, 15}));
        QList<int> extents;
        for (int i = 0; i < MainSettingsList::CounterEntries; ++i) extents << CounterExtent(i);
        // Index 0 has extent 0, and the others step by 8 from 15.
        QCOMPARE(extents, (QList<int>{0, 15, 23, 31, 39}));
    }

    void corrections_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("kept");
        // Byte 12 at 9 is out of range and becomes 1, while 1 is kept.
        QTest::newRow("summer time 9") << 12 << 9 << 1;
        QTest::newRow("summer time 1") << 12 << 1 << 1;
        QTest::newRow("last channel 123 kept") << 11 << 123 << 123;
        QTest::newRow("last channel 200") << 11 << 200 << 127;
        // 3 is raised to 15 but 11 is kept, so not every value below the smallest entry is raised.
        QTest::newRow("last channel 3") << 11 << 3 << 15;
        QTest::newRow("last channel 11") << 11 << 11 << 11;
        QTest::newRow("mux count 15") << 48 << 15 << 15;
        // Bytes 48, 49, 50 and 52 fall back to 0 when out of range, for example a mux count of 16
        // or a counter of 5.
        QTest::newRow("mux count 16") << 48 << 16 << 0;
        QTest::newRow("mux delay 7") << 49 << 7 << 7;
        QTest::newRow("mux delay 8") << 49 << 8 << 0;
        QTest::newRow("bus time 7") << 50 << 7 << 7;
        QTest::newRow("bus time 9") << 50 << 9 << 0;
        QTest::newRow("counter 4") << 52 << 4 << 4;
        QTest::newRow("counter 5") << 52 << 5 << 0;
        QTest::newRow("event output 7") << 13 << 7 << 1;
        // Byte 51 gets no correction, so even 200 stays.
        QTest::newRow("device number untouched") << 51 << 200 << 200;
    }
    void corrections() {
        QFETCH(int, n);
        QFETCH(int, stored);
        QFETCH(int, kept);
        auto image = newImage();
        image->MainSettings[n] = std::uint8_t(stored);
        CorrectMainSettings(*image);
        QCOMPARE(int(image->MainSettings[n]), kept);
        // Correcting settings does not set Changed.
        QVERIFY(!image->Changed);
    }

    void ranges_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // A choice of 0 gives the empty range first 0, last -1, so a first..last loop runs no
        // times.
        QTest::newRow("no multiplexer") << "mux" << 0 << 0 << -1;
        QTest::newRow("multiplexer 2") << "mux" << 1 << 0 << 3;
        QTest::newRow("multiplexer 16") << "mux" << 15 << 0 << 3;
        QTest::newRow("no time output") << "bus" << 0 << 0 << -1;
        // Bus output i takes 16 channels from 16*i: 1 gives 16..31 and 7 gives 112..127.
        QTest::newRow("time output C-D") << "bus" << 1 << 16 << 31;
        QTest::newRow("time output O-P") << "bus" << 7 << 112 << 127;
        QTest::newRow("no counter") << "counter" << 0 << 0 << -1;
        // Counters start at channel 8 and end at 8 + CounterExtent(index): 8 + 15 = 23, and 8 + 39
        // = 47 for index 4.
        QTest::newRow("counter 0..99") << "counter" << 1 << 8 << 23;
        QTest::newRow("counter 0..9999") << "counter" << 2 << 8 << 31;
        QTest::newRow("counter 0..999999") << "counter" << 3 << 8 << 39;
        QTest::newRow("counter 0..99999999") << "counter" << 4 << 8 << 47;
    }
    void ranges() {
        QFETCH(QString, kind);
        QFETCH(int, index);
        QFETCH(int, first);
        QFETCH(int, last);
        const ChannelRange r = kind == "mux"   ? MultiplexerChannels(index)
                               : kind == "bus" ? BusTimeChannels(index)
                                               : CounterChannels(index);
        QCOMPARE(r.first, first);
        QCOMPARE(r.last, last);
    }

    // Every try starts again from the snapshot taken on entry.
    void counterFromTheSnapshot() {
        auto image = newImage();
        // Channels 8..23 are type 3 in the snapshot, so releasing the counter must bring that type
        // back.
        for (int c = 8; c <= 23; ++c) image->ChannelData[c][0] = 3;
        image->ChannelData[60][0] = 26;  // a stray counter beyond the counter area
        // The snapshot must be taken before any ReserveCounter call, since every call restores
        // from it.
        SnapshotTypes(*image, CounterSnapshot);
        ReserveCounter(*image, 1);
        QCOMPARE(types(*image, 8, 23), repeat(26, 16));
        QCOMPARE(image->type(60), 26);  // only 8..47 are cleared while a counter is chosen
        ReserveCounter(*image, 4);
        QCOMPARE(types(*image, 8, 47), repeat(26, 40));
        // Shrinking from counter 4 to counter 2 returns 32..47 to 1, their type in the snapshot.
        ReserveCounter(*image, 2);
        QCOMPARE(types(*image, 8, 31), repeat(26, 24));
        QCOMPARE(types(*image, 32, 47), repeat(1, 16));
        // Counter 0 restores 8..23 to 3 from the snapshot, yet channel 60, which held 26 in the
        // snapshot, ends as 1.
        ReserveCounter(*image, 0);
        QCOMPARE(types(*image, 8, 23), repeat(3, 16));
        QCOMPARE(types(*image, 24, 47), repeat(1, 24));
        QCOMPARE(image->type(60), 1);  // no counter: every stale counter goes
        QCOMPARE(types(*image, 0, 7), repeat(1, 8));
        QVERIFY(!image->Changed);
        QCOMPARE(int(image->OldChannelType[8]), 3);  // the snapshot is left alone
    }

    void busTimeAfterCounterWinsTheOverlap() {
        auto image = newImage();
        image->ChannelData[40][0] = 6;
        // Counter 4 fills 8..47 with 26 before the bus-time snapshot, so that snapshot sees 26
        // there.
        SnapshotTypes(*image, CounterSnapshot);
        ReserveCounter(*image, 4);
        SnapshotTypes(*image, BusTimeSnapshot);
        ReserveBusTimeOutput(*image, 1);  // C-D
        QCOMPARE(types(*image, 8, 15), repeat(26, 8));
        QCOMPARE(types(*image, 16, 31), repeat(30, 16));
        QCOMPARE(types(*image, 32, 47), repeat(26, 16));
        // Moving to G-H gives 16..31 back as 26 from the bus-time snapshot, not as blanks.
        ReserveBusTimeOutput(*image, 3);  // G-H
        QCOMPARE(types(*image, 16, 31), repeat(26, 16));
        QCOMPARE(types(*image, 48, 63), repeat(30, 16));
        // Output 0 returns 48..63 to 1, the type they had in the bus-time snapshot.
        ReserveBusTimeOutput(*image, 0);
        QCOMPARE(types(*image, 48, 63), repeat(1, 16));
    }

    void busTimeReleasesAStaleOutput() {
        auto image = newImage();
        for (int c = 96; c <= 111; ++c) image->ChannelData[c][0] = 30;  // from an older choice
        SnapshotTypes(*image, BusTimeSnapshot);
        // 96..111 held 30 in the snapshot, yet they come back as 1, so the stale 30 is not
        // restored.
        ReserveBusTimeOutput(*image, 7);
        QCOMPARE(types(*image, 96, 111), repeat(1, 16));
        QCOMPARE(types(*image, 112, 127), repeat(30, 16));
    }

    void multiplexer() {
        auto image = newImage();
        image->ChannelData[1][0] = 2;
        image->ChannelData[2][0] = 31;  // a stray reservation
        image->ChannelData[4][0] = 31;  // outside the multiplexer's channels
        SnapshotTypes(*image, MultiplexerSnapshot);
        // The range is 0..3 for every count, and channel 4 stays 31 only because it already was.
        ReserveMultiplexer(*image, 3);
        QCOMPARE(types(*image, 0, 4), (QList<int>{31, 31, 31, 31, 31}));
        // Releasing restores channel 1 to 2 and turns the stray 31 on channel 2 into 1, while
        // channel 4 keeps 31 because it lies outside 0..3.
        ReserveMultiplexer(*image, 0);
        QCOMPARE(types(*image, 0, 4), (QList<int>{1, 2, 1, 1, 31}));
    }
};

QTEST_GUILESS_MAIN(TstChannelReservations)
#include "tst_channel_reservations.moc"

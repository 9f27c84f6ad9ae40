/*
 * Drives a TransferReader through whole reads on a FakePort and a FakeLinkClock, with no real time
 * or real line involved. Each test builds a Bench, which opens the port and wires the reader to
 * the port, the clock and a Recorder. start() sends the read request, the test then feeds answer
 * bytes through the port and advances the fake clock, and runToEnd() steps the clock until the
 * reader stops. Outcomes are read from result(), memory(), parser() and the Recorder's ordered
 * event strings.
 */
#include <QTest>

#include "files/hex_record.h"
#include "link/transfer_reader.h"
#include "support/fake_link.h"

using namespace LinkTest;
using namespace std::chrono_literals;

namespace {
// Logs each event as a string in arrival order, so tests can compare the tail of the sequence or
// search it; bells are not logged here.
struct Recorder : TransferEvents {
    QStringList seen;
    int endings = 0;
    void showStatus(int text) override { seen << QStringLiteral("status %1").arg(text); }
    void showProgressRange(int maximum) override {
        seen << QStringLiteral("range %1").arg(maximum);
    }
    void showProgress(int value) override { seen << QStringLiteral("progress %1").arg(value); }
    void bell() override {}
    void rxBufferFull() override { seen << QStringLiteral("rx full"); }
    void tick(int left) override { seen << QStringLiteral("tick %1").arg(left); }
    void ended() override {
        ++endings;
        seen << QStringLiteral("ended");
    }
    // Counts every logged countdown tick, whatever value it carried.
    int ticks() const { return int(seen.filter(QStringLiteral("tick ")).size()); }
};

// A module's answer: every record a read takes, firmware 0x0300, "N" as the first description.
QByteArray answerRecords(int leaveOut = -1) {
    // Starts zeroed so that only the two bytes set below differ from an empty module.
    std::array<std::uint8_t, MemoryMap::Size> memory{};
    memory[0x2000] = 'N';
    // With the byte after it left at zero, the reader reports firmware 0x0300.
    memory[MemoryMap::Settings] = 0x03;
    QByteArray records;
    // One 32-byte record per step up to ReadEnd; a leaveOut of -1 never equals an address, so by
    // default nothing is skipped, while 0x3A60 drops just that block.
    for (int address = 0; address < MemoryMap::ReadEnd; address += 32)
        if (address != leaveOut)
            records += HexRecord::build(static_cast<std::uint16_t>(address),
                                        std::span<const std::uint8_t>(memory).subspan(address, 32));
    return records;
}

struct Bench {
    FakeLinkClock clock;
    FakePort port{clock};
    Recorder events;
    TransferReader reader{port, clock, events};

    Bench() { port.open(QStringLiteral("fake")); }
    // Starts the read; the request goes out at once.
    void start() {
        // A failing QVERIFY in a helper only returns from start(), so the test carries on;
        // runPosted runs the work start() posted, so the request is on the port when start()
        // returns.
        QVERIFY(reader.start());
        clock.runPosted();
    }
    // Steps the fake clock until the reader stops or most has passed, returning false in the
    // latter case; a limit of 1 ms asserts that the reader ends without waiting on any timer.
    bool runToEnd(LinkClock::Clock::duration most = 60s) {
        return clock.advanceUntil([&] { return !reader.running(); }, most);
    }
};
}  // namespace

class TstTransferReader : public QObject {
    Q_OBJECT
  private slots:
    void wholeAnswerIsComplete() {
        Bench b;
        b.start();
        QCOMPARE(b.port.allWritten(), QByteArray(HexRecord::ReadRequest));
        QCOMPARE(b.reader.phase(), TransferReader::Phase::Receiving);
        b.port.receive(answerRecords() + HexRecord::EndRecord + "\r\n");
        // The end record arrives in the same batch as the data, so the read finishes within 1 ms
        // of fake time and no countdown tick is ever reported.
        QVERIFY(b.runToEnd(1ms));
        QVERIFY(b.reader.complete());
        QCOMPARE(b.reader.result().firmware, 0x0300);
        QCOMPARE(b.reader.result().text, 180);
        QCOMPARE(b.reader.memory()[0x2000], std::uint8_t('N'));
        QCOMPARE(b.events.seen.last(2), QStringList({"status 180", "ended"}));
        QVERIFY(b.events.seen.contains(QStringLiteral("progress 64")));
        QCOMPARE(b.events.ticks(), 0);
    }

    // The idle countdown: 3 ticks for the first character, 5 more after every character.
    void idleTimeOuts_data() {
        QTest::addColumn<QByteArray>("answer");  // arrives 200 ms after the request
        QTest::addColumn<int>("endsAfterMs");    // from the request
        QTest::addColumn<QString>("detail");
        QTest::newRow("silent module") << QByteArray() << 1500 << QStringLiteral("no answer");
        QTest::newRow("answer without end record")
            << answerRecords() << 2500 << QStringLiteral("no end record");
    }
    void idleTimeOuts() {
        QFETCH(QByteArray, answer);
        QFETCH(int, endsAfterMs);
        QFETCH(QString, detail);
        Bench b;
        const auto begun = b.clock.now();
        b.start();
        // Going by the expected times, ticks fall every 500 ms from the request: when silent, 3
        // ticks end at 1500 ms; a character at 200 ms resets the count to 5, so the last tick
        // falls at 2500 ms, not 2700.
        b.clock.advance(200ms);
        if (!answer.isEmpty()) b.port.receive(answer);
        QVERIFY(b.runToEnd());
        // An exact comparison works because the fake clock only moves when advanced.
        QCOMPARE(b.clock.since(begun),
                 LinkClock::Clock::duration(std::chrono::milliseconds(endsAfterMs)));
        QVERIFY(!b.reader.complete());
        QVERIFY(b.reader.timedOut());
        QCOMPARE(b.reader.result().text, 179);
        QVERIFY(b.reader.result().offerRetry);
        QVERIFY(b.reader.result().cancelEnabled);
        QVERIFY2(b.reader.result().detail.contains(detail), qPrintable(b.reader.result().detail));
        QCOMPARE(b.events.seen.last(), QStringLiteral("ended"));
    }

    // Every character gives the module more time: an answer that trickles in is read whole.
    void slowAnswerKeepsTheReadAlive() {
        Bench b;
        b.start();
        const QByteArray answer = answerRecords() + HexRecord::EndRecord;
        // Chunks of 512 characters arrive 1900 ms apart, and each restarts the 5-tick countdown
        // before it runs out; the running() guard stops feeding once the reader ends.
        for (qsizetype at = 0; at < answer.size() && b.reader.running(); at += 512) {
            b.port.receive(answer.mid(at, 512));
            b.clock.advance(1900ms);  // just under the 2 to 2.5 s the 5 ticks allow
        }
        QVERIFY(b.runToEnd(1ms));
        QVERIFY2(b.reader.complete(), qPrintable(b.reader.result().detail));
        QVERIFY(!b.reader.timedOut());
    }

    // A request the port never writes fails as a communication error.
    void requestNeverWritten() {
        Bench b;
        // The port never reports the request as written, so the reader stays in Requesting and
        // gives up after 2 ticks with a communication error rather than a read timeout.
        b.port.autoWritten = false;
        b.start();
        QCOMPARE(b.reader.phase(), TransferReader::Phase::Requesting);
        QVERIFY(b.runToEnd());
        QCOMPARE(b.reader.result().text, 177);
        QVERIFY(b.reader.result().transferDone);
        QCOMPARE(b.events.ticks(), 2);
    }

    // Answers that arrive whole but are not a read.
    void answersThatFail_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("detail");
        const QByteArray end = QByteArray(HexRecord::EndRecord) + "\r\n";
        // A record that fails to parse comes ahead of an otherwise whole answer.
        QTest::newRow("bad record")
            << ":0100200002DE\r\n" + answerRecords() + end << QStringLiteral("bad record");
        // The answer ends properly but lacks the block at 0x3A60.
        QTest::newRow("a block left out")
            << answerRecords(0x3A60) + end << QStringLiteral("left out");
        // An end record alone is reported the same way as a missing block.
        QTest::newRow("only the end record") << end << QStringLiteral("left out");
    }
    void answersThatFail() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, detail);
        Bench b;
        b.start();
        b.port.receive(answer);
        QVERIFY(b.runToEnd(1ms));
        QVERIFY(!b.reader.complete());
        QCOMPARE(b.reader.result().text, 179);
        QVERIFY2(b.reader.result().detail.contains(detail), qPrintable(b.reader.result().detail));
    }

    // An overflow is shown while the read goes on to its end, and fails it.
    void overflow_data() {
        QTest::addColumn<bool>("byDriver");
        QTest::newRow("reported by the port") << false;
        QTest::newRow("counted by the driver") << true;
    }
    void overflow() {
        QFETCH(bool, byDriver);
        Bench b;
        // Starts the port's overrun count at zero, so the 1 set halfway is the only overrun the
        // reader can see.
        b.port.overruns = 0;
        b.start();
        b.port.receive(answerRecords().left(1000));
        // Either path must produce exactly one rx full event; the reader still consumes the rest
        // and sees the end record, yet the read fails.
        if (byDriver)
            b.port.overruns = 1;
        else
            b.reader.receiveOverflow();
        b.port.receive(answerRecords().mid(1000) + HexRecord::EndRecord);
        QVERIFY(b.runToEnd(1ms));
        QVERIFY(b.reader.parser().endSeen());
        QVERIFY(!b.reader.complete());
        QCOMPARE(b.events.seen.filter("rx full").size(), 1);
        QVERIFY(b.reader.result().detail.contains(QStringLiteral("overflow")));
    }

    // A line that never stops: the read ends once more arrived than a memory takes.
    void endlessAnswer() {
        Bench b;
        b.start();
        const QByteArray records = answerRecords();
        // Each batch repeats the whole answer with no end record; runPosted lets the reader handle
        // it, and feeding stops once the reader ends.
        for (int i = 0; i < 10 && b.reader.running(); ++i) {
            b.port.receive(records);
            b.clock.runPosted();
        }
        QVERIFY(!b.reader.running());
        // The upper bound shows the reader stopped soon after passing MaxReadAnswer instead of
        // taking all ten batches.
        QVERIFY(b.reader.charsReceived() > TransferReader::MaxReadAnswer);
        QVERIFY(b.reader.charsReceived() < 2 * TransferReader::MaxReadAnswer);
        QVERIFY(!b.reader.complete());
    }

    void cancelAndLostLine() {
        {
            Bench b;
            b.start();
            b.port.receive(answerRecords().left(500));
            // cancel() ends the read at once, without the clock being advanced.
            b.reader.cancel();
            QVERIFY(!b.reader.running());
            QCOMPARE(b.reader.result().text, 179);
            QCOMPARE(b.reader.result().detail, QStringLiteral("the read was cancelled"));
        }
        {
            Bench b;
            b.start();
            // A lost line ends with its own text and marks the transfer done, unlike a cancel.
            b.port.fail(LinkPort::Failure::Lost);
            QVERIFY(b.runToEnd(1ms));
            QCOMPARE(b.reader.result().text, 364);
            QVERIFY(b.reader.result().transferDone);
        }
    }
};

QTEST_GUILESS_MAIN(TstTransferReader)
#include "tst_transfer_reader.moc"

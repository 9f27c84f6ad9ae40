#include <QTest>

#include "files/hex_record.h"
#include "link/transfer_writer.h"
#include "link/write_stream.h"
#include "support/fake_link.h"

using namespace LinkTest;
using namespace std::chrono_literals;

namespace {
// What the writer reports, in order.
struct Recorder : TransferEvents {
    QStringList seen;
    int bells = 0;
    int endings = 0;
    LinkClock::Clock::time_point waitingAt{};
    FakeLinkClock* clock = nullptr;
    std::function<void()> onProgress;

    void showStatus(int text) override {
        seen << QStringLiteral("status %1").arg(text);
        if (text == 188) waitingAt = clock->now();
    }
    void showProgressRange(int maximum) override {
        seen << QStringLiteral("range %1").arg(maximum);
    }
    void showProgress(int value) override {
        seen << QStringLiteral("progress %1").arg(value);
        if (onProgress) onProgress();
    }
    void bell() override { ++bells; }
    void rxBufferFull() override { seen << QStringLiteral("rx full"); }
    void tick(int left) override { seen << QStringLiteral("tick %1").arg(left); }
    void ended() override {
        ++endings;
        seen << QStringLiteral("ended");
    }
    int ticks() const { return int(seen.filter(QStringLiteral("tick ")).size()); }
};

// A stream of records in the given phases (one record each), like a write's: data phases,
// the settings and the end record. Each record is 77 characters like the real ones but the
// end record.
WriteStream streamOf(const QList<int>& phases) {
    WriteStream stream;
    int address = 0;
    for (const int phase : phases) {
        StreamRecord r;
        r.phase = phase;
        if (phase == EndRecordPhase) {
            r.bytes = HexRecord::EndRecord;
        } else {
            const std::array<std::uint8_t, 32> data{};
            r.bytes = HexRecord::build(static_cast<std::uint16_t>(address), data);
            address += 32;
            r.progress = address / 32;
        }
        stream.records.push_back(r);
    }
    return stream;
}
const QList<int> TypicalPhases = {1, 1, 1, 2, 2, 3, 3, 4, 5, 6, 6, 7, 8};

qint64 charsOf(const WriteStream& stream) {
    return stream.totalChars();
}

// The time the line needs for n characters at 9600 baud.
LinkClock::Clock::duration lineTime(qint64 characters) {
    return std::chrono::nanoseconds(characters * 10'000'000'000LL / TransferWriter::LineBaud);
}

struct Bench {
    FakeLinkClock clock;
    FakePort port{clock};
    Recorder events;
    TransferWriter writer{port, clock, events};
    LinkClock::Clock::time_point begun{};

    Bench() {
        events.clock = &clock;
        port.open(QStringLiteral("fake"));
    }
    void start(const QList<int>& phases = TypicalPhases) {
        begun = clock.now();
        writer.start(streamOf(phases), QStringLiteral("fake"));
    }
    // Runs until the end record has been handed over.
    bool sendAll() {
        return clock.advanceUntil(
            [&] { return port.allWritten().endsWith(HexRecord::EndRecord) || !writer.running(); },
            60s);
    }
    bool runToEnd(LinkClock::Clock::duration most = 60s) {
        return clock.advanceUntil([&] { return !writer.running(); }, most);
    }
};
}  // namespace

class TstTransferWriter : public QObject {
    Q_OBJECT
  private slots:
    // What the module answers after the end record decides the write.
    void verdicts_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<char>("verdict");
        QTest::addColumn<int>("text");
        QTest::addColumn<int>("bells");
        QTest::addColumn<int>("ticks");  // ticks counted before the verdict was taken
        QTest::newRow("good") << QByteArray("0\a\r\n") << '0' << 181 << 1 << 0;
        QTest::newRow("error 1") << QByteArray("1\a\r\n") << '1' << 182 << 1 << 0;
        QTest::newRow("error 2, two bells") << QByteArray("2\a\a\r") << '2' << 182 << 2 << 0;
        QTest::newRow("error 3") << QByteArray("3\a\r\n") << '3' << 182 << 1 << 0;
        QTest::newRow("last digit wins") << QByteArray("0\r\n3") << '3' << 182 << 0 << 0;
        QTest::newRow("no verdict digit") << QByteArray("xy\r\n") << '5' << 182 << 0 << 0;
        QTest::newRow("null characters are nothing")
            << QByteArray("\0\0\0\0", 4) << '4' << 179 << 0 << 12;
        QTest::newRow("three characters, then silence")
            << QByteArray("0\r\n") << '0' << 181 << 0 << 12;
        QTest::newRow("two characters, then silence") << QByteArray("0\r") << '4' << 179 << 0 << 12;
        QTest::newRow("silence") << QByteArray() << '4' << 179 << 0 << 12;
    }
    void verdicts() {
        QFETCH(QByteArray, answer);
        QFETCH(char, verdict);
        QFETCH(int, text);
        QFETCH(int, bells);
        QFETCH(int, ticks);
        Bench b;
        b.start();
        QVERIFY(b.clock.advanceUntil([&] { return !b.events.seen.filter("188").isEmpty(); }, 60s));
        b.port.receive(answer);
        QVERIFY(b.runToEnd());
        const TransferResult& r = b.writer.result();
        QCOMPARE(r.verdict, verdict);
        QCOMPARE(r.text, text);
        QCOMPARE(r.success, text == 181);
        QCOMPARE(r.transferDone, text == 181);
        QCOMPARE(r.offerRetry, text != 181);
        QCOMPARE(r.cancelEnabled, text != 181);
        QVERIFY(!r.aborted);
        QCOMPARE(b.events.bells, bells);
        QCOMPARE(b.events.ticks(), ticks == 12 ? 11 : 0);  // the twelfth runs out
        QCOMPARE(b.writer.timedOut(), ticks == 12);
        QCOMPARE(b.events.endings, 1);
    }

    // The module gets 6 s for its verdict, counted in 12 ticks from the moment the end record
    // has left the line.
    void verdictWaitIsSixSeconds() {
        Bench b;
        b.start();
        QVERIFY(b.clock.advanceUntil(
            [&] { return b.writer.phase() == TransferWriter::Phase::Waiting; }, 60s));
        const auto waitingAt = b.clock.now();
        b.clock.advance(5999ms);
        QVERIFY(b.writer.running());
        QCOMPARE(b.events.ticks(), 11);
        b.clock.advance(1ms);
        QVERIFY(!b.writer.running());
        QCOMPARE(b.clock.since(waitingAt), LinkClock::Clock::duration(6000ms));
        QCOMPARE(b.writer.result().verdict, '4');
        // Status, the ticks counting down, then the verdict.
        const QStringList tail = b.events.seen.mid(b.events.seen.indexOf("status 188"));
        QCOMPARE(tail, QStringList({"status 188", "tick 11", "tick 10", "tick 9", "tick 8",
                                    "tick 7", "tick 6", "tick 5", "tick 4", "tick 3", "tick 2",
                                    "tick 1", "ended"}));
    }

    // Records are handed over no earlier than HandAhead before the line has carried the ones
    // before them, and early enough that the line never waits: the verdict wait starts when
    // the line has carried the last character, not later.
    void pacingFollowsTheLine() {
        Bench b;
        const WriteStream stream = streamOf(TypicalPhases);
        b.start();
        QVERIFY(b.runToEnd());
        QCOMPARE(b.port.allWritten(), stream.allBytes());
        qint64 before = 0;
        for (const FakePort::Write& w : b.port.writes) {
            const auto lineFree = b.begun + lineTime(before);
            QVERIFY2(w.at + TransferWriter::HandAhead >= lineFree,
                     qPrintable(QStringLiteral("record after %1 characters handed over too early")
                                    .arg(before)));
            // Late by no more than the timer's rounding: the line never falls idle.
            QVERIFY2(w.at <= lineFree, qPrintable(QString::number(before)));
            before += w.bytes.size();
        }
        const auto lineEnd = b.begun + lineTime(charsOf(stream));
        QVERIFY(b.events.waitingAt >= lineEnd);
        QVERIFY(b.events.waitingAt < lineEnd + 2ms);
        QCOMPARE(b.writer.charsSent(), charsOf(stream));
    }

    // A port that reports what it was handed written only some time after it has left the
    // line (a USB adapter, a busy event loop) still gets the next record before the line falls
    // idle: the hand-over overlaps the line time, and only the verdict wait waits for the port.
    void handOverOverlapsTheLine() {
        constexpr auto ReportedLate = 5ms;
        Bench b;
        b.port.autoWritten = false;
        const WriteStream stream = streamOf(TypicalPhases);
        auto lineBusyUntil = b.clock.now();
        std::size_t carried = 0;
        b.start();
        QVERIFY(b.clock.advanceUntil(
            [&] {
                for (; carried < b.port.writes.size(); ++carried) {
                    const FakePort::Write& w = b.port.writes[carried];
                    lineBusyUntil = std::max(w.at, lineBusyUntil) + lineTime(w.bytes.size());
                }
                if (b.port.bytesToWrite() > 0 && b.clock.now() >= lineBusyUntil + ReportedLate)
                    b.port.reportWritten();
                return b.writer.phase() == TransferWriter::Phase::Waiting || !b.writer.running();
            },
            60s));
        QCOMPARE(b.port.allWritten(), stream.allBytes());
        const auto lineEnd = b.begun + lineTime(charsOf(stream));
        QVERIFY(lineBusyUntil < lineEnd + 1us);  // the line never stood idle
        QVERIFY(b.events.waitingAt >= lineEnd + ReportedLate);
        QVERIFY2(b.events.waitingAt < lineEnd + ReportedLate + 2ms,
                 qPrintable(QStringLiteral("verdict wait %1 us after the line")
                                .arg(std::chrono::duration_cast<std::chrono::microseconds>(
                                         b.events.waitingAt - lineEnd)
                                         .count())));
    }

    // The verdict wait waits for the port as well as for the line.
    void verdictWaitWaitsForThePort() {
        Bench b;
        b.port.autoWritten = false;
        b.start({1, 8});
        b.clock.advance(1s);
        QVERIFY(b.writer.phase() == TransferWriter::Phase::Draining);
        QVERIFY(b.events.seen.filter("188").isEmpty());
        b.port.reportWritten();
        b.clock.advance(1ms);
        QVERIFY(b.writer.phase() == TransferWriter::Phase::Waiting);
    }

    // Unpaced, a record goes out only once the port has written the one before.
    void unpacedWaitsForThePort() {
        Bench b;
        b.port.autoWritten = false;
        b.writer.setPaceBaud(0);
        b.start();
        b.clock.advance(100ms);
        QCOMPARE(b.port.writes.size(), std::size_t(1));
        b.port.reportWritten();
        b.clock.advance(1ms);
        QCOMPARE(b.port.writes.size(), std::size_t(2));
    }

    // More than one character while the data phases go out interrupts the write: the rest of
    // the data is skipped, the settings and the end record still go out, and the verdict is
    // taken as soon as they have left, without waiting. One character is no interruption.
    void moduleInterrupts_data() {
        QTest::addColumn<QByteArray>("early");
        QTest::addColumn<bool>("aborted");
        QTest::newRow("two characters") << QByteArray("1\a") << true;
        QTest::newRow("one character") << QByteArray("x") << false;
    }
    void moduleInterrupts() {
        QFETCH(QByteArray, early);
        QFETCH(bool, aborted);
        Bench b;
        b.start();
        QVERIFY(b.clock.advanceUntil([&] { return b.port.writes.size() >= 2; }, 10s));
        b.port.receive(early);
        if (!aborted) {
            QVERIFY(b.clock.advanceUntil(
                [&] { return b.writer.phase() == TransferWriter::Phase::Waiting; }, 60s));
            b.port.receive("0\a\r\n");
        }
        QVERIFY(b.runToEnd());
        const TransferResult& r = b.writer.result();
        QCOMPARE(r.aborted, aborted);
        QCOMPARE(b.writer.aborted(), aborted);
        QCOMPARE(r.text, aborted ? 182 : 181);
        QCOMPARE(r.offerRetry, aborted);
        QCOMPARE(r.cancelEnabled, aborted);
        if (aborted) QCOMPARE(r.verdict, '4');  // two characters are no verdict
        QCOMPARE(b.events.seen.filter("188").isEmpty(), aborted);
        QCOMPARE(b.events.ticks(), 0);
        const QByteArray sent = b.port.allWritten();
        QVERIFY(sent.endsWith(HexRecord::EndRecord));
        // Phases 1 1 1 2 2 3 3 4 5 6 6 7 8: after the second record only the settings and the
        // end record.
        QCOMPARE(b.port.writes.size(), std::size_t(aborted ? 2 + 2 + 1 : TypicalPhases.size()));
    }

    // Cancel before the end record stops at once; afterwards it takes the verdict at once.
    void cancel() {
        {
            Bench b;
            b.events.onProgress = [&] {
                if (b.port.writes.size() == 3) b.writer.cancel();
            };
            b.start();
            QVERIFY(b.runToEnd(5s));
            const TransferResult& r = b.writer.result();
            QVERIFY(r.cancelled);
            QCOMPARE(r.text, 377);
            QVERIFY(r.offerRetry && r.cancelEnabled && !r.success);
            QCOMPARE(b.port.writes.size(), std::size_t(3));
            QVERIFY(b.port.outputCleared > 0);
        }
        {
            Bench b;
            b.start();
            QVERIFY(b.clock.advanceUntil(
                [&] { return b.writer.phase() == TransferWriter::Phase::Waiting; }, 60s));
            b.clock.advance(700ms);
            b.port.receive("0");
            b.writer.cancel();
            QVERIFY(!b.writer.running());
            QCOMPARE(b.writer.result().verdict, '4');  // one character is no answer
            QCOMPARE(b.writer.result().text, 179);
            QVERIFY(!b.writer.result().cancelled);
            QVERIFY(!b.writer.timedOut());
            QCOMPARE(b.events.ticks(), 1);
        }
    }

    // A module that never stops talking ends the write; what it said is kept bounded.
    void endlessTalkEndsTheWrite() {
        Bench b;
        b.start();
        QVERIFY(b.clock.advanceUntil([&] { return b.port.writes.size() >= 1; }, 1s));
        for (int i = 0; i < 100 && b.writer.running(); ++i) {
            b.port.receive(QByteArray(100, '\a'));
            b.clock.runPosted();
        }
        QVERIFY(!b.writer.running());
        const TransferResult& r = b.writer.result();
        QVERIFY(!r.success);
        QCOMPARE(r.text, 182);
        QVERIFY(r.aborted);
        QVERIFY(r.detail.contains(QStringLiteral("did not stop talking")));
        QVERIFY(b.events.bells <= TransferWriter::MaxWriteAnswer);
        QVERIFY(b.port.outputCleared > 0);
        QVERIFY(!b.port.allWritten().endsWith(HexRecord::EndRecord));
    }

    // A line that fails under the write ends it with the reason; one that will not take a
    // record is a communication error.
    void portFailures() {
        {
            Bench b;
            b.start();
            QVERIFY(b.clock.advanceUntil([&] { return b.port.writes.size() >= 2; }, 1s));
            b.port.fail(LinkPort::Failure::Lost);
            QVERIFY(b.runToEnd(1s));
            QCOMPARE(b.writer.result().text, 364);
            QCOMPARE(b.writer.result().detail,
                     QStringLiteral("the connection to the module was lost"));
            QVERIFY(b.writer.result().transferDone);
            QVERIFY(!b.writer.result().cancelEnabled);
        }
        {
            Bench b;
            b.port.refuseWrites = true;
            b.start();
            QVERIFY(b.runToEnd(1s));
            QCOMPARE(b.writer.result().text, 177);
            QCOMPARE(b.writer.result().detail, QStringLiteral("fake: fake port error"));
        }
    }
};

QTEST_GUILESS_MAIN(TstTransferWriter)
#include "tst_transfer_writer.moc"

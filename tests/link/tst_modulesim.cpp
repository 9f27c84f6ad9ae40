// End-to-end tests of m2080sim: the real program on a pseudo-terminal, driven through the path
// it prints, the way the tool drives a module.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "files/hex_record.h"
#include "support/module_sim.h"

namespace {
// A write is answered with one verdict digit, then BEL and CR LF; the verdicts rows expect 0 for
// good, 1 for a bad checksum or a cut record, 2 for bytes past 0x7FFF and 3 for an unknown type,
// and an interrupted write also gets 1.
const QByteArray Good("0\a\r\n");
const QByteArray Interrupted("1\a\r\n");
const QByteArray EndLine = QByteArray(HexRecord::EndRecord) + "\r\n";
// A read covers 0x3C00 bytes in 32-byte data records: 0x3C00 / 32 = 480 records plus one end
// record, so a whole answer is 481 lines.
constexpr int ReadRecords = 0x3C00 / 32;

QByteArray record(std::uint16_t address, const std::vector<std::uint8_t>& data) {
    return HexRecord::build(address, data);
}

// One running emulator and the tool's end of its line.
class Sim : public LinkTest::ModuleSim {
  public:
    using ModuleSim::ModuleSim;
    // Closing here frees the descriptor even when a failed check ends the test early.
    ~Sim() { close(); }

    bool open() {
        // O_NOCTTY keeps the pseudo-terminal from becoming the process's controlling terminal;
        // O_NONBLOCK lets read return at once, as receive reads only after poll has reported data.
        fd = ::open(path().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        return fd >= 0;
    }
    void close() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    bool send(const QByteArray& bytes) {
        // One write call must take the whole buffer; a short write counts as failure.
        return ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
    }
    // Collects until `lines` line ends arrived, the line was quiet for quietMs, or maxMs passed.
    QByteArray receive(int lines, int quietMs = 1000, int maxMs = 10000) {
        QByteArray got;
        QElapsedTimer clock;
        clock.start();
        // Example: receive(1) returns once the first CR LF is in, or empty after one quiet second;
        // receive(ReadRecords + 1) waits for 481 line ends. One read may bring more than asked
        // for, and all of it is returned.
        while (got.count("\r\n") < lines && clock.elapsed() < maxMs) {
            pollfd p{fd, POLLIN, 0};
            // A timeout or a poll error ends the collection with what has arrived so far.
            if (::poll(&p, 1, quietMs) <= 0) break;
            char buffer[4096];
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0) got.append(buffer, n);
        }
        return got;
    }

    int fd = -1;
};

// The module's answer to a read request, checked record by record.
struct ReadAnswer {
    // Holds the 0x3C00 bytes a read covers; addresses no data record filled stay zero.
    QByteArray memory = QByteArray(0x3C00, '\0');
    int dataRecords = 0;
    bool endRecord = false;   // the last record is an end record
    QList<int> badChecksums;  // 1-based positions of records whose bytes do not add up
    QString problem;          // anything not shaped like the answer
};

ReadAnswer parseAnswer(const QByteArray& text) {
    ReadAnswer answer;
    // Splitting on LF leaves CR at each record's end; if the text ends with LF the last piece is
    // empty, otherwise it is an unterminated tail, and either way it is dropped.
    QList<QByteArray> lines = text.split('\n');
    if (lines.isEmpty() || !lines.last().isEmpty())
        answer.problem = QStringLiteral("no line end after the last record");
    lines.removeLast();
    int position = 0;
    for (const QByteArray& line : lines) {
        ++position;
        // Tested before this line can set endRecord, so only records after the end record are
        // flagged, not the end record itself.
        if (answer.endRecord) answer.problem = QStringLiteral("records after the end record");
        if (!line.startsWith(':') || !line.endsWith('\r')) {
            answer.problem = QStringLiteral("record %1 is not ':' ... CR LF").arg(position);
            continue;
        }
        // Strips the leading ':' and the trailing CR.
        const QByteArray digits = line.mid(1, line.size() - 2);
        if (digits != digits.toUpper()) answer.problem = QStringLiteral("lower-case digits");
        const QByteArray bytes = QByteArray::fromHex(digits);
        // Decoded bytes are count, address high, address low, type, the data and the checksum, so
        // length is 5 + count; a 32-byte data record decodes to 37 bytes. The size check comes
        // first so bytes[0] exists.
        if (bytes.size() < 5 || bytes.size() != 5 + static_cast<std::uint8_t>(bytes[0])) {
            answer.problem = QStringLiteral("record %1 has a wrong length").arg(position);
            continue;
        }
        int sum = 0;
        for (char b : bytes) sum += static_cast<std::uint8_t>(b);
        // A good record's bytes, checksum included, sum to a multiple of 256; a bad sum is only
        // noted and the record is still stored below.
        if (sum % 256 != 0) answer.badChecksums.append(position);
        const int address =
            static_cast<std::uint8_t>(bytes[1]) * 256 + static_cast<std::uint8_t>(bytes[2]);
        const int type = bytes[3];
        if (type == 1) {
            answer.endRecord = true;
        } else if (type == 0 && bytes[0] == 32 && address == 32 * answer.dataRecords) {
            answer.memory.replace(address, 32, bytes.mid(4, 32));
            ++answer.dataRecords;
        } else {
            answer.problem =
                QStringLiteral("record %1 is not the next 32-byte data record").arg(position);
        }
    }
    return answer;
}

ReadAnswer readMemory(Sim& sim) {
    // If the request cannot be written, the result is a default ReadAnswer with no records and no
    // end record.
    if (!sim.send(HexRecord::ReadRequest)) return {};
    return parseAnswer(sim.receive(ReadRecords + 1));
}

std::uint8_t at(const ReadAnswer& answer, int address) {
    // Going through uint8_t makes 0xAB compare equal to the table's int 0xAB instead of a negative
    // char.
    return static_cast<std::uint8_t>(answer.memory[address]);
}
}  // namespace

class TstModuleSim : public QObject {
    Q_OBJECT
  private slots:
    void goodWriteIsStoredAndReadBack() {
        Sim sim;
        // On failure the message shows the pseudo-terminal path.
        QVERIFY2(sim.open(), qPrintable(sim.path()));
        std::vector<std::uint8_t> block(32);
        // Bytes 0xE0 to 0xFF, all different, so a shifted or misplaced byte shows.
        for (int i = 0; i < 32; ++i) block[i] = static_cast<std::uint8_t>(0xE0 + i);
        // As the tool sends them: data records with CR LF, the end record without.
        QVERIFY(sim.send(record(0x0000, {0x05, 0x11, 0x22}) + record(0x1FE0, block) +
                         record(0x3BE0, block) + HexRecord::EndRecord));
        // The three data records and the end record form one write, answered once.
        QCOMPARE(sim.receive(1), Good);

        const ReadAnswer answer = readMemory(sim);
        QVERIFY2(answer.problem.isEmpty(), qPrintable(answer.problem));
        QCOMPARE(answer.dataRecords, ReadRecords);
        QVERIFY(answer.endRecord);
        QVERIFY(answer.badChecksums.isEmpty());
        // Byte 3 was never written and reads 0.
        QCOMPARE(answer.memory.mid(0, 4), QByteArray::fromHex("05112200"));
        QCOMPARE(answer.memory.mid(0x1FE0, 32),
                 QByteArray(reinterpret_cast<const char*>(block.data()), 32));
        QCOMPARE(answer.memory.mid(0x3BE0, 32),
                 QByteArray(reinterpret_cast<const char*>(block.data()), 32));
        // The 32 bytes just before the block at 0x1FE0 are checked to stay zero.
        QCOMPARE(answer.memory.mid(0x1FC0, 32), QByteArray(32, '\0'));
    }

    void verdicts_data() {
        QTest::addColumn<QByteArray>("write");
        QTest::addColumn<QByteArray>("verdict");
        QTest::addColumn<int>("probe");  // an address whose byte to check afterwards, or -1
        QTest::addColumn<int>("value");
        const QByteArray good = record(0x0100, {0xAB});
        const QByteArray badSum = ":0101200001DE\r\n";  // adds up with DD
        QTest::newRow("good") << good << QByteArray("0") << 0x0100 << 0xAB;
        // chopped(2) drops each record's CR LF, so the records run together and only the next ':'
        // separates them.
        QTest::newRow("good, no line ends") << good.chopped(2) + record(0x0101, {0xCD}).chopped(2)
                                            << QByteArray("0") << 0x0101 << 0xCD;
        QTest::newRow("nothing but the end record") << QByteArray() << QByteArray("0") << -1 << 0;
        // 01+01+20+00+01 = 0x23, so DD would complete 0x100; DE is wrong, the byte at 0x0120 stays
        // zero.
        QTest::newRow("bad checksum, not stored") << badSum << QByteArray("1") << 0x0120 << 0;
        // The first record stops after its data byte with no checksum; the good record after it is
        // still stored at 0x0100, yet the write is answered 1.
        QTest::newRow("cut short by the next record")
            << QByteArray(":0101200001") + good << QByteArray("1") << 0x0100 << 0xAB;
        // 16 bytes from 0x7FF0 end at 0x7FFF and are accepted, 17 reach 0x8000 and get 2; these
        // lie past the 0x3C00 bytes a read returns, so nothing is probed.
        QTest::newRow("last byte at 0x7FFF")
            << record(0x7FF0, std::vector<std::uint8_t>(16, 1)) << QByteArray("0") << -1 << 0;
        QTest::newRow("one byte past 0x7FFF")
            << record(0x7FF0, std::vector<std::uint8_t>(17, 1)) << QByteArray("2") << -1 << 0;
        QTest::newRow("address 0x8000") << record(0x8000, {1}) << QByteArray("2") << -1 << 0;
        // Type 04 is neither a data nor an end record, so the answer is 3.
        QTest::newRow("unknown type")
            << QByteArray(":020000040000FA\r\n") << QByteArray("3") << -1 << 0;
        // Type fault, bad checksum, out-of-range address and a good record in one write: the
        // verdict names the first fault, and the good record is still stored.
        QTest::newRow("first fault wins")
            << QByteArray(":020000040000FA\r\n") + badSum + record(0x8000, {1}) + good
            << QByteArray("3") << 0x0100 << 0xAB;
    }
    void verdicts() {
        QFETCH(QByteArray, write);
        QFETCH(QByteArray, verdict);
        QFETCH(int, probe);
        QFETCH(int, value);
        Sim sim;
        QVERIFY(sim.open());
        QVERIFY(sim.send(write + HexRecord::EndRecord));
        QCOMPARE(sim.receive(1), verdict + "\a\r\n");
        // A fault belongs to its write only.
        QVERIFY(sim.send(HexRecord::EndRecord));
        QCOMPARE(sim.receive(1), Good);
        if (probe >= 0) QCOMPARE(at(readMemory(sim), probe), value);
    }

    void recordsSplitAnyway() {
        Sim sim;
        QVERIFY(sim.open());
        const QByteArray stream = record(0x0200, {0x12, 0x34}) + HexRecord::EndRecord;
        // Three bytes at a time with 5 ms pauses, so records arrive cut at arbitrary points.
        for (qsizetype from = 0; from < stream.size(); from += 3) {
            QVERIFY(sim.send(stream.mid(from, 3)));
            QTest::qWait(5);
        }
        QCOMPARE(sim.receive(1), Good);
        // The read request is split after its fourth byte with a 20 ms gap; the whole answer must
        // still come.
        QVERIFY(sim.send(QByteArray(HexRecord::ReadRequest).left(4)));
        QTest::qWait(20);
        QVERIFY(sim.send(QByteArray(HexRecord::ReadRequest).mid(4)));
        const ReadAnswer answer = parseAnswer(sim.receive(ReadRecords + 1));
        QCOMPARE(answer.dataRecords, ReadRecords);
        QCOMPARE(answer.memory.mid(0x0200, 2), QByteArray::fromHex("1234"));
    }

    void firmwareBytesSurviveWrites_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("firmware");
        // Without --firmware the two bytes at 0x3A00 read 03 00; the value goes high byte first,
        // so 0x0412 gives 04 12 and decimal 512 = 0x0200 gives 02 00.
        QTest::newRow("default") << QStringList() << QByteArray::fromHex("0300");
        QTest::newRow("hex") << QStringList{"--firmware", "0x0412"} << QByteArray::fromHex("0412");
        QTest::newRow("decimal") << QStringList{"--firmware", "512"} << QByteArray::fromHex("0200");
    }
    void firmwareBytesSurviveWrites() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, firmware);
        Sim sim(args);
        QVERIFY(sim.open());
        QVERIFY(
            sim.send(record(0x3A00, std::vector<std::uint8_t>(32, 0xAA)) + HexRecord::EndRecord));
        QCOMPARE(sim.receive(1), Good);
        const ReadAnswer answer = readMemory(sim);
        // All 32 bytes at 0x3A00 were written as 0xAA, but the first two read back as the firmware
        // value.
        QCOMPARE(answer.memory.mid(0x3A00, 2), firmware);
        QCOMPARE(answer.memory.mid(0x3A02, 30), QByteArray(30, '\xAA'));
    }

    void readFaults_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QList<int>>("firstBad");  // records with a wrong checksum, first read
        QTest::addColumn<QList<int>>("secondBad");
        QTest::addColumn<bool>("endRecord");
        // --corrupt-record counts records across reads: each answer has 481, so 481 is the first
        // read's end record and 483 is record 2 of the second read.
        QTest::newRow("corrupt 3")
            << QStringList{"--corrupt-record", "3"} << QList<int>{3} << QList<int>{} << true;
        QTest::newRow("corrupt the end record")
            << QStringList{"--corrupt-record", "481"} << QList<int>{481} << QList<int>{} << true;
        QTest::newRow("counted over the run")
            << QStringList{"--corrupt-record", "483"} << QList<int>{} << QList<int>{2} << true;
        // Without the end record only 480 line ends come, and receive stops on its one-second
        // quiet timeout.
        QTest::newRow("no end") << QStringList{"--no-end"} << QList<int>{} << QList<int>{} << false;
    }
    void readFaults() {
        QFETCH(QStringList, args);
        QFETCH(QList<int>, firstBad);
        QFETCH(QList<int>, secondBad);
        QFETCH(bool, endRecord);
        Sim sim(args);
        QVERIFY(sim.open());
        // Two reads in a row show the record count carries from one answer to the next.
        for (const QList<int>& bad : {firstBad, secondBad}) {
            const ReadAnswer answer = readMemory(sim);
            QVERIFY2(answer.problem.isEmpty(), qPrintable(answer.problem));
            QCOMPARE(answer.dataRecords, ReadRecords);
            QCOMPARE(answer.endRecord, endRecord);
            QCOMPARE(answer.badChecksums, bad);
        }
    }

    void interruptAfter() {
        // The second record of a write is answered with Interrupted and the rest of that write is
        // ignored.
        Sim sim({"--interrupt-after", "2"});
        QVERIFY(sim.open());
        // Done twice, so the count starts again with each write.
        for (int write = 0; write < 2; ++write) {
            QVERIFY(sim.send(record(0x0100, {1})));
            // No answer to the first record: 300 ms of quiet ends the receive empty.
            QCOMPARE(sim.receive(1, 300), QByteArray());
            QVERIFY(sim.send(record(0x0120, {2})));
            QCOMPARE(sim.receive(1), Interrupted);
            // The rest of the write is not stored, and its end record gets no answer.
            QVERIFY(sim.send(record(0x0140, {3}) + HexRecord::EndRecord));
            QCOMPARE(sim.receive(1, 700), QByteArray());
        }
        const ReadAnswer answer = readMemory(sim);
        // The second record was stored before the interruption and only the later one is missing,
        // giving 01 02 00.
        QCOMPARE(answer.memory.mid(0x0100, 1) + answer.memory.mid(0x0120, 1) +
                     answer.memory.mid(0x0140, 1),
                 QByteArray::fromHex("010200"));
        // A write shorter than N is answered as usual.
        QVERIFY(sim.send(record(0x0160, {4}) + HexRecord::EndRecord));
        QCOMPARE(sim.receive(1), Good);
    }

    void dropRecord() {
        // The second record of each write is taken and answered good but not stored.
        Sim sim({"--drop-record", "2"});
        QVERIFY(sim.open());
        for (std::uint8_t write = 0; write < 2; ++write) {
            // Every record is taken and the write answered as good ...
            QVERIFY(sim.send(record(0x0100, {std::uint8_t(1 + write)}) +
                             record(0x0120 + write, {2}) + record(0x0140, {3}) +
                             HexRecord::EndRecord));
            QCOMPARE(sim.receive(1), Good);
        }
        // ... but the second of each is not kept.
        const ReadAnswer answer = readMemory(sim);
        // Trace: the second write set 0x0100 to 2; its second record at 0x0121 was dropped as
        // 0x0120 was in the first, so those read 00 00, and 0x0140 holds 3.
        QCOMPARE(answer.memory.mid(0x0100, 1) + answer.memory.mid(0x0120, 2) +
                     answer.memory.mid(0x0140, 1),
                 QByteArray::fromHex("02000003"));
    }

    void silent() {
        // Neither writes nor read requests get an answer.
        Sim sim({"--silent"});
        QVERIFY(sim.open());
        QVERIFY(sim.send(record(0x0100, {1}) + HexRecord::EndRecord));
        QCOMPARE(sim.receive(1, 1000), QByteArray());
        QVERIFY(sim.send(HexRecord::ReadRequest));
        QCOMPARE(sim.receive(1, 1000), QByteArray());
    }

    void survivesCloseAndReopen() {
        Sim sim;
        QVERIFY(!sim.path().isEmpty());
        // Opens the line through QSerialPort, closes it and opens it again; the emulator must keep
        // running across both.
        QSerialPort port(sim.path());
        port.setBaudRate(9600);
        for (int round = 0; round < 2; ++round) {
            QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(port.errorString()));
            // Discards anything left in the port buffers before the round.
            port.clear();
            QByteArray got;
            if (round == 0) {
                port.write(record(0x0300, {0x5A, 0xA5}) + HexRecord::EndRecord);
                while (got.size() < 4 && port.waitForReadyRead(2000)) got += port.readAll();
                QCOMPARE(got, Good);
            } else {
                port.write(HexRecord::ReadRequest);
                // Reads until more than 480 line ends, the whole 481-record answer.
                while (got.count("\r\n") <= ReadRecords && port.waitForReadyRead(2000))
                    got += port.readAll();
                const ReadAnswer answer = parseAnswer(got);
                QCOMPARE(answer.dataRecords, ReadRecords);
                QVERIFY(answer.endRecord);
                QCOMPARE(answer.memory.mid(0x0300, 2), QByteArray::fromHex("5AA5"));
            }
            port.close();
            QCOMPARE(sim.process().state(), QProcess::Running);
        }
    }

    void memoryFilePersists() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("module.bin"));
        {
            // --memory names a file that keeps the module memory between runs.
            Sim first({"--memory", file});
            QVERIFY(first.open());
            QVERIFY(first.send(record(0x1000, {0x11, 0x22}) + HexRecord::EndRecord));
            QCOMPARE(first.receive(1), Good);
            // Saved when the write completed, not only at the end.
            const QByteArray saved = readFileBytes(file);
            // The file holds all 0x8000 bytes up to 0x7FFF, not only the 0x3C00 a read returns,
            // with the default firmware bytes 03 00 at 0x3A00.
            QCOMPARE(saved.size(), 0x8000);
            QCOMPARE(saved.mid(0x1000, 2), QByteArray::fromHex("1122"));
            QCOMPARE(saved.mid(0x3A00, 2), QByteArray::fromHex("0300"));
            first.close();
            QCOMPARE(first.stop(), 0);
            // Nothing but the path on standard output.
            QCOMPARE(first.process().readAllStandardOutput(), QByteArray());
        }
        // The second run loads the file and keeps the data at 0x1000, while --firmware replaces
        // the saved 03 00 with 02 00.
        Sim second({"--memory", file, "--firmware", "0x0200"});
        QVERIFY(second.open());
        const ReadAnswer answer = readMemory(second);
        QCOMPARE(answer.memory.mid(0x1000, 2), QByteArray::fromHex("1122"));
        QCOMPARE(answer.memory.mid(0x3A00, 2), QByteArray::fromHex("0200"));
    }

    // A stop keeps what the module stored, even of a write that never reached its end record;
    // a memory it cannot save makes the stop fail.
    void memoryKeptWhenStopped() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("module.bin"));
        {
            Sim sim({"--memory", file});
            QVERIFY(sim.open());
            // A data record without its end record leaves the write open.
            QVERIFY(sim.send(record(0x1000, {0x33, 0x44})));
            // Answered after the record was taken.
            QCOMPARE(readMemory(sim).memory.mid(0x1000, 2), QByteArray::fromHex("3344"));
            // As the write never completed, nothing is saved yet; the stop writes the file.
            QVERIFY(!QFile::exists(file));
            sim.close();
            QCOMPARE(sim.stop(), 0);
        }
        QCOMPARE(readFileBytes(file).mid(0x1000, 2), QByteArray::fromHex("3344"));

        // The folder in this path does not exist, so saving fails; the write is still answered
        // good and only the stop exits with 1.
        Sim unsaved({"--memory", dir.filePath(QStringLiteral("missing/module.bin"))});
        QVERIFY(unsaved.open());
        QVERIFY(unsaved.send(record(0x1000, {0x55}) + HexRecord::EndRecord));
        QCOMPARE(unsaved.receive(1), Good);
        unsaved.close();
        QCOMPARE(unsaved.stop(), 1);
        QVERIFY(unsaved.process().readAllStandardError().contains("cannot save"));
    }

    void refusesBadInvocations_data() {
        QTest::addColumn<QStringList>("args");
        // 0x10000 does not fit the two firmware bytes.
        QTest::newRow("firmware too big") << QStringList{"--firmware", "0x10000"};
        QTest::newRow("firmware not a number") << QStringList{"--firmware", "v3"};
        QTest::newRow("record 0") << QStringList{"--corrupt-record", "0"};
        QTest::newRow("negative record") << QStringList{"--interrupt-after", "-1"};
        QTest::newRow("drop record 0") << QStringList{"--drop-record", "0"};
        QTest::newRow("no such device") << QStringList{"--device", "/nonexistent/ttyX"};
        QTest::newRow("device that is no terminal") << QStringList{"--device", "/dev/null"};
        // @short is replaced below by the path of a 100-byte file, not the 0x8000 bytes a memory
        // file holds.
        QTest::newRow("memory file of another size") << QStringList{"--memory", "@short"};
    }
    void refusesBadInvocations() {
        QFETCH(QStringList, args);
        QTemporaryDir dir;
        const QString shortFile = dir.filePath(QStringLiteral("short.bin"));
        writeFileBytes(shortFile, QByteArray(100, 'x'));
        args.replaceInStrings(QStringLiteral("@short"), shortFile);
        Sim sim(args);
        // ok() is false when the emulator did not come up; the process must then end by itself,
        // normally, with a nonzero code, nothing on standard output and a message on standard
        // error.
        QVERIFY(!sim.ok());
        QProcess& proc = sim.process();
        // It ends by itself, at once.
        QVERIFY(proc.state() == QProcess::NotRunning || proc.waitForFinished(Sim::StopMs));
        QCOMPARE(proc.exitStatus(), QProcess::NormalExit);
        QVERIFY(proc.exitCode() != 0);
        QCOMPARE(proc.readAllStandardOutput(), QByteArray());
        QVERIFY(!proc.readAllStandardError().isEmpty());
        // A memory file it cannot use is left as it was.
        QCOMPARE(readFileBytes(shortFile), QByteArray(100, 'x'));
    }
};

QTEST_GUILESS_MAIN(TstModuleSim)
#include "tst_modulesim.moc"

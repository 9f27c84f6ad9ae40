#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include "files/hex_record.h"
#include "link/record_parser.h"
#include "link/serial_transfer.h"
#include "support/module_sim.h"

using namespace LinkTest;

namespace {
// The tool's end of the emulator's line, read and written directly.
class RawLine {
  public:
    explicit RawLine(const QString& path)
        : fd_(::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK)) {}
    ~RawLine() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool ok() const { return fd_ >= 0; }
    bool send(const QByteArray& bytes) {
        return ::write(fd_, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
    }
    // What arrives until the line is quiet for quietMs.
    QByteArray receiveSome(int quietMs) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, quietMs) <= 0) return {};
        char buffer[4096];
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        return n > 0 ? QByteArray(buffer, n) : QByteArray();
    }

  private:
    int fd_;
};
}  // namespace

// Transfers at the real line rate against the emulator, timed on the wall clock with wide
// margins: the transfer tests that take real time.
class TstTransferPaced : public QObject {
    Q_OBJECT
  private slots:
    void pacedWriteFollowsTheLine() {
        // At the real line rate the records take over a second: the verdict countdown starts
        // when the last of them has left, and the module clock is taken as the settings go
        // out, not when the write began.
        ModuleSim sim;
        QVERIFY(sim.ok());
        const LanguageTable texts = englishTexts();
        ScriptedPrompter prompter;
        auto image = smallImage(1);
        SerialTransfer transfer(*image, texts, prompter);
        transfer.setPortName(sim.path());
        transfer.setPaceBaud(SerialTransfer::LineBaud);
        QElapsedTimer clock;
        qint64 countdownAt = -1;
        QObject::connect(&transfer, &SerialTransfer::statusText, &transfer, [&](int text) {
            if (text == 188) countdownAt = clock.elapsed();
        });
        QSignalSpy done(&transfer, &SerialTransfer::finished);
        const QDateTime before = QDateTime::currentDateTime();
        clock.start();
        QVERIFY(transfer.Serial_write());
        QVERIFY(done.wait(30'000));
        QVERIFY2(transfer.result().success, qPrintable(transfer.result().detail));
        const qint64 lineMs = transfer.charsSent() * 10 * 1000 / SerialTransfer::LineBaud;
        QVERIFY2(countdownAt >= lineMs - 5 && countdownAt < lineMs + 1000,
                 qPrintable(QStringLiteral("countdown at %1 ms, line time %2 ms")
                                .arg(countdownAt)
                                .arg(lineMs)));

        const auto& s = image->MainSettings;
        auto fromBcd = [](std::uint8_t b) { return (b >> 4) * 10 + (b & 15); };
        const QTime sentTime(fromBcd(s[3]), fromBcd(s[4]), fromBcd(s[10]));
        const int lead = before.time().secsTo(sentTime);
        QVERIFY2(lead >= 1 || before.time().secsTo(QTime(23, 59, 59)) < 5,
                 qPrintable(QStringLiteral("clock %1 sent for a write begun at %2")
                                .arg(sentTime.toString(), before.time().toString())));
    }

    // The emulator paced like a module's line: a write is taken no faster than 9600 baud, and
    // the answer to a read comes no faster either.
    void emulatorKeepsTheLineRate() {
        ModuleSim sim({QStringLiteral("--baud-pace")});
        QVERIFY(sim.ok());
        RawLine line(sim.path());
        QVERIFY(line.ok());
        QByteArray write;
        for (int i = 0; i < 12; ++i)
            write += HexRecord::build(static_cast<std::uint16_t>(32 * i),
                                      std::vector<std::uint8_t>(32, 7));
        write += HexRecord::EndRecord;  // 935 characters: about a second on the line
        QElapsedTimer clock;
        clock.start();
        QVERIFY(line.send(write));
        QByteArray verdict;
        while (!verdict.contains('\n') && clock.elapsed() < 4000) verdict += line.receiveSome(4000);
        QCOMPARE(verdict, QByteArray("0\a\r\n"));
        const qint64 taken = clock.elapsed();
        QVERIFY2(taken >= 850 && taken < 3000, qPrintable(QString::number(taken)));

        // 1920 characters of the answer take two seconds.
        QVERIFY(line.send(HexRecord::ReadRequest));
        QByteArray got = line.receiveSome(2000);
        clock.start();
        const qsizetype first = got.size();
        while (got.size() < first + 1920 && clock.elapsed() < 5000) got += line.receiveSome(2000);
        const qint64 sending = clock.elapsed();
        QVERIFY2(sending >= 1850 && sending < 3500, qPrintable(QString::number(sending)));
        // Paced, the records still add up.
        std::array<std::uint8_t, MemoryMap::Size> memory{};
        RecordParser parser(memory);
        for (const char c : got.left(got.lastIndexOf('\n') + 1)) parser.Put_to_MemMap(c);
        QVERIFY(parser.recordsStored() >= 1920 / 77);
        QVERIFY(!parser.badRecordSeen());
    }
};

QTEST_GUILESS_MAIN(TstTransferPaced)
#include "tst_transfer_paced.moc"

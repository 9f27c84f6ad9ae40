/*
 * End-to-end tests that drive SerialTransfer over real serial lines. The far end is either a
 * ModuleSim process playing the module, or a ScriptedLine pseudo-terminal whose answers the test
 * writes itself. moduleDataRecords builds a module's read answer, answerReadRequest hooks that
 * answer to the read request, and readBackTables flattens an image into text lines so that a
 * written image and its read-back copy can be compared line by line. The tests cover round trips,
 * noise, interruptions, timeouts, firmware versions, bad ports, cancelling, framing and splitting,
 * incomplete or endless answers, and lost lines. Most tests use a TransferRig's write() or read(),
 * which return the TransferResult. A few call Serial_write or Serial_Read directly and then wait
 * on finished.
 */
#include <fcntl.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <functional>

#include "files/hex_record.h"
#include "link/serial_transfer.h"
#include "link/transfer_rules.h"
#include "model/channel_types.h"
#include "support/module_sim.h"
#include "support/sent_parameters.h"

using namespace LinkTest;

namespace {

// The bytes of the image a read takes back, table by table, as comparable text.
QStringList readBackTables(const ConfigImage& im) {
    // For each channel the lines hold its sent bytes, flags, old type, 32 extra bytes as hex and
    // the first 31 characters of its text. After the channels come the logic lines, nine logic
    // texts, settings 2..127, 16 SMS texts and the SMS id.
    QStringList t;
    for (int ch = 0; ch < ConfigImage::Channels; ++ch) {
        // Only the type byte and the parameter bytes the type sends reach the module.
        const int sent = 1 + sentParameterBytes(im.type(ch));
        QStringList block;
        // A type that sends 3 parameter bytes gives 4 numbers here, the type byte first. Bytes
        // past those are never compared.
        for (int i = 0; i < sent; ++i) block << QString::number(im.ChannelData[ch][i]);
        t << QStringLiteral("ch%1 %2 flags %3 old %4 extra %5 text %6")
                 .arg(ch)
                 .arg(block.join(QLatin1Char(',')))
                 .arg(im.ChannelFlags[ch])
                 .arg(im.OldChannelType[ch])
                 .arg(QString::fromLatin1(
                     QByteArray(reinterpret_cast<const char*>(im.ChannelExtra[ch].data()), 32)
                         .toHex()))
                 .arg(im.ChannelText[ch].left(31));
    }
    for (int r = 0; r < ConfigImage::UsedLogicLines; ++r)
        t << QStringLiteral("line%1 %2.%3.%4.%5")
                 .arg(r)
                 .arg(im.LogicLine[r][0])
                 .arg(im.LogicLine[r][1])
                 .arg(im.LogicLine[r][2])
                 .arg(im.LogicLine[r][3]);
    // The loop runs k from 0 to 8 inclusive, which gives nine logic texts.
    for (int k = 0; k <= 8; ++k)
        t << QStringLiteral("logic text %1: %2").arg(k).arg(im.LogicText[k]);
    // Bytes 0 and 1 are the module's own (its version).
    for (int n = 2; n < 128; ++n)
        t << QStringLiteral("settings %1 = %2").arg(n).arg(im.MainSettings[n]);
    for (int k = 0; k < 16; ++k) t << QStringLiteral("sms %1: %2").arg(k).arg(im.SmsText[k]);
    t << QStringLiteral("sms id: ") + im.SmsIdInfo;
    return t;
}

// The data records of a module's answer to a read, without the end record: an empty memory of
// firmware 0x0300 with "N" as the first channel's description and holiday period 1 set.
// The records at the addresses in leftOut are not sent; between follows every record sent.
QByteArray moduleDataRecords(const QList<int>& leftOut = {}, const QByteArray& between = {}) {
    // NewConfig is followed by a zero fill, so only the three bytes set below are nonzero. 0x3A00
    // holds the firmware's high byte, which makes 0x0300.
    ConfigImage module;
    NewConfig(module);
    module.MemMap.fill(0);
    module.MemMap[0x2000] = 'N';
    module.MemMap[0x3A00] = 0x03;
    module.MemMap[0x3A60] = 0x12;  // settings byte 96: holiday period 1 starts in December
    QByteArray records;
    // For example, leftOut {0x1FE0} drops exactly one 32-byte record. `between` follows every
    // record that is sent, including the last one.
    for (int address = 0; address < MemoryMap::ReadEnd; address += 32)
        if (!leftOut.contains(address))
            records += HexRecord::build(
                           static_cast<std::uint16_t>(address),
                           std::span<const std::uint8_t>(module.MemMap).subspan(address, 32)) +
                       between;
    return records;
}

// Returns a heap copy, used as the "before" state that later comparisons check against.
std::unique_ptr<ConfigImage> copyOf(const ConfigImage& image) {
    return std::make_unique<ConfigImage>(image);
}

// A pseudo-terminal whose far end the test plays itself, for answers no module sends on its own.
class ScriptedLine : public QObject {
  public:
    // The master is opened non-blocking. If any step fails, path_ stays empty and no notifiers
    // exist. Every test checks path() first for this reason.
    ScriptedLine() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
        path_ = QString::fromLocal8Bit(::ptsname(master_));
        // Every readable event appends to received and then calls onReceived, so a callback always
        // sees all bytes received so far, never just the latest piece.
        readable_ = std::make_unique<QSocketNotifier>(master_, QSocketNotifier::Read);
        connect(readable_.get(), &QSocketNotifier::activated, this, [this] {
            char buffer[4096];
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            // A zero or failed read, as on a non-blocking descriptor with nothing left, is
            // ignored.
            if (n <= 0) return;
            received.append(buffer, n);
            if (onReceived) onReceived();
        });
        // The write notifier stays off while nothing is waiting. flush turns it on only when a
        // write left bytes behind.
        writable_ = std::make_unique<QSocketNotifier>(master_, QSocketNotifier::Write);
        writable_->setEnabled(false);
        connect(writable_.get(), &QSocketNotifier::activated, this, &ScriptedLine::flush);
    }
    ~ScriptedLine() override {
        // The notifiers go first so that neither watches the descriptor once it is closed.
        readable_.reset();
        writable_.reset();
        if (master_ >= 0) ::close(master_);
    }
    QString path() const { return path_; }
    // Goes out as fast as the far end takes it.
    void send(const QByteArray& bytes) {
        pending_ += bytes;
        flush();
    }

    QByteArray received;
    std::function<void()> onReceived;

  private:
    void flush() {
        // Only the bytes the master accepted are dropped from pending_. After a partial or failed
        // write the rest waits for the next writable event.
        const ssize_t n =
            pending_.isEmpty() ? 0 : ::write(master_, pending_.constData(), pending_.size());
        if (n > 0) pending_.remove(0, n);
        writable_->setEnabled(!pending_.isEmpty());
    }

    int master_ = -1;
    QString path_;
    QByteArray pending_;
    std::unique_ptr<QSocketNotifier> readable_;
    std::unique_ptr<QSocketNotifier> writable_;
};
// The line answers the read request with the given records and the end record.
void answerReadRequest(ScriptedLine& line, const QByteArray& records) {
    // The records are captured by value and the line by reference, so the line must outlive the
    // read. An answer goes out only when everything received is exactly the read request.
    line.onReceived = [&line, records] {
        if (line.received == HexRecord::ReadRequest) line.send(records + HexRecord::EndRecord);
    };
}
}  // namespace

class TstTransferE2e : public QObject {
    Q_OBJECT
  private slots:
    // The writer and the reader use the same simulator, so the reader gets back whatever the
    // writer left in the module.
    void richConfigurationWrittenAndReadBack() {
        ModuleSim sim;
        QVERIFY2(sim.ok(), "m2080sim did not start");
        TransferRig writer(sendableImage(), sim.path());
        QSignalSpy range(&writer.transfer, &SerialTransfer::progressRange);
        const TransferResult wrote = writer.write();
        QVERIFY2(wrote.success, qPrintable(wrote.detail));
        QCOMPARE(wrote.text, 181);
        QCOMPARE(wrote.verdict, '0');
        QVERIFY(wrote.transferDone);
        QVERIFY(!wrote.cancelEnabled);
        QCOMPARE(writer.prompter.beeps, 1);  // the module's BEL
        // The status texts must arrive in exactly this order and number.
        QCOMPARE(writer.statuses, QStringList({"183", "184", "186", "185", "184", "188"}));
        // The first argument of the first progressRange emission.
        QCOMPARE(range.first().first().toInt(), 127);
        QVERIFY(portIsFree(sim.path()));

        auto blank = newImage();
        TransferRig reader(std::move(blank), sim.path());
        QSignalSpy progress(&reader.transfer, &SerialTransfer::progressValue);
        const TransferResult read = reader.read();
        QVERIFY2(read.success, qPrintable(read.detail));
        QCOMPARE(read.text, 180);
        QCOMPARE(read.firmware, 0x0300);
        // A successful read shows only these two statuses.
        QCOMPARE(reader.statuses, QStringList({"187", "180"}));
        QCOMPARE(progress.last().first().toInt(), SerialTransfer::ReadProgressMaximum);
        QVERIFY(reader.prompter.shown.isEmpty());
        // The firmware bytes come from the simulator, not from the writer. readBackTables skips
        // them for this reason.
        QCOMPARE(reader.image->MainSettings[0], 0x03);
        QCOMPARE(reader.image->MainSettings[1], 0x00);
        QVERIFY(reader.image->Changed);
        QCOMPARE(reader.image->FileTitle, QStringLiteral("Upload"));
        QVERIFY(portIsFree(sim.path()));

        // Comparing element by element makes a failure name the first line that differs, not just
        // two unequal lists.
        const QStringList sent = readBackTables(*writer.image);
        const QStringList back = readBackTables(*reader.image);
        QCOMPARE(back.size(), sent.size());
        for (int i = 0; i < sent.size(); ++i) QCOMPARE(back[i], sent[i]);
    }

    void noisyLineReadsBackTheSame() {
        ModuleSim sim({QStringLiteral("--noise")});
        QVERIFY2(sim.ok(), "m2080sim did not start");
        TransferRig writer(sendableImage(), sim.path());
        QVERIFY(writer.write().success);
        TransferRig reader(newImage(), sim.path());
        const TransferResult read = reader.read();
        QVERIFY2(read.success, qPrintable(read.detail));
        // With line noise switched on in the simulator, the whole read-back must still match what
        // was written.
        QCOMPARE(readBackTables(*reader.image), readBackTables(*writer.image));
    }

    void interruptedWriteFailsAndStillSendsSettingsAndEndRecord() {
        ModuleSim sim({QStringLiteral("--interrupt-after"), QStringLiteral("5")});
        QVERIFY(sim.ok());
        auto image = sendableImage();
        // The length of the full write stream is computed from a copy, because BuildWriteStream
        // takes the image by non-const reference and the rig's image must not change.
        const qsizetype full = [&] {
            auto copy = copyOf(*image);
            return std::get<WriteStream>(
                       BuildWriteStream(*copy, englishTexts(), QDateTime::currentDateTime()))
                .totalChars();
        }();
        TransferRig writer(std::move(image), sim.path(), 96'000);
        const TransferResult r = writer.write();
        QVERIFY(r.aborted);
        QVERIFY(writer.transfer.Aborted());
        QVERIFY(!r.success);
        QCOMPARE(r.text, 182);
        QVERIFY(r.offerRetry);
        QVERIFY(!r.transferDone);
        QVERIFY(r.cancelEnabled);
        QCOMPARE(r.verdict, '1');
        // Skipped the rest of the data, not phase 6 and the end record.
        QVERIFY2(writer.transfer.charsSent() < full / 4,
                 qPrintable(QString::number(writer.transfer.charsSent())));
        QVERIFY(writer.transfer.charsSent() > 7 * 77);
        // Status 188 marks the start of the verdict wait (see the silent-module test), and an
        // aborted write never reaches it.
        QVERIFY(!writer.statuses.contains(QStringLiteral("188")));
        QVERIFY(portIsFree(sim.path()));
    }

    void silentModuleTimesOutAfterSixSeconds() {
        ModuleSim sim({QStringLiteral("--silent")});
        QVERIFY(sim.ok());
        TransferRig writer(smallImage(3), sim.path());
        // What happens from the verdict wait on, in order: 12 ticks, the twelfth runs out.
        QStringList steps;
        // The lambdas use the transfer as their context object, so they are disconnected when the
        // transfer is destroyed.
        QObject::connect(&writer.transfer, &SerialTransfer::statusText, &writer.transfer,
                         [&](int text) {
                             if (text == 188) steps << QStringLiteral("wait");
                         });
        QObject::connect(&writer.transfer, &SerialTransfer::ticked, &writer.transfer,
                         [&](int left) { steps << QString::number(left); });
        QObject::connect(&writer.transfer, &SerialTransfer::finished, &writer.transfer,
                         [&] { steps << QStringLiteral("verdict"); });
        const TransferResult r = writer.write();
        QCOMPARE(r.verdict, '4');
        QCOMPARE(r.text, 179);
        QVERIFY(r.offerRetry);
        QVERIFY(!r.success);
        QVERIFY(writer.transfer.TimedOut());
        // After the wait status, ticked counts down the ticks left, from 11 to 1, and then
        // finished brings verdict '4'.
        QCOMPARE(steps, QStringList({"wait", "11", "10", "9", "8", "7", "6", "5", "4", "3", "2",
                                     "1", "verdict"}));
        QVERIFY(portIsFree(sim.path()));

        // A read of a silent module gives up after 3 ticks, the image untouched.
        auto before = copyOf(*writer.image);
        steps.clear();
        const TransferResult rd = writer.read();
        QCOMPARE(rd.text, 179);
        QVERIFY(rd.offerRetry);
        QVERIFY(writer.transfer.TimedOut());
        // Only 2 and 1 are ticked before the read gives up. The read never emits status 188.
        QCOMPARE(steps, QStringList({"2", "1", "verdict"}));
        QCOMPARE(readBackTables(*writer.image), readBackTables(*before));
    }

    void incompleteReadsLeaveTheImage_data() {
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<QString>("detail");
        QTest::newRow("corrupted record, end record arrives")
            << QStringList{QStringLiteral("--corrupt-record"), QStringLiteral("40")}
            << QStringLiteral("bad record");
        QTest::newRow("no end record")
            << QStringList{QStringLiteral("--no-end")} << QStringLiteral("no end record");
    }
    void incompleteReadsLeaveTheImage() {
        QFETCH(QStringList, faults);
        QFETCH(QString, detail);
        ModuleSim sim(faults);
        QVERIFY(sim.ok());
        // Something in the module, so a half-built image would differ from ours.
        TransferRig writer(smallImage(15), sim.path());
        QVERIFY(writer.write().success);

        TransferRig reader(sendableImage(), sim.path());
        // Changed is cleared and a file title set, so a failed read that touched either would be
        // caught.
        reader.image->Changed = false;
        reader.image->FileTitle = QStringLiteral("mine.M80");
        auto before = copyOf(*reader.image);
        const TransferResult r = reader.read();
        QVERIFY(!r.success);
        QCOMPARE(r.text, 179);
        QVERIFY(r.offerRetry);
        QVERIFY(r.cancelEnabled);
        QVERIFY(!r.transferDone);
        // Each row's detail phrase must appear in the result's detail text.
        QVERIFY2(r.detail.contains(detail), qPrintable(r.detail));
        QCOMPARE(readBackTables(*reader.image), readBackTables(*before));
        QVERIFY(reader.image->MemMap == before->MemMap);  // the module copy as well
        QVERIFY(!reader.image->Changed);
        QCOMPARE(reader.image->FileTitle, QStringLiteral("mine.M80"));
        QVERIFY(portIsFree(sim.path()));
    }

    void firmwareVersions_data() {
        QTest::addColumn<QString>("firmware");
        // For example, 0x0200 is taken and its settings cleared, 0x0300 is taken as it is, and
        // 0x0400 is taken only after a Yes.
        QTest::addColumn<int>("answer");  // -1: no question expected
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("0x0200 older") << QStringLiteral("0x0200") << -1 << true << true;
        QTest::newRow("0x0300 own") << QStringLiteral("0x0300") << -1 << true << false;
        QTest::newRow("0x0400 Yes")
            << QStringLiteral("0x0400") << int(Prompter::Answer::Yes) << true << false;
        QTest::newRow("0x0400 No")
            << QStringLiteral("0x0400") << int(Prompter::Answer::No) << false << false;
        QTest::newRow("0x8000 No")
            << QStringLiteral("0x8000") << int(Prompter::Answer::No) << false << false;
    }
    void firmwareVersions() {
        QFETCH(QString, firmware);
        QFETCH(int, answer);
        QFETCH(bool, taken);
        QFETCH(bool, cleared);
        ModuleSim sim({QStringLiteral("--firmware"), firmware});
        QVERIFY(sim.ok());
        TransferRig writer(sendableImage(), sim.path(), 0);
        QVERIFY(writer.write().success);
        // The settings an old module lacks were sent with values.
        for (int n : {13, 14, 52, 53, 54, 55}) QVERIFY(writer.image->MainSettings[n] != 0);

        TransferRig reader(newImage(), sim.path());
        // An answer is queued only when a question is expected. unscripted staying false proves no
        // other prompt came up.
        if (answer >= 0) reader.prompter.answers << Prompter::Answer(answer);
        auto before = copyOf(*reader.image);
        const TransferResult r = reader.read();
        QCOMPARE(r.firmware, firmware.toInt(nullptr, 16));
        QVERIFY(!reader.prompter.unscripted);
        if (answer >= 0) {
            QCOMPARE(reader.prompter.shown.size(), 1);
            QCOMPARE(reader.prompter.shown[0].kind, QStringLiteral("yesno"));
            QCOMPARE(reader.prompter.shown[0].text, reader.texts.text(309));
            QCOMPARE(reader.prompter.shown[0].icon, Prompter::Icon::Warning);
        } else {
            QVERIFY(reader.prompter.shown.isEmpty());
        }
        QCOMPARE(r.success, taken);
        if (!taken) {
            QCOMPARE(r.text, 179);
            QVERIFY(r.offerRetry);
            QCOMPARE(readBackTables(*reader.image), readBackTables(*before));
            QVERIFY(reader.image->MemMap == before->MemMap);  // the module copy as well
            QVERIFY(!reader.image->Changed);
            return;
        }
        QCOMPARE(r.text, 180);
        // The two firmware bytes are read big-endian. 0x04 and 0x00 give 0x0400.
        QCOMPARE(reader.image->MainSettings[0] * 256 + reader.image->MainSettings[1],
                 firmware.toInt(nullptr, 16));
        for (int n : {13, 14, 52, 53, 54, 55})
            QCOMPARE(reader.image->MainSettings[n],
                     cleared ? std::uint8_t(0) : writer.image->MainSettings[n]);
        // Setting 12 sits next to the cleared range and must come through unchanged in every row.
        QCOMPARE(reader.image->MainSettings[12], writer.image->MainSettings[12]);
    }

    void missingOrBusyPortFailsAtOnce() {
        TransferRig rig(smallImage(), QStringLiteral("/dev/m2080-no-such-port"));
        QSignalSpy done(&rig.transfer, &SerialTransfer::finished);
        QSignalSpy ticks(&rig.transfer, &SerialTransfer::ticked);
        // A failed open ends the transfer before Serial_write returns: finished has fired once,
        // and no countdown has begun.
        QVERIFY(!rig.transfer.Serial_write());
        QCOMPARE(done.size(), 1);
        QCOMPARE(rig.transfer.result().text, 177);
        QVERIFY(rig.transfer.result().transferDone);
        QVERIFY(!rig.transfer.result().cancelEnabled);  // a failed write: OK closes
        QVERIFY(!rig.transfer.running());
        QVERIFY(!rig.transfer.Serial_Read());
        QCOMPARE(rig.transfer.result().text, 177);
        QVERIFY(rig.transfer.result().transferDone);
        QVERIFY(rig.transfer.result().cancelEnabled);  // a failed read offers Cancel
        // Both ended before returning, no countdown started.
        QCOMPARE(done.size(), 2);
        QCOMPARE(ticks.size(), 0);

        ModuleSim sim;
        QVERIFY(sim.ok());
        // While another QSerialPort holds the simulator's line open, both directions fail to open
        // with text 177. Once it is closed, a write goes through.
        QSerialPort holder(sim.path());
        QVERIFY(holder.open(QIODevice::ReadWrite));
        rig.transfer.setPortName(sim.path());
        QVERIFY(!rig.transfer.Serial_write());
        QCOMPARE(rig.transfer.result().text, 177);
        QVERIFY(!rig.transfer.Serial_Read());
        QCOMPARE(rig.transfer.result().text, 177);
        holder.close();
        QVERIFY(rig.write().success);
    }

    void derivedByteThatDoesNotFitFailsBeforeThePortOpens() {
        ModuleSim sim;
        QVERIFY(sim.ok());
        auto image = smallImage();
        // The failing byte is checked before anything opens, so charsSent stays 0.
        SetChannelType(*image, 2, 40);
        image->ChannelData[2][3] = 0xFF;  // a run time no bus cycle count fits
        TransferRig rig(std::move(image), sim.path());
        const TransferResult r = rig.write();
        QCOMPARE(r.text, 363);
        // The note shows the value the byte stands for: 0xFF * 256 = 65280 ms.
        QCOMPARE(r.note, QStringLiteral("A3 ") + rig.texts.text(140) + QStringLiteral(": ") +
                             QString::number(0xFF * 256) + QStringLiteral(" ms"));
        QVERIFY(r.transferDone);
        QVERIFY(!r.cancelEnabled);
        QCOMPARE(rig.transfer.charsSent(), 0);
    }

    void cancelStopsTheWriteBeforeTheEndRecord() {
        TestEnv env;
        const QString memory = env.file(QStringLiteral("module.bin"));
        ModuleSim sim({QStringLiteral("--memory"), memory});
        QVERIFY(sim.ok());
        // This rig runs at LineBaud, slow enough that progress value 5 is reached while the state
        // is still Sending.
        TransferRig rig(sendableImage(), sim.path(), SerialTransfer::LineBaud);
        QSignalSpy done(&rig.transfer, &SerialTransfer::finished);
        // Cancel as the first matrix blocks go out.
        QObject::connect(
            &rig.transfer, &SerialTransfer::progressValue, &rig.transfer, [&](int value) {
                if (value == 5 && rig.transfer.state() == SerialTransfer::State::Sending)
                    rig.transfer.cancel();
            });
        QVERIFY(rig.transfer.Serial_write());
        QVERIFY(done.wait(20'000));
        const TransferResult r = rig.transfer.result();
        QVERIFY(r.cancelled);
        QCOMPARE(r.text, 377);
        QVERIFY(!r.success);
        QVERIFY(r.offerRetry);
        QVERIFY(r.cancelEnabled);
        QVERIFY(portIsFree(sim.path()));
        // A cancel soon after the start keeps the characters sent under 1000.
        QVERIFY(rig.transfer.charsSent() < 1000);

        // The emulator keeps its memory file after a write's end record. A read goes after
        // whatever was left on the line, so once it is answered no end record can be pending.
        TransferRig reader(newImage(), sim.path());
        QVERIFY(reader.read().success);
        // The memory file being gone shows that no end record from the cancelled write reached the
        // simulator.
        QVERIFY(!QFile::exists(memory));
    }

    void cancelWhileWaitingTakesTheVerdictAtOnce() {
        ModuleSim sim({QStringLiteral("--silent")});
        QVERIFY(sim.ok());
        TransferRig rig(smallImage(1), sim.path());
        QObject::connect(&rig.transfer, &SerialTransfer::statusText, &rig.transfer, [&](int text) {
            // The cancel is posted with a zero-delay timer, so it runs from the event loop after
            // the status emission has returned, not from inside it.
            if (text == 188) QTimer::singleShot(0, &rig.transfer, [&] { rig.transfer.cancel(); });
        });
        QSignalSpy ticks(&rig.transfer, &SerialTransfer::ticked);
        const TransferResult r = rig.write();
        // Taken at the cancel, long before the countdown could run out.
        QVERIFY(ticks.size() < SerialTransfer::VerdictTicks - 1);
        QVERIFY(!rig.transfer.TimedOut());
        QCOMPARE(r.verdict, '4');
        QCOMPARE(r.text, 179);
        QVERIFY(!r.cancelled);
        QVERIFY(portIsFree(sim.path()));
    }

    void nullCharactersAndStaleInputAreNoAnswer() {
        ScriptedLine line;
        QVERIFY(!line.path().isEmpty());
        // Left on the line before the write: cleared when the port opens, so no interruption.
        line.send("??");
        TransferRig writer(smallImage(3), line.path());
        bool answered = false;
        line.onReceived = [&] {
            if (line.received.endsWith(HexRecord::EndRecord) && !answered) {
                answered = true;
                // Null characters are dropped as they arrive: four of them are not an answer.
                line.send(QByteArray(4, '\0'));
                // The real verdict comes 300 ms after the NULs, so the write must have kept
                // waiting through them.
                QTimer::singleShot(300, &line, [&] { line.send("0\a\r\n"); });
            }
        };
        const TransferResult wrote = writer.write();
        QVERIFY(!wrote.aborted);
        QVERIFY2(wrote.success, qPrintable(wrote.detail));
        QCOMPARE(wrote.verdict, '0');

        // A read answer with null characters inside its records.
        QByteArray answer = moduleDataRecords();
        answer += QByteArray(HexRecord::EndRecord) + "\r\n";
        // Every ':' becomes NUL ':' NUL, which puts null characters before and after each record's
        // start.
        answer.replace(":", QByteArray("\0:\0", 3));
        // received is cleared so the exact match against the read request works for the second
        // transfer.
        line.received.clear();
        line.onReceived = [&] {
            if (line.received == HexRecord::ReadRequest) line.send(answer);
        };
        TransferRig reader(newImage(), line.path());
        const TransferResult read = reader.read();
        QVERIFY2(read.success, qPrintable(read.detail));
        QCOMPARE(reader.image->ChannelText[0], QStringLiteral("N"));
    }

    // However the line frames a read answer and however it splits it into pieces, the same image
    // comes out, and nothing after the end record; a bad or cut record fails it in every split.
    void answersFramedAndSplit_data() {
        QTest::addColumn<QByteArray>("between");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QByteArray>("spoiler");  // follows the first record
        QTest::addColumn<int>("piece");           // characters a piece; 0 for random pieces
        QTest::addColumn<bool>("taken");
        struct Framing {
            const char* name;
            QByteArray between, after, spoiler;
            bool taken;
        };
        // Six framings times three splits give 18 rows. Only the two with a spoiling record are
        // expected to fail.
        const Framing framings[] = {
            {"blank lines", "\r\n", "\r\n\r\n", {}, true},
            {"extra LF", "\n", "\n", {}, true},
            {"stray CR and noise", "\r\x07 \xB0\r\n", "zz", {}, true},
            {"record after the end",
             {},
             ":0100400077"
             "48\r\n",
             {},
             true},
            {"bad checksum", {}, {}, ":0100200002DE\r\n", false},
            {"record cut short", {}, {}, ":01002000", false},
        };
        const std::pair<const char*, int> splits[] = {
            {"one piece", MemoryMap::Size}, {"byte by byte", 1}, {"random pieces", 0}};
        for (const Framing& f : framings)
            for (const auto& [split, piece] : splits)
                QTest::newRow(qPrintable(
                    QStringLiteral("%1, %2").arg(QLatin1String(f.name), QLatin1String(split))))
                    << f.between << f.after << f.spoiler << piece << f.taken;
    }
    void answersFramedAndSplit() {
        QFETCH(QByteArray, between);
        QFETCH(QByteArray, after);
        QFETCH(QByteArray, spoiler);
        QFETCH(int, piece);
        QFETCH(bool, taken);
        QByteArray answer = moduleDataRecords({}, between);
        // The spoiler goes in right after the first line feed, after the first record.
        answer.insert(answer.indexOf('\n') + 1, spoiler);
        answer += QByteArray(HexRecord::EndRecord) + "\r\n" + after;

        ScriptedLine line;
        QVERIFY(!line.path().isEmpty());
        // Seeding with the answer's size makes the random split the same on every run.
        QRandomGenerator random(quint32(answer.size()));
        qsizetype at = 0;
        QTimer pieces;
        pieces.setInterval(0);
        // A zero-interval timer sends one piece on each pass of the event loop until the whole
        // answer has gone. Random pieces are 1 to 299 characters.
        QObject::connect(&pieces, &QTimer::timeout, &line, [&] {
            const qsizetype size = piece > 0 ? piece : random.bounded(1, 300);
            line.send(answer.mid(at, size));
            at += size;
            if (at >= answer.size()) pieces.stop();
        });
        line.onReceived = [&] {
            if (line.received == HexRecord::ReadRequest) pieces.start();
        };
        TransferRig reader(newImage(), line.path());
        reader.image->ChannelText[0] = QStringLiteral("mine");
        const TransferResult r = reader.read();
        QCOMPARE(r.success, taken);
        QCOMPARE(r.text, taken ? 180 : 179);
        QCOMPARE(reader.image->ChannelText[0],
                 taken ? QStringLiteral("N") : QStringLiteral("mine"));
        // Where the record after the end aims: blank in the module's answer.
        if (taken) QCOMPARE(int(reader.image->ChannelData[2][0]), 0);
    }

    // The end record is known at its type field, but its checksum still decides whether it
    // was good, even when the checksum comes in a later piece.
    void endRecordChecksumArrivingLate_data() {
        QTest::addColumn<QByteArray>("checksum");
        QTest::addColumn<bool>("taken");
        QTest::newRow("good") << QByteArray("FF") << true;
        QTest::newRow("bad") << QByteArray("FE") << false;
    }
    void endRecordChecksumArrivingLate() {
        QFETCH(QByteArray, checksum);
        QFETCH(bool, taken);
        ScriptedLine line;
        QVERIFY(!line.path().isEmpty());
        QByteArray answer = moduleDataRecords();
        // Only the first nine characters of the end record go out at first. The checksum and line
        // end follow 200 ms later.
        answer += QByteArray(HexRecord::EndRecord).left(9);
        line.onReceived = [&] {
            if (line.received != HexRecord::ReadRequest) return;
            line.send(answer);
            QTimer::singleShot(200, &line, [&] { line.send(checksum + "\r\n"); });
        };
        TransferRig reader(newImage(), line.path());
        reader.image->ChannelText[0] = QStringLiteral("mine");
        const TransferResult r = reader.read();
        // The checksum alone decides whether the read is taken: with the bad one the image keeps
        // "mine".
        QCOMPARE(r.success, taken);
        QCOMPARE(r.text, taken ? 180 : 179);
        QCOMPARE(reader.image->ChannelText[0],
                 taken ? QStringLiteral("N") : QStringLiteral("mine"));
    }

    // What the module says while the records still go out: one character is no
    // interruption, two are; the settings and the end record go out either way.
    void answerDuringSending_data() {
        QTest::addColumn<QByteArray>("early");  // sent after the first 200 characters
        QTest::addColumn<QByteArray>("last");   // sent when the end record has arrived
        QTest::addColumn<bool>("aborted");
        QTest::addColumn<int>("text");
        QTest::addColumn<char>("verdict");
        QTest::newRow("one character")
            << QByteArray("x") << QByteArray("0\a\r\n") << false << 181 << '0';
        QTest::newRow("two characters")
            << QByteArray("2\a") << QByteArray("\r\n") << true << 182 << '2';
    }
    void answerDuringSending() {
        QFETCH(QByteArray, early);
        QFETCH(QByteArray, last);
        QFETCH(bool, aborted);
        QFETCH(int, text);
        QFETCH(char, verdict);
        ScriptedLine line;
        QVERIFY(!line.path().isEmpty());
        TransferRig writer(smallImage(3), line.path(), 96'000);
        bool sentEarly = false;
        line.onReceived = [&] {
            // The early bytes go out once, as soon as more than 200 characters have arrived.
            if (!sentEarly && line.received.size() > 200) {
                sentEarly = true;
                line.send(early);
            }
            // `last` goes out when the received bytes end with the end record. In the
            // two-character row, the verdict '2' was already in the early bytes.
            if (line.received.endsWith(HexRecord::EndRecord)) line.send(last);
        };
        const TransferResult r = writer.write();
        QVERIFY(sentEarly);
        QCOMPARE(r.aborted, aborted);
        QCOMPARE(r.success, !aborted);
        QCOMPARE(r.text, text);
        QCOMPARE(r.verdict, verdict);
        QVERIFY(line.received.endsWith(HexRecord::EndRecord));
        QVERIFY(line.received.contains(":203A0000"));  // the settings went out
    }

    // A line that never stops talking: good records over and over, never an end record. The read
    // ends once more arrived than a whole memory would take, and fails.
    void endlessAnswerEndsTheRead() {
        ScriptedLine line;
        QVERIFY(!line.path().isEmpty());
        const QByteArray records = moduleDataRecords();
        QTimer talk;
        talk.setInterval(0);
        // From the read request on, the whole set of records is sent again on every pass of the
        // event loop, with no end record ever.
        QObject::connect(&talk, &QTimer::timeout, &line, [&] { line.send(records); });
        line.onReceived = [&] {
            if (line.received == HexRecord::ReadRequest) talk.start();
        };
        TransferRig reader(sendableImage(), line.path());
        auto before = copyOf(*reader.image);
        const TransferResult r = reader.read();
        talk.stop();
        QVERIFY(!r.success);
        QCOMPARE(r.text, 179);
        // The received count lies between MaxReadAnswer and twice that, so the read stopped soon
        // after passing the limit.
        QVERIFY(reader.transfer.charsReceived() > SerialTransfer::MaxReadAnswer);
        QVERIFY(reader.transfer.charsReceived() < 2 * SerialTransfer::MaxReadAnswer);
        QCOMPARE(readBackTables(*reader.image), readBackTables(*before));
        QVERIFY(reader.image->MemMap == before->MemMap);  // the module copy as well
    }

    // Only an answer that brings back every byte the image takes is a read: good records
    // must cover 0x0000..0x3A7F and 0x3B00..0x3BFF.
    void readWithoutAllItsDataFails_data() {
        QTest::addColumn<QList<int>>("leftOut");
        QTest::addColumn<bool>("taken");
        // Leaving out every address sends nothing but the end record.
        QTest::newRow("only the end record") << [] {
            QList<int> all;
            for (int a = 0; a < MemoryMap::ReadEnd; a += 32) all << a;
            return all;
        }() << false;
        QTest::newRow("first channel block") << QList<int>{0x0000} << false;
        QTest::newRow("a matrix block") << QList<int>{0x1FE0} << false;
        QTest::newRow("last logic line") << QList<int>{0x39E0} << false;
        QTest::newRow("settings 96..127") << QList<int>{0x3A60} << false;
        QTest::newRow("last SMS strings") << QList<int>{0x3BE0} << false;
        // These three records fall in 0x3A80..0x3AFF, outside the ranges a read needs, so the read
        // is still taken.
        QTest::newRow("settings a read does not take")
            << QList<int>{0x3A80, 0x3AA0, 0x3AE0} << true;
        QTest::newRow("everything") << QList<int>{} << true;
    }
    void readWithoutAllItsDataFails() {
        QFETCH(QList<int>, leftOut);
        QFETCH(bool, taken);
        ScriptedLine line;
        QVERIFY(!line.path().isEmpty());
        answerReadRequest(line, moduleDataRecords(leftOut));
        TransferRig reader(sendableImage(), line.path());
        reader.image->Changed = false;
        auto before = copyOf(*reader.image);
        const TransferResult r = reader.read();
        QCOMPARE(r.success, taken);
        QCOMPARE(r.text, taken ? 180 : 179);
        QCOMPARE(r.offerRetry, !taken);
        if (taken) {
            QCOMPARE(reader.image->ChannelText[0], QStringLiteral("N"));
        } else {
            // A failed read's detail names data left out, and the image, its module copy and
            // Changed stay as they were.
            QVERIFY2(r.detail.contains(QStringLiteral("left out")), qPrintable(r.detail));
            QCOMPARE(readBackTables(*reader.image), readBackTables(*before));
            QVERIFY(reader.image->MemMap == before->MemMap);  // the module copy as well
            QVERIFY(!reader.image->Changed);
        }
    }

    // Holiday periods 9..16 are not in the module's answer: a read empties them instead of
    // keeping those of the configuration open before, and says so when any was set.
    void readClearsHolidayPeriodsItDoesNotBringBack_data() {
        QTest::addColumn<int>("setByte");  // -1: none set
        QTest::addColumn<bool>("cleared");
        QTest::newRow("none set") << -1 << false;
        // Setting bytes 128..159 hold periods 9 to 16, so 128 and 159 are the first and last of
        // that range.
        QTest::newRow("period 9 start month") << 128 << true;
        QTest::newRow("period 16 end day") << 159 << true;
    }
    void readClearsHolidayPeriodsItDoesNotBringBack() {
        QFETCH(int, setByte);
        QFETCH(bool, cleared);
        ScriptedLine line;
        answerReadRequest(line, moduleDataRecords());
        TransferRig reader(newImage(), line.path());
        // The module sends 0x12 for byte 96, so this 0x05 must be overwritten by the read.
        reader.image->MainSettings[96] = 0x05;  // period 1: the module's comes back instead
        if (setByte >= 0) reader.image->MainSettings[setByte] = 0x07;
        reader.image->MainSettings[160] = 0x33;  // beyond the holidays: stays as it was
        const TransferResult r = reader.read();
        QVERIFY2(r.success, qPrintable(r.detail));
        QCOMPARE(r.holidaysCleared, cleared);
        QCOMPARE(r.note, cleared ? reader.texts.text(365) : QString());
        QVERIFY(!reader.texts.text(365).isEmpty());
        QCOMPARE(int(reader.image->MainSettings[96]), 0x12);
        // Every byte of periods 9 to 16 is zero after the read, whether or not one was set before
        // it.
        for (int n = 128; n < 160; ++n) QCOMPARE(int(reader.image->MainSettings[n]), 0);
        QCOMPARE(int(reader.image->MainSettings[160]), 0x33);
    }

    // A line that goes away under a transfer is a lost connection, in words a user
    // understands, not the system's error text.
    void lineClosedByTheOtherEnd_data() {
        QTest::addColumn<bool>("write");
        QTest::newRow("write") << true;
        QTest::newRow("read") << false;
    }
    void lineClosedByTheOtherEnd() {
        QFETCH(bool, write);
        ModuleSim sim({QStringLiteral("--baud-pace")});
        QVERIFY(sim.ok());
        // At LineBaud with a paced simulator, the transfer is still running when the simulator
        // stops.
        TransferRig rig(write ? sendableImage() : newImage(), sim.path(), SerialTransfer::LineBaud);
        QSignalSpy done(&rig.transfer, &SerialTransfer::finished);
        QVERIFY(write ? rig.transfer.Serial_write() : rig.transfer.Serial_Read());
        // The test waits up to 10 s until more than 200 characters have moved in the transfer's
        // direction, then stops the simulator under it.
        QTRY_VERIFY_WITH_TIMEOUT(
            (write ? rig.transfer.charsSent() : rig.transfer.charsReceived()) > 200, 10'000);
        sim.stop();
        QVERIFY(done.wait(20'000));
        const TransferResult r = rig.transfer.result();
        QVERIFY(!r.success);
        QVERIFY2(r.text == 364, qPrintable(QString::number(r.text) + ": " + r.detail));
        // The detail is a fixed phrase and does not depend on the system's error text.
        QCOMPARE(r.detail, QStringLiteral("the connection to the module was lost"));
    }

    void receiveOverflowFailsTheRead() {
        ModuleSim sim;
        QVERIFY(sim.ok());
        TransferRig rig(newImage(), sim.path());
        auto before = copyOf(*rig.image);
        QSignalSpy done(&rig.transfer, &SerialTransfer::finished);
        QVERIFY(rig.transfer.Serial_Read());
        // The port reports an overflow while the answer comes in.
        rig.transfer.OnReceiveOverflow();
        QVERIFY(done.wait(20'000));
        const TransferResult r = rig.transfer.result();
        // The prompter shows exactly one message, "Rx buffer full".
        QCOMPARE(rig.prompter.messages(), QStringList({QStringLiteral("Rx buffer full")}));
        // The read still runs to its end record, and only then fails, naming the overflow.
        QVERIFY(rig.transfer.EndSeen());  // the read went on to its end
        QVERIFY2(r.detail.contains(QStringLiteral("overflow")), qPrintable(r.detail));
        QVERIFY(!r.success);
        QCOMPARE(r.text, 179);
        QVERIFY(r.offerRetry);
        QCOMPARE(readBackTables(*rig.image), readBackTables(*before));
        QVERIFY(portIsFree(sim.path()));
    }
};

QTEST_GUILESS_MAIN(TstTransferE2e)
#include "tst_transfer_e2e.moc"

// Verify after write against the module emulator on a pseudo-terminal: a write with verdict 0
// is read back and compared; a module that quietly drops a record turns it into a failed write.
#include <QSignalSpy>
#include <QTest>

#include "link/serial_transfer.h"
#include "link/write_stream.h"
#include "support/module_sim.h"

using namespace LinkTest;

namespace {
// The channel whose block the Nth record of the write to `image` carries.
int channelOfRecord(const ConfigImage& image, const LanguageTable& texts, int n) {
    auto copy = std::make_unique<ConfigImage>(image);
    const auto built = BuildWriteStream(*copy, texts, QDateTime::currentDateTime());
    const QByteArray& record = std::get<WriteStream>(built).records.at(std::size_t(n - 1)).bytes;
    const int address = record.mid(3, 4).toInt(nullptr, 16);
    return (address % MemoryMap::MatrixBlocks) / MemoryMap::BlockSize;
}

QString listOf(const std::vector<Difference>& differences) {
    QStringList lines;
    for (const Difference& d : differences) lines << d.text;
    return lines.join(QLatin1Char('\n'));
}
}  // namespace

class TstWriteVerify : public QObject {
    Q_OBJECT
  private slots:
    void goodWriteIsVerifiedAndLeavesTheImage() {
        ModuleSim sim;
        QVERIFY2(sim.ok(), "m2080sim did not start");
        TransferRig rig(sendableImage(), sim.path());
        rig.transfer.setVerifyAfterWrite(true);
        rig.image->Changed = true;
        rig.image->FileTitle = QStringLiteral("site.m2080");
        QSignalSpy statuses(&rig.transfer, &SerialTransfer::statusText);
        const TransferResult r = rig.write(30'000);
        QVERIFY2(r.success, qPrintable(r.detail + listOf(r.differences)));
        QVERIFY(r.verified);
        QVERIFY(!r.notConfirmed);
        QVERIFY(r.differences.empty());
        QCOMPARE(r.text, 181);
        QCOMPARE(r.firmware, 0x0300);  // known from the read back
        QStringList shown;
        for (const auto& s : statuses) shown << s.first().toString();
        // Waiting for the verdict, then the read back.
        QVERIFY2(shown.join(' ').contains(QStringLiteral("188 187")), qPrintable(shown.join(' ')));
        // The read back went into an image of its own.
        QVERIFY(rig.image->Changed);
        QCOMPARE(rig.image->FileTitle, QStringLiteral("site.m2080"));
        QVERIFY(portIsFree(sim.path()));
    }

    void droppedRecordFailsTheWriteNamingItsChannel_data() {
        QTest::addColumn<int>("record");
        QTest::newRow("an early channel block") << 2;
        QTest::newRow("a later channel block") << 5;
    }
    void droppedRecordFailsTheWriteNamingItsChannel() {
        QFETCH(int, record);
        ModuleSim sim({"--drop-record", QString::number(record)});
        QVERIFY2(sim.ok(), "m2080sim did not start");
        TransferRig rig(sendableImage(), sim.path());
        rig.transfer.setVerifyAfterWrite(true);
        const int channel = channelOfRecord(*rig.image, rig.texts, record);
        const int type = rig.image->type(channel);
        QVERIFY(type != 0);  // the module's empty memory differs from it
        const TransferResult r = rig.write(30'000);
        QCOMPARE(r.verdict, '0');  // the module itself saw nothing wrong
        QVERIFY(!r.success);
        QVERIFY(r.notConfirmed);
        QVERIFY(!r.verified);
        QCOMPARE(r.text, int(MoreText::NotKept));
        QVERIFY(r.offerRetry);
        QVERIFY(!r.transferDone);
        QVERIFY(!r.differences.empty());
        for (const Difference& d : r.differences)
            QVERIFY2(d.channel == channel,
                     qPrintable(QStringLiteral("expected channel %1 only:\n").arg(channel) +
                                listOf(r.differences)));
        // The open configuration is what was sent, not what the module gave back.
        QCOMPARE(int(rig.image->type(channel)), type);
    }

    // A read back that cannot be completed confirms nothing: the module gives no end record,
    // or the user cancels while it runs.
    void readBackThatFailsIsNotConfirmed_data() {
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("no end record") << QStringList{"--no-end"} << false;
        QTest::newRow("cancelled") << QStringList{"--baud-pace"} << true;
    }
    void readBackThatFailsIsNotConfirmed() {
        QFETCH(QStringList, faults);
        QFETCH(bool, cancel);
        ModuleSim sim(faults);
        QVERIFY2(sim.ok(), "m2080sim did not start");
        TransferRig rig(smallImage(3), sim.path());
        rig.transfer.setVerifyAfterWrite(true);
        if (cancel)
            QObject::connect(&rig.transfer, &SerialTransfer::progressValue, &rig.transfer, [&] {
                if (rig.transfer.state() == SerialTransfer::State::Verifying) rig.transfer.cancel();
            });
        const TransferResult r = rig.write(30'000);
        QCOMPARE(r.verdict, '0');
        QVERIFY(!r.success);
        QVERIFY(r.notConfirmed);
        QCOMPARE(r.text, int(MoreText::NotReadBack));
        QVERIFY(r.differences.empty());
        QVERIFY(r.offerRetry);
        QVERIFY(!rig.transfer.running());
        QVERIFY(portIsFree(sim.path()));
    }

    void withoutVerifyTheDroppedRecordPassesAsBefore() {
        ModuleSim sim({"--drop-record", "1"});
        QVERIFY2(sim.ok(), "m2080sim did not start");
        TransferRig rig(sendableImage(), sim.path());
        rig.transfer.setVerifyAfterWrite(false);
        const TransferResult r = rig.write(30'000);
        QVERIFY(r.success);
        QVERIFY(!r.verified);
        QVERIFY(!r.notConfirmed);
        QCOMPARE(r.firmware, -1);
    }
};

QTEST_GUILESS_MAIN(TstWriteVerify)
#include "tst_write_verify.moc"

/*
 * Tests SerialTransfer's read over a FakePort and a FakeLinkClock, so no real line or timer takes
 * part. answerOf builds a module's whole hex answer for a given firmware, and Rig wires a marked
 * image, texts, a scripted prompter and the fake port into one transfer. Each test starts a read
 * with Serial_Read, runs the clock's posted work so the read is under way, feeds bytes into the
 * port, and checks the transfer's state, result and image. One test cancels halfway through an
 * answer. The other shows that a newer firmware parks the transfer in Confirming until
 * acceptNewerFirmware or declineNewerFirmware is called.
 */
#include <QSignalSpy>
#include <QTest>

#include "files/hex_record.h"
#include "link/serial_transfer.h"
#include "support/fake_link.h"
#include "support/module_sim.h"

using namespace LinkTest;
using namespace std::chrono_literals;

namespace {
// A module's whole answer to a read, of the given firmware, "N" as the first description.
QByteArray answerOf(int firmware) {
    // Everything but three bytes stays zero, so the answer differs from the Rig's image only where
    // the tests look.
    std::array<std::uint8_t, MemoryMap::Size> memory{};
    memory[0x2000] = 'N';
    // The firmware goes big-endian into the first two settings bytes: 0x0400 gives 0x04, then
    // 0x00.
    memory[MemoryMap::Settings] = static_cast<std::uint8_t>(firmware >> 8);
    memory[MemoryMap::Settings + 1] = static_cast<std::uint8_t>(firmware & 0xFF);
    QByteArray records;
    // One record per 32 bytes from address 0 up to ReadEnd, then the end record, which makes the
    // answer complete.
    for (int address = 0; address < MemoryMap::ReadEnd; address += 32)
        records += HexRecord::build(static_cast<std::uint16_t>(address),
                                    std::span<const std::uint8_t>(memory).subspan(address, 32));
    return records + HexRecord::EndRecord;
}

// The transfer over a fake line and clock; the image holds something of its own.
struct Rig {
    FakeLinkClock clock;
    FakePort* port = nullptr;
    LanguageTable texts = englishTexts();
    ScriptedPrompter prompter;
    std::unique_ptr<ConfigImage> image = newImage();
    std::unique_ptr<SerialTransfer> transfer;
    std::unique_ptr<ConfigImage> before;

    Rig() {
        // These marks differ from anything answerOf sends ('N'), so any part of an answer that
        // leaks into the image shows up in untouched().
        image->ChannelText[0] = QStringLiteral("mine");
        image->MemMap[0x2000] = 'm';
        image->Changed = false;
        // The snapshot is taken after Changed is cleared, so untouched() can compare against a
        // clean baseline.
        before = std::make_unique<ConfigImage>(*image);
        auto line = std::make_unique<FakePort>(clock);
        // The raw pointer is kept before ownership moves into the transfer, and it stays valid for
        // as long as the transfer lives.
        port = line.get();
        transfer =
            std::make_unique<SerialTransfer>(*image, texts, prompter, std::move(line), clock);
        transfer->setPortName(QStringLiteral("fake"));
    }
    bool untouched() const {
        return image->MemMap == before->MemMap && image->ChannelText[0] == QStringLiteral("mine") &&
               !image->Changed;
    }
};
}  // namespace

class TstSerialTransfer : public QObject {
    Q_OBJECT
  private slots:
    // Until a read is whole nothing reaches the image, its module copy included.
    void cancelledReadLeavesTheImage() {
        Rig rig;
        QVERIFY(rig.transfer->Serial_Read());
        // Serial_Read only posts its start. Bytes fed before this runs would reach a read that has
        // not begun yet.
        rig.clock.runPosted();
        // The first 20,000 characters of the answer carry no end record, so the read is still
        // running when it is cancelled.
        rig.port->receive(answerOf(0x0300).left(20'000));
        QVERIFY(rig.transfer->running());
        rig.transfer->cancel();
        QVERIFY(!rig.transfer->running());
        QCOMPARE(rig.transfer->result().text, 179);
        QVERIFY(rig.untouched());
        QVERIFY(!rig.port->isOpen());
    }

    // A newer module: the transfer stops complete but undecided, the port closed, the image
    // untouched, until the caller accepts or declines.
    void newerFirmwareWaitsForTheCaller_data() {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("declined") << false;
    }
    void newerFirmwareWaitsForTheCaller() {
        QFETCH(bool, accept);
        Rig rig;
        QSignalSpy asked(rig.transfer.get(), &SerialTransfer::confirmationNeeded);
        QSignalSpy done(rig.transfer.get(), &SerialTransfer::finished);
        QVERIFY(rig.transfer->Serial_Read());
        rig.clock.runPosted();
        rig.port->receive(answerOf(0x0400));
        // A millisecond on the fake clock lets the transfer handle the bytes it has received.
        rig.clock.advance(1ms);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(done.size(), 0);
        QVERIFY(rig.transfer->result().needsConfirmation);
        QCOMPARE(rig.transfer->result().firmware, 0x0400);
        QCOMPARE(rig.transfer->state(), SerialTransfer::State::Confirming);
        QVERIFY(rig.transfer->running());
        QVERIFY(!rig.port->isOpen());
        QVERIFY(rig.untouched());
        QVERIFY(rig.prompter.shown.isEmpty());  // nothing asked from inside the link

        if (accept)
            rig.transfer->acceptNewerFirmware();
        else
            rig.transfer->declineNewerFirmware();
        QCOMPARE(done.size(), 1);
        QVERIFY(!rig.transfer->running());
        const TransferResult& r = rig.transfer->result();
        QCOMPARE(r.success, accept);
        QVERIFY(!r.needsConfirmation);
        QCOMPARE(r.text, accept ? 180 : 179);
        if (accept) {
            QCOMPARE(rig.image->ChannelText[0], QStringLiteral("N"));
            QCOMPARE(rig.image->MainSettings[0] * 256 + rig.image->MainSettings[1], 0x0400);
            QVERIFY(rig.image->Changed);
        } else {
            QVERIFY(rig.untouched());
            QVERIFY(r.offerRetry);
        }
    }
};

QTEST_GUILESS_MAIN(TstSerialTransfer)
#include "tst_serial_transfer.moc"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include "link/serial_transfer.h"
#include "support/module_sim.h"

using namespace LinkTest;

// A write at the real line rate against the emulator, timed on the wall clock with wide
// margins: the one transfer test that takes real time.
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
};

QTEST_GUILESS_MAIN(TstTransferPaced)
#include "tst_transfer_paced.moc"

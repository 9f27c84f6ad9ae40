/*
 * Tests the local-socket channel that takes the file path a second start of the program hands
 * over, and the client that tries the hand-over. Each data row sends one line over a real socket
 * and checks both the reply and the pathReceived signal. The hand-over test runs on a fake clock,
 * so it does not wait in real time.
 */
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include "shell/instance_channel.h"
#include "support/fake_link.h"
#include "support/test_env.h"

// The socket a second start hands its file over: what it takes and what it refuses.
class TstInstanceChannel : public QObject {
    Q_OBJECT

    // Sends bytes as another program would; the answer once the channel has closed the line.
    static QByteArray exchange(const QString& name, const QByteArray& bytes) {
        // On failure this returns a readable text instead of blocking. Neither "no connection" nor
        // "still open" can equal an expected answer, so QCOMPARE shows where the exchange stopped.
        QLocalSocket client;
        client.connectToServer(name);
        if (!QTest::qWaitFor([&] { return client.state() == QLocalSocket::ConnectedState; }))
            return "no connection";
        client.write(bytes);
        // Reading only after the channel has closed the line means the reply is complete.
        if (!QTest::qWaitFor([&] { return client.state() == QLocalSocket::UnconnectedState; }))
            return "still open";
        return client.readAll();
    }

  private slots:
    void takesAbsolutePathsOnly_data() {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QString>("taken");
        const QString odd = QStringLiteral("/tmp/two\nlines €.M80");
        QTest::newRow("plain") << QUrl::fromLocalFile("/data/a b.M80").toEncoded() + '\n'
                               << QStringLiteral("/data/a b.M80");
        // Paths travel as encoded file URLs ended by a newline. Encoding escapes the newline
        // inside the name, so only the final newline ends the line.
        QTest::newRow("newline in the name") << QUrl::fromLocalFile(odd).toEncoded() + '\n' << odd;
        QTest::newRow("relative") << QByteArray("a.M80\n") << QString();
        QTest::newRow("not a file") << QByteArray("https://example.org/a.M80\n") << QString();
        QTest::newRow("empty line") << QByteArray("\n") << QString();
        QTest::newRow("too long") << "file:///" + QByteArray(InstanceChannel::MaxLine, 'a') + '\n'
                                  << QString();
    }
    void takesAbsolutePathsOnly() {
        QFETCH(QByteArray, sent);
        QFETCH(QString, taken);
        TestEnv env;
        InstanceChannel channel;
        QVERIFY(channel.listen(env.file("m2080config.socket")));
        QSignalSpy received(&channel, &InstanceChannel::pathReceived);
        const QByteArray answer = exchange(env.file("m2080config.socket"), sent);
        // A refused line gets an empty answer and no signal. An accepted line gets exactly "ok\n"
        // and one signal carrying the decoded path.
        QCOMPARE(answer, taken.isEmpty() ? QByteArray() : QByteArray("ok\n"));
        QCOMPARE(received.size(), taken.isEmpty() ? 0 : 1);
        if (!taken.isEmpty()) QCOMPARE(received[0][0].toString(), taken);
    }

    // Nobody listening: the second start gives up when its time is over.
    void nobodyListens() {
        TestEnv env;
        LinkTest::FakeLinkClock clock;
        // Given 3 * Retry in all, the hand-over must still be running after 2 * Retry. At 3 *
        // Retry it reports finished(false) once.
        PathHandOver handOver(env.file("none.socket"), "/a.M80", 3 * PathHandOver::Retry, clock);
        QSignalSpy finished(&handOver, &PathHandOver::finished);
        handOver.start();
        clock.advance(2 * PathHandOver::Retry);
        QVERIFY(finished.isEmpty());
        clock.advance(PathHandOver::Retry);
        QCOMPARE(finished.size(), 1);
        QVERIFY(!finished[0][0].toBool());
    }
};

QTEST_MAIN(TstInstanceChannel)
#include "tst_instance_channel.moc"

/*
 * Checks LogicChannel, which turns a channel reference byte into text and adds a two-character
 * prefix from the mode byte when oi names a logic input. The rows cover the grid letters A..P with
 * digits 1..8, the banks X, Y, Z and W above 127, dashes from 160 up, and which mode bits each
 * input reads.
 */
#include <QTest>

#include "model/channel_text.h"

// Texts of channel reference bytes, plain and as logic inputs with their mode prefix.
class TstChannelText : public QObject {
    Q_OBJECT
  private slots:
    void logicChannel_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("oi");
        QTest::addColumn<QString>("text");
        // A value v in 0..127 becomes the letter 'A'+v/8 and the digit v%8+1: 11 gives B4 and 127
        // gives P8.
        QTest::newRow("0") << 0 << 0 << 0 << "A1";
        QTest::newRow("11") << 11 << 0 << 0 << "B4";
        QTest::newRow("127") << 127 << 0 << 0 << "P8";
        // Above 127 the banks run in eights: 130 is X3, 137 Y2, 151 Z8, and 152..159 are W1..W8.
        QTest::newRow("130") << 130 << 0 << 0 << "X3";
        QTest::newRow("137") << 137 << 0 << 0 << "Y2";
        QTest::newRow("151") << 151 << 0 << 0 << "Z8";
        QTest::newRow("152") << 152 << 0 << 0 << "W1";
        QTest::newRow("159") << 159 << 0 << 0 << "W8";
        QTest::newRow("160") << 160 << 0 << 0 << "-----";
        QTest::newRow("248") << 248 << 0 << 0 << "-----";
        QTest::newRow("255") << 255 << 0 << 0 << "-----";
        // Dashes replace the whole text, prefix included.
        QTest::newRow("248 with prefix") << 248 << 32 << 1 << "-----";
        // oi 0 ignores the mode and adds no prefix.
        QTest::newRow("output ignores the mode") << 0 << 255 << 0 << "A1";
        // Input 1 reads bit 32 for inversion and bit 128 for an edge, so 128+32 = 160 means
        // falling. Input 2 reads bits 16 and 64 the same way, so 64+16 = 80 means falling.
        QTest::newRow("plain input 1") << 0 << 16 << 1 << "  A1";
        QTest::newRow("inverted input 1") << 0 << 32 << 1 << "--A1";
        QTest::newRow("rising input 1") << 9 << 128 << 1 << "/ B2";
        QTest::newRow("falling input 1") << 9 << 160 << 1 << "\\ B2";
        QTest::newRow("plain input 2") << 0 << 32 << 2 << "  A1";
        QTest::newRow("inverted input 2") << 0 << 16 << 2 << "--A1";
        QTest::newRow("rising input 2") << 129 << 64 << 2 << "/ X2";
        QTest::newRow("falling input 2") << 0 << 80 << 2 << "\\ A1";
    }
    void logicChannel() {
        QFETCH(int, value);
        QFETCH(int, mode);
        QFETCH(int, oi);
        QFETCH(QString, text);
        QCOMPARE(LogicChannel(value, mode, oi), text);
    }
};

QTEST_GUILESS_MAIN(TstChannelText)
#include "tst_channel_text.moc"

/*
 * Checks Cp1252::canStore, both on a single character and on a whole string. Every character it
 * accepts must survive encode followed by decode.
 */
#include <QTest>

#include "model/cp1252.h"

// The code page every text of the tool is stored in.
class TstCp1252 : public QObject {
    Q_OBJECT
  private slots:
    void canStore_data() {
        QTest::addColumn<QString>("ch");
        QTest::addColumn<bool>("stored");
        QTest::newRow("ASCII") << "A" << true;
        QTest::newRow("é") << "é" << true;
        QTest::newRow("€ at 0x80") << "€" << true;
        QTest::newRow("Ÿ at 0x9F") << "Ÿ" << true;
        // U+0081 is kept, but U+0080 is refused because byte 0x80 decodes to the euro sign.
        QTest::newRow("undefined 0x81 kept") << QString(QChar(0x81)) << true;
        QTest::newRow("C1 0x80 is the euro's place") << QString(QChar(0x80)) << false;
        QTest::newRow("Ω") << "Ω" << false;
        QTest::newRow("漢") << "漢" << false;
        QTest::newRow("Ā just above Latin-1") << "Ā" << false;
        QTest::newRow("beyond 16 bits") << "😀" << false;
    }
    void canStore() {
        QFETCH(QString, ch);
        QFETCH(bool, stored);
        QCOMPARE(Cp1252::canStore(ch.at(0)), stored);
        // What canStore accepts survives the file's encoding.
        if (stored) QCOMPARE(Cp1252::decode(Cp1252::encode(ch)), ch);
        // A string is judged as a whole, so putting ab in front does not change the result.
        QCOMPARE(Cp1252::canStore(QStringLiteral("ab") + ch), stored);
    }
};

QTEST_MAIN(TstCp1252)
#include "tst_cp1252.moc"

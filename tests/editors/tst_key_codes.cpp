/*
 * Checks that ToKeyPress turns a Qt key event into the virtual-key code, digit value and shift
 * flag that the entry handlers compare. Each row builds a synthetic QKeyEvent from a Qt key,
 * modifiers and text. The row then compares the code, the digit (-1 when not a digit), isDigit and
 * shift.
 */
#include <QKeyEvent>
#include <QTest>

#include "editors/key_codes.h"

// Qt key events become the virtual-key codes the handlers compare.
class TstKeyCodes : public QObject {
    Q_OBJECT
  private slots:
    void codes_data() {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("digit");
        QTest::addColumn<bool>("shift");
        const int kp = Qt::KeypadModifier;
        // The same Qt key gives a different code on the keypad (53 versus 101), but the same digit
        // value.
        QTest::newRow("5") << int(Qt::Key_5) << 0 << "5" << 53 << 5 << false;
        QTest::newRow("keypad 5") << int(Qt::Key_5) << kp << "5" << 101 << 5 << false;
        QTest::newRow("slash") << int(Qt::Key_Slash) << 0 << "/" << 191 << -1 << false;
        QTest::newRow("keypad slash") << int(Qt::Key_Slash) << kp << "/" << 111 << -1 << false;
        // The shift flag stays false for '+' even with ShiftModifier held; only the letter row
        // expects true.
        QTest::newRow("plus with shift")
            << int(Qt::Key_Plus) << int(Qt::ShiftModifier) << "+" << 187 << -1 << false;
        QTest::newRow("keypad plus") << int(Qt::Key_Plus) << kp << "+" << 107 << -1 << false;
        QTest::newRow("minus") << int(Qt::Key_Minus) << 0 << "-" << 189 << -1 << false;
        QTest::newRow("keypad minus") << int(Qt::Key_Minus) << kp << "-" << 109 << -1 << false;
        // Backslash and '<' map to the same code, 226.
        QTest::newRow("backslash") << int(Qt::Key_Backslash) << 0 << "\\" << 226 << -1 << false;
        QTest::newRow("less than, beside left Shift")
            << int(Qt::Key_Less) << 0 << "<" << 226 << -1 << false;
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << "" << 112 << -1 << false;
        // Return and keypad Enter both give 13, so handlers need only one Enter code.
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << "\r" << 13 << -1 << false;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << kp << "\r" << 13 << -1 << false;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << "" << 46 << -1 << false;
        QTest::newRow("menu key") << int(Qt::Key_Menu) << 0 << "" << 93 << -1 << false;
        QTest::newRow("shift T") << int(Qt::Key_T) << int(Qt::ShiftModifier) << "T" << 84 << -1
                                 << true;
    }
    void codes() {
        QFETCH(int, qtKey);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, code);
        QFETCH(int, digit);
        QFETCH(bool, shift);
        const QKeyEvent event(QEvent::KeyPress, qtKey, Qt::KeyboardModifiers(modifiers), text);
        const KeyPress key = ToKeyPress(event);
        QCOMPARE(key.code, code);
        QCOMPARE(key.digit(), digit);
        QCOMPARE(key.isDigit(), digit >= 0);
        QCOMPARE(key.shift, shift);
    }

    // A letter outside A–Z keeps its own character: æ upper-cases to Æ (0xC6) instead of being
    // forced into an ASCII code.
    void lettersBeyondAToZKeepTheirCharacter() {
        const QKeyEvent event(QEvent::KeyPress, Qt::Key_AE, Qt::NoModifier,
                              QStringLiteral("\u00e6"));
        const KeyPress key = ToKeyPress(event);
        QCOMPARE(key.upperChar(), QChar(0x00C6));
    }
};

QTEST_MAIN(TstKeyCodes)
#include "tst_key_codes.moc"

#include <QTest>
#include <QToolButton>

#include "editors/text_box.h"
#include "options_fixture.h"

namespace {
using Line = QList<int>;

// Keys by name: a letter or digit, "/", "<", "\", "*", "+", "-", "Del", "Space", "Enter",
// "Up", "Down"; "kp" before a key is the numeric pad, "S+" holds Shift.
void press(OptionsFixture& f, const QStringList& keys) {
    // Names for keys that are not a plain letter or digit; anything else falls back to its first
    // character.
    static const QHash<QString, Qt::Key> named = {
        {"/", Qt::Key_Slash},    {"<", Qt::Key_Less},      {"\\", Qt::Key_Backslash},
        {"*", Qt::Key_Asterisk}, {"+", Qt::Key_Plus},      {"-", Qt::Key_Minus},
        {"Del", Qt::Key_Delete}, {"Space", Qt::Key_Space}, {"Enter", Qt::Key_Return},
        {"Up", Qt::Key_Up},      {"Down", Qt::Key_Down}};
    for (QString k : keys) {
        Qt::KeyboardModifiers mods;
        // kp must come before S+ in a name; the size check leaves a bare "kp" to be sent as the
        // letter K.
        if (k.startsWith(QLatin1String("kp")) && k.size() > 2) {
            mods |= Qt::KeypadModifier;
            k = k.mid(2);
        }
        if (k.startsWith(QLatin1String("S+"))) {
            mods |= Qt::ShiftModifier;
            k = k.mid(2);
        }
        Qt::Key key = named.value(k, Qt::Key_unknown);
        // Qt's codes for letters and digits equal their upper-case character codes, so "x" gives
        // Qt::Key_X.
        if (key == Qt::Key_unknown) key = Qt::Key(k.at(0).toUpper().unicode());
        // Sent to the current focus each time, so after a key that moves focus the next one lands
        // in the new box.
        QTest::keyClick(f.focused(), key, mods);
    }
}

Line lineOf(const OptionsFixture& f, int row) {
    const auto& l = f.image.LogicLine[row];
    return {l[0], l[1], l[2], l[3]};
}
void setLine(OptionsFixture& f, int row, const Line& l) {
    for (int i = 0; i < 4; ++i) f.image.LogicLine[row][i] = std::uint8_t(l[i]);
}
QString shown(const OptionsFixture& f, const char* box, int j) {
    return f.box(QStringLiteral("%1_%2").arg(QLatin1String(box)).arg(j))->text();
}
QStringList shownLine(const OptionsFixture& f, int j) {
    return {shown(f, "T_LogicOut", j), shown(f, "T_logicIn1", j), shown(f, "T_logicOPR", j),
            shown(f, "T_logicIn2", j)};
}
}  // namespace

// The logic page: each box of a line typed key by key into the line's four bytes, the blocks,
// their notes and the grid's mark for channels driven by logic.
class TstPageLogic : public QObject {
    Q_OBJECT
  private slots:
    // Keys typed into one box of line 2 of block 0.
    void keys_data() {
        // From the rows: byte 3's low bits hold the operation (4 And, 8 Or, 12 Xor, 0 empty). 0x80
        // and 0x20 mark input 1 rising and inverted, and 0x40 and 0x10 do the same for input 2.
        // Both bits set is falling.
        QTest::addColumn<Line>("line");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<Line>("bytes");
        QTest::addColumn<QString>("text");
        const QString out = "T_LogicOut", in1 = "T_logicIn1", in2 = "T_logicIn2",
                      opr = "T_logicOPR";
        const Line andLine{10, 0, 3, 0x04};  // And: B3 from A1 and A4
        auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
        // An empty line has output byte 0; P8 is stored as 127.
        row("P then 8 into an empty output")
            << Line{0, 0, 0, 0} << out << QStringList{"P", "8"} << Line{127, 0, 0, 0} << "P8";
        row("X then keypad 3") << andLine << out << QStringList{"X", "kp3"} << Line{130, 0, 3, 4}
                               << "X3";
        // Output 11 shows B4; W swaps the letter and keeps the 4, storing 155.
        row("W keeps the position")
            << Line{11, 0, 3, 4} << out << QStringList{"W"} << Line{155, 0, 3, 4} << "W4";
        row("0, 9 and Q are no output")
            << andLine << out << QStringList{"0", "9", "kp9", "Q"} << andLine << "B3";
        row("main-row slash: rising edge")
            << andLine << in1 << QStringList{"/"} << Line{10, 0, 3, 0x84} << "/ A1";
        row("slash typed with Shift: rising edge")
            << andLine << in1 << QStringList{"S+/"} << Line{10, 0, 3, 0x84} << "/ A1";
        // Shift with 3 is no digit, so input 1 keeps A1 and shows it plain.
        row("a digit with Shift is no digit")
            << andLine << in1 << QStringList{"S+3"} << andLine << "  A1";
        // From plain input 1, two kp/ presses end at falling (0xA4); three kp* presses end at
        // rising (0x84).
        row("keypad slash toggles the edge")
            << andLine << in1 << QStringList{"kp/", "kp/"} << Line{10, 0, 3, 0xA4} << "\\ A1";
        row("keypad star toggles the edge")
            << andLine << in1 << QStringList{"kp*", "kp*", "kp*"} << Line{10, 0, 3, 0x84} << "/ A1";
        row("less than: falling edge")
            << andLine << in1 << QStringList{"<"} << Line{10, 0, 3, 0xA4} << "\\ A1";
        row("backslash: falling edge")
            << andLine << in2 << QStringList{"\\"} << Line{10, 0, 3, 0x54} << "\\ A4";
        // Plus clears only its own input: 0xF4 loses 0xA0 and becomes 0x54, so input 2 stays
        // falling.
        row("plus: plain") << Line{10, 0, 3, 0xF4} << in1 << QStringList{"+"}
                           << Line{10, 0, 3, 0x54} << "  A1";
        row("keypad plus: plain") << Line{10, 0, 3, 0xF4} << in2 << QStringList{"kp+"}
                                  << Line{10, 0, 3, 0xA4} << "  A4";
        row("minus toggles inverted")
            << andLine << in1 << QStringList{"-"} << Line{10, 0, 3, 0x24} << "--A1";
        row("minus on inverted: plain")
            << Line{10, 0, 3, 0x14} << in2 << QStringList{"-"} << andLine << "  A4";
        row("keypad minus and Delete toggle")
            << andLine << in2 << QStringList{"kp-", "Del", "kp-"} << Line{10, 0, 3, 0x14} << "--A4";
        row("input 2 rising") << andLine << in2 << QStringList{"/"} << Line{10, 0, 3, 0x44}
                              << "/ A4";
        row("input letters and digits")
            << andLine << in2 << QStringList{"N", "kp7", "9"} << Line{10, 0, 110, 4} << "  N7";
        // On Z4 (147) the edge keys do nothing; minus still toggles.
        row("edge keys on Z4") << Line{10, 147, 3, 4} << in1
                               << QStringList{"/", "kp/", "kp*", "<", "\\"} << Line{10, 147, 3, 4}
                               << "  Z4";
        row("minus on Z4") << Line{10, 147, 3, 4} << in1 << QStringList{"-"}
                           << Line{10, 147, 3, 0x24} << "--Z4";
        // A pseudo-channel loses the edge of its own input only.
        row("X on a falling input 1")
            << Line{10, 0, 3, 0xF4} << in1 << QStringList{"X"} << Line{10, 128, 3, 0x74} << "--X1";
        // Input 2 loses its 0x40, so 0x64 becomes 0x24 and input 1 stays inverted.
        row("Y on a rising input 2")
            << Line{10, 0, 3, 0x64} << in2 << QStringList{"Y"} << Line{10, 0, 139, 0x24} << "  Y4";
        // Only the low bits change: 0xA3 becomes 0xA4, and input 1 stays falling.
        row("And keeps the modifiers")
            << Line{10, 0, 129, 0xA3} << opr << QStringList{"A"} << Line{10, 0, 129, 0xA4} << "And";
        row("Or") << andLine << opr << QStringList{"O"} << Line{10, 0, 3, 8} << "Or";
        row("Xor") << andLine << opr << QStringList{"X"} << Line{10, 0, 3, 12} << "Xor";
        row("B is no operation") << andLine << opr << QStringList{"B"} << andLine << "And";
        // Byte 3 is zeroed but bytes 0 to 2 are kept, and every box of the line then shows empty
        // text.
        row("Space empties the line, channels stay")
            << Line{10, 0, 129, 0xA4} << opr << QStringList{"Space"} << Line{10, 0, 129, 0} << "";
        row("Delete empties the line")
            << andLine << opr << QStringList{"Del"} << Line{10, 0, 3, 0} << "";
    }
    void keys() {
        QFETCH(Line, line);
        QFETCH(QString, box);
        QFETCH(QStringList, keys);
        QFETCH(Line, bytes);
        QFETCH(QString, text);
        OptionsFixture f;
        setLine(f, 2, line);
        f.open(PageKey::Logic);
        f.focus(f.w(box + QStringLiteral("_2")));
        press(f, keys);
        QCOMPARE(lineOf(f, 2), bytes);
        QCOMPARE(f.box(box + QStringLiteral("_2"))->text(), text);
        // The flag is set exactly when the four bytes end up different.
        QCOMPARE(f.image.Changed, bytes != line);
        QCOMPARE(f.focused()->objectName(), box + QStringLiteral("_2"));
    }

    void aWholeLine() {
        OptionsFixture f;
        f.open(PageKey::Logic);
        QCOMPARE(f.focused()->objectName(), QStringLiteral("T_LogicOut_0"));
        QCOMPARE(shownLine(f, 0), (QStringList{"", "", "", ""}));
        // Enter steps through output, input 1, operation and input 2, so this types B3, falling
        // A1, And and plain X2.
        press(f, {"B", "3", "Enter", "A", "1", "<", "Enter", "A", "Enter", "X", "2", "+"});
        QCOMPARE(lineOf(f, 0), (Line{10, 0, 129, 0xA4}));
        QCOMPARE(shownLine(f, 0), (QStringList{"B3", "\\ A1", "And", "  X2"}));
        QVERIFY(f.image.Changed);
    }

    void deletingALineKeepsItsChannels() {
        OptionsFixture f;
        setLine(f, 3, {10, 0, 129, 0xA4});
        f.open(PageKey::Logic);
        QCOMPARE(shownLine(f, 3), (QStringList{"B3", "\\ A1", "And", "  X2"}));
        f.focus(f.w("T_logicOPR_3"));
        press(f, {"Space"});
        QCOMPARE(shownLine(f, 3), (QStringList{"", "", "", ""}));
        // Space cleared the modifiers with the operation, so O below brings the inputs back plain.
        QCOMPARE(lineOf(f, 3), (Line{10, 0, 129, 0}));
        press(f, {"O"});
        QCOMPARE(shownLine(f, 3), (QStringList{"B3", "  A1", "Or", "  X2"}));
    }

    void arrowsAndShiftEnter() {
        OptionsFixture f;
        f.open(PageKey::Logic);
        QSignalSpy back(f.form.get(), &F_options::focusToMain);
        f.focus(f.w("T_logicIn2_0"));
        // Up on the first line and Down on the last stay put; the arrows keep the column.
        press(f, {"Up"});
        QCOMPARE(f.focused()->objectName(), QStringLiteral("T_logicIn2_0"));
        press(f, {"Down", "Down"});
        QCOMPARE(f.focused()->objectName(), QStringLiteral("T_logicIn2_2"));
        f.focus(f.w("T_logicOPR_7"));
        press(f, {"Down", "Up"});
        QCOMPARE(f.focused()->objectName(), QStringLiteral("T_logicOPR_6"));
        QVERIFY(back.isEmpty());
        // Shift+Enter returns focus to the main window from a line box and from the notes box
        // alike, adding no line break to the notes.
        press(f, {"S+Enter"});
        QCOMPARE(back.size(), 1);
        f.focus(f.w("T_LogicDescription"));
        press(f, {"S+Enter"});
        QCOMPARE(back.size(), 2);
        QVERIFY(f.image.LogicText[0].isEmpty());
        QVERIFY(!f.image.Changed);
    }

    void blocks() {
        OptionsFixture f;
        setLine(f, 16 + 5, {127, 152, 3, 0x5C});
        f.image.LogicText[2] = QStringLiteral("Garden\r\nnight");
        f.open(PageKey::Logic);
        auto* button = f.w<QToolButton>("C_LogBlok_2");
        QVERIFY(f.w<QToolButton>("C_LogBlok_0")->font().bold());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(f.image.CurLogicBlock, 2);
        QVERIFY(button->font().bold());
        QVERIFY(!f.w<QToolButton>("C_LogBlok_0")->font().bold());
        QCOMPARE(f.focused()->objectName(), QStringLiteral("T_LogicOut_0"));
        QCOMPARE(shownLine(f, 5), (QStringList{"P8", "  W1", "Xor", "\\ A4"}));
        // The stored CRLF shows as a single line break.
        QCOMPARE(f.w<MultiLineBox>("T_LogicDescription")->shownText(),
                 QStringLiteral("Garden\nnight"));
        QVERIFY(!f.image.Changed);
        // Typing goes to the block shown; Enter on a block button chooses it too.
        f.focus(f.w("T_LogicOut_5"));
        press(f, {"C"});
        QCOMPARE(lineOf(f, 21), (Line{23, 152, 3, 0x5C}));
        f.focus(f.w("C_LogBlok_7"));
        press(f, {"Enter"});
        QCOMPARE(f.image.CurLogicBlock, 7);
        QCOMPARE(shownLine(f, 5), (QStringList{"", "", "", ""}));
        // The page opens again on the block last chosen.
        f.open(PageKey::Holiday);
        f.open(PageKey::Logic);
        QVERIFY(f.w<QToolButton>("C_LogBlok_7")->font().bold());
    }

    // The notes are stored with CR LF; a double quote becomes a single one when the box is left.
    void notes() {
        OptionsFixture f;
        f.image.CurLogicBlock = 4;
        f.open(PageKey::Logic);
        f.focus(f.w("T_LogicDescription"));
        QTest::keyClicks(f.focused(), QStringLiteral("Pump \"A\""));
        QTest::keyClick(f.focused(), Qt::Key_Return);
        QTest::keyClicks(f.focused(), QStringLiteral("dry run"));
        QCOMPARE(f.image.LogicText[4], QStringLiteral("Pump \"A\"\r\ndry run"));
        QVERIFY(f.image.Changed);
        // Moving focus out of the notes turns each double quote into a single one.
        f.focus(f.w("T_LogicOut_0"));
        QCOMPARE(f.image.LogicText[4], QStringLiteral("Pump 'A'\r\ndry run"));
        QCOMPARE(f.w<MultiLineBox>("T_LogicDescription")->shownText(),
                 QStringLiteral("Pump 'A'\ndry run"));
        QVERIFY(f.image.LogicText[0].isEmpty());

        // 256 stored characters at most; a line break counts two.
        f.image.LogicText[4] = QString(255, QLatin1Char('x'));
        f.open(PageKey::Logic);
        f.focus(f.w("T_LogicDescription"));
        f.w<MultiLineBox>("T_LogicDescription")->moveCursor(QTextCursor::End);
        QCOMPARE(f.prompter.beeps, 0);
        QTest::keyClick(f.focused(), Qt::Key_Return);
        QCOMPARE(f.prompter.beeps, 1);
        QTest::keyClick(f.focused(), Qt::Key_Y);
        QCOMPARE(f.image.LogicText[4], QString(255, QLatin1Char('x')) + QLatin1Char('y'));
    }

    // A line put in use or taken out changes the output's grid mark at once: the signal names
    // each cell whose mark changed, and X..W, which have no cell, never come up.
    void gridMarks() {
        OptionsFixture f;
        setLine(f, 0, {10, 0, 0, 0});
        setLine(f, 9, {11, 0, 0, 0x08});  // block 1: B4 in use
        // Fills LogicUsed from the lines before the page opens, so 11 starts marked.
        RefreshLogicUsed(f.image);
        f.open(PageKey::Logic);
        QSignalSpy cells(f.form.get(), &F_options::channelTextChanged);
        f.focus(f.w("T_logicOPR_0"));
        press(f, {"A"});
        QCOMPARE(cells.size(), 1);
        QCOMPARE(cells.takeFirst().at(0).toInt(), 10);
        QCOMPARE(f.image.LogicUsed[10], -1);
        f.focus(f.w("T_LogicOut_0"));
        // Moving the output from 10 to 11 changes only 10's mark, since block 1 keeps 11 marked.
        press(f, {"4"});  // B4 is driven by block 1 already
        QCOMPARE(cells.size(), 1);
        QCOMPARE(cells.takeFirst().at(0).toInt(), 10);
        QCOMPARE(f.image.LogicUsed[11], -1);
        // B5 gives cell 12 a mark and Z5, which has no cell, takes it away: one signal for 12
        // each.
        press(f, {"5", "Z"});  // B5, then Z5
        QCOMPARE(cells.size(), 2);
        QCOMPARE(cells.at(0).at(0).toInt(), 12);
        QCOMPARE(cells.at(1).at(0).toInt(), 12);
        cells.clear();
        f.focus(f.w("T_logicOPR_0"));
        // Emptying a line whose output is Z5, then choosing Xor, changes no cell's mark.
        press(f, {"Space", "X"});
        QVERIFY(cells.isEmpty());
        int marked = 0;
        // Only 11 stays marked, by block 1.
        for (int c = 0; c < 128; ++c) marked += f.image.LogicUsed[c] != 0;
        QCOMPARE(marked, 1);
    }
};

QTEST_MAIN(TstPageLogic)
#include "tst_page_logic.moc"

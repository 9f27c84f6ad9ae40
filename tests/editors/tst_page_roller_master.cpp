/*
 * Checks the roller master page of channel 50, whose map sets which roller blind pairs it
 * controls. Each map cell is the pair of channels 2p and 2p + 1, four cells to a row. The choice
 * is kept in the master's ChannelExtra bytes, two bits per pair and four pairs to a byte, with
 * pair 0 in the top bits. A pair counts as controlled only when both its bits are set. press turns
 * a short key string into clicks on the map and openMaster prepares the block. The tests then
 * check the cursor, the map bytes, the beeps, Changed and the page's other fields.
 */
#include <QLabel>
#include <QRadioButton>

#include "editors/cell_map.h"
#include "model/channel_types.h"
#include "options_fixture.h"

namespace {
constexpr int Master = 50;  // G3, the first channel of its pair
// Picture index of a map cell: not a roller blind, not controlled, controlled.
constexpr int NotBlind = 0, Free = 1, Moved = 2;

// Keys for the map: u d l r the arrows, 0 1 X, '+' the next digit from the numeric pad.
void press(CellMap* map, const QString& keys) {
    bool keypad = false;
    for (QChar c : keys) {
        if (c == QLatin1Char('+')) {
            keypad = true;
            continue;
        }
        const Qt::KeyboardModifiers mods = keypad ? Qt::KeypadModifier : Qt::NoModifier;
        // The keypad modifier applies only to the one key after a '+'.
        keypad = false;
        static const QHash<QChar, Qt::Key> arrows = {{QLatin1Char('u'), Qt::Key_Up},
                                                     {QLatin1Char('d'), Qt::Key_Down},
                                                     {QLatin1Char('l'), Qt::Key_Left},
                                                     {QLatin1Char('r'), Qt::Key_Right}};
        if (arrows.contains(c))
            QTest::keyClick(map, arrows[c]);
        else if (c.isDigit())
            QTest::keyClick(map, Qt::Key(Qt::Key_0 + c.digitValue()), mods);
        else
            QTest::keyClick(map, c.toLatin1());
    }
}

// The master page with roller blinds on the given pairs and the first map byte set.
void openMaster(OptionsFixture& f, int last, const QList<int>& blinds, int map0) {
    f.image.MainSettings[SettingsByte::LastChannel] = std::uint8_t(last);
    // Only the first channel of each listed pair, 2 * pair, is made a roller blind.
    for (int pair : blinds) SetChannelType(f.image, 2 * pair, ChannelType::RollerBlind);
    SetChannelType(f.image, Master, ChannelType::RollerMaster);
    // Byte 0 of ChannelExtra holds pairs 0 to 3.
    f.image.ChannelExtra[Master][0] = std::uint8_t(map0);
    f.openChannel(Master, ChannelType::RollerMaster);
}
}  // namespace

class TstPageRollerMaster : public QObject {
    Q_OBJECT
  private slots:
    // Keys on the map: the cursor, the first map byte (pairs 0..3), beeps and Changed.
    void mapKeys_data() {
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<int>>("blinds");  // pairs whose first channel is a roller blind
        QTest::addColumn<int>("map0");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("byte0");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<bool>("changed");
        // 15 rows down and three cells right reach cell 15 * 4 + 3 = 63.
        const QString toLast = QString(15, QLatin1Char('d')) + QStringLiteral("rrr");
        QTest::newRow("128 channels: cell 63 is the last")
            << 127 << QList<int>{} << 0 << toLast + "rd" << 63 << 0 << 2 << false;
        QTest::newRow("64 channels: Right at 31 beeps")
            << 63 << QList<int>{} << 0 << QString(7, QLatin1Char('d')) + "rrrr" << 31 << 0 << 1
            << false;
        QTest::newRow("up and left at the first cell beep")
            << 127 << QList<int>{} << 0 << "ul" << 0 << 0 << 2 << false;
        QTest::newRow("1 on a pair that is no roller blind beeps and moves right")
            << 127 << QList<int>{1} << 0 << "1" << 1 << 0 << 1 << false;
        // Each 1 marks a pair with both bits and moves right, so pairs 0, 1 and 2 give 11 11 11
        // 00, which is 0xFC.
        QTest::newRow("1 marks, then 0 and X clear")
            << 127 << QList<int>{0, 1, 2} << 0 << "111" << 3 << 0xFC << 0 << true;
        // Right to pair 1, then 0 and X clear pairs 1 and 2 from 0xFF, leaving 11 00 00 11, which
        // is 0xC3.
        QTest::newRow("0 and X clear")
            << 127 << QList<int>{0, 1, 2} << 0xFF << "r0X" << 3 << 0xC3 << 0 << true;
        // 0x0C has pair 2 controlled; keypad 0 clears it and keypad 1 marks pair 3, giving 0x03
        // with the cursor at 4.
        QTest::newRow("keypad 1 and keypad 0")
            << 127 << QList<int>{2, 3} << 0x0C << "rr+0+1" << 4 << 0x03 << 0 << true;
        // 0x80 sets only one bit of pair 0, which reads as not controlled, yet clearing it still
        // changes the byte.
        QTest::newRow("0 on a pair not controlled")
            << 127 << QList<int>{0} << 0x80 << "0" << 1 << 0x00 << 0 << true;
        // Marking a pair already controlled stores nothing new, so Changed stays false.
        QTest::newRow("1 on a pair already controlled")
            << 127 << QList<int>{0} << 0xC0 << "1" << 1 << 0xC0 << 0 << false;
        QTest::newRow("right at the last pair after a mark")
            << 63 << QList<int>{} << 0 << QString(7, QLatin1Char('d')) + "rrr1" << 31 << 0 << 2
            << false;
    }
    void mapKeys() {
        QFETCH(int, last);
        QFETCH(QList<int>, blinds);
        QFETCH(int, map0);
        QFETCH(QString, keys);
        QFETCH(int, cursor);
        QFETCH(int, byte0);
        QFETCH(int, beeps);
        QFETCH(bool, changed);
        OptionsFixture f;
        openMaster(f, last, blinds, map0);
        auto* map = f.w<CellMap>(QStringLiteral("TdumRM"));
        QCOMPARE(f.focused(), map);
        press(map, keys);
        QCOMPARE(map->cursor(), cursor);
        // CurChannelSel2 follows the map cursor.
        QCOMPARE(int(f.image.CurChannelSel2), cursor);
        QCOMPARE(int(f.image.ChannelExtra[Master][0]), byte0);
        QCOMPARE(f.prompter.beeps, beeps);
        QCOMPARE(f.image.Changed, changed);
        for (int pair = 0; pair < 4; ++pair) {
            // Pair p's two bits sit at shift 6 - 2p; for 0xFC, pair 2 reads 3 and pair 3 reads 0.
            const int bits = (byte0 >> (6 - 2 * pair)) & 3;
            QCOMPARE(map->state(pair),
                     !blinds.contains(pair) ? NotBlind : (bits == 3 ? Moved : Free));
        }
    }

    // The map shows pairs 0 .. (last - 1) / 2; a pair reads as controlled only with both
    // bits set; clicks toggle a roller blind and leave any other pair alone.
    void mapCellsAndClicks() {
        OptionsFixture f;
        openMaster(f, 127, {0, 5}, 0x80);
        // Byte 1 holds pairs 4 to 7; pair 5 is second in it, at shift 4, so 0x30 sets both its
        // bits.
        f.image.ChannelExtra[Master][1] = 0x30;  // pair 5 controlled
        // Opened again so the page reads the byte set after openMaster.
        f.openChannel(Master, ChannelType::RollerMaster);
        auto* map = f.w<CellMap>(QStringLiteral("TdumRM"));
        // The last cell is (127 - 1) / 2 = 63.
        QCOMPARE(map->lastCell(), 63);
        QCOMPARE(map->state(0), Free);
        QCOMPARE(map->state(5), Moved);
        QCOMPARE(map->state(1), NotBlind);
        QCOMPARE(map->state(Master / 2), NotBlind);  // the master's own pair

        const struct {
            int cell;
            int byte0;
            int byte1;
            int state;
        } clicks[] = {{0, 0xC0, 0x30, Moved},
                      {0, 0x00, 0x30, Free},
                      {5, 0x00, 0x00, Free},
                      {1, 0x00, 0x00, NotBlind}};
        // A click on pair 0 at 0x80 sets both bits and a second click clears both; a click on pair
        // 5 clears its bits; a click on pair 1, no roller blind, moves the cursor but stores
        // nothing and does not beep.
        for (const auto& c : clicks) {
            // Cleared before each click, so each row checks only its own change.
            f.image.Changed = false;
            QTest::mouseClick(map, Qt::LeftButton, {}, map->cellRect(c.cell).center());
            QCOMPARE(map->cursor(), c.cell);
            QCOMPARE(int(f.image.ChannelExtra[Master][0]), c.byte0);
            QCOMPARE(int(f.image.ChannelExtra[Master][1]), c.byte1);
            QCOMPARE(map->state(c.cell), c.state);
            QCOMPARE(f.image.Changed, c.state != NotBlind);
        }
        QCOMPARE(f.prompter.beeps, 0);

        // With 64 channels the map ends at (63 - 1) / 2 = 31, and opening again puts the cursor
        // back on cell 0.
        f.image.MainSettings[SettingsByte::LastChannel] = 63;
        f.openChannel(Master, ChannelType::RollerMaster);
        QCOMPARE(map->lastCell(), 31);
        QCOMPARE(map->cursor(), 0);
    }

    void pageShowsTheBlock() {
        OptionsFixture f;
        SetChannelType(f.image, Master, ChannelType::RollerMaster);
        Block& row = f.image.ChannelData[Master];
        // Byte 1 at 255 selects sequential mode; bytes 4 and 5 are the run and reverse times.
        row[1] = 255, row[4] = 45, row[5] = 7;
        f.openChannel(Master, ChannelType::RollerMaster);
        QVERIFY(f.w<QRadioButton>(QStringLiteral("O_rmSEQ"))->isChecked());
        QCOMPARE(f.box(QStringLiteral("Txt_Rm_RollTime"))->text(), QStringLiteral("045"));
        QCOMPARE(f.box(QStringLiteral("Txt_RM_RevTim"))->text(), QStringLiteral("007"));
        QCOMPARE(f.w<QLabel>(QStringLiteral("Label6"))->text(), QStringLiteral("T301"));
        QCOMPARE(f.w<QLabel>(QStringLiteral("Label7"))->text(), QStringLiteral("T297"));
        QCOMPARE(f.w<QLabel>(QStringLiteral("L_rmnotuse"))->text(), QStringLiteral("T68"));
        // The event option boxes are hidden on this page too.
        QVERIFY(!f.w(QStringLiteral("Check1"))->isVisible());
        QVERIFY(!f.image.Changed);
    }

    // Operation mode and the two times: each stored change sets Changed.
    void fields_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");  // typed, or " " to click the option
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("shown");
        QTest::newRow("sequential") << "O_rmSEQ"
                                    << " " << 1 << 0 << 255 << "";
        QTest::newRow("simultaneous") << "O_rmSIM"
                                      << " " << 1 << 255 << 0 << "";
        QTest::newRow("run time 200") << "Txt_Rm_RollTime"
                                      << "200" << 4 << 0 << 200 << "200";
        QTest::newRow("reverse time 10") << "Txt_RM_RevTim"
                                         << "10" << 5 << 0 << 10 << "010";
        // 1 then 1 would give 11, above 10, so the box restarts from 1.
        QTest::newRow("reverse time 11 starts again") << "Txt_RM_RevTim"
                                                      << "11" << 5 << 0 << 1 << "001";
    }
    void fields() {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(int, at);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QString, shown);
        OptionsFixture f;
        SetChannelType(f.image, Master, ChannelType::RollerMaster);
        f.image.ChannelData[Master][at] = std::uint8_t(before);
        f.openChannel(Master, ChannelType::RollerMaster);
        f.enter(field, keys);
        QCOMPARE(f.byte(Master, at), after);
        // Every row changes its byte, so Changed is always expected.
        QVERIFY(f.image.Changed);
        if (!shown.isEmpty()) QCOMPARE(f.box(field)->text(), shown);
    }

    // A key other than Enter on an operation mode goes to the other mode.
    void modeKeys() {
        OptionsFixture f;
        SetChannelType(f.image, Master, ChannelType::RollerMaster);
        f.openChannel(Master, ChannelType::RollerMaster);
        f.focus(f.w(QStringLiteral("O_rmSIM")));
        f.type(QStringLiteral("a"));
        QCOMPARE(f.focused()->objectName(), QStringLiteral("O_rmSEQ"));
        // Enter on a mode option leaves the options for the run time box.
        f.type(QStringLiteral("\r"));
        QCOMPARE(f.focused()->objectName(), QStringLiteral("Txt_Rm_RollTime"));
    }

    // The map is no text box: F1 and Ctrl or Alt still work there, and change nothing.
    void mapHelpAndWayBack() {
        OptionsFixture f;
        openMaster(f, 127, {0}, 0);
        auto* map = f.w<CellMap>(QStringLiteral("TdumRM"));
        // F1 on the map shows its help and nothing else.
        QTest::keyClick(map, Qt::Key_F1);
        QCOMPARE(f.prompter.messages(), QStringList{QStringLiteral("H1570")});
        // focusToMain is counted to see that Ctrl and Alt keys still reach the form from the map.
        QSignalSpy back(f.form.get(), &F_options::focusToMain);
        QTest::keyClick(map, Qt::Key_1, Qt::ControlModifier);
        QTest::keyClick(map, Qt::Key_Right, Qt::AltModifier);
        // Two keys give at least two signals, and neither moves the cursor nor marks pair 0.
        QVERIFY(back.count() >= 2);
        QCOMPARE(map->cursor(), 0);
        QCOMPARE(int(f.image.ChannelExtra[Master][0]), 0);
        QVERIFY(!f.image.Changed);
    }
};

QTEST_MAIN(TstPageRollerMaster)
#include "tst_page_roller_master.moc"

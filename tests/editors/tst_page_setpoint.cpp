/*
 * Tests the setpoint page of the options form through OptionsFixture. Each case gives a channel a
 * type and 3-byte values in f.image.ChannelData, opens that channel and then types, clicks or
 * presses keys in widgets found by object name. It then checks the bytes stored in the image, the
 * box text, the red text colour, where the focus went, the Changed flag, the beep count and any
 * signals the form sends. Values are set and read as tenths through AnalogValue, so 250 tenths
 * shows as "25.0".
 */
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "files/team_texts.h"
#include "model/analog_value.h"
#include "model/channel_types.h"
#include "options_fixture.h"

namespace {
// Byte offsets inside a channel row, each the start of a 3-byte value. The range maximum at 11
// ends just before the first limit at 14, and limit pairs follow as low then high: 14, 17, 20, 23.
constexpr int RangeMin = 8, RangeMax = 11, Limit = 14;  // limit i at 14 + 3 i

// Returns the three raw bytes at at..at+2 so a case can compare them with the expected list. This
// also checks the sign byte, which a tenths reading would hide.
QList<int> value(const OptionsFixture& f, int ch, int at) {
    return {f.byte(ch, at), f.byte(ch, at + 1), f.byte(ch, at + 2)};
}
// A box counts as red only when its text colour is exactly 255,0,0. Any other tint reads as not
// red.
bool red(QWidget* box) {
    return box->palette().color(QPalette::Text) == QColor(255, 0, 0);
}
}  // namespace

// Every slot builds a fresh OptionsFixture, so nothing a case types or flags carries over to the
// next one.
class TstPageSetpoint : public QObject {
    Q_OBJECT
  private slots:
    // Text typed into a range or limit box, ended by Enter. The block holds the range
    // 0.0 .. 100.0 and the limits 25.0 (low) and 75.0 (high) unless a case says otherwise.
    void typedValues_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("preset");  // (byte index, tenths) pairs
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("at");  // the 3-byte value checked
        QTest::addColumn<QList<int>>("bytes");
        QTest::addColumn<QString>("shown");  // text of the box typed into
        QTest::addColumn<QString>("focus");  // where the focus is afterwards
        QTest::addColumn<bool>("red");       // the box typed into
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("beeps");
        const QList<int> none;
        const int temp = ChannelType::TemperatureSetpoint, lux = ChannelType::LightSetpoint;
        const int general = ChannelType::Setpoint;

        // The bytes hold sign and size apart. 12.5 is 125 tenths, 0x00 0x7D, and 0x80 in the top
        // byte marks it negative.
        QTest::newRow("temperature minimum -12.5")
            << temp << none << "T_RangeMin"
            << "-12.5\r" << RangeMin << QList<int>{0x80, 0x00, 0x7D} << "-12.5"
            << "T_RangeMax" << false << true << 0;
        QTest::newRow("comma as the decimal sign")
            << temp << none << "T_RangeMin"
            << "-12,5\r" << RangeMin << QList<int>{0x80, 0x00, 0x7D} << "-12.5"
            << "T_RangeMax" << false << true << 0;
        // The light type has a fixed range that starts at 0.1. A low limit of 0.05 is raised to
        // that minimum, 1 tenth, and the box turns red and keeps the focus.
        QTest::newRow("lux low limit 0.05 becomes 0.1")
            << lux << none << "T_Setpoint_0"
            << "0.05\r" << Limit << QList<int>{0, 0, 1} << "0.1"
            << "T_Setpoint_0" << true << true << 0;
        // The expected high limit 100000.0 is 1000000 tenths, stored as 0x0F 0x42 0x40.
        QTest::newRow("lux high limit 0.05 becomes 100000.0")
            << lux << none << "T_Setpoint_1"
            << "0.05\r" << Limit + 3 << QList<int>{0x0F, 0x42, 0x40} << "100000.0"
            << "T_Setpoint_1" << true << true << 0;
        // The preset sets the stored range maximum to 0, yet 5000 is accepted. The light type
        // checks against its fixed range, so 50000 tenths, 0xC350, is stored.
        QTest::newRow("lux limit inside its fixed range, range bytes unused")
            << lux << QList<int>{RangeMax, 0} << "T_Setpoint_2"
            << "5000\r" << Limit + 6 << QList<int>{0x00, 0xC3, 0x50} << "5000.0"
            << "T_Setpoint_3" << false << true << 0;
        // Text that is not a number beeps once and keeps the focus. The stored 250 tenths and
        // Changed stay as they were.
        QTest::newRow("abc leaves text and image")
            << general << none << "T_Setpoint_0"
            << "abc\r" << Limit << QList<int>{0x00, 0x00, 250} << "abc"
            << "T_Setpoint_0" << false << false << 1;
        // Typing the value already stored still reformats the text and moves the focus, but it
        // leaves Changed false.
        QTest::newRow("re-entering the stored value")
            << general << none << "T_Setpoint_0"
            << "25\r" << Limit << QList<int>{0x00, 0x00, 250} << "25.0"
            << "T_Setpoint_1" << false << false << 0;
        // 50.46 rounds to 505 tenths, stored as 0x01 0xF9, and the comma is taken as the decimal
        // sign.
        QTest::newRow("limit in range, rounded to tenths")
            << general << none << "T_Setpoint_1"
            << "50,46\r" << Limit + 3 << QList<int>{0x00, 0x01, 0xF9} << "50.5"
            << "Chk_NightEnable" << false << true << 0;
        // 100.1 is above the range maximum of 100.0, so it is clamped to 1000 tenths, 0x03E8. The
        // box turns red and keeps the focus.
        QTest::newRow("high limit above the range becomes the maximum")
            << general << none << "T_Setpoint_3"
            << "100.1\r" << Limit + 9 << QList<int>{0x00, 0x03, 0xE8} << "100.0"
            << "T_Setpoint_3" << true << true << 0;
        // The preset lowers the range minimum to -300 tenths. -31 is raised to -30.0, which is 300
        // = 0x012C with the sign bit set.
        QTest::newRow("low limit below the range becomes the minimum")
            << general << QList<int>{RangeMin, -300} << "T_Setpoint_2"
            << "-31\r" << Limit + 6 << QList<int>{0x80, 0x01, 0x2C} << "-30.0"
            << "T_Setpoint_2" << true << true << 0;
        // With a separator followed by three digits, "1,000" could mean one or one thousand. It is
        // refused with a beep and the text is left as typed.
        QTest::newRow("limit 1,000 ambiguous")
            << general << none << "T_Setpoint_0"
            << "1,000\r" << Limit << QList<int>{0x00, 0x00, 250} << "1,000"
            << "T_Setpoint_0" << false << false << 1;
        // The preset puts the range minimum at 10.0. A maximum equal to the minimum is refused, so
        // the maximum bytes keep 1000 tenths.
        QTest::newRow("equal range refused")
            << general << QList<int>{RangeMin, 100} << "T_RangeMax"
            << "10\r" << RangeMax << QList<int>{0x00, 0x03, 0xE8} << "10"
            << "T_RangeMax" << true << false << 1;
        QTest::newRow("minimum 900000 refused, stored minimum kept")
            << general << QList<int>{RangeMin, 50} << "T_RangeMin"
            << "900000\r" << RangeMin << QList<int>{0x00, 0x00, 50} << "900000"
            << "T_RangeMin" << true << false << 1;
        // 900000 needs 9000000 tenths, which is more than the 23 bits beside the sign bit can
        // hold.
        QTest::newRow("maximum 900000 refused")
            << general << none << "T_RangeMax"
            << "900000\r" << RangeMax << QList<int>{0x00, 0x03, 0xE8} << "900000"
            << "T_RangeMax" << true << false << 1;
        // 838860.7 is 8388607 tenths, 0x7FFFFF, the largest size that fits under the sign bit.
        QTest::newRow("largest maximum 838860.7")
            << general << none << "T_RangeMax"
            << "838860.7\r" << RangeMax << QList<int>{0x7F, 0xFF, 0xFF} << "838860.7"
            << "T_Setpoint_0" << false << true << 0;
        QTest::newRow("most negative minimum -838860.7")
            << general << none << "T_RangeMin"
            << "-838860.7\r" << RangeMin << QList<int>{0xFF, 0xFF, 0xFF} << "-838860.7"
            << "T_RangeMax" << false << true << 0;
        // This is one tenth past the largest size, so it is refused and the stored maximum is
        // kept.
        QTest::newRow("maximum 838860.8 refused")
            << general << none << "T_RangeMax"
            << "838860.8\r" << RangeMax << QList<int>{0x00, 0x03, 0xE8} << "838860.8"
            << "T_RangeMax" << true << false << 1;
        QTest::newRow("maximum -40 with minimum -30 refused")
            << temp << QList<int>{RangeMin, -300} << "T_RangeMax"
            << "-40\r" << RangeMax << QList<int>{0x00, 0x03, 0xE8} << "-40"
            << "T_RangeMax" << true << false << 1;
        // After "-30" and Enter the focus moves on to the maximum box, so "30" lands there. The
        // checked bytes are the maximum, 300 tenths, while the shown text belongs to the minimum
        // box.
        QTest::newRow("-30 .. 30 accepted")
            << temp << none << "T_RangeMin"
            << "-30\r30\r" << RangeMax << QList<int>{0x00, 0x01, 0x2C} << "-30.0"
            << "T_Setpoint_0" << false << true << 0;
        // Three digits after the full stop make this as ambiguous as "1,000", so it is refused
        // with a beep.
        QTest::newRow("maximum 100.000 ambiguous")
            << general << none << "T_RangeMax"
            << "100.000\r" << RangeMax << QList<int>{0x00, 0x03, 0xE8} << "100.000"
            << "T_RangeMax" << true << false << 1;
        QTest::newRow("minimum abc refused")
            << general << QList<int>{RangeMin, 50} << "T_RangeMin"
            << "abc\r" << RangeMin << QList<int>{0x00, 0x00, 50} << "abc"
            << "T_RangeMin" << true << false << 1;
    }
    void typedValues() {
        QFETCH(int, type);
        QFETCH(QList<int>, preset);
        QFETCH(QString, box);
        QFETCH(QString, keys);
        QFETCH(int, at);
        QFETCH(QList<int>, bytes);
        QFETCH(QString, shown);
        QFETCH(QString, focus);
        QFETCH(bool, red);
        QFETCH(bool, changed);
        QFETCH(int, beeps);
        // The fixture's own range minimum is kept. The rows below rely on it reading as 0.0 for
        // the general type.
        OptionsFixture f;
        SetChannelType(f.image, 40, std::uint8_t(type));
        Block& row = f.image.ChannelData[40];
        // These defaults give the range maximum 100.0 and the limits 25.0 and 75.0. They are
        // written before the preset so that a preset pair can override any of them.
        AnalogValue::setTenths(row, RangeMax, 1000);
        AnalogValue::setTenths(row, Limit, 250);
        AnalogValue::setTenths(row, Limit + 3, 750);
        // The preset holds (byte index, tenths) pairs. An empty list skips the loop, and an odd
        // last entry is ignored.
        for (int i = 0; i + 1 < preset.size(); i += 2)
            AnalogValue::setTenths(row, preset[i], preset[i + 1]);
        // The flag with value 4 in byte 1 shows the second limit pair, T_Setpoint_2 and
        // T_Setpoint_3. optionFlags shows the same flag making F_grenze2 visible.
        row[1] = 4;  // the second limit pair shown
        f.openChannel(40, type);
        f.typeInto(f.w(box), keys);
        QCOMPARE(value(f, 40, at), bytes);
        QCOMPARE(f.box(box)->text(), shown);
        QCOMPARE(f.focused()->objectName(), focus);
        // The global qualifier is needed because the fetched bool named red hides the helper
        // function of the same name.
        QCOMPARE(::red(f.w(box)), red);
        QCOMPARE(f.image.Changed, changed);
        QCOMPARE(f.prompter.beeps, beeps);
        // A refused or corrected text is selected, so the next try replaces it.
        if (focus == box) QCOMPARE(f.box(box)->selectedText(), shown);
    }

    // A refused maximum turns both range boxes red; an accepted one clears both.
    void rangeColours() {
        OptionsFixture f;
        SetChannelType(f.image, 5, ChannelType::Setpoint);
        f.openChannel(5, ChannelType::Setpoint);
        // A maximum of 0 is refused against the stored minimum, and both range boxes turn red.
        f.typeInto(f.w(QStringLiteral("T_RangeMax")), QStringLiteral("0\r"));
        QVERIFY(red(f.w(QStringLiteral("T_RangeMin"))));
        QVERIFY(red(f.w(QStringLiteral("T_RangeMax"))));
        // The refused box kept the focus, so type() writes straight into T_RangeMax again.
        f.type(QStringLiteral("20\r"));
        QVERIFY(!red(f.w(QStringLiteral("T_RangeMin"))));
        QVERIFY(!red(f.w(QStringLiteral("T_RangeMax"))));
        QCOMPARE(AnalogValue::tenths(f.image.ChannelData[5], RangeMax), 200);
        // A new build shows no red left from before.
        f.typeInto(f.w(QStringLiteral("T_Setpoint_1")), QStringLiteral("21\r"));
        QVERIFY(red(f.w(QStringLiteral("T_Setpoint_1"))));
        // Opening the channel again rebuilds the page, and the red from the clamp must not survive
        // the rebuild.
        f.openChannel(5, ChannelType::Setpoint);
        QVERIFY(!red(f.w(QStringLiteral("T_Setpoint_1"))));
    }

    // Values are shown with the decimal sign of the language; the lux meter shows its fixed
    // range in disabled boxes and keeps its range bytes.
    void shownWithTheLanguagesDecimalSign_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("shown");  // range min, max, limit 0
        QTest::addColumn<bool>("rangeEnabled");
        QTest::newRow("English temperature") << "en" << int(ChannelType::TemperatureSetpoint)
                                             << QStringList{"-12.5", "40.0", "0.3"} << true;
        QTest::newRow("German temperature") << "de" << int(ChannelType::TemperatureSetpoint)
                                            << QStringList{"-12,5", "40,0", "0,3"} << true;
        QTest::newRow("Danish lux") << "da" << int(ChannelType::LightSetpoint)
                                    << QStringList{"0,1", "100000,0", "0,3"} << false;
        QTest::newRow("English lux") << "en" << int(ChannelType::LightSetpoint)
                                     << QStringList{"0.1", "100000.0", "0.3"} << false;
    }
    void shownWithTheLanguagesDecimalSign() {
        QFETCH(QString, locale);
        QFETCH(int, type);
        QFETCH(QStringList, shown);
        QFETCH(bool, rangeEnabled);
        OptionsFixture f;
        // This locale code decides whether the page shows a full stop or a comma as the decimal
        // sign.
        f.texts.LangText[TeamText::LocaleCode] = locale;
        SetChannelType(f.image, 9, std::uint8_t(type));
        Block& row = f.image.ChannelData[9];
        // These are raw bytes for -12.5 in the range minimum: the sign bit in the top byte and 125
        // tenths below it.
        row[8] = 0x80, row[9] = 0x00, row[10] = 0x7D;
        AnalogValue::setTenths(row, RangeMax, 400);
        AnalogValue::setTenths(row, Limit, 3);
        // The row is copied so the test can prove that opening the page writes nothing. This
        // matters for the light type, which shows a fixed range that differs from the stored
        // bytes.
        const Block before = row;
        f.openChannel(9, type);
        QCOMPARE((QStringList{f.box(QStringLiteral("T_RangeMin"))->text(),
                              f.box(QStringLiteral("T_RangeMax"))->text(),
                              f.box(QStringLiteral("T_Setpoint_0"))->text()}),
                 shown);
        QCOMPARE(f.w(QStringLiteral("T_RangeMin"))->isEnabled(), rangeEnabled);
        QCOMPARE(f.w(QStringLiteral("T_RangeMax"))->isEnabled(), rangeEnabled);
        QCOMPARE(f.image.ChannelData[9], before);
        QVERIFY(!f.image.Changed);
        // After the page opens, the focus starts on the sensor-kind option whose name ends in the
        // channel's type code.
        QCOMPARE(f.focused()->objectName(), QStringLiteral("Opt_Senstype_%1").arg(type));
    }

    // The sensor kind is the type code: a click stores it, the grid cell and the caption
    // follow, and the range boxes show the lux meter's fixed range or the stored one.
    void sensorKind() {
        OptionsFixture f;
        SetChannelType(f.image, 17, ChannelType::Setpoint);
        // 55.5 is stored as the range maximum so the case can show it survives the switch to the
        // fixed-range type and comes back.
        AnalogValue::setTenths(f.image.ChannelData[17], RangeMax, 555);
        f.openChannel(17, ChannelType::Setpoint);
        QSignalSpy cell(f.form.get(), &F_options::channelTypeChanged);
        const struct {
            int code;
            QString max;
            bool enabled;
        } steps[] = {{49, "100000.0", false}, {51, "55.5", true}, {51, "55.5", true}};
        int signals_ = 0;
        for (const auto& step : steps) {
            // Changed is cleared before each click, so the comparison below sees only that click's
            // effect.
            f.image.Changed = false;
            // The expected change is worked out before the click. A click on the current type must
            // leave Changed false and send no signal.
            const bool differs = f.byte(17, 0) != step.code;
            QWidget* option = f.w(QStringLiteral("Opt_Senstype_%1").arg(step.code));
            // Clicking 6 pixels in hits the option's indicator rather than its caption.
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
            QCOMPARE(f.byte(17, 0), step.code);
            QCOMPARE(int(f.image.OldChannelType[17]), step.code);
            QCOMPARE(f.image.Changed, differs);
            if (differs) ++signals_;
            QCOMPARE(cell.count(), signals_);
            // The caption carries the type code plus 100, for example T149 for code 49.
            QCOMPARE(f.form->windowTitle(), QStringLiteral("C2   T%1").arg(100 + step.code));
            QCOMPARE(f.box(QStringLiteral("T_RangeMax"))->text(), step.max);
            QCOMPARE(f.w(QStringLiteral("T_RangeMin"))->isEnabled(), step.enabled);
        }
        QCOMPARE(AnalogValue::tenths(f.image.ChannelData[17], RangeMax), 555);
    }

    // Clicks in a row that reach every box on and off, each followed by the whole flag byte and
    // what the page shows for it, so a box that touched another box's bit would show.
    void optionFlags() {
        OptionsFixture f;
        SetChannelType(f.image, 2, ChannelType::WindSetpoint);
        f.openChannel(2, ChannelType::WindSetpoint);
        // The second limit group stays hidden while the flag with value 4 in byte 1 is clear.
        QVERIFY(!f.w(QStringLiteral("F_grenze2"))->isVisible());
        const QStringList low{"Label4_3", "Label4_5"}, high{"Label4_4", "Label4_6"};
        const struct {
            const char* box;
            int flags;
        } clicks[] = {{"Chk_MesurixOutCtrl", 1}, {"Chk_ExchLim", 3},  {"CHk_ExternLim", 11},
                      {"Chk_NightEnable", 15},   {"Chk_ExchLim", 13}, {"Chk_NightEnable", 9}};
        for (const auto& c : clicks) {
            f.image.Changed = false;
            auto* box = f.w<QCheckBox>(QLatin1String(c.box));
            // Space toggles only the focused check box, so each box is focused first.
            f.focus(box);
            QTest::keyClick(box, Qt::Key_Space);
            QCOMPARE(f.byte(2, 1), c.flags);
            QVERIFY(f.image.Changed);
            // The bit with value 2 swaps the text keys of the low and high labels, and the bit
            // with value 4 shows F_grenze2.
            const bool inverted = c.flags & 2;
            for (const QString& l : low)
                QCOMPARE(f.w<QLabel>(l)->text(), inverted ? "T283" : "T273");
            for (const QString& h : high)
                QCOMPARE(f.w<QLabel>(h)->text(), inverted ? "T284" : "T274");
            QCOMPARE(f.w(QStringLiteral("F_grenze2"))->isVisible(), bool(c.flags & 4));
        }
    }

    // The three channel boxes: disable and enable-2 take X, Y, Z and W, the variable limit
    // channel only A1..P8.
    void channelBoxes_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("byte");
        // The channel boxes keep their byte at offset 2, 3 or 26. In both boxes the rows show the
        // empty "-----" stored as 248.
        QTest::newRow("disable X3") << "SensDisabel" << 2 << "X3"
                                    << "X3" << 130;
        QTest::newRow("disable minus") << "SensDisabel" << 2 << "C4-"
                                       << "-----" << 248;
        QTest::newRow("enable 2 E7") << "SensLim2Disabel" << 3 << "E7"
                                     << "E7" << 38;
        // W is refused here, yet byte 26 holds 248 and Changed stays false. So this row expects
        // 248 to be there already before typing.
        QTest::newRow("variable limit refuses W") << "Txt_VarLim" << 26 << "W"
                                                  << "-----" << 248;
        QTest::newRow("variable limit B2") << "Txt_VarLim" << 26 << "B2"
                                           << "B2" << 9;
    }
    void channelBoxes() {
        QFETCH(QString, box);
        QFETCH(int, at);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(int, byte);
        OptionsFixture f;
        SetChannelType(f.image, 60, ChannelType::Setpoint);
        // This sets the same second-pair flag as typedValues, so the boxes of the second limit
        // group are shown.
        f.image.ChannelData[60][1] = 4;
        f.openChannel(60, ChannelType::Setpoint);
        f.typeInto(f.w(box), keys);
        QCOMPARE(f.box(box)->text(), shown);
        QCOMPARE(f.byte(60, at), byte);
        QCOMPARE(f.image.Changed, keys != QLatin1String("W"));
    }

    // F1 explains the focused field; Ctrl or Alt send the focus back to the grid and type
    // nothing into a limit box.
    void helpAndWayBack_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("help");
        QTest::newRow("sensor kind") << "Opt_Senstype_51"
                                     << "H1520";
        QTest::newRow("range minimum") << "T_RangeMin"
                                       << "H1525";
        QTest::newRow("limit 2 high") << "T_Setpoint_3"
                                      << "H1529";
        QTest::newRow("variable-limit channel") << "Txt_VarLim"
                                                << "H1531";
        QTest::newRow("enable 2 channel") << "SensLim2Disabel"
                                          << "H1530";
    }
    void helpAndWayBack() {
        QFETCH(QString, field);
        QFETCH(QString, help);
        OptionsFixture f;
        SetChannelType(f.image, 8, ChannelType::TemperatureSetpoint);
        // The second-pair flag is set so that T_Setpoint_3 exists on screen to be focused and
        // checked.
        f.image.ChannelData[8][1] = 4;
        f.openChannel(8, ChannelType::TemperatureSetpoint);
        f.focus(f.w(field));
        QTest::keyClick(f.w(field), Qt::Key_F1);
        // F1 must produce exactly one prompter message, the help key for the focused field.
        QCOMPARE(f.prompter.messages(), QStringList{help});
        QSignalSpy back(f.form.get(), &F_options::focusToMain);
        const QString shown = f.box(QStringLiteral("T_Setpoint_3"))->text();
        // Both Ctrl+V and Alt+5 must send focusToMain. The count is at least two because a key may
        // signal more than once.
        QTest::keyClick(f.w(field), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(f.w(field), Qt::Key_5, Qt::AltModifier);
        QVERIFY(back.count() >= 2);
        // Neither a paste nor the digit 5 may reach T_Setpoint_3, so its text is compared with the
        // text it showed before.
        QCOMPARE(f.box(QStringLiteral("T_Setpoint_3"))->text(), shown);
        QVERIFY(!f.image.Changed);
    }

    // A value typed and left without Enter is taken like Enter would take it; a text that is
    // no number gives way to the stored value, so no box shows what the image does not hold.
    void leavingWithoutEnter_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("tenths");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("red");
        QTest::newRow("limit in range") << "T_Setpoint_0"
                                        << "33,3" << Limit << 333 << "33.3" << false;
        QTest::newRow("limit above the range") << "T_Setpoint_1"
                                               << "200" << Limit + 3 << 1000 << "100.0" << true;
        QTest::newRow("limit abc") << "T_Setpoint_0"
                                   << "abc" << Limit << 250 << "25.0" << false;
        QTest::newRow("limit unchanged") << "T_Setpoint_0"
                                         << "" << Limit << 250 << "25.0" << false;
        QTest::newRow("range minimum") << "T_RangeMin"
                                       << "-5" << RangeMin << -50 << "-5.0" << false;
        QTest::newRow("range minimum too large") << "T_RangeMin"
                                                 << "900000" << RangeMin << 0 << "0.0" << false;
        QTest::newRow("range maximum below the minimum")
            << "T_RangeMax"
            << "-1" << RangeMax << 1000 << "100.0" << false;
        QTest::newRow("range maximum") << "T_RangeMax"
                                       << "99.9" << RangeMax << 999 << "99.9" << false;
    }
    void leavingWithoutEnter() {
        QFETCH(QString, box);
        QFETCH(QString, keys);
        QFETCH(int, at);
        QFETCH(int, tenths);
        QFETCH(QString, shown);
        QFETCH(bool, red);
        OptionsFixture f;
        SetChannelType(f.image, 40, ChannelType::Setpoint);
        // The range 0.0 .. 100.0 and the low limit 25.0 set here are the values each row's clamp
        // or fallback is measured against.
        AnalogValue::setTenths(f.image.ChannelData[40], RangeMax, 1000);
        AnalogValue::setTenths(f.image.ChannelData[40], Limit, 250);
        f.openChannel(40, ChannelType::Setpoint);
        // No Enter is typed. Taking the value is left to the focus change on the next line.
        f.typeInto(f.w(box), keys);
        // Moving the focus to SensDisabel makes the box being left take or drop its text.
        f.focus(f.w(QStringLiteral("SensDisabel")));
        QCOMPARE(AnalogValue::tenths(f.image.ChannelData[40], at), tenths);
        QCOMPARE(f.box(box)->text(), shown);
        QCOMPARE(::red(f.w(box)), red);
        // Leaving never beeps, unlike Enter. A refused text quietly gives way to the stored value,
        // as the abc and range rows show.
        QCOMPARE(f.prompter.beeps, 0);
    }

    // A box left after the main window gave the channel another type writes nothing there.
    void leavingAfterTheTypeChanged() {
        OptionsFixture f;
        SetChannelType(f.image, 40, ChannelType::Setpoint);
        AnalogValue::setTenths(f.image.ChannelData[40], RangeMax, 1000);
        f.openChannel(40, ChannelType::Setpoint);
        // "50" is typed but not confirmed, so it is still waiting to be taken when the page is
        // rebuilt.
        f.typeInto(f.w(QStringLiteral("T_Setpoint_0")), QStringLiteral("50"));
        // The type changes behind the form, as it does when the main window changes a channel.
        SetChannelType(f.image, 40, ChannelType::Timer);
        const Block timer = f.image.ChannelData[40];
        // Rebuilding the elements is what would take the pending text. The row must still match
        // the timer copy afterwards.
        f.form->Update_Option_Form_elements();
        QCOMPARE(f.image.ChannelData[40], timer);
    }
};

// QTEST_MAIN supplies main(), which runs every private slot, each data slot feeding the rows of
// the slot with the same name.
QTEST_MAIN(TstPageSetpoint)
#include "tst_page_setpoint.moc"

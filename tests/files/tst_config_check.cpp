/*
 * Runs CheckConfiguration on configuration images that start from NewConfig and are changed by
 * small lambdas, and pins down what the checker reports. The data-driven slot pairs each lambda
 * with the one Finding it must give: its rule, its channel (-1 for module-wide findings), its
 * field name and, where a row gives it, the full English text. The sound-configuration slot lists
 * near misses that must give nothing. Further slots check how findings are ordered and counted
 * into the write question, that translations keep the built-in placeholders, and that findings use
 * the loaded language table.
 */
#include <QRegularExpression>
#include <QTest>
#include <functional>

#include "files/config_check.h"
#include "files/config_file.h"
#include "files/settings_store.h"
#include "model/analog_value.h"
#include "model/channel_text.h"
#include "model/channel_types.h"
#include "model/logic_line.h"
#include "model/matrix_states.h"
#include "model/setpoint_block.h"
#include "support/shipped_texts.h"

namespace {
using Check::Rule;
using Check::Severity;
using Craft = std::function<void(ConfigImage&)>;
// Channel indices run eight to a letter: A1..A4 are 0..3, B1 is 8, C1 16, D8 31 and P8 127. The
// expected texts confirm this mapping: reference 40 is named F1, and 100 (12*8+4) is named M5.
constexpr int A1 = 0, A2 = 1, A3 = 2, A4 = 3, B1 = 8, C1 = 16, D8 = 31, P8 = 127;

// Every case starts from the image NewConfig builds, so each finding must come from the lambda's
// change alone.
ConfigImage fresh() {
    ConfigImage image;
    NewConfig(image);
    return image;
}

void setTime(Block& row, int slot, int onHour, int onMinute, int offHour, int offMinute, int days) {
    const int b = 1 + 5 * slot;
    row[b] = std::uint8_t(days);
    row[b + 1] = std::uint8_t(onHour);
    row[b + 2] = std::uint8_t(onMinute);
    row[b + 3] = std::uint8_t(offHour);
    row[b + 4] = std::uint8_t(offMinute);
}

// Each holiday period takes four bytes from HolidayPeriods: start month, start day, end month, end
// day, read as two decimal digits each. So {0x12, 0x24, 0x01, 0x06} is reported as 24.12 - 06.01,
// and index z is shown as period z+1.
void holiday(ConfigImage& image, int z, std::array<std::uint8_t, 4> bytes) {
    for (int i = 0; i < 4; ++i)
        image.MainSettings[SettingsByte::HolidayPeriods + 4 * z + i] = bytes[std::size_t(i)];
}

// A temperature setpoint on A1 with range -30.0 .. 40.0 and limits 5.0, 12.5.
void setpoint(ConfigImage& image, std::uint8_t type = ChannelType::TemperatureSetpoint) {
    SetChannelType(image, A1, type);
    Block& row = image.ChannelData[A1];
    // Values are stored in tenths, so -300 is the -30.0 that the range messages print.
    AnalogValue::setTenths(row, SetpointByte::RangeMin, -300);
    AnalogValue::setTenths(row, SetpointByte::RangeMax, 400);
    AnalogValue::setTenths(row, SetpointByte::Limit1Low, 50);
    AnalogValue::setTenths(row, SetpointByte::Limit1High, 125);
}

// Turns on SMS event output and fills in a first number, so the SMS rules are active but quiet.
// Each SMS case then removes or spoils exactly one part.
void smsOn(ConfigImage& image) {
    image.MainSettings[SettingsByte::EventOutput] = SettingsByte::EventOutputSms;
    image.SmsText[0] = QStringLiteral("+4512345678");
}

void logic(ConfigImage& image, int r, int out, int in1, int in2) {
    image.LogicLine[r] = {std::uint8_t(out), std::uint8_t(in1), std::uint8_t(in2), 0x04};
}
}  // namespace

// QTEST_GUILESS_MAIN runs each private slot. The _data slots supply rows that the matching slot
// reads back with QFETCH.
class TstConfigCheck : public QObject {
    Q_OBJECT
  private slots:
    // Each configuration gives exactly one finding: its rule, severity, place and field.
    void eachRuleFindsItsCase_data() {
        // The rule is passed as int. A text of "" in a row means the wording is not compared;
        // rule, severity, page, channel and field still are.
        QTest::addColumn<Craft>("craft");
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        using namespace ChannelType;

        QTest::newRow("intruder siren, no detector")
            << Craft([](ConfigImage& i) { SetChannelType(i, A3, IntruderSiren); })
            << int(Rule::AlarmOutputWithoutDetector) << A3 << "O_tyv_12"
            << "A3 Intruder alarm: siren: no detector of this alarm is in use";
        QTest::newRow("code-lock arming, no detector") << Craft([](ConfigImage& i) {
            SetChannelType(i, A3, IntruderCodeLockArm);
            // The motion detector on B1 exists but does not belong to the alarm, so the arming
            // channel on A3 still counts as having no detector.
            SetChannelType(i, B1, Motion);  // not part of the alarm
        }) << int(Rule::AlarmOutputWithoutDetector) << A3
                                                       << "O_tyv_27"
                                                       << "";
        QTest::newRow("water call-out, detector above the last channel")
            << Craft([](ConfigImage& i) {
                   // With the last channel lowered to D8, the water detector on P8 is out of use,
                   // so the call-out on A2 is left without a detector.
                   i.MainSettings[SettingsByte::LastChannel] = D8;
                   SetChannelType(i, A2, Water + 4);
                   SetChannelType(i, P8, Water);
               })
            << int(Rule::AlarmOutputWithoutDetector) << A2 << "O_vand_18"
            << "";
        QTest::newRow("common siren sounds for smoke, no smoke detector")
            << Craft([](ConfigImage& i) {
                   SetChannelType(i, A1, Water);
                   SetChannelType(i, A2, CommonSiren);
                   // Only the smoke source lacks a detector, because A1 covers the water source,
                   // so exactly one finding results.
                   i.MainSettings[SettingsByte::CommonSirenSources] =
                       SettingsByte::CommonSirenWater | SettingsByte::CommonSirenSmoke;
               })
            << int(Rule::CommonSirenWithoutDetector) << A2 << "C_FællesSirene_0"
            << "A2 Common siren: sounds for the Smoke alarm, which has no detector in use";
        QTest::newRow("ISA detectors, no siren")
            << Craft([](ConfigImage& i) {
                   SetChannelType(i, B1, Isa);
                   SetChannelType(i, C1, Isa);
                   i.ChannelData[C1][0] = Isa + 1;  // as its page makes it an active detector
               })
            << int(Rule::DetectorWithoutOutput) << B1 << ""
            << "B1 ISA alarm: passive detector: no siren and no call-out of this alarm is in use";
        QTest::newRow("motion detector in the intruder alarm, no siren")
            << Craft([](ConfigImage& i) {
                   SetChannelType(i, A2, Motion);
                   // Unlike B1 in the code-lock case, this detector has byte 7 set, and the
                   // expected finding treats it as part of the intruder alarm, which has only
                   // manual arming and no siren.
                   i.ChannelData[A2][7] = 1;
                   SetChannelType(i, A3, IntruderManualArm);
               })
            << int(Rule::DetectorWithoutOutput) << A2 << ""
            << "";
        QTest::newRow("SMS on, no recipient")
            << Craft([](ConfigImage& i) {
                   smsOn(i);
                   // With the first number cleared, the value in slot 5 does not count as an SMS
                   // recipient and is not reported itself, so only the recipient rule fires.
                   i.SmsText[0].clear();
                   i.SmsText[5] = QStringLiteral("12");
               })
            << int(Rule::SmsWithoutRecipient) << -1 << "Txt_PhoneNo_0"
            << "SMS and dial-in: SMS event output is on, but no SMS number is given";
        QTest::newRow("dial-in number with a dash")
            << Craft([](ConfigImage& i) {
                   smsOn(i);
                   // Slot 6 is reported as dial-in number 3. The dash alone makes it invalid,
                   // since only digits and a leading + are allowed.
                   i.SmsText[6] = QStringLiteral("45-1234");
               })
            << int(Rule::PhoneNumberInvalid) << -1 << "Txt_PhoneNo_6"
            << "SMS and dial-in: Dial-in number 3 is not a valid phone number (digits, an "
               "optional leading +)";
        QTest::newRow("dial-in restricted, no number") << Craft([](ConfigImage& i) {
            smsOn(i);
            i.MainSettings[SettingsByte::DialInRestriction] = 1;
        }) << int(Rule::DialInWithoutNumber) << -1 << "Txt_PhoneNo_4"
                                                       << "";
        QTest::newRow("password required, empty") << Craft([](ConfigImage& i) {
            smsOn(i);
            i.MainSettings[SettingsByte::DialInPassword] = 1;
        }) << int(Rule::PasswordEmpty) << -1 << "Txt_DialInPassword"
                                                  << "";
        QTest::newRow("timer start channel above the last")
            << Craft([](ConfigImage& i) {
                   i.MainSettings[SettingsByte::LastChannel] = D8;
                   SetChannelType(i, A1, Timer);
                   // Byte 15 holds the start/enable channel. 40 is F1, above the last channel D8,
                   // and the finding names the field Timer_NoPulses.
                   i.ChannelData[A1][15] = 40;
               })
            << int(Rule::ReferenceAboveLast) << A1 << "Timer_NoPulses"
            << "A1 Timer: on/off delay: Start/enable channel F1 lies above the last channel in use";
        QTest::newRow("smoke detector blocked by a blank channel")
            << Craft([](ConfigImage& i) {
                   SetChannelType(i, A1, Smoke);
                   SetChannelType(i, A2, Smoke + 3);
                   // Byte 1 of A1 is its blocking channel. C1 is still blank in the fresh image,
                   // so the reference is reported.
                   i.ChannelData[A1][1] = C1;
               })
            << int(Rule::ReferenceToBlank) << A1 << "T_RøgDisable"
            << "A1 Smoke alarm: passive detector: Blocking channel C1 is a blank channel";
        QTest::newRow("setpoint variable limit on a blank channel") << Craft([](ConfigImage& i) {
            setpoint(i);
            i.ChannelData[A1][SetpointByte::Flags] = SetpointFlag::ExternalLimit;
            // The external-limit flag makes the variable-limit channel count. B1 stays blank, so
            // that reference is reported.
            i.ChannelData[A1][SetpointByte::VarLimitChannel] = B1;
        }) << int(Rule::ReferenceToBlank) << A1 << "Txt_VarLim"
                                                                    << "";
        QTest::newRow("logic input above the last")
            << Craft([](ConfigImage& i) {
                   i.MainSettings[SettingsByte::LastChannel] = D8;
                   SetChannelType(i, A1, Mono);
                   // Input 2 names the first pseudo-channel, which raises nothing, so only input 1
                   // (100, shown as M5) is reported. The finding carries a logic line, so its page
                   // is Logic.
                   logic(i, 9, A1, 100, ChannelRef::PseudoFirst);
               })
            << int(Rule::ReferenceAboveLast) << -1 << "T_logicIn1_1"
            << "Logic block 2, line 2: Input 1 M5 lies above the last channel in use";
        QTest::newRow("logic output on a timer")
            << Craft([](ConfigImage& i) {
                   SetChannelType(i, A1, Mono);
                   SetChannelType(i, A2, Timer);
                   // A2 is a Timer, which already drives its own output, so using A2 as the output
                   // of a logic line is reported.
                   logic(i, 0, A2, A1, ChannelRef::PseudoFirst);
               })
            << int(Rule::LogicOutputDriven) << -1 << "T_LogicOut_0"
            << "Logic block 1, line 1: Output A2 is already driven by its channel type (Timer: "
               "on/off delay)";
        QTest::newRow("two lines drive X3")
            << Craft([](ConfigImage& i) {
                   SetChannelType(i, A1, Mono);
                   // Rows 0 and 20 both drive the third pseudo-channel, X3, and the later row is
                   // reported against the earlier one. Row 21 drives X4, and row 22 has mode 0, so
                   // neither adds a finding.
                   logic(i, 0, ChannelRef::PseudoFirst + 2, A1, A1);
                   logic(i, 20, ChannelRef::PseudoFirst + 2, A1, A1);
                   logic(i, 21, ChannelRef::PseudoFirst + 3, A1, A1);
                   i.LogicLine[22] = {ChannelRef::PseudoFirst + 2, A1, A1, 0};  // not in use
               })
            << int(Rule::LogicOutputTwice) << -1 << "T_LogicOut_4"
            << "Logic block 3, line 5: Output X3 is also driven by Logic block 1, line 1";
        QTest::newRow("master includes channels above the last")
            << Craft([](ConfigImage& i) {
                   i.MainSettings[SettingsByte::LastChannel] = D8;
                   SetChannelType(i, A1, Master);
                   SetChannelType(i, A2, Mono);
                   // PutMaster gives the master a usable target, A2, so only the included channels
                   // above D8 are reported.
                   PutMaster(i, A1, A2, MasterState::On);
                   i.ChannelExtra[A1][16 + 4] = 0x81;  // E1 and E8, included
               })
            << int(Rule::MatrixAboveLast) << A1 << "T_dummy"
            << "A1 Master function: includes channels above the last channel in use: E1, E8";
        QTest::newRow("flash pattern above the last") << Craft([](ConfigImage& i) {
            i.MainSettings[SettingsByte::LastChannel] = D8;
            SetChannelType(i, A1, Intruder);
            SetChannelType(i, A2, IntruderSiren);
            i.ChannelData[A2][1] = 1;
            // Extra byte 16+15 is the P group and bit 0x01 its eighth channel, just as 0x81 at
            // 16+4 gave E1 and E8. So P8 appears in the flash pattern above the last channel.
            i.ChannelExtra[A2][16 + 15] = 0x01;
        }) << int(Rule::MatrixAboveLast) << A2 << "Chk_TyvM_Blink"
                                                      << "";
        QTest::newRow("master with no target") << Craft([](ConfigImage& i) {
            SetChannelType(i, A1, Master);
            SetChannelType(i, A2, Intruder);
            SetChannelType(i, A3, IntruderSiren);
            i.ChannelExtra[A1][16] = 0x40;  // A2 included, but a detector is not usable
        }) << int(Rule::MasterWithoutTarget) << A1
                                               << "T_dummy"
                                               << "A1 Master function: switches no channel";
        QTest::newRow("holiday on 31 April")
            << Craft([](ConfigImage& i) {
                   // April has 30 days, so the end date 31.04 of period 3 is not a day of the
                   // year.
                   holiday(i, 2, {0x04, 0x01, 0x04, 0x31});
               })
            << int(Rule::HolidayDayMissing) << -1 << "T_DateEnd_2"
            << "Holiday period 3: To 31.04 is not a day of the year";
        QTest::newRow("holiday with a digit beyond 9") << Craft([](ConfigImage& i) {
            // The start month byte 0x0A has a digit above 9, so the start of period 1 is reported.
            // The end date 01.12 is valid and adds nothing.
            holiday(i, 0, {0x0A, 0x01, 0x12, 0x01});
        }) << int(Rule::HolidayDayMissing) << -1 << "T_DateStart_0"
                                                       << "";
        QTest::newRow("holiday over the new year")
            << Craft([](ConfigImage& i) {
                   // Index 15 is period 16. Its start 24.12 lies after its end 06.01, so the
                   // period runs over the new year.
                   holiday(i, 15, {0x12, 0x24, 0x01, 0x06});
               })
            << int(Rule::HolidayEndBeforeStart) << -1 << "T_MonthEnd_15"
            << "Holiday period 16: ends before it starts (24.12 - 06.01), so it runs over the "
               "new year";
        QTest::newRow("realtime off time equals on time")
            << Craft([](ConfigImage& i) {
                   SetChannelType(i, A1, Realtime);
                   setTime(i.ChannelData[A1], 2, 0x07, 0x30, 0x07, 0x30, 0x80);
               })
            << int(Rule::SwitchingSameTimes) << A1 << "HourOFF_2"
            << "A1 Realtime (clock-driven): line 3: the off time equals the on time (07:30)";
        QTest::newRow("master trigger time with no day") << Craft([](ConfigImage& i) {
            SetChannelType(i, A1, Master);
            SetChannelType(i, A2, Mono);
            PutMaster(i, A1, A2, MasterState::Off);
            i.ChannelData[A1][21] = 1;
            // Byte 21 is set here but not in the quiet case "master schedule off with same times".
            // Together with a day byte of 0 on slot 0, this is what the rule reports.
            setTime(i.ChannelData[A1], 0, 255, 0, 0x22, 0x00, 0);
        }) << int(Rule::SwitchingNoDays) << A1 << "DaysSet1_0"
                                                         << "";
        QTest::newRow("setpoint range maximum below its minimum")
            << Craft([](ConfigImage& i) {
                   setpoint(i);
                   // -40.0 lies below the -30.0 minimum, so the range holds no value.
                   AnalogValue::setTenths(i.ChannelData[A1], SetpointByte::RangeMax, -400);
               })
            << int(Rule::SetpointRangeEmpty) << A1 << "T_RangeMax"
            << "A1 Mesurix setpoint: temperature meter: Range maximum -40.0 is not above Range "
               "minimum -30.0";
        QTest::newRow("setpoint second low limit outside the range")
            << Craft([](ConfigImage& i) {
                   setpoint(i);
                   // The second-pair flag brings the second limits into the check. -30.5 is half a
                   // unit below the minimum -30.0, while a high limit of 40.0 equals the maximum
                   // and passes.
                   i.ChannelData[A1][SetpointByte::Flags] = SetpointFlag::SecondPair;
                   AnalogValue::setTenths(i.ChannelData[A1], SetpointByte::Limit2Low, -305);
                   AnalogValue::setTenths(i.ChannelData[A1], SetpointByte::Limit2High, 400);
               })
            << int(Rule::SetpointLimitOutside) << A1 << "T_Setpoint_2"
            << "A1 Mesurix setpoint: temperature meter: Low limit 2 -30.5 lies outside the range "
               "-30.0 .. 40.0";
        QTest::newRow("lux limit below its fixed range") << Craft([](ConfigImage& i) {
            setpoint(i, LightSetpoint);
            // A light setpoint is checked against a fixed range instead of the range bytes, so 0
            // is reported even though setpoint() wrote -30.0 .. 40.0.
            AnalogValue::setTenths(i.ChannelData[A1], SetpointByte::Limit1Low, 0);
        }) << int(Rule::SetpointLimitOutside) << A1 << "T_Setpoint_0"
                                                         << "";
        QTest::newRow("exchange mask on device 3")
            << Craft([](ConfigImage& i) {
                   i.MainSettings[SettingsByte::DeviceNumber] = 3;
                   // A single exchange bit on a device other than 0 is enough for the finding.
                   i.MainSettings[SettingsByte::ExchangeMask + 15] = 0x01;
               })
            << int(Rule::ExchangeWithDevice) << -1 << "T_DeviceNo"
            << "Main settings: channels are marked for data exchange, but only device number 0 "
               "exchanges data (now 3)";
    }

    // Applies the row's change to a fresh image and requires exactly one finding. When the count
    // is wrong, every finding's text is printed so the failure shows what was found.
    void eachRuleFindsItsCase() {
        QFETCH(Craft, craft);
        QFETCH(int, rule);
        QFETCH(int, channel);
        QFETCH(QString, field);
        QFETCH(QString, text);
        // Loaded once and kept across rows. Table 0 is the English one the expected texts are
        // written in.
        static const LanguageTable english = LoadShippedTexts(0);
        ConfigImage image = fresh();
        craft(image);
        const std::vector<Finding> found = CheckConfiguration(image, english);
        QStringList texts;
        for (const Finding& f : found) texts << f.text;
        QVERIFY2(found.size() == 1, qPrintable(texts.join(QLatin1Char('\n'))));
        const Finding& f = found.front();
        QCOMPARE(int(f.rule), rule);
        // The rows give no severity or page; both must match what InfoOf gives for the rule.
        QCOMPARE(f.severity, Check::InfoOf(Rule(rule)).severity);
        // A channel reference on a logic line is shown on the logic page.
        QCOMPARE(f.page, f.logicLine >= 0 ? Check::Page::Logic : Check::InfoOf(Rule(rule)).page);
        QCOMPARE(f.channel, channel);
        QCOMPARE(f.field, field);
        if (!text.isEmpty()) QCOMPARE(f.text, text);
    }

    // The cases next to each rule that must stay quiet.
    void soundConfigurationsGiveNothing_data() {
        // Each row sits next to a rule's trigger but must not set it off.
        QTest::addColumn<Craft>("craft");
        using namespace ChannelType;
        QTest::newRow("new configuration") << Craft([](ConfigImage&) {});
        QTest::newRow("alarm outputs above the last channel") << Craft([](ConfigImage& i) {
            i.MainSettings[SettingsByte::LastChannel] = D8;
            // Outputs on P8 and P7 lie above D8, so they are out of use and need no detector.
            SetChannelType(i, P8, IntruderSiren);
            SetChannelType(i, P8 - 1, Water + 3);
        });
        QTest::newRow("detectors sounded by the common siren") << Craft([](ConfigImage& i) {
            SetChannelType(i, A1, Water + 1);
            SetChannelType(i, A2, CommonSiren);
            // The common siren sounding for water serves the water detector on A1, so that
            // detector does not lack an output.
            i.MainSettings[SettingsByte::CommonSirenSources] = SettingsByte::CommonSirenWater;
        });
        QTest::newRow("SMS off with bad numbers") << Craft([](ConfigImage& i) {
            // With SMS output off, neither the bad number nor the demand for an empty password is
            // checked.
            i.SmsText[0] = QStringLiteral("12.5");
            i.MainSettings[SettingsByte::DialInPassword] = 1;
        });
        QTest::newRow("references to pseudo-channels, none and used channels")
            << Craft([](ConfigImage& i) {
                   SetChannelType(i, A1, Timer);
                   i.ChannelData[A1][15] = ChannelRef::PseudoFirst + 31;
                   SetChannelType(i, A3, RollerBlind);
                   // Neither a pseudo-channel reference nor A3's byte 5 pointing at the Timer on
                   // A1 is a reference to a blank channel or above the last.
                   i.ChannelData[A3][5] = A1;
               });
        QTest::newRow("setpoint enable channel without the second pair")
            << Craft([](ConfigImage& i) {
                   setpoint(i);
                   // Without the second-pair flag, the enable channel C1 is not checked, even
                   // though it is blank.
                   i.ChannelData[A1][SetpointByte::Enable2Channel] = C1;
               });
        QTest::newRow("unused logic line on a timer") << Craft([](ConfigImage& i) {
            SetChannelType(i, A2, Timer);
            // Mode byte 0 leaves the line unused, so neither its output on a Timer nor its inputs
            // 120 and 121 raise anything.
            i.LogicLine[0] = {A2, 120, 121, 0};
        });
        QTest::newRow("master schedule off with same times") << Craft([](ConfigImage& i) {
            SetChannelType(i, A1, Master);
            SetChannelType(i, A2, Mono);
            PutMaster(i, A1, A2, MasterState::On);
            // Equal on and off times with a day byte of 0 stay quiet while byte 21 is not set,
            // unlike in the findings case.
            setTime(i.ChannelData[A1], 0, 0x10, 0, 0x10, 0, 0);
        });
        QTest::newRow("references and targets on the last channel itself")
            << Craft([](ConfigImage& i) {
                   // D8 is itself the last channel, so a reference to it and a master target on it
                   // both lie within range.
                   i.MainSettings[SettingsByte::LastChannel] = D8;
                   SetChannelType(i, D8, Mono);
                   SetChannelType(i, A1, Timer);
                   i.ChannelData[A1][15] = D8;
                   SetChannelType(i, A2, Master);
                   PutMaster(i, A2, D8, MasterState::Off);
               });
        QTest::newRow("realtime line with an on time only, one-day holiday")
            << Craft([](ConfigImage& i) {
                   SetChannelType(i, A1, Realtime);
                   // Off hour 255 leaves only an on time, so the two times are not compared. The
                   // period 01.05 - 01.05 is a single day and does not end before it starts.
                   setTime(i.ChannelData[A1], 1, 0x06, 0x00, 255, 0, 0x01);
                   holiday(i, 4, {0x05, 0x01, 0x05, 0x01});
               });
        QTest::newRow("holiday 29 February and a start month beyond December")
            << Craft([](ConfigImage& i) {
                   // 29.02 is accepted as a day of the year. Period 2, with start month 0x13 and
                   // zero end bytes, raises nothing either.
                   holiday(i, 0, {0x02, 0x29, 0x02, 0x29});
                   holiday(i, 1, {0x13, 0x45, 0x00, 0x00});
               });
        QTest::newRow("lux range bytes ignored") << Craft([](ConfigImage& i) {
            setpoint(i, LightSetpoint);
            // A maximum of -90.0 would empty the range of another setpoint type, but a light
            // setpoint does not read these bytes.
            AnalogValue::setTenths(i.ChannelData[A1], SetpointByte::RangeMax, -900);
        });
        QTest::newRow("exchange mask on device 0") << Craft([](ConfigImage& i) {
            i.MainSettings[SettingsByte::DeviceNumber] = 0;
            // On device 0, a full exchange byte is allowed.
            i.MainSettings[SettingsByte::ExchangeMask] = 0xFF;
        });
    }

    void soundConfigurationsGiveNothing() {
        QFETCH(Craft, craft);
        static const LanguageTable english = LoadShippedTexts(0);
        ConfigImage image = fresh();
        craft(image);
        const std::vector<Finding> found = CheckConfiguration(image, english);
        QStringList texts;
        for (const Finding& f : found) texts << f.text;
        QVERIFY2(found.empty(), qPrintable(texts.join(QLatin1Char('\n'))));
    }

    void theBundledExampleIsSound() {
        ConfigImage image = fresh();
        // The test negates the result, so LoadConfigFile must return false here. M2080_BIN_DIR is
        // pasted before the literal to form the path of the example file.
        QVERIFY(!LoadConfigFile(image, QStringLiteral(M2080_BIN_DIR "/Data/Example.M80")));
        const std::vector<Finding> found = CheckConfiguration(image, LoadShippedTexts(0));
        QStringList texts;
        for (const Finding& f : found) texts << f.text;
        QVERIFY2(found.empty(), qPrintable(texts.join(QLatin1Char('\n'))));
    }

    // Channels first in their order, then the module-wide pages; the count and the question
    // speak of both kinds.
    void findingsInOrderAndCounted() {
        const LanguageTable english = LoadShippedTexts(0);
        ConfigImage image = fresh();
        smsOn(image);
        // Slot 1 holding "x" adds an invalid phone number on the SMS page, on top of the two
        // outputs without detectors and the holiday over the new year.
        image.SmsText[1] = QStringLiteral("x");
        SetChannelType(image, C1, ChannelType::IntruderSiren);
        SetChannelType(image, A2, ChannelType::IntruderCallOut);
        holiday(image, 0, {0x12, 0x24, 0x01, 0x06});
        const std::vector<Finding> found = CheckConfiguration(image, english);
        // Channel findings come first, in channel order: A2 before C1, although C1 was set first.
        // Then come the holiday page and the SMS page.
        QCOMPARE(found.size(), std::size_t(4));
        QCOMPARE(found[0].channel, A2);
        QCOMPARE(found[1].channel, C1);
        QCOMPARE(found[2].page, Check::Page::Holiday);
        QCOMPARE(found[3].page, Check::Page::SmsSetup);
        const FindingCount count = CountFindings(found);
        // Of the four findings, one counts as an error and three as warnings, and the question
        // gives both counts with singular and plural words.
        QCOMPARE(count.errors, 1);
        QCOMPARE(count.warnings, 3);
        QCOMPARE(WriteQuestion(count, english),
                 QStringLiteral("1 error, 3 warnings: write anyway?"));
        // With no warnings, the question leaves the warning part out.
        QCOMPARE(WriteQuestion({2, 0}, english), QStringLiteral("2 errors: write anyway?"));
    }

    // A translation that drops or adds a placeholder would lose a channel or a value.
    void everyLanguageKeepsThePlaceholders() {
        // Matches %1 .. %9 only, one digit after the percent sign.
        static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
        const auto placeholders = [](const QString& text) {
            QStringList found;
            for (auto it = placeholder.globalMatch(text); it.hasNext();)
                found << it.next().captured();
            // Sorting lets a translation reorder its placeholders, but it must keep each one the
            // same number of times as the built-in text.
            found.sort();
            return found;
        };
        // Only languages 1 and 2 are compared with the built-in texts.
        for (int lang = 1; lang < 3; ++lang) {
            const LanguageTable texts = LoadShippedTexts(lang);
            // Walks every MoreText index from CheckConfiguration to ExchangeWithDevice, so every
            // text in that range is covered.
            for (int n = MoreText::CheckConfiguration; n <= MoreText::ExchangeWithDevice; ++n) {
                QCOMPARE(placeholders(texts.more(n)), placeholders(MoreText::builtIn(n)));
            }
        }
    }

    // Each language names the finding in its own words, with the page's own labels.
    void findingsSpeakEachLanguage() {
        ConfigImage image = fresh();
        image.MainSettings[SettingsByte::LastChannel] = D8;
        SetChannelType(image, A1, ChannelType::Timer);
        // Uses the same case as the data-driven row: a timer start channel F1 above the last
        // channel D8.
        image.ChannelData[A1][15] = 40;
        QString english;
        for (int lang = 0; lang < 3; ++lang) {
            const LanguageTable texts = LoadShippedTexts(lang);
            const std::vector<Finding> found = CheckConfiguration(image, texts);
            QCOMPARE(found.size(), std::size_t(1));
            const QString& text = found.front().text;
            // Entries 103 and 275 of the loaded table must stand right after "A1 " and right
            // before " F1", so those parts come from the active language.
            QVERIFY2(text.startsWith(QStringLiteral("A1 ") + texts.text(103)), qPrintable(text));
            QVERIFY2(text.contains(texts.text(275) + QStringLiteral(" F1")), qPrintable(text));
            if (lang == 0)
                english = text;
            else
                QVERIFY2(text != english, qPrintable(text));
        }
    }
};

QTEST_GUILESS_MAIN(TstConfigCheck)
#include "tst_config_check.moc"

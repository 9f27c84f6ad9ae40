/*
 * Walks the focus of the options window with the Enter key and compares the visited field names
 * with a list given per data row. Each row names a page and, for channel pages, a channel and its
 * type. It also gives raw (byte, value) pairs for the channel block and the main settings, an
 * optional start field and the expected order. enterOrder writes those bytes into an
 * OptionsFixture's image, opens the page, then types Enter until it has as many names as the list
 * or until the form emits focusToMain, which it records as "main". Because open() clears the
 * image's Changed flag, the final check sees only changes made during the walk.
 */
#include "model/channel_types.h"
#include "options_fixture.h"

// Enter moves the focus through a page's fields in a fixed order and, after the last field
// of a channel page's description area, back to the main window ("main" below). Walking
// changes nothing in the image.
class TstEnterOrder : public QObject {
    Q_OBJECT
  private slots:
    void enterOrder_data() {
        QTest::addColumn<int>("key");  // a PageKey; Channel for the page of channel ch
        QTest::addColumn<int>("ch");   // that channel, given the type below
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("block");     // (byte, value) pairs of the channel's block
        QTest::addColumn<QList<int>>("settings");  // (byte, value) pairs of the settings
        QTest::addColumn<QString>("start");        // the field focused first; empty: the page's
        QTest::addColumn<QStringList>("order");    // from the first focused field on

        // An empty pair list leaves the block or settings as the new image has them.
        const QList<int> none;
        // With start empty, the first name is the field the page focuses when it opens. After
        // Check2, Enter leaves the page.
        QTest::newRow("mono") << int(PageKey::Channel) << 3 << 0 << none << none << ""
                              << QStringList{"Chk_InvertMono", "TextBeskriv", "Check1", "Check2",
                                             "main"};
        QTest::newRow("flip-flop")
            << int(PageKey::Channel) << 3 << 2 << none << none << ""
            << QStringList{"Chk_grundUseThief", "TextBeskriv", "Check1", "Check2", "main"};
        // Starting on the description, one Enter leaves the impulse timer page; no Check1 or
        // Check2 follow here, unlike on the mono page.
        QTest::newRow("impulse timer, description")
            << int(PageKey::Channel) << 3 << 4 << none << none << "TextBeskriv"
            << QStringList{"TextBeskriv", "main"};
        // Types 3 and 4 share the timer fields but differ in the selected mode button. Only type 3
        // passes Chk_TimPuls and the two check boxes.
        QTest::newRow("timer, on/off delay")
            << int(PageKey::Channel) << 7 << 3 << none << none << ""
            << QStringList{"O_TimerMode_0", "Chk_TimPuls", "Timer_NoPulses", "TimerTid_0",
                           "TimerTid_1",    "TimerTid_2",  "TimerTid_3",     "TimerTid_4",
                           "TimerTid_5",    "TextBeskriv", "Check1",         "Check2",
                           "main"};
        QTest::newRow("timer, impulse")
            << int(PageKey::Channel) << 7 << 4 << none << none << ""
            << QStringList{
                   "O_TimerMode_1", "Timer_NoPulses", "TimerTid_0", "TimerTid_1",  "TimerTid_2",
                   "TimerTid_3",    "TimerTid_4",     "TimerTid_5", "TextBeskriv", "main"};
        // Slots 0..2 empty (on hour, off hour, next slot); slot 3 with an on time only.
        QTest::newRow("realtime") << int(PageKey::Channel) << 12 << 6 << QList<int>{17, 0x06}
                                  << none << ""
                                  << QStringList{"HourOn_0",   "HourOFF_0",  "HourOn_1",
                                                 "HourOFF_1",  "HourOn_2",   "HourOFF_2",
                                                 "HourOn_3",   "MinutOn_3",  "HourOFF_3",
                                                 "DaysSet4_0", "DaysSet4_1", "DaysSet4_2",
                                                 "DaysSet4_3", "DaysSet4_4", "DaysSet4_5",
                                                 "DaysSet4_6", "DaysSet4_7", "TextBeskriv"};
        // Setpoints: range 0.0 .. 100.0 (bytes 11..13 = 1000 tenths), limits inside it.
        const QList<int> range{11, 0x00, 12, 0x03, 13, 0xE8};
        // This is the tail that every setpoint-type row shares after its own fields.
        const QStringList setpointTail{"TextBeskriv", "Check1", "Check2", "main"};
        // Type 48 with the range set: the walk passes the range boxes and the first limit pair,
        // then the night tick box.
        QTest::newRow("setpoint") << int(PageKey::Channel) << 20 << 48 << range << none << ""
                                  << QStringList{"Opt_Senstype_48",    "SensDisabel",
                                                 "Chk_MesurixOutCtrl", "Chk_ExchLim",
                                                 "CHk_ExternLim",      "T_RangeMin",
                                                 "T_RangeMax",         "T_Setpoint_0",
                                                 "T_Setpoint_1",       "Chk_NightEnable"} +
                                         setpointTail;
        // Type 51 with block byte 1 = 4 shows a second limit pair. After Chk_NightEnable the walk
        // therefore goes through T_Setpoint_2, T_Setpoint_3 and SensLim2Disabel.
        QTest::newRow("setpoint, second limit pair")
            << int(PageKey::Channel) << 20 << 51 << (range + QList<int>{1, 4}) << none
            << "T_Setpoint_1"
            << QStringList{"T_Setpoint_1", "Chk_NightEnable", "T_Setpoint_2", "T_Setpoint_3",
                           "SensLim2Disabel"} +
                   setpointTail;
        // The lux meter skips its fixed range; its limits lie in 0.1 .. 100000.0.
        const QList<int> luxLimits{16, 1, 17, 0x0F, 18, 0x42, 19, 0x40};
        // Block byte 1 = 8 puts Txt_VarLim between CHk_ExternLim and the limits. The next row,
        // without that byte, goes straight to T_Setpoint_0.
        QTest::newRow("lux meter, external limit")
            << int(PageKey::Channel) << 20 << 49 << (luxLimits + QList<int>{1, 8}) << none
            << "CHk_ExternLim"
            << QStringList{"CHk_ExternLim", "Txt_VarLim", "T_Setpoint_0", "T_Setpoint_1",
                           "Chk_NightEnable"} +
                   setpointTail;
        QTest::newRow("lux meter")
            << int(PageKey::Channel) << 20 << 49 << luxLimits << none << "CHk_ExternLim"
            << QStringList{"CHk_ExternLim", "T_Setpoint_0"};
        // Roller blind with 1000 ms reverse time (7 bus cycles on 128 channels): leaving the
        // box stores nothing new. The event options are hidden.
        const QList<int> reverse{2, 7, 3, 0x03, 4, 0xE8};
        // Bytes 3 and 4 give 0x03 * 256 + 0xE8 = 1000 ms. With byte 6 left at 0 the priority
        // button is Option1; the next row sets byte 6 to 255, and Option2 takes its place.
        QTest::newRow("roller blind, priority up")
            << int(PageKey::Channel) << 36 << 40 << reverse << none << ""
            << QStringList{"T_RollUpTime", "T_RollReverse", "Chk_MitLamel", "Option1",
                           "T_Vorrang",    "TextBeskriv",   "main"};
        QTest::newRow("roller blind, priority down")
            << int(PageKey::Channel) << 36 << 40 << (reverse + QList<int>{6, 255}) << none
            << "Chk_MitLamel" << QStringList{"Chk_MitLamel", "Option2", "T_Vorrang"};
        // For type 42 on channel 50, block byte 1 chooses the mode button: left at 0 it gives
        // O_rmSIM here, and 255 gives O_rmSEQ in the next row.
        QTest::newRow("roller-blind master, simultaneous")
            << int(PageKey::Channel) << 50 << 42 << none << none << ""
            << QStringList{"TdumRM",        "O_rmSIM",     "Txt_Rm_RollTime",
                           "Txt_RM_RevTim", "TextBeskriv", "main"};
        QTest::newRow("roller-blind master, sequential")
            << int(PageKey::Channel) << 50 << 42 << QList<int>{1, 255} << none << ""
            << QStringList{"TdumRM", "O_rmSEQ", "Txt_Rm_RollTime"};
        // In the alarm rows from here on, the first name is a mode button whose suffix equals the
        // row's type. The walk therefore also checks that the type reached the page.
        QTest::newRow("water detector")
            << int(PageKey::Channel) << 9 << 14 << none << none << ""
            << QStringList{"O_vand_14", "T_VandDisable", "TextBeskriv", "Check1", "Check2", "main"};
        QTest::newRow("water siren") << int(PageKey::Channel) << 9 << 17 << none << none << ""
                                     << QStringList{"O_vand_17", "T_VandsireneTid", "TextBeskriv"};
        QTest::newRow("smoke reset") << int(PageKey::Channel) << 9 << 21 << none << none << ""
                                     << QStringList{"O_røg_21", "T_RøgReset", "TextBeskriv"};
        QTest::newRow("smoke call-out") << int(PageKey::Channel) << 9 << 23 << none << none << ""
                                        << QStringList{"O_røg_23", "T_RøgViderTid", "TextBeskriv"};
        // The common siren walks its four tick boxes, then its four time boxes, before reaching
        // the description.
        QTest::newRow("common siren") << int(PageKey::Channel) << 9 << 24 << none << none << ""
                                      << QStringList{"C_FællesSirene_0",
                                                     "C_FællesSirene_1",
                                                     "C_FællesSirene_2",
                                                     "C_FællesSirene_3",
                                                     "T_FællessireneTid_0",
                                                     "T_FællessireneTid_1",
                                                     "T_FællessireneTid_2",
                                                     "T_FællessireneTid_3",
                                                     "TextBeskriv",
                                                     "Check1",
                                                     "Check2",
                                                     "main"};
        QTest::newRow("ISA detector")
            << int(PageKey::Channel) << 9 << 33 << none << none << ""
            << QStringList{"O_ISA_33",    "T_ISADisable", "T_ISAondelay", "Combo_ISAOpmode",
                           "TextBeskriv", "Check1",       "Check2",       "main"};
        // The ISA siren and lamp test pass through Combo_ISAOpmode; the reset row below does not.
        QTest::newRow("ISA siren")
            << int(PageKey::Channel) << 9 << 37 << none << none << ""
            << QStringList{"O_ISA_37", "T_ISAsirenetid", "Combo_ISAOpmode", "TextBeskriv"};
        QTest::newRow("ISA lamp test") << int(PageKey::Channel) << 9 << 36 << none << none << ""
                                       << QStringList{"O_ISA_36", "Combo_ISAOpmode", "TextBeskriv"};
        // The reset input holds the operation mode, so Enter passes it by.
        QTest::newRow("ISA reset") << int(PageKey::Channel) << 9 << 35 << none << none << ""
                                   << QStringList{"O_ISA_35", "TextBeskriv"};
        // Type 7 starts on T_dummy. In the next row, block byte 21 = 1 adds Cmd_viewRt after
        // Chk_masterRt.
        QTest::newRow("master") << int(PageKey::Channel) << 9 << 7 << none << none << ""
                                << QStringList{"T_dummy", "Chk_masterRt", "TextBeskriv",
                                               "Check1",  "Check2",       "main"};
        QTest::newRow("master under realtime control")
            << int(PageKey::Channel) << 9 << 7 << QList<int>{21, 1} << none << ""
            << QStringList{"T_dummy", "Chk_masterRt", "Cmd_viewRt", "TextBeskriv",
                           "Check1",  "Check2",       "main"};
        // For pages other than Channel, enterOrder ignores the ch, type and block columns.
        QTest::newRow("exchange mask") << int(PageKey::Exchange) << 0 << 0 << none << none << ""
                                       << QStringList{"T_dummy", "main"};
        QTest::newRow("intruder detector")
            << int(PageKey::Channel) << 9 << 8 << none << none << ""
            << QStringList{"O_tyv_8", "T_TyvDiasble", "TextBeskriv", "Check1", "Check2", "main"};
        QTest::newRow("intruder arming")
            << int(PageKey::Channel) << 9 << 11 << none << none << ""
            << QStringList{"O_tyv_11", "T_TyvArmTid", "T_TyvDesArmTid", "TextBeskriv"};
        QTest::newRow("intruder call-out")
            << int(PageKey::Channel) << 9 << 13 << none << none << ""
            << QStringList{"O_tyv_13", "T_TyvViderTid", "TextBeskriv"};
        QTest::newRow("intruder siren, no flash")
            << int(PageKey::Channel) << 9 << 12 << none << none << ""
            << QStringList{"O_tyv_12", "T_TyvsireneTid", "Chk_TyvM_Blink", "TextBeskriv"};
        // Block byte 1 = 1 adds the flash interval box and its button after Chk_TyvM_Blink.
        QTest::newRow("intruder siren, flash")
            << int(PageKey::Channel) << 9 << 12 << QList<int>{1, 1} << none << ""
            << QStringList{"O_tyv_12",        "T_TyvsireneTid",   "Chk_TyvM_Blink",
                           "Txt_BM_interval", "Cmd_Tyv_BlinkSet", "TextBeskriv"};
        // Bytes 7 and 8 set to 1 and 2 bring Txt_MotionPulses after the tick box. The next row,
        // with both at 0, goes straight to TimerTid_6.
        QTest::newRow("motion detector, in the alarm")
            << int(PageKey::Channel) << 9 << 25 << QList<int>{7, 1, 8, 2} << none << ""
            << QStringList{"Chk_MotionInAlarm",
                           "Txt_MotionPulses",
                           "TimerTid_6",
                           "TimerTid_7",
                           "TimerTid_8",
                           "TextBeskriv",
                           "Check1",
                           "Check2",
                           "main"};
        QTest::newRow("motion detector") << int(PageKey::Channel) << 9 << 25 << none << none << ""
                                         << QStringList{"Chk_MotionInAlarm", "TimerTid_6"};
        // The main settings page is checked from C_pctime on, and the list stops at T_DeviceNo
        // without leaving the page.
        QTest::newRow("main settings")
            << int(PageKey::MainSetup) << 0 << 0 << none << none << "C_pctime"
            << QStringList{"C_pctime",       "C_AutoSumWin",      "Combo_NoChannels",
                           "Combo_MuxCount", "Combo_MuxDelay",    "ComboVukUr",
                           "Combo_Counter",  "Combo_EventSelect", "T_DeviceNo"};
        // Holiday periods: bytes 96 + 4 z .. 99 + 4 z hold period z.
        QTest::newRow("holiday, empty period 15")
            << int(PageKey::Holiday) << 0 << 0 << none << none << "T_MonthStart_15"
            << QStringList{"T_MonthStart_15", "T_MonthStart_0"};
        // An empty period's month box leads straight to the next period's month. After period 15
        // the walk wraps to period 0.
        QTest::newRow("holiday, empty period 3")
            << int(PageKey::Holiday) << 0 << 0 << none << none << "T_MonthStart_3"
            << QStringList{"T_MonthStart_3", "T_MonthStart_4"};
        // Settings 156..159 are 96 + 4 * 15 .. 99 + 4 * 15, which is period 15. With them set, its
        // date and end boxes join the walk before it wraps to period 0.
        QTest::newRow("holiday, period 15 in use")
            << int(PageKey::Holiday) << 0 << 0 << none
            << QList<int>{156, 0x04, 157, 0x01, 158, 0x04, 159, 0x30} << "T_MonthStart_15"
            << QStringList{"T_MonthStart_15", "T_DateStart_15", "T_MonthEnd_15", "T_DateEnd_15",
                           "T_MonthStart_0"};
        // Each logic line goes output, first input, operator, second input, then on to the next
        // line's output.
        QTest::newRow("logic, along a line")
            << int(PageKey::Logic) << 0 << 0 << none << none << ""
            << QStringList{"T_LogicOut_0", "T_logicIn1_0", "T_logicOPR_0", "T_logicIn2_0",
                           "T_LogicOut_1"};
        QTest::newRow("logic, last line")
            << int(PageKey::Logic) << 0 << 0 << none << none << "T_LogicOut_7"
            << QStringList{"T_LogicOut_7", "T_logicIn1_7", "T_logicOPR_7", "T_logicIn2_7",
                           "T_LogicDescription"};
        // Settings 14 dial-out method, 53 password switch, 54 dial-in restriction.
        QTest::newRow("sms, switches off")
            << int(PageKey::SmsSetup) << 0 << 0 << none << none << ""
            << QStringList{"Txt_PhoneNo_0",   "Txt_PhoneNo_1",  "Txt_PhoneNo_2",
                           "Txt_PhoneNo_3",   "Txt_SmsIdInfo",  "Combo_DialOutMethod",
                           "Chk_saftyDialin", "Chk_saftyPASSW", "Txt_PhoneNo_0"};
        // With settings 14, 53 and 54 all set to 1, the walk adds txt_SmsRespTime, phone numbers
        // 4..7 and Txt_DialInPassword. In both SMS rows, Enter after the last field wraps to
        // Txt_PhoneNo_0 instead of leaving the page.
        QTest::newRow("sms, switches on")
            << int(PageKey::SmsSetup) << 0 << 0 << none << QList<int>{14, 1, 53, 1, 54, 1} << ""
            << QStringList{"Txt_PhoneNo_0",   "Txt_PhoneNo_1",      "Txt_PhoneNo_2",
                           "Txt_PhoneNo_3",   "Txt_SmsIdInfo",      "Combo_DialOutMethod",
                           "txt_SmsRespTime", "Chk_saftyDialin",    "Txt_PhoneNo_4",
                           "Txt_PhoneNo_5",   "Txt_PhoneNo_6",      "Txt_PhoneNo_7",
                           "Chk_saftyPASSW",  "Txt_DialInPassword", "Txt_PhoneNo_0"};
    }
    void enterOrder() {
        QFETCH(int, key);
        QFETCH(int, ch);
        QFETCH(int, type);
        QFETCH(QList<int>, block);
        QFETCH(QList<int>, settings);
        QFETCH(QString, start);
        QFETCH(QStringList, order);
        OptionsFixture f;
        // Settings go in first, as pairs. A trailing unpaired entry is skipped by the i + 1 bound.
        for (int i = 0; i + 1 < settings.size(); i += 2)
            f.image.MainSettings[settings[i]] = std::uint8_t(settings[i + 1]);
        if (static_cast<PageKey>(key) == PageKey::Channel) {
            // SetChannelType prepares the channel before the row's block bytes are written, so the
            // row's bytes win. openChannel then writes byte 0 = type again and makes ch the
            // current channel.
            SetChannelType(f.image, std::uint8_t(ch), std::uint8_t(type));
            for (int i = 0; i + 1 < block.size(); i += 2)
                f.image.ChannelData[ch][block[i]] = std::uint8_t(block[i + 1]);
            f.openChannel(ch, type);
        } else {
            f.open(static_cast<PageKey>(key));
        }
        // An empty start keeps whatever field the page focused on opening.
        if (!start.isEmpty()) f.focus(f.w(start));
        // The spy is attached after the page opened, so only Enter presses can fire it.
        QSignalSpy back(f.form.get(), &F_options::focusToMain);
        // The first entry is the start field, so focused() must not be null here.
        QStringList visited{f.focused()->objectName()};
        // Stopping at the list's length lets a row check just a prefix of a long order.
        while (visited.size() < order.size()) {
            f.type(QStringLiteral("\r"));
            // Once focusToMain fires, the focus has left the form. The walk records main and ends
            // without reading focused().
            if (!back.isEmpty()) {
                visited << QStringLiteral("main");
                break;
            }
            visited << f.focused()->objectName();
        }
        QCOMPARE(visited, order);
        // Passing through fields with Enter, such as the roller blind's reverse box, must not mark
        // the image changed.
        QVERIFY(!f.image.Changed);
    }
};

QTEST_MAIN(TstEnterOrder)
#include "tst_enter_order.moc"

/*
 * Runs CompareImages on pairs of configuration images and pins down the lines it reports in
 * English, German and Danish. Each Case applies one change to a copy of baseImage and must give
 * exactly one line in each language, and its rows are named by case and language file. Further
 * slots check that equal images give nothing and that numbers and the password show only with
 * showSecrets. They also check that an unknown type code falls back to its number, which lines
 * carry a channel, that onlyWhatTheModuleKeeps drops what a read lacks, and that changed bytes no
 * page names are still listed.
 */
#include <QTest>
#include <functional>

#include "files/config_diff.h"
#include "files/settings_store.h"
#include "model/analog_value.h"
#include "model/channel_types.h"
#include "model/logic_line.h"
#include "model/matrix_states.h"
#include "model/realtime_block.h"
#include "model/setpoint_block.h"
#include "support/shipped_texts.h"

namespace {
// Channel indices run eight to a letter: A2 is 1, A5 4, B3 10, C1 16, D1 24, E1 32.
constexpr int A2 = 1, A3 = 2, A5 = 4, B3 = 10, C1 = 16, D1 = 24, E1 = 32;

// Writes the seconds into three bytes from first, low byte first. For example, 5415 becomes 0x27,
// 0x15, 0x00.
void setSeconds(ConfigImage& image, int ch, int first, int seconds) {
    for (int i = 0; i < 3; ++i) image.ChannelData[ch][first + i] = std::uint8_t(seconds >> 8 * i);
}

// A configuration with one channel of each kind the cases change.
ConfigImage baseImage() {
    ConfigImage image;
    NewConfig(image);
    // Raises the last channel to 127 (P8), so every channel the cases touch lies within it.
    image.MainSettings[SettingsByte::LastChannel] = 127;
    SetChannelType(image, A2, ChannelType::Realtime);
    SetChannelType(image, A3, ChannelType::Master);
    SetChannelType(image, B3, ChannelType::Timer);
    SetChannelType(image, C1, ChannelType::RollerBlind);
    SetChannelType(image, D1, ChannelType::RollerMaster);
    SetChannelType(image, E1, ChannelType::Setpoint);
    // 1*3600 + 30*60 + 15 = 5415 seconds, shown as 01:30:15. The timer case writes 5420, which is
    // 01:30:20.
    setSeconds(image, B3, 1, 1 * 3600 + 30 * 60 + 15);
    image.ChannelData[A2][2] = 0x07;  // line 1 on at 07:00
    image.ChannelData[A2][3] = 0x00;
    image.ChannelData[C1][1] = 45;
    AnalogValue::setTenths(image.ChannelData[E1], SetpointByte::Limit1Low, 100);
    image.ChannelText[B3] = QStringLiteral("Door");
    image.LogicLine[11] = {0, 0, 1, 0x04};  // A1 And A2 -> A1
    // Bytes 8 and 9 of the holiday area are period 3's start month and day, 24.12, as the holiday
    // case reports.
    image.MainSettings[SettingsByte::HolidayPeriods + 8] = 0x12;
    image.MainSettings[SettingsByte::HolidayPeriods + 9] = 0x24;
    image.SmsText[1] = QStringLiteral("+4512345678");
    return image;
}

// One change together with the single line it must give in each shipped language, indexed by the
// same lang that LoadShippedTexts takes.
struct Case {
    const char* name;
    std::function<void(ConfigImage&)> change;
    std::array<const char*, 3> lines;  // English, German, Danish
};

// Built once as a function-local static, so the data slot and the test slot address the same list
// by index.
const std::vector<Case>& cases() {
    // The last case relies on settings byte 200 having no label on any page, so its line gives the
    // byte number with its old and new value.
    static const std::vector<Case> all = {
        {"timer time",
         [](ConfigImage& i) { setSeconds(i, B3, 1, 5420); },
         {"B3 Timer: on/off delay: On delay 01:30:15 \u2192 01:30:20",
          "B3 Timer: Ein-/Ausschaltverz\u00f6gerung: Einschaltverz\u00f6gerung 01:30:15 \u2192 "
          "01:30:20",
          "B3 Timer: ind-/udkoblingsforsinkelse: Indkoblingsforsinkelse 01:30:15 \u2192 01:30:20"}},
        {"realtime slot",
         [](ConfigImage& i) { i.ChannelData[A2][3] = 0x30; },
         {"A2 Realtime (clock-driven): line 1, On 07:00 \u2192 07:30",
          "A2 Schaltuhr (Wochenprogramm): Zeile 1, Ein 07:00 \u2192 07:30",
          "A2 Kontaktur (ugeprogram): linje 1, Til 07:00 \u2192 07:30"}},
        {"matrix cell",
         [](ConfigImage& i) { PutMaster(i, A3, 0, MasterState::On); },
         {"A3 Master function: A1 Not included \u2192 On",
          "A3 Masterfunktion: A1 Nicht beteiligt \u2192 Ein",
          "A3 Masterfunktion: A1 Ikke omfattet \u2192 Til"}},
        {"roller-blind map cell",
         [](ConfigImage& i) { PutRmSt(i, D1, C1 / 2, 1); },
         {"D1 Roller-blind master: C1 Not selected \u2192 Selected",
          "D1 Rollladen-Master: C1 Nicht ausgew\u00e4hlt \u2192 Ausgew\u00e4hlt",
          "D1 Rullegardin-master: C1 Ikke valgt \u2192 Valgt"}},
        {"roller-blind run time",
         [](ConfigImage& i) { i.ChannelData[C1][1] = 50; },
         {"C1 Roller blind: Run time 045 \u2192 050", "C1 Rollladen: Laufzeit 045 \u2192 050",
          "C1 Rullegardin: K\u00f8retid 045 \u2192 050"}},
        {"setpoint limit",
         [](ConfigImage& i) {
             // 100 tenths becomes 125, so 10.0 becomes 12.5, written with a decimal comma in
             // German and Danish.
             AnalogValue::setTenths(i.ChannelData[E1], SetpointByte::Limit1Low, 125);
         },
         {"E1 Mesurix setpoint: general sensor: Low limit 1 10.0 \u2192 12.5",
          "E1 Mesurix-Grenzwert: allgemeiner Sensor: Unterer Grenzwert 1 10,0 \u2192 12,5",
          "E1 Mesurix-setpunkt: generel sensor: Nedre gr\u00e6nse 1 10,0 \u2192 12,5"}},
        {"logic line",
         [](ConfigImage& i) { i.LogicLine[11][3] |= LogicMode::Input1Bits.inverted; },
         {"Logic block 2, line 4: Input 1 A1 \u2192 --A1",
          "Logikblock 2, Zeile 4: Eing. 1 A1 \u2192 --A1",
          "Logikblok 2, linje 4: Indg. 1 A1 \u2192 --A1"}},
        {"holiday",
         [](ConfigImage& i) { i.MainSettings[SettingsByte::HolidayPeriods + 9] = 0x23; },
         {"Holiday period 3: From 24.12 \u2192 23.12", "Ferienzeitraum 3: Von 24.12 \u2192 23.12",
          "Ferieperiode 3: Start 24.12 \u2192 23.12"}},
        {"SMS number",
         [](ConfigImage& i) { i.SmsText[1] = QStringLiteral("+4587654321"); },
         {"SMS number 2: changed", "SMS-Nummer 2: ge\u00e4ndert", "SMS-nummer 2: \u00e6ndret"}},
        {"exchange mask",
         [](ConfigImage& i) { PutExchBit(i, C1, 1); },
         {"Data exchange: C1 added", "Datenaustausch: C1 hinzugef\u00fcgt",
          "Dataudveksling: C1 tilf\u00f8jet"}},
        {"description",
         [](ConfigImage& i) { i.ChannelText[B3] = QStringLiteral("Front door"); },
         {"B3 Timer: on/off delay: Description \"Door\" \u2192 \"Front door\"",
          "B3 Timer: Ein-/Ausschaltverz\u00f6gerung: Beschreibung \"Door\" \u2192 \"Front door\"",
          "B3 Timer: ind-/udkoblingsforsinkelse: Beskrivelse \"Door\" \u2192 \"Front door\""}},
        {"type change",
         [](ConfigImage& i) { SetChannelType(i, A5, ChannelType::Timer); },
         {"A5 type: Blank (not used) \u2192 Timer: on/off delay",
          "A5 Typ: Leer (nicht benutzt) \u2192 Timer: Ein-/Ausschaltverz\u00f6gerung",
          "A5 type: Tom (ikke brugt) \u2192 Timer: ind-/udkoblingsforsinkelse"}},
        {"realtime day box",
         [](ConfigImage& i) { i.ChannelData[A2][1] = 0x82; },
         {"A2 Realtime (clock-driven): line 1, Weekdays -------- \u2192 M-----S-",
          "A2 Schaltuhr (Wochenprogramm): Zeile 1, Wochentage -------- \u2192 M-----S-",
          "A2 Kontaktur (ugeprogram): linje 1, Ugedage -------- \u2192 M-----S-"}},
        {"setpoint check box",
         [](ConfigImage& i) { i.ChannelData[E1][SetpointByte::Flags] |= SetpointFlag::Inverted; },
         {"E1 Mesurix setpoint: general sensor: Invert limits off \u2192 on",
          "E1 Mesurix-Grenzwert: allgemeiner Sensor: Grenzwerte invertieren aus \u2192 ein",
          "E1 Mesurix-setpunkt: generel sensor: Invert\u00e9r gr\u00e6nser fra \u2192 til"}},
        {"main setting",
         [](ConfigImage& i) { i.MainSettings[SettingsByte::MuxCount] = 4; },
         {"Main settings: Multiplexer 0 \u2192 4", "Grundeinstellungen: Multiplexer 0 \u2192 4",
          "Grundindstillinger: Multiplexer 0 \u2192 4"}},
        {"unnamed settings byte",
         [](ConfigImage& i) { i.MainSettings[200] = 7; },
         {"Main settings: other settings 200 (0 \u2192 7)",
          "Grundeinstellungen: weitere Einstellungen 200 (0 \u2192 7)",
          "Grundindstillinger: andre indstillinger 200 (0 \u2192 7)"}},
    };
    return all;
}
}  // namespace

class TstConfigDiff : public QObject {
    Q_OBJECT
  private slots:
    void oneChangeGivesItsLine_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("lang");
        // Adds one row for each case in each of the three languages; index and lang then select
        // the case and its line.
        for (int k = 0; k < int(cases().size()); ++k)
            for (int lang = 0; lang < 3; ++lang)
                QTest::addRow("%s/%s", cases()[std::size_t(k)].name, ShippedLanguageFiles[lang])
                    << k << lang;
    }
    void oneChangeGivesItsLine() {
        QFETCH(int, index);
        QFETCH(int, lang);
        const Case& c = cases()[std::size_t(index)];
        const ConfigImage before = baseImage();
        ConfigImage after = before;
        c.change(after);
        // The list must hold exactly this one line, so any extra line, for example one for a
        // derived byte, fails the comparison.
        const auto diff = CompareImages(before, after, LoadShippedTexts(lang));
        QStringList lines;
        for (const Difference& d : diff) lines << d.text;
        QCOMPARE(lines, QStringList{QString::fromUtf8(c.lines[std::size_t(lang)])});
    }

    void equalImagesHaveNoDifference() {
        const ConfigImage image = baseImage();
        // A fresh NewConfig image is also compared with itself, this time with language 1.
        QVERIFY(CompareImages(image, image, LoadShippedTexts(0)).empty());
        ConfigImage fresh;
        NewConfig(fresh);
        QVERIFY(CompareImages(fresh, fresh, LoadShippedTexts(1)).empty());
    }

    // Numbers and the password stay hidden unless asked for.
    void secretsOnlyWhenAsked() {
        const ConfigImage before = baseImage();
        ConfigImage after = before;
        // The expected texts name slot 8 as the dial-in password. By default, only the fact that
        // it changed is reported.
        after.SmsText[8] = QStringLiteral("1234");
        const LanguageTable english = LoadShippedTexts(0);
        const auto hidden = CompareImages(before, after, english);
        QCOMPARE(hidden.size(), std::size_t(1));
        QCOMPARE(hidden[0].text, QStringLiteral("Dial-in password: changed"));
        // With showSecrets, the old and new values are quoted: the empty string before and 1234
        // after.
        const auto shown = CompareImages(before, after, english, {.showSecrets = true});
        QCOMPARE(shown[0].text, QStringLiteral("Dial-in password: \"\" \u2192 \"1234\""));
    }

    // A damaged type code is named as the language names it, or by its number where a
    // language file has no text for it.
    void unknownTypeIsNeverNameless() {
        const ConfigImage before = baseImage();
        ConfigImage after = before;
        // Type code 38 is shown through the table's text for it; in English that text is "Unknown
        // channel type".
        after.ChannelData[A5][0] = 38;
        LanguageTable texts = LoadShippedTexts(0);
        QCOMPARE(CompareImages(before, after, texts).at(0).text,
                 QStringLiteral("A5 type: Blank (not used) \u2192 Unknown channel type"));
        // Clearing that entry, found through nameText(38), makes the line fall back to the bare
        // number and still give exactly one line.
        texts.LangText[std::size_t(ChannelType::nameText(38))].clear();
        const auto diff = CompareImages(before, after, texts);
        QCOMPARE(diff.size(), std::size_t(1));
        QCOMPARE(diff[0].text, QStringLiteral("A5 type: Blank (not used) \u2192 38"));
    }

    // The lines of a channel carry it, so a window can open its page; settings carry none.
    void linesNameTheirChannel() {
        const ConfigImage before = baseImage();
        ConfigImage after = before;
        // Bytes 7 onward hold B3's off delay, as the expected text shows; 10 seconds reads
        // 00:00:10.
        setSeconds(after, B3, 7, 10);
        after.MainSettings[SettingsByte::DeviceNumber] = 9;
        PutExchBit(after, E1, 1);
        const auto diff = CompareImages(before, after, LoadShippedTexts(0));
        QCOMPARE(diff.size(), std::size_t(3));
        QCOMPARE(diff[0].channel, B3);
        QCOMPARE(diff[0].text,
                 QStringLiteral("B3 Timer: on/off delay: Off delay 00:00:00 \u2192 00:00:10"));
        // The main-settings line comes between the channel line and the exchange line and carries
        // -1. The exchange line carries E1, so it can open that channel's page.
        QCOMPARE(diff[1].channel, -1);
        QCOMPARE(diff[1].text, QStringLiteral("Main settings: Device number 1 \u2192 9"));
        QCOMPARE(diff[2].channel, E1);
    }

    // Compared with what a read brings back: the module's own firmware word and clock, and the
    // settings bytes beyond the read (holiday period 9 among them) are left out; everything
    // else still counts.
    void moduleComparisonLeavesOutWhatAReadLacks() {
        const ConfigImage written = baseImage();
        ConfigImage read = written;
        read.MainSettings[SettingsByte::FirmwareLow] ^= 1;
        read.MainSettings[SettingsByte::ClockMinutes] = 0x59;
        read.MainSettings[SettingsByte::ClockSeconds] = 0x30;
        read.MainSettings[MemoryMap::SettingsReadCount] = 12;  // holiday period 9 month
        read.MainSettings[ConfigImage::FileSettingsLast] = 1;
        const LanguageTable english = LoadShippedTexts(0);
        // Without the option, these five changes do show, so the empty result below comes from the
        // option alone.
        QVERIFY(!CompareImages(written, read, english).empty());
        QVERIFY(CompareImages(written, read, english, {.onlyWhatTheModuleKeeps = true}).empty());
        read.MainSettings[SettingsByte::UsePcTime] ^= 1;
        // UsePcTime and holiday period 1 are read back, so each still gives one line with the
        // option.
        read.MainSettings[SettingsByte::HolidayPeriods] = 12;  // holiday period 1 is read back
        QCOMPARE(CompareImages(written, read, english, {.onlyWhatTheModuleKeeps = true}).size(),
                 std::size_t(2));
    }

    // Bytes the write derives follow their field; a byte no page names is shown with its number;
    // bits of a byte shared by a reported field and an unnamed change are not lost.
    void unnamedBytesAreNotLost() {
        const ConfigImage before = baseImage();
        ConfigImage after = before;
        after.ChannelData[E1][SetpointByte::DerivedLimits] = 99;  // derived
        after.ChannelData[A3][RealtimeByte::Modes + 3] = 9;       // derived
        after.ChannelData[B3][20] = 5;                            // named by no page
        after.ChannelExtra[C1][3] = 1;                            // matrix byte 3 of a roller blind
        after.LogicLine[11][3] |= LogicMode::SpareBits & 1;       // spare bit of the mode byte
        // Of the five changes, the two derived bytes give no line. The other three are listed by
        // number: B3 byte 20, C1's extra byte 3 shown as 35, and the spare bit that turns mode
        // byte 4 into 5.
        QStringList lines;
        for (const Difference& d : CompareImages(before, after, LoadShippedTexts(0)))
            lines << d.text;
        // Lines follow the channels B3 and C1 and then the logic line.
        QCOMPARE(
            lines,
            (QStringList{QStringLiteral("B3 Timer: on/off delay: other settings 20 (0 \u2192 5)"),
                         QStringLiteral("C1 Roller blind: other settings 35 (0 \u2192 1)"),
                         QStringLiteral("Logic block 2, line 4: other settings 3 (4 \u2192 5)")}));
    }
};

QTEST_GUILESS_MAIN(TstConfigDiff)
#include "tst_config_diff.moc"

/*
 * Qt Test cases for the MainSetup options page, each on a fresh OptionsFixture whose image bytes
 * are set before the page is opened or rebuilt. Widgets are found by object name and driven as a
 * user would, by focus changes, key and mouse clicks and combo activations. Then the setting
 * bytes, channel types, text fields, the Changed flag and form signals are checked. The reserving
 * boxes (counter, bus time, multiplexer) are compared against the channel types the page found
 * when the box gained focus. So choose moves focus only when needed, and some cases leave a box on
 * purpose to fix its state.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTimer>

#include "editors/page_main_settings.h"
#include "files/time_now.h"
#include "options_fixture.h"

namespace {
QComboBox* combo(OptionsFixture& f, const char* name) {
    return f.w<QComboBox>(QLatin1String(name));
}

// A choice in the list, as a click in the open list makes it.
void choose(OptionsFixture& f, const char* name, int index) {
    QComboBox* box = combo(f, name);
    // Focus moves only when the box lacks it, so repeated choices in one box stay one visit and
    // all start from the types taken on entry; a focus change in between takes a new snapshot, as
    // the end of counterSnapshot shows.
    if (f.focused() != box) f.focus(box);
    box->setCurrentIndex(index);
    // In Qt, setCurrentIndex emits no activated signal, so it is emitted by hand to match a pick
    // by the user.
    emit box->activated(index);
}

// Types of channels first..last inclusive, read from the image; types(f, 8, 23) has 16 entries, to
// compare with repeat(value, 16).
QList<int> types(const OptionsFixture& f, int first, int last) {
    QList<int> t;
    for (int c = first; c <= last; ++c) t << f.image.type(c);
    return t;
}
QList<int> repeat(int value, int count) {
    return QList<int>(count, value);
}
}  // namespace

class TstPageMainSettings : public QObject {
    Q_OBJECT
  private slots:
    // Stored bytes as a file or the module gave them, and what the page shows and keeps.
    void build_data() {
        // Each row holds the setting byte n, the raw byte written to MainSettings[n], the combo's
        // object name, its text after the build and the byte afterwards. For byte 11 the list
        // steps by 8 and shows one above the byte: 127 shows 128, 119 shows 120.
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("kept");
        QTest::newRow("11 = 127") << 11 << 127 << "Combo_NoChannels"
                                  << "128" << 127;
        QTest::newRow("11 = 119") << 11 << 119 << "Combo_NoChannels"
                                  << "120" << 119;
        QTest::newRow("11 = 15") << 11 << 15 << "Combo_NoChannels"
                                 << "16" << 15;
        // A byte between entries picks the one nearest byte+1, ties to the even multiple of 8.
        // 123+1 = 124 lies midway between 120 and 128 and gives 128 (16 eighths); 108 gives 112
        // and 100 gives 96. The stored byte itself stays unchanged.
        QTest::newRow("11 = 123, half to even") << 11 << 123 << "Combo_NoChannels"
                                                << "128" << 123;
        QTest::newRow("11 = 107, half to even") << 11 << 107 << "Combo_NoChannels"
                                                << "112" << 107;
        QTest::newRow("11 = 99, half to even") << 11 << 99 << "Combo_NoChannels"
                                               << "96" << 99;
        // Bytes outside 15..127 are clamped: 200 becomes 127 and 3 becomes 15.
        QTest::newRow("11 = 200 corrected") << 11 << 200 << "Combo_NoChannels"
                                            << "128" << 127;
        QTest::newRow("11 = 3 corrected") << 11 << 3 << "Combo_NoChannels"
                                          << "16" << 15;
        QTest::newRow("48 = 15") << 48 << 15 << "Combo_MuxCount"
                                 << "16" << 15;
        // For bytes 48, 50 and 52 a value past the list resets the byte to 0 and shows "---"; byte
        // 49 resets to 0 but shows "1".
        QTest::newRow("48 = 16 corrected") << 48 << 16 << "Combo_MuxCount"
                                           << "---" << 0;
        QTest::newRow("49 = 8 corrected") << 49 << 8 << "Combo_MuxDelay"
                                          << "1" << 0;
        QTest::newRow("50 = 7") << 50 << 7 << "ComboVukUr"
                                << "O-P" << 7;
        QTest::newRow("50 = 9 corrected") << 50 << 9 << "ComboVukUr"
                                          << "---" << 0;
        QTest::newRow("52 = 4") << 52 << 4 << "Combo_Counter"
                                << "0..99999999" << 4;
        QTest::newRow("52 = 5 corrected") << 52 << 5 << "Combo_Counter"
                                          << "---" << 0;
        // Byte 13 past its two entries falls back to 1, the second entry, with text T209.
        QTest::newRow("13 = 7 corrected") << 13 << 7 << "Combo_EventSelect"
                                          << "T209" << 1;
    }
    void build() {
        QFETCH(int, n);
        QFETCH(int, stored);
        QFETCH(QString, combo);
        QFETCH(QString, shown);
        QFETCH(int, kept);
        OptionsFixture f;
        // Written straight to the image before the page reads it, without going through any
        // widget.
        f.image.MainSettings[n] = std::uint8_t(stored);
        f.form->setPageKey(PageKey::MainSetup);
        f.form->Update_Option_Form_elements();
        QCOMPARE(f.w<QComboBox>(combo)->currentText(), shown);
        QCOMPARE(f.setting(n), kept);
        // Corrections made while building write the byte back without setting Changed.
        QVERIFY(!f.image.Changed);
    }

    void checkBoxesAndCorrectedSummerTime() {
        OptionsFixture f;
        // 9 is out of range for byte 12; after open it reads back as 1 and C_AutoSumWin is ticked.
        f.image.MainSettings[12] = 9;
        f.open(PageKey::MainSetup);
        QCOMPARE(f.setting(12), 1);
        QVERIFY(f.w<QCheckBox>(QStringLiteral("C_AutoSumWin"))->isChecked());
        f.focus(f.w(QStringLiteral("C_pctime")));
        // Space toggles the focused box: C_pctime writes 1 to byte 2 and sets Changed.
        QTest::keyClick(f.focused(), Qt::Key_Space);
        QCOMPARE(f.setting(2), 1);
        QVERIFY(f.image.Changed);
        // A click near the left edge of C_AutoSumWin unticks it and clears byte 12 to 0.
        QTest::mouseClick(f.w(QStringLiteral("C_AutoSumWin")), Qt::LeftButton, {}, QPoint(6, 8));
        QCOMPARE(f.setting(12), 0);
    }

    // Every try in a reserving box starts again from the types it found on entry.
    void counterSnapshot() {
        OptionsFixture f;
        // B1..C8 (channels 8..23) start as type 3, the timers; the other channels read as type 1.
        for (int c = 8; c <= 23; ++c) f.image.ChannelData[c][0] = 3;
        f.open(PageKey::MainSetup);
        // Each of the four choices below emits gridRefreshNeeded once, counted at the end.
        QSignalSpy grid(f.form.get(), &F_options::gridRefreshNeeded);
        choose(f, "Combo_Counter", 1);  // 0..99: B1..C8
        // Index k reserves 8k+8 channels from channel 8 as type 26: index 1 gives 16 (8..23),
        // index 2 gives 24 and index 4 gives 40 (8..47).
        QCOMPARE(types(f, 8, 23), repeat(26, 16));
        QCOMPARE(f.setting(52), 1);
        QVERIFY(f.image.Changed);
        choose(f, "Combo_Counter", 4);  // 0..99999999: B1..F8
        QCOMPARE(types(f, 8, 47), repeat(26, 40));
        choose(f, "Combo_Counter", 2);  // back to 0..9999: B1..D8, the rest as it was
        QCOMPARE(types(f, 8, 31), repeat(26, 24));
        // Channels 32..47 go back to their type on entry, 1, not to the counter type they held one
        // choice earlier.
        QCOMPARE(types(f, 32, 47), repeat(1, 16));
        choose(f, "Combo_Counter", 0);  // the timers come back
        // Releasing restores the entry snapshot, so B1..C8 get their timer type 3 back.
        QCOMPARE(types(f, 8, 23), repeat(3, 16));
        QCOMPARE(types(f, 24, 47), repeat(1, 24));
        QCOMPARE(f.setting(52), 0);
        QCOMPARE(grid.count(), 4);

        // Once the box was left, the reservation is the new state.
        choose(f, "Combo_Counter", 1);
        // Focus leaves the box. The next choose refocuses it and takes a new snapshot in which
        // 8..23 already hold type 26.
        f.focus(f.w(QStringLiteral("C_pctime")));
        choose(f, "Combo_Counter", 0);
        // Released from that snapshot, they become 1 rather than the earlier timer type 3.
        QCOMPARE(types(f, 8, 23), repeat(1, 16));
    }

    void busTimeAfterCounterWinsTheOverlap() {
        OptionsFixture f;
        // Channel 40 is typed 6, but the counter reservation below overwrites it with 26.
        f.image.ChannelData[40][0] = 6;
        f.open(PageKey::MainSetup);
        choose(f, "Combo_Counter", 4);
        // Bus time index k covers 16 channels from 16k: index 1 is 16..31 (C-D) and index 3 is
        // 48..63 (G-H). The focus move into this box makes the counter reservation part of its
        // entry state.
        choose(f, "ComboVukUr", 1);  // C-D
        QCOMPARE(types(f, 8, 15), repeat(26, 8));
        // Bus time type 30 overrides counter type 26 where they meet, while the counters on either
        // side stay.
        QCOMPARE(types(f, 16, 31), repeat(30, 16));
        QCOMPARE(types(f, 32, 47), repeat(26, 16));
        choose(f, "ComboVukUr", 3);  // G-H: C-D becomes what it was on entry, counters
        QCOMPARE(types(f, 16, 31), repeat(26, 16));
        QCOMPARE(types(f, 48, 63), repeat(30, 16));
        choose(f, "ComboVukUr", 0);
        // Index 0 frees G-H to their entry type 1 and clears byte 50.
        QCOMPARE(types(f, 48, 63), repeat(1, 16));
        QCOMPARE(f.setting(50), 0);
    }

    void multiplexer() {
        OptionsFixture f;
        f.image.ChannelData[1][0] = 2;
        f.image.ChannelData[2][0] = 31;  // a stray reservation
        f.open(PageKey::MainSetup);
        // Index 3 makes channels 0..3 type 31 over whatever they held; channel 4 stays 1.
        choose(f, "Combo_MuxCount", 3);
        QCOMPARE(types(f, 0, 4), (QList<int>{31, 31, 31, 31, 1}));
        QCOMPARE(f.setting(48), 3);
        choose(f, "Combo_MuxCount", 0);
        // Channel 1 gets its type 2 back, while channel 2, which held 31 on entry, comes back as
        // 1.
        QCOMPARE(types(f, 0, 3), (QList<int>{1, 2, 1, 1}));
        // The delay box stores its index in byte 49 and leaves channel types alone.
        choose(f, "Combo_MuxDelay", 7);
        QCOMPARE(f.setting(49), 7);
        QCOMPARE(types(f, 0, 3), (QList<int>{1, 2, 1, 1}));
    }

    void numberOfChannels() {
        OptionsFixture f;
        // Channel 100 lies above the count chosen below; bytes 0 and 5 are marked so their
        // survival can be checked.
        f.image.ChannelData[100][0] = 3;
        f.image.ChannelData[100][5] = 9;
        f.open(PageKey::MainSetup);
        QSignalSpy grid(f.form.get(), &F_options::gridRefreshNeeded);
        // The list runs down in steps of 8 from 127 at index 0, so index 14 stores 127 - 14*8 = 15
        // (shown as 16).
        choose(f, "Combo_NoChannels", 14);
        QCOMPARE(f.setting(11), 15);
        QCOMPARE(f.byte(100, 0), 3);  // channels above keep their parameters
        QCOMPARE(f.byte(100, 5), 9);
        QCOMPARE(grid.count(), 1);
    }

    void eventOutput() {
        OptionsFixture f;
        f.open(PageKey::MainSetup);
        QSignalSpy menus(f.form.get(), &F_options::editMenuRefreshNeeded);
        // T_DeviceNo is enabled while byte 13 is 0 and disabled while it is 1.
        auto* device = f.w(QStringLiteral("T_DeviceNo"));
        QVERIFY(device->isEnabled());
        choose(f, "Combo_EventSelect", 1);
        QCOMPARE(f.setting(13), 1);
        QVERIFY(!device->isEnabled());
        QCOMPARE(menus.count(), 1);
        QTest::keyClick(f.focused(), Qt::Key_Return);  // last field then: the main window
        choose(f, "Combo_EventSelect", 0);
        QVERIFY(device->isEnabled());
        // A rebuild keeps the box as the stored output says.
        f.image.MainSettings[13] = 1;
        f.open(PageKey::MainSetup);
        QVERIFY(!device->isEnabled());
        QCOMPARE(combo(f, "Combo_EventSelect")->count(), 2);
    }

    void deviceNumber_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        // Each row gives the keys typed, the field text and byte 51. A third digit after 42 leaves
        // 7, shown padded as 07; letters and minus are dropped.
        QTest::newRow("4 2 7") << "427"
                               << "07" << 7;
        QTest::newRow("4 2") << "42"
                             << "42" << 42;
        QTest::newRow("keypad 9 then 9") << "+9+9"
                                         << "99" << 99;
        QTest::newRow("letters ignored") << "4x-2"
                                         << "42" << 42;
    }
    void deviceNumber() {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        OptionsFixture f;
        f.open(PageKey::MainSetup);
        f.typeInto(f.w(QStringLiteral("T_DeviceNo")), keys);
        QCOMPARE(f.box(QStringLiteral("T_DeviceNo"))->text(), shown);
        QCOMPARE(f.setting(51), stored);
        QVERIFY(f.image.Changed);
        // Return then emits focusToMain and editMenuRefreshNeeded once each.
        QSignalSpy back(f.form.get(), &F_options::focusToMain);
        QSignalSpy menus(f.form.get(), &F_options::editMenuRefreshNeeded);
        f.type(QStringLiteral("\r"));
        QCOMPARE(back.count(), 1);
        QCOMPARE(menus.count(), 1);
    }

    void typedTextNeverChangesAList() {
        OptionsFixture f;
        f.open(PageKey::MainSetup);
        // Typing into a combo picks no entry: byte 11 keeps 127, byte 50 keeps 0 and Changed stays
        // false.
        f.typeInto(f.w(QStringLiteral("Combo_NoChannels")), QStringLiteral("8"));
        f.typeInto(f.w(QStringLiteral("ComboVukUr")), QStringLiteral("O"));
        QCOMPARE(f.setting(11), 127);
        QCOMPARE(f.setting(50), 0);
        QVERIFY(!f.image.Changed);
    }

    void generalDescription() {
        OptionsFixture f;
        f.open(PageKey::MainSetup);
        f.focus(f.w(QStringLiteral("T_generelBeskriv")));
        // Each key goes straight into LogicText[8] with its quotes as typed, and sets Changed.
        QTest::keyClicks(f.focused(), QStringLiteral("Hall \"B\""));
        QCOMPARE(f.image.LogicText[8], QStringLiteral("Hall \"B\""));
        QVERIFY(f.image.Changed);
        // On focus-out, double quotes become single quotes in both the image and the field.
        f.focus(f.w(QStringLiteral("C_pctime")));
        QCOMPARE(f.image.LogicText[8], QStringLiteral("Hall 'B'"));
        QCOMPARE(f.box(QStringLiteral("T_generelBeskriv"))->text(), QStringLiteral("Hall 'B'"));
        // It holds 256 characters.
        f.image.LogicText[8] = QString(255, QLatin1Char('x'));
        f.open(PageKey::MainSetup);
        f.focus(f.w(QStringLiteral("T_generelBeskriv")));
        QTest::keyClick(f.focused(), Qt::Key_End);
        QTest::keyClicks(f.focused(), QStringLiteral("ab"));
        QCOMPARE(f.image.LogicText[8], QString(255, QLatin1Char('x')) + QLatin1Char('a'));
        QCOMPARE(f.prompter.beeps, 1);
    }

    // The clock names its month in the language of the texts, whatever the system's locale.
    void clockMonthInTheLanguage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("month");
        QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("December");
        QTest::newRow("Deutsch") << QStringLiteral("de") << QStringLiteral("Dezember");
        QTest::newRow("Dansk") << QStringLiteral("da") << QStringLiteral("december");
        QTest::newRow("no code") << QString() << QStringLiteral("December");
    }
    void clockMonthInTheLanguage() {
        QFETCH(QString, code);
        QFETCH(QString, month);
        OptionsFixture f;
        // LangText[362] holds the language code, and an empty code falls back to English month
        // names.
        f.texts.LangText[362] = code;
        f.open(PageKey::MainSetup);
        auto* page = f.form->findChild<PageMainSettings*>();
        QVERIFY(page);
        // Replaced after the first open, which created the page; the second open builds the label
        // from this fixed time.
        page->clockNow = [] { return QDateTime(QDate(2026, 12, 12), QTime(9, 30)); };
        f.open(PageKey::MainSetup);
        const QString text = f.w<QLabel>(QStringLiteral("L_ThisTime"))->text();
        // The label is weekday text, two spaces, a date with month name and year, two spaces, then
        // hh:mm.
        QVERIFY2(text.startsWith(QStringLiteral("T195  ")), qPrintable(text));  // Saturday
        QVERIFY2(text.contains(month, Qt::CaseSensitive) && text.contains(QStringLiteral("2026")),
                 qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("  09:30")), qPrintable(text));
    }

    void clockLabel() {
        OptionsFixture f;
        f.open(PageKey::MainSetup);
        auto* clock = f.form->findChild<QTimer*>(QStringLiteral("Timer_Clock"));
        // The clock runs as soon as the page opens and ticks every 2000 ms.
        QVERIFY(clock && clock->isActive());
        QCOMPARE(clock->interval(), 2000);
        // The label follows the clock at each tick; the test ticks fast.
        auto* page = f.form->findChild<PageMainSettings*>();
        QVERIFY(page);
        page->setClockInterval(10);
        QCOMPARE(clock->interval(), 10);
        const QDateTime sunday(QDate(2024, 6, 2), QTime(7, 5));
        page->clockNow = [&] { return sunday; };
        auto* label = f.w<QLabel>(QStringLiteral("L_ThisTime"));
        // Cleared so that QTRY_COMPARE can pass only after a tick has rewritten it from clockNow.
        label->clear();
        QTRY_COMPARE(label->text(), GetTimeNow(f.texts, sunday));
        const QString text = GetTimeNow(f.texts, sunday);
        // 2 June 2024 is a Sunday and shows T189; six days later, a Saturday, shows T195, so the
        // weekdays take T189..T195 starting from Sunday.
        QVERIFY2(text.startsWith(QStringLiteral("T189  ")), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("  07:05")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("2024")));
        QVERIFY(GetTimeNow(f.texts, sunday.addDays(6)).startsWith(QStringLiteral("T195")));
        // Another page stops the clock.
        f.open(PageKey::Holiday);
        // QTRY_VERIFY waits until the switch to the Holiday page has stopped the timer.
        QTRY_VERIFY(!clock->isActive());
    }
};

QTEST_MAIN(TstPageMainSettings)
#include "tst_page_main_settings.moc"

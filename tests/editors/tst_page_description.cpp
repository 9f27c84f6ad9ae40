/*
 * Drives the channel options form through OptionsFixture to check two things: the description area
 * that every channel page shares, and the basic page of mono, blank and flip-flop channels. Each
 * test builds a fresh fixture and writes flags, bytes or text into its image. It then opens a
 * channel with a given type, sends keys or moves the focus, and compares the widgets, the image
 * fields, the Changed flag and the form's signals. Each data-driven test gets its rows from the
 * _data slot of the same name through QFETCH.
 */
#include <QCheckBox>
#include <QLabel>

#include "model/channel_types.h"
#include "options_fixture.h"

namespace {
QCheckBox* check(const OptionsFixture& f, const char* name) {
    return f.w<QCheckBox>(QLatin1String(name));
}
// Focuses the box first so the Space key reaches it as a user's key press would, then toggles it.
void press(OptionsFixture& f, const char* name) {
    f.focus(check(f, name));
    QTest::keyClick(check(f, name), Qt::Key_Space);
}
}  // namespace

// The description area of every channel page, and the basic page of mono, blank and flip-flop.
class TstPageDescription : public QObject {
    Q_OBJECT
  private slots:
    void eventOptions_data() {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QList<int>>("after");
        // Check1 toggles bit 0x80 and Check2 bit 0x40 of the channel's flag byte. From 0, Check1
        // gives 0x80, Check2 adds 0x40 for 0xC0, and Check1 again clears 0x80, leaving 0x40.
        QTest::newRow("1, 2, 1") << 0 << QStringList{"Check1", "Check2", "Check1"}
                                 << QList<int>{0x80, 0xC0, 0x40};
        QTest::newRow("2 on a set channel") << 0xC0 << QStringList{"Check2"} << QList<int>{0x80};
    }
    void eventOptions() {
        QFETCH(int, flags);
        QFETCH(QStringList, presses);
        QFETCH(QList<int>, after);
        OptionsFixture f;
        // Channel 30 is opened as type 2, and both boxes must show the stored bits before any key
        // is pressed.
        f.image.ChannelFlags[30] = std::uint8_t(flags);
        f.openChannel(30, 2);
        QCOMPARE(check(f, "Check1")->isChecked(), bool(flags & 0x80));
        QCOMPARE(check(f, "Check2")->isChecked(), bool(flags & 0x40));
        for (int i = 0; i < presses.size(); ++i) {
            press(f, qPrintable(presses[i]));
            QCOMPARE(int(f.image.ChannelFlags[30]), after[i]);
        }
        // Toggling the flags must leave byte 0 alone, which holds the channel's type.
        QCOMPARE(f.byte(30, 0), 2);  // the type keeps its own bits
        QVERIFY(f.image.Changed);
    }

    // Printer events (byte 13 = 0) or SMS events (1): the two options say which.
    void captionsFollowTheEventOutput_data() {
        QTest::addColumn<int>("eventOutput");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("printer") << 0 << "T320"
                                 << "T321";
        QTest::newRow("SMS") << 1 << "T322"
                             << "T323";
    }
    void captionsFollowTheEventOutput() {
        QFETCH(int, eventOutput);
        QFETCH(QString, first);
        QFETCH(QString, second);
        OptionsFixture f;
        // Byte 13 of the main settings only picks the captions. Building the page must leave the
        // flag byte at 0x40.
        f.image.MainSettings[13] = std::uint8_t(eventOutput);
        f.image.ChannelFlags[30] = 0x40;
        f.openChannel(30, 0);
        QCOMPARE(check(f, "Check1")->text(), first);
        QCOMPARE(check(f, "Check2")->text(), second);
        QCOMPARE(f.w<QLabel>(QStringLiteral("Label_beskriv"))->text(), QStringLiteral("T38"));
        // The flags show as they are, whatever the captions.
        QVERIFY(!check(f, "Check1")->isChecked());
        QVERIFY(check(f, "Check2")->isChecked());
        QCOMPARE(int(f.image.ChannelFlags[30]), 0x40);
    }

    void quotesInADescription() {
        OptionsFixture f;
        f.openChannel(30, 1);
        QSignalSpy tooltip(f.form.get(), &F_options::channelTextChanged);
        // While the description box has the focus, its background is cyan.
        f.focus(f.w(QStringLiteral("TextBeskriv")));
        QCOMPARE(f.box(QStringLiteral("TextBeskriv"))->palette().color(QPalette::Base),
                 QColor(0, 255, 255));
        // Each of the 8 typed characters is written into ChannelText at once and emits
        // channelTextChanged with the channel number, so the spy counts 8.
        QTest::keyClicks(f.focused(), QStringLiteral("Door \"A\""));
        QCOMPARE(f.image.ChannelText[30], QStringLiteral("Door \"A\""));
        QVERIFY(f.image.Changed);
        QCOMPARE(tooltip.count(), 8);
        QCOMPARE(tooltip.last().value(0).toInt(), 30);
        // Leaving the box turns double quotes into single ones, both in the stored text and in the
        // box. It emits once more, for a count of 9, and the background changes back.
        f.focus(f.w(QStringLiteral("Check1")));
        QCOMPARE(f.image.ChannelText[30], QStringLiteral("Door 'A'"));
        QCOMPARE(f.box(QStringLiteral("TextBeskriv"))->text(), QStringLiteral("Door 'A'"));
        QCOMPARE(tooltip.count(), 9);
        QVERIFY(f.box(QStringLiteral("TextBeskriv"))->palette().color(QPalette::Base) !=
                QColor(0, 255, 255));
        // The box holds 31 characters; each one more beeps.
        f.focus(f.w(QStringLiteral("TextBeskriv")));
        // The stored result is 31 x's with nothing left of "Door 'A'". The 40 − 31 = 9 refused
        // keys give 9 beeps.
        QTest::keyClicks(f.focused(), QString(40, QLatin1Char('x')));
        QCOMPARE(f.image.ChannelText[30], QString(31, QLatin1Char('x')));
        QCOMPARE(f.prompter.beeps, 9);
    }

    // "Ω" would be saved as "?": it is refused with a beep; "é" and "€" are in the code page.
    void onlyWhatTheFileHolds() {
        OptionsFixture f;
        f.openChannel(30, 1);
        QSignalSpy tooltip(f.form.get(), &F_options::channelTextChanged);
        f.focus(f.w(QStringLiteral("TextBeskriv")));
        // Each character is sent with a key code taken from its upper-case code point and with the
        // character itself as the key's text.
        for (const QString& c :
             {QStringLiteral("é"), QStringLiteral("Ω"), QStringLiteral("€"), QStringLiteral("漢")})
            QTest::sendKeyEvent(QTest::Click, f.focused(), Qt::Key(c.at(0).toUpper().unicode()), c,
                                Qt::NoModifier);
        // Only é and € reach the text. Ω and 漢 each beep once, and only the two accepted keys emit
        // channelTextChanged.
        QCOMPARE(f.image.ChannelText[30], QStringLiteral("é€"));
        QCOMPARE(f.box(QStringLiteral("TextBeskriv"))->text(), QStringLiteral("é€"));
        QCOMPARE(f.prompter.beeps, 2);
        QCOMPARE(tooltip.count(), 2);
    }

    // The main window moved on to another channel before the box was left: the text stays
    // with the channel it was typed for.
    void leavingWritesTheChannelOfThePage() {
        OptionsFixture f;
        f.openChannel(30, 1);
        f.focus(f.w(QStringLiteral("TextBeskriv")));
        QTest::keyClicks(f.focused(), QStringLiteral("\"x\""));
        // The current channel changes and the page is rebuilt while the box still has the focus.
        // The quote conversion still lands on channel 30, and channel 31 gets no text.
        f.image.CurChannel = 31;
        f.form->setPageKey(PageKey::Channel);
        f.form->Update_Option_Form_elements();
        QCOMPARE(f.image.ChannelText[30], QStringLiteral("'x'"));
        QCOMPARE(f.image.ChannelText[31], QString());
    }

    void invertedMono() {
        OptionsFixture f;
        // Type 0 is mono. Its page shows only the invert box and gives it the focus.
        SetChannelType(f.image, 3, 0);
        f.openChannel(3, 0);
        QVERIFY(check(f, "Chk_InvertMono")->isVisible());
        QVERIFY(!check(f, "Chk_grundUseThief")->isVisible());
        QCOMPARE(f.focused(), check(f, "Chk_InvertMono"));
        QSignalSpy cell(f.form.get(), &F_options::channelTypeChanged);
        // Space flips byte 1 between 1 and 0. Each flip sets Changed and emits channelTypeChanged
        // for channel 3.
        QTest::keyClick(f.focused(), Qt::Key_Space);
        QCOMPARE(f.byte(3, 1), 1);
        QVERIFY(f.image.Changed);
        QCOMPARE(cell.count(), 1);  // the cell takes the inverted-mono icon
        // Changed is cleared so that the second flip has to set it again on its own.
        f.image.Changed = false;
        QTest::keyClick(f.focused(), Qt::Key_Space);
        QCOMPARE(f.byte(3, 1), 0);
        QVERIFY(f.image.Changed);
        QCOMPARE(cell.count(), 2);  // and the mono icon again
        QCOMPARE(cell.last().value(0).toInt(), 3);
        // Writing byte 1 directly and reopening shows that the box is read from byte 1 whenever
        // the page is built.
        f.image.ChannelData[3][1] = 1;
        f.openChannel(3, 0);
        QVERIFY(check(f, "Chk_InvertMono")->isChecked());
    }

    void flipFlopInIntruderAlarm() {
        OptionsFixture f;
        // Type 2 is flip-flop. Only the page type is passed; channel 3's own type byte is not set
        // first.
        f.openChannel(3, 2);
        QVERIFY(!check(f, "Chk_InvertMono")->isVisible());
        QCOMPARE(f.focused(), check(f, "Chk_grundUseThief"));
        QSignalSpy cell(f.form.get(), &F_options::channelTypeChanged);
        // The intruder-alarm box also stores into byte 1, but unlike inverting it emits no
        // channelTypeChanged.
        QTest::keyClick(f.focused(), Qt::Key_Space);
        QCOMPARE(f.byte(3, 1), 1);
        QCOMPARE(cell.count(), 0);
        f.openChannel(3, 1);  // blank: the heading alone
        QVERIFY(!check(f, "Chk_InvertMono")->isVisible());
        QVERIFY(!check(f, "Chk_grundUseThief")->isVisible());
        QVERIFY(f.w(QStringLiteral("L_GRUNDFUNK"))->isVisible());
    }
};

QTEST_MAIN(TstPageDescription)
#include "tst_page_description.moc"

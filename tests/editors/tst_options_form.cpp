/*
 * Drives the options window F_options through OptionsFixture, which holds the image, texts,
 * session and a prompter that records help boxes and beeps. Tests open a page by page key or
 * channel type. They then check which named frames are visible, the window caption, which field
 * gets focus, what F1 shows, and that building or leaving pages never sets image.Changed or alters
 * bytes. Activation tests switch real windows with qWaitForWindowActive, because the form rebuilds
 * its page from the image whenever it is activated again.
 */
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

#include "editors/entry_field.h"
#include "model/channel_types.h"
#include "options_fixture.h"

namespace {
// Every frame name that a page can show. The list order is also the order in which visibleFrames
// reports them, so the expected lists must follow it.
const QStringList Frames = {
    "Frame_Welcome",     "Frame_Main_Setup",        "Frame_Holiday_Setup", "Frame_SelectLanguage",
    "F_beskrivelse",     "Frame_BasicChtype_Setup", "Frame_Timer_Setup",   "Frame_RealTime_Setup",
    "Frame_Logic_Setup", "Frame_SMS_Setup"};

// A name whose widget is absent is skipped, not reported, so pages that are not built yet compare
// as empty.
QStringList visibleFrames(const OptionsFixture& f) {
    QStringList shown;
    for (const QString& name : Frames)
        if (QWidget* frame = f.w(name); frame && frame->isVisible()) shown << name;
    return shown;
}
}  // namespace

// The options window: which page a page key or a channel type builds, the caption, and
// what every field shares (help, the way back to the main window, untouched image).
class TstOptionsForm : public QObject {
    Q_OBJECT
  private slots:
    void pageKeys_data() {
        QTest::addColumn<int>("keyNumber");
        QTest::addColumn<QStringList>("frames");
        QTest::addColumn<QString>("caption");
        // The row helper returns the row so that the frame list and caption can be streamed after
        // the key.
        auto row = [](const char* name, PageKey key) -> QTestData& {
            return QTest::newRow(name) << int(key);
        };
        row("about", PageKey::About) << QStringList{"Frame_Welcome"} << "T0 Halvitron M2080";
        row("main", PageKey::MainSetup) << QStringList{"Frame_Main_Setup"} << "T9";
        row("holiday", PageKey::Holiday) << QStringList{"Frame_Holiday_Setup"} << "T14";
        row("language", PageKey::SetLanguage) << QStringList{"Frame_SelectLanguage"} << "T15 T12";
        row("logic", PageKey::Logic) << QStringList{"Frame_Logic_Setup"} << "T10";
        row("exchange, no page yet", PageKey::Exchange) << QStringList{} << "T306";
        row("sms", PageKey::SmsSetup) << QStringList{"Frame_SMS_Setup"} << "T210";
        row("channel", PageKey::Channel)
            << QStringList{"F_beskrivelse", "Frame_Timer_Setup"} << "C3   T103";
    }
    void pageKeys() {
        QFETCH(int, keyNumber);
        const auto key = static_cast<PageKey>(keyNumber);
        QFETCH(QStringList, frames);
        QFETCH(QString, caption);
        OptionsFixture f;
        // Channel 18 is set to type 3, so the Channel key builds the timer frame beside the
        // description, and the caption ends in T103 (100 plus the type).
        f.image.ChannelData[18][0] = 3;
        f.image.CurChannel = 18;
        f.open(PageKey::MainSetup);  // a page before, so every frame must be hidden again
        f.open(key);
        QCOMPARE(visibleFrames(f), frames);
        QCOMPARE(f.form->windowTitle(), caption);
        QCOMPARE(f.form->pageKey(), key);
    }

    void channelTypes_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("frame");  // besides the description area
        QTest::addColumn<QString>("focus");
        QTest::newRow("mono") << 0 << "Frame_BasicChtype_Setup"
                              << "Chk_InvertMono";
        QTest::newRow("blank") << 1 << "Frame_BasicChtype_Setup"
                               << "";
        QTest::newRow("flip-flop") << 2 << "Frame_BasicChtype_Setup"
                                   << "Chk_grundUseThief";
        QTest::newRow("timer") << 3 << "Frame_Timer_Setup"
                               << "O_TimerMode_0";
        QTest::newRow("impulse timer") << 4 << "Frame_Timer_Setup"
                                       << "O_TimerMode_1";
        QTest::newRow("one pulse") << 5 << "Frame_Timer_Setup"
                                   << "O_TimerMode_0";
        QTest::newRow("realtime") << 6 << "Frame_RealTime_Setup"
                                  << "HourOn_0";
        QTest::newRow("master, page to come") << 7 << ""
                                              << "";
        QTest::newRow("intruder, page to come") << 8 << ""
                                                << "";
        QTest::newRow("counter") << 26 << ""
                                 << "";
        QTest::newRow("setpoint, page to come") << 48 << ""
                                                << "";
        QTest::newRow("unknown code") << 60 << ""
                                      << "";
    }
    void channelTypes() {
        QFETCH(int, type);
        QFETCH(QString, frame);
        QFETCH(QString, focus);
        OptionsFixture f;
        // Byte 1 is set nonzero before the page loads, so the final check shows that loading a
        // page with option data still leaves Changed false.
        f.image.ChannelData[9][1] = 1;
        f.openChannel(9, type);
        QStringList expected{"F_beskrivelse"};
        if (!frame.isEmpty()) expected << frame;
        QCOMPARE(visibleFrames(f), expected);
        // The caption ends in T followed by 100 plus the type code; for example, timer 3 gives
        // "T103", including the types that have no page.
        QCOMPARE(f.form->windowTitle(), QStringLiteral("B2   T%1").arg(100 + type));
        // An empty focus column means the page sets no particular field, so no focus check is
        // made.
        if (!focus.isEmpty()) QCOMPARE(f.focused()->objectName(), focus);
        QVERIFY(!f.image.Changed);
    }

    // Opening a page changes nothing: no Changed, no cut text, no byte.
    void buildingLeavesTheImage() {
        OptionsFixture f;
        // A filled image is copied in so that the last loop can check each option byte of channel
        // 5 against the untouched copy.
        auto before = richImage();
        f.image = *before;
        f.image.ChannelText[5] = QStringLiteral("a description of forty characters, long!");
        f.image.LogicText[8] = QString(300, QLatin1Char('x'));
        // Each type with its own frame is built, and then the focus goes into the description and
        // out again. Leaving a field must neither write nor cut text that is longer than the box.
        for (int type : {0, 2, 3, 4, 5, 6}) {
            f.image.ChannelData[5][0] = std::uint8_t(type);
            f.image.CurChannel = 5;
            f.form->setPageKey(PageKey::Channel);
            f.form->Update_Option_Form_elements();
            f.focus(f.w(QStringLiteral("TextBeskriv")));
            f.focus(f.w(QStringLiteral("Check1")));
        }
        f.form->setPageKey(PageKey::MainSetup);
        f.form->Update_Option_Form_elements();
        f.focus(f.w(QStringLiteral("T_generelBeskriv")));
        f.focus(f.w(QStringLiteral("C_pctime")));
        f.image.LogicText[0] = QString(300, QLatin1Char('y'));
        f.image.SmsIdInfo = QString(40, QLatin1Char('z'));
        f.image.SmsText[0] = QString(20, QLatin1Char('5'));
        f.form->setPageKey(PageKey::Logic);
        f.form->Update_Option_Form_elements();
        f.focus(f.w(QStringLiteral("T_LogicDescription")));
        f.focus(f.w(QStringLiteral("T_LogicOut_0")));
        f.form->setPageKey(PageKey::SmsSetup);
        f.form->Update_Option_Form_elements();
        f.focus(f.w(QStringLiteral("Txt_SmsIdInfo")));
        f.focus(f.w(QStringLiteral("Combo_DialOutMethod")));
        QCOMPARE(f.image.LogicText[0].size(), 300);
        QCOMPARE(f.image.SmsIdInfo.size(), 40);
        QCOMPARE(f.image.SmsText[0].size(), 20);
        QVERIFY(!f.image.Changed);
        QCOMPARE(f.image.ChannelText[5].size(), 40);
        QCOMPARE(f.image.LogicText[8].size(), 300);
        // Shown whole, beyond the limits of their boxes.
        QCOMPARE(f.box(QStringLiteral("T_generelBeskriv"))->text().size(), 300);
        f.openChannel(5, 0);
        QCOMPARE(f.box(QStringLiteral("TextBeskriv"))->text().size(), 40);
        QVERIFY(!f.image.Changed);
        // Byte 0 is skipped because the loop itself wrote the type there.
        for (int i = 1; i < 32; ++i) QCOMPARE(f.image.ChannelData[5][i], before->ChannelData[5][i]);
    }

    // Each row names a page, the field to focus and the help text id expected. The title is T17 in
    // every row, and the About page, with no field, asks from the form itself.
    void helpForTheFocusedField_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("device number") << int(PageKey::MainSetup) << "T_DeviceNo"
                                       << "H316"
                                       << "T17";
        QTest::newRow("counter") << int(PageKey::MainSetup) << "Combo_Counter"
                                 << "H318"
                                 << "T17";
        QTest::newRow("holiday start month") << int(PageKey::Holiday) << "T_MonthStart_3"
                                             << "H410"
                                             << "T17";
        QTest::newRow("language browse") << int(PageKey::SetLanguage) << "C_FindLang_1"
                                         << "H1500"
                                         << "T17";
        QTest::newRow("description") << int(PageKey::Channel) << "TextBeskriv"
                                     << "H100"
                                     << "T17";
        QTest::newRow("logic input") << int(PageKey::Logic) << "T_logicIn2_5"
                                     << "H1742"
                                     << "T17";
        QTest::newRow("block notes") << int(PageKey::Logic) << "T_LogicDescription"
                                     << "H1744"
                                     << "T17";
        QTest::newRow("recipient number") << int(PageKey::SmsSetup) << "Txt_PhoneNo_2"
                                          << "H1780"
                                          << "T17";
        QTest::newRow("dial-out method") << int(PageKey::SmsSetup) << "Combo_DialOutMethod"
                                         << "H1782"
                                         << "T17";
        QTest::newRow("about page") << int(PageKey::About) << ""
                                    << "H1860"
                                    << "T17";
    }
    void helpForTheFocusedField() {
        QFETCH(int, key);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, title);
        OptionsFixture f;
        f.open(static_cast<PageKey>(key));
        if (!field.isEmpty()) f.focus(f.w(field));
        // With nothing focused, F1 goes to the form, so a page without fields still gives help.
        QTest::keyClick(f.focused() ? f.focused() : f.form.get(), Qt::Key_F1);
        QCOMPARE(f.prompter.shown.size(), 1);
        QCOMPARE(f.prompter.shown[0].text, text);
        QCOMPARE(f.prompter.shown[0].title, title);
    }

    void helpWithoutTextFallsBack() {
        OptionsFixture f;
        // With the help text for 1019 emptied, F1 shows T200 as the text. The title names the
        // missing number instead.
        f.texts.HelpText[1019].clear();
        f.openChannel(3, 3);
        f.focus(f.w(QStringLiteral("Timer_NoPulses")));
        QTest::keyClick(f.focused(), Qt::Key_F1);
        QCOMPARE(f.prompter.shown.value(0).text, QStringLiteral("T200"));
        QCOMPARE(f.prompter.shown.value(0).title, QStringLiteral("Start by channel 1019"));
    }

    // Pressing Ctrl or Alt alone, or Ctrl+V, must hand the focus back to the main window.
    void ctrlOrAltSendsTheFocusBack_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl in a time box")
            << "TimerTid_1" << int(Qt::Key_Control) << int(Qt::ControlModifier);
        QTest::newRow("Alt on a mode")
            << "O_TimerMode_0" << int(Qt::Key_Alt) << int(Qt::AltModifier);
        QTest::newRow("Ctrl+V in the description")
            << "TextBeskriv" << int(Qt::Key_V) << int(Qt::ControlModifier);
    }
    void ctrlOrAltSendsTheFocusBack() {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        OptionsFixture f;
        f.openChannel(0, 3);
        QSignalSpy back(f.form.get(), &F_options::focusToMain);
        const QString before = f.box(QStringLiteral("TextBeskriv"))->text();
        f.focus(f.w(field));
        QTest::keyClick(f.w(field), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The check is only at least one emit. The test also checks that Ctrl+V pasted nothing
        // into the description and that Changed was not set.
        QVERIFY(back.count() >= 1);
        QCOMPARE(f.box(QStringLiteral("TextBeskriv"))->text(), before);
        QVERIFY(!f.image.Changed);
    }

    // Entry fields take no character by themselves: only their handler writes them.
    void entryFieldTakesNoCharacter() {
        // An EntryField reports keys through keyDown and never edits itself, so the text stays
        // "12" throughout.
        EntryField field;
        field.setText(QStringLiteral("12"));
        QList<int> codes;
        connect(&field, &EntryField::keyDown, &field,
                [&codes](const KeyPress& k) { codes << k.code; });
        field.show();
        QTest::keyClicks(&field, QStringLiteral("ab7-"));
        QTest::keyClick(&field, Qt::Key_Backspace);
        QTest::keyClick(&field, Qt::Key_Delete);
        QTest::keyClick(&field, Qt::Key_5, Qt::KeypadModifier);
        QTest::keyClick(&field, Qt::Key_Shift);
        QCOMPARE(field.text(), QStringLiteral("12"));
        // Lower-case letters report their upper-case virtual-key codes, and Shift alone reports
        // nothing, so eight clicks give seven codes.
        QCOMPARE(codes, (QList<int>{65, 66, 55, 189, 8, 46, 101}));
        // Middle-button paste can only be tried where the platform has a selection clipboard.
        if (!QGuiApplication::clipboard()->supportsSelection())
            QSKIP("no selection clipboard here");
        QGuiApplication::clipboard()->setText(QStringLiteral("99"), QClipboard::Selection);
        QTest::mouseClick(&field, Qt::MiddleButton);
        QCOMPARE(field.text(), QStringLiteral("12"));
    }

    // Each of these channel types is set up on the main page, so asking for it switches to
    // MainSetup and focuses its combo.
    void focusMainSettingsCombo_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("combo");
        QTest::newRow("counter") << 26 << "Combo_Counter";
        QTest::newRow("bus time") << 30 << "ComboVukUr";
        QTest::newRow("multiplexer") << 31 << "Combo_MuxCount";
    }
    void focusMainSettingsCombo() {
        QFETCH(int, type);
        QFETCH(QString, combo);
        OptionsFixture f;
        f.form->focusMainSettingsCombo(type);
        QCOMPARE(f.form->pageKey(), PageKey::MainSetup);
        QVERIFY(f.w(QStringLiteral("Frame_Main_Setup"))->isVisible());
        QCOMPARE(f.focused()->objectName(), combo);
    }

    void aboutPage() {
        OptionsFixture f;
        f.open(PageKey::About);
        auto* picture = f.w<QLabel>(QStringLiteral("Image_Welcome"));
        QVERIFY(!picture->pixmap().isNull());
        QCOMPARE(f.w<QLabel>(QStringLiteral("Label_Version"))->text(),
                 QStringLiteral("Version 3.05"));
        QCOMPARE(f.w<QLabel>(QStringLiteral("Label_Contact"))->text(),
                 QStringLiteral("Halvitron Building Automation\n"
                                "Distribution and service\n"
                                "www.halvitron.example\n"
                                "service@halvitron.example"));
        // Below the picture, above the version.
        QVERIFY(f.w(QStringLiteral("Label_Contact"))->y() >= picture->geometry().bottom() + 8);
        QVERIFY(f.w(QStringLiteral("Label_Contact"))->geometry().bottom() <
                f.w(QStringLiteral("Label_Version"))->y());
    }

    // The picture is read at the first showing, not again at every rebuild.
    void aboutPictureReadOnce() {
        OptionsFixture f;
        f.open(PageKey::About);
        QVERIFY(!f.w<QLabel>(QStringLiteral("Image_Welcome"))->pixmap().isNull());
        // The program folder is pointed at a missing path. The picture must still show after a
        // rebuild, so it was kept from the first load.
        f.session.programDir = f.env.paths.programDir + QStringLiteral("/no such folder");
        f.open(PageKey::MainSetup);
        f.open(PageKey::About);
        QVERIFY(!f.w<QLabel>(QStringLiteral("Image_Welcome"))->pixmap().isNull());
    }

    // A current channel above 127 is read as its lower seven bits by the page as by the window.
    void currentChannelAbove127() {
        OptionsFixture f;
        f.image.ChannelData[9][0] = ChannelType::Mono;
        // CurChannel 137 must act as channel 9. The caption, the written byte and the signal
        // argument all use 9.
        f.image.CurChannel = 128 + 9;
        f.open(PageKey::Channel);
        QCOMPARE(f.form->windowTitle(), QStringLiteral("B2   T100"));
        QSignalSpy cell(f.form.get(), &F_options::channelTypeChanged);
        QCOMPARE(f.focused(), f.w(QStringLiteral("Chk_InvertMono")));
        QTest::keyClick(f.focused(), Qt::Key_Space);
        QCOMPARE(f.byte(9, 1), 1);
        QCOMPARE(cell.count(), 1);
        // channelTypeChanged carries the masked channel 9, not 137.
        QCOMPARE(cell.first().value(0).toInt(), 9);
        QVERIFY(f.image.Changed);
    }

    // Coming back to the window rebuilds the page from the image; the About page hands the
    // focus straight back to the main window.
    void activationRebuilds() {
        OptionsFixture f;
        f.openChannel(4, 3);
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // The type changes behind the form's back, from timer 3 to realtime 6. Only the rebuild on
        // activation can bring the realtime frame up.
        f.image.ChannelData[4][0] = 6;  // the main window changed the type meanwhile
        QSignalSpy back(f.form.get(), &F_options::focusToMain);
        f.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        QVERIFY(f.w(QStringLiteral("Frame_RealTime_Setup"))->isVisible());
        QCOMPARE(back.count(), 0);

        // setPageKey alone does not rebuild. The next activation builds the About page and emits
        // focusToMain exactly once.
        f.form->setPageKey(PageKey::About);
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        f.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        QVERIFY(f.w(QStringLiteral("Frame_Welcome"))->isVisible());
        QCOMPARE(back.count(), 1);
    }

    // A message box over the window (the help of a field) keeps the field when it closes.
    void comingBackFromAMessageBox() {
        OptionsFixture f;
        SetChannelType(f.image, 4, 6);
        f.openChannel(4, 6);
        // The first digit 0 goes into HourOFF_0 and is stored at once as byte 4.
        f.typeInto(f.w(QStringLiteral("HourOFF_0")), QStringLiteral("0"));
        QDialog box;
        box.setModal(true);
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        box.close();
        f.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        QCOMPARE(f.focused()->objectName(), QStringLiteral("HourOFF_0"));
        // The box was not left: no midnight correction, and the next digit continues.
        QCOMPARE(f.byte(4, 4), 0x00);
        f.type(QStringLiteral("7"));
        // Because entry was not restarted, 7 joins the 0 into packed 0x07 instead of replacing it.
        QCOMPARE(f.byte(4, 4), 0x07);
    }

    void placedBesideTheMainWindow() {
        OptionsFixture f;
        // Before any page is opened, the form starts on the About key at a fixed position and
        // size.
        QCOMPARE(f.form->pageKey(), PageKey::About);
        QCOMPARE(f.form->pos(), QPoint(294, 0));
        QCOMPARE(f.form->size(), QSize(352, 453));
    }
};

QTEST_MAIN(TstOptionsForm)
#include "tst_options_form.moc"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

#include "options_fixture.h"

namespace {
QLineEdit* number(const OptionsFixture& f, int i) {
    return f.box(QStringLiteral("Txt_PhoneNo_%1").arg(i));
}
// A click on the box itself, left of its caption.
void click(QCheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}
bool red(const QLineEdit* box) {
    return box->palette().color(QPalette::Text) == QColor(255, 0, 0);
}
}  // namespace

// The SMS and dial-in page: numbers checked on Enter and when left, the texts and their
// limits, the dial-out method and the two dial-in switches.
class TstPageSms : public QObject {
    Q_OBJECT
  private slots:
    void numbers_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("valid");
        QTest::newRow("twelve digits, leading zeros") << "000012345678" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("international") << "+4512345678" << true;
        QTest::newRow("dashes") << "45-12-34-56" << false;
        QTest::newRow("full stop") << "45.1234" << false;
        QTest::newRow("comma") << "45,12" << false;
        QTest::newRow("blank") << "45 12" << false;
        QTest::newRow("exponent") << "1e5" << false;
        QTest::newRow("plus alone") << "+" << false;
        QTest::newRow("plus inside") << "45+12" << false;
        QTest::newRow("two plus signs") << "++45" << false;
    }
    // Enter: a valid number goes on in black, an invalid one turns red and keeps the focus.
    // The text is stored either way.
    void numbers() {
        QFETCH(QString, typed);
        QFETCH(bool, valid);
        OptionsFixture f;
        f.image.SmsText[1] = QStringLiteral("999");
        f.open(PageKey::SmsSetup);
        f.focus(number(f, 1));
        QTest::keyClick(f.focused(), Qt::Key_Delete);
        QTest::keyClicks(f.focused(), typed);
        QTest::keyClick(f.focused(), Qt::Key_Return);
        QCOMPARE(f.image.SmsText[1], typed);
        QVERIFY(f.image.Changed);
        QCOMPARE(f.focused(), valid ? number(f, 2) : number(f, 1));
        QCOMPARE(red(number(f, 1)), !valid);
        QCOMPARE(f.prompter.beeps, 0);
    }

    // Leaving an invalid number beeps and puts the focus back; leaving a valid one does not.
    void leavingAnInvalidNumber() {
        OptionsFixture f;
        f.open(PageKey::SmsSetup);
        f.typeInto(number(f, 2), QStringLiteral("12-34"));
        QTest::keyClick(f.focused(), Qt::Key_Tab);
        QCOMPARE(f.prompter.beeps, 1);
        QTRY_COMPARE(f.focused(), number(f, 2));
        QVERIFY(!red(number(f, 2)));  // red only once confirmed with Enter
        QTest::keyClicks(f.focused(), QStringLiteral("1234"));
        QTest::keyClick(f.focused(), Qt::Key_Tab);
        QTest::qWait(20);
        QCOMPARE(f.focused(), number(f, 3));
        QCOMPARE(f.prompter.beeps, 1);
        QCOMPARE(f.image.SmsText[2], QStringLiteral("1234"));
    }

    // Ctrl or Alt send the focus to the grid; an invalid number does not pull it back.
    void ctrlOrAltLeaveAnInvalidNumber_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifier");
        QTest::newRow("Ctrl") << int(Qt::Key_Control) << int(Qt::ControlModifier);
        QTest::newRow("Alt") << int(Qt::Key_Alt) << int(Qt::AltModifier);
    }
    void ctrlOrAltLeaveAnInvalidNumber() {
        QFETCH(int, key);
        QFETCH(int, modifier);
        OptionsFixture f;
        QWidget main;  // stands in for the main window and its grid
        auto* grid = new QLineEdit(&main);
        main.show();
        QObject::connect(f.form.get(), &F_options::focusToMain, &main, [&main, grid] {
            main.activateWindow();
            grid->setFocus();
        });
        f.open(PageKey::SmsSetup);
        f.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        // Activation builds the page again, with the focus on the first number.
        QTRY_COMPARE(f.focused(), number(f, 0));
        f.type(QStringLiteral("12.34"));
        QSignalSpy back(f.form.get(), &F_options::focusToMain);
        QTest::keyPress(f.focused(), Qt::Key(key), Qt::KeyboardModifiers(modifier));
        QCOMPARE(back.size(), 1);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTest::qWait(50);
        QVERIFY(main.isActiveWindow());
        QVERIFY(!f.form->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(f.image.SmsText[0], QStringLiteral("12.34"));
        QVERIFY(f.prompter.beeps >= 1);  // the number is still reported
    }

    // A loaded switch other than 0 counts as on and is stored as 1, without Changed.
    void loadedSwitches() {
        OptionsFixture f;
        f.image.MainSettings[53] = 7;
        f.image.MainSettings[54] = 3;
        f.image.MainSettings[14] = 9;
        f.image.SmsText[6] = QStringLiteral("12 34");
        f.open(PageKey::SmsSetup);
        QVERIFY(f.w<QCheckBox>("Chk_saftyPASSW")->isChecked());
        QVERIFY(f.w<QCheckBox>("Chk_saftyDialin")->isChecked());
        QCOMPARE(f.w<QComboBox>("Combo_DialOutMethod")->currentIndex(), 1);
        QCOMPARE(f.setting(53), 1);
        QCOMPARE(f.setting(54), 1);
        QCOMPARE(f.setting(14), 1);
        QVERIFY(!f.image.Changed);
        QVERIFY(f.box("Txt_DialInPassword")->isEnabled());
        QVERIFY(f.box("txt_SmsRespTime")->isEnabled());
        for (int i = 4; i < 8; ++i) QVERIFY(number(f, i)->isEnabled());
        QVERIFY(red(number(f, 6)));  // a stored number that cannot be dialled shows so
        QVERIFY(!red(number(f, 5)));
    }

    void switchesByClick() {
        OptionsFixture f;
        f.open(PageKey::SmsSetup);
        for (int i = 4; i < 8; ++i) QVERIFY(!number(f, i)->isEnabled());
        QVERIFY(!f.box("Txt_DialInPassword")->isEnabled());
        click(f.w<QCheckBox>("Chk_saftyDialin"));
        QCOMPARE(f.setting(54), 1);
        QVERIFY(f.image.Changed);
        for (int i = 4; i < 8; ++i) QVERIFY(number(f, i)->isEnabled());
        click(f.w<QCheckBox>("Chk_saftyPASSW"));
        QCOMPARE(f.setting(53), 1);
        QVERIFY(f.box("Txt_DialInPassword")->isEnabled());
        f.image.Changed = false;
        click(f.w<QCheckBox>("Chk_saftyDialin"));
        QCOMPARE(f.setting(54), 0);
        QVERIFY(f.image.Changed);
        QVERIFY(!number(f, 4)->isEnabled());
    }

    // Method 0 has no response time: the box is disabled and its byte kept.
    void dialOutMethod() {
        OptionsFixture f;
        f.image.MainSettings[14] = 1;
        f.image.MainSettings[55] = 12;
        f.open(PageKey::SmsSetup);
        QCOMPARE(f.box("txt_SmsRespTime")->text(), QStringLiteral("12"));
        f.focus(f.w("Combo_DialOutMethod"));
        QTest::keyClick(f.focused(), Qt::Key_A);  // a typed character changes nothing
        QCOMPARE(f.setting(14), 1);
        QVERIFY(!f.image.Changed);
        QTest::keyClick(f.focused(), Qt::Key_Up);
        QCOMPARE(f.setting(14), 0);
        QVERIFY(f.image.Changed);
        QVERIFY(!f.box("txt_SmsRespTime")->isEnabled());
        QCOMPARE(f.setting(55), 12);
        QTest::keyClick(f.focused(), Qt::Key_Return);
        QCOMPARE(f.focused()->objectName(), QStringLiteral("Chk_saftyDialin"));
    }

    void responseTime_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("enter");  // else the box is left with Tab
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("2 5") << "25" << true << "25" << 25;
        QTest::newRow("4 5 starts over") << "45" << true << "05" << 5;
        QTest::newRow("0 confirmed as 1") << "0" << true << "01" << 1;
        QTest::newRow("0 left as 1") << "0" << false << "01" << 1;
        QTest::newRow("letters ignored") << "x" << true << "07" << 7;
    }
    void responseTime() {
        QFETCH(QString, keys);
        QFETCH(bool, enter);
        QFETCH(QString, text);
        QFETCH(int, value);
        OptionsFixture f;
        f.image.MainSettings[14] = 1;
        f.image.MainSettings[55] = 7;
        f.open(PageKey::SmsSetup);
        f.typeInto(f.w("txt_SmsRespTime"), keys);
        QTest::keyClick(f.focused(), enter ? Qt::Key_Return : Qt::Key_Tab);
        QCOMPARE(f.box("txt_SmsRespTime")->text(), text);
        QCOMPARE(f.setting(55), value);
        QCOMPARE(f.image.Changed, value != 7);
        QCOMPARE(f.focused()->objectName(), QStringLiteral("Chk_saftyDialin"));
    }

    // The texts keep to their room: a character beyond it beeps and is not stored.
    void limits_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("room");
        QTest::newRow("number") << "Txt_PhoneNo_3" << 16;
        QTest::newRow("password") << "Txt_DialInPassword" << 4;
        QTest::newRow("identification") << "Txt_SmsIdInfo" << 31;
    }
    void limits() {
        QFETCH(QString, box);
        QFETCH(int, room);
        OptionsFixture f;
        f.image.MainSettings[53] = 1;
        f.open(PageKey::SmsSetup);
        f.focus(f.w(box));
        const QString typed = QString(room + 1, QLatin1Char('7'));
        QTest::keyClicks(f.focused(), typed);
        QCOMPARE(f.prompter.beeps, 1);
        const QString stored = box == "Txt_DialInPassword" ? f.image.SmsText[8]
                               : box == "Txt_SmsIdInfo"    ? f.image.SmsIdInfo
                                                           : f.image.SmsText[3];
        QCOMPARE(stored, typed.left(room));
    }
};

QTEST_MAIN(TstPageSms)
#include "tst_page_sms.moc"

/*
 * Drives the configuration check through the main window. When the image has errors or warnings,
 * File Write asks before writing. The check window lists findings and checks again on demand.
 * Choosing a finding moves the form to the channel or logic page and the field it concerns.
 * Findings come from settings placed on the fixture's fresh image, and all texts are the fixture's
 * placeholders.
 */
#include <QTreeWidget>

#include "editors/options_page.h"
#include "main_window_fixture.h"
#include "model/channel_text.h"
#include "model/settings_bytes.h"
#include "shell/check_window.h"

namespace {
// These are channel indexes: A1 is 0, C1 is 16 and D8 is 31.
constexpr int A1 = 0, C1 = 16, D8 = 31;

// One warning (a siren with no detector on A1) and one error (a holiday on 30 February).
void warningAndError(MainWindowFixture& f) {
    SetChannelType(*f.image, A1, ChannelType::IntruderSiren);
    // The four bytes from HolidayPeriods hold the first period. Zeroing its first byte, as
    // windowListsAndRefreshes does, is enough to clear the error.
    const int first = SettingsByte::HolidayPeriods;
    f.image->MainSettings[first] = 0x02;
    f.image->MainSettings[first + 1] = 0x30;
    f.image->MainSettings[first + 2] = 0x03;
    f.image->MainSettings[first + 3] = 0x01;
}

// Returns the first top-level row whose text column contains part, or nullptr when none does.
QTreeWidgetItem* rowWith(CheckWindow* window, const QString& part) {
    QTreeWidget* list = window->list();
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(1).contains(part)) return list->topLevelItem(i);
    return nullptr;
}

// Returns the object name of the options page's focused widget, or an empty string when nothing
// there has focus.
QString focusedField(MainWindowFixture& f) {
    QWidget* focus = f.window->options()->focusWidget();
    return focus ? focus->objectName() : QString();
}
}  // namespace

class TstCheckWindow : public QObject {
    Q_OBJECT
  private slots:
    // With findings, File Write asks first: Show lists them and writes nothing, Write goes on,
    // Cancel stops.
    void writeAsksWithFindings_data() {
        // answer is the index of the chosen button in Show|Write|Cancel, and -1 stands for a
        // closed box, which acts like Cancel.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("writes");
        QTest::addColumn<bool>("shows");
        QTest::newRow("Show") << 0 << false << true;
        QTest::newRow("Write") << 1 << true << false;
        QTest::newRow("Cancel") << 2 << false << false;
        QTest::newRow("box closed") << -1 << false << false;
    }

    void writeAsksWithFindings() {
        QFETCH(int, answer);
        QFETCH(bool, writes);
        QFETCH(bool, shows);
        MainWindowFixture f(warningAndError);
        // The answer is queued before the shortcut, which prompts only because warningAndError
        // produced findings.
        f.prompter.choices << answer;
        f.key(Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(f.prompter.shown.size(), 1);
        QCOMPARE(f.prompter.shown[0].kind, QStringLiteral("choose"));
        QCOMPARE(f.prompter.shown[0].text, QStringLiteral("1 error, 1 warning: write anyway?"));
        // The title carries the caption, then the button labels after a newline. A single error is
        // enough for the critical icon.
        QCOMPARE(f.prompter.shown[0].title, QStringLiteral("Halvitron M2080\nShow|Write|Cancel"));
        QCOMPARE(f.prompter.shown[0].icon, Prompter::Icon::Critical);
        QCOMPARE(f.dialogs.size(), writes ? 1 : 0);
        CheckWindow* window = f.window->findChild<CheckWindow*>();
        // window is null when the box never showed it, so the test short-circuits instead of
        // dereferencing it.
        QCOMPARE(window && window->isVisible(), shows);
        if (shows) QCOMPARE(window->list()->topLevelItemCount(), 2);
    }

    void soundWriteAsksNothing() {
        MainWindowFixture f;
        f.window->menus().M_File_Write->trigger();
        // The fresh image has no findings, so the serial dialog opens without a question.
        QVERIFY(f.prompter.shown.isEmpty());
        QCOMPARE(f.dialogs.size(), 1);
        // A warning alone asks too, with the warning icon.
        SetChannelType(*f.image, A1, ChannelType::IntruderSiren);
        f.prompter.choices << 1;
        f.window->menus().M_File_Write->trigger();
        QCOMPARE(f.prompter.shown.last().text, QStringLiteral("1 warning: write anyway?"));
        QCOMPARE(f.prompter.shown.last().icon, Prompter::Icon::Warning);
        QCOMPARE(f.dialogs.size(), 2);
    }

    // The window lists severity and text, checks again when asked, and says so when sound.
    void windowListsAndRefreshes() {
        MainWindowFixture f(warningAndError);
        f.window->menus().Menu_Edit_Check->trigger();
        CheckWindow* window = f.window->findChild<CheckWindow*>();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->focusWidget(), window->list());  // the keys reach the list at once
        QCOMPARE(window->list()->topLevelItemCount(), 2);
        QTreeWidgetItem* siren = window->list()->topLevelItem(0);
        QCOMPARE(siren->text(0), QStringLiteral("warning"));
        // Warnings are listed before errors. "type 12" is the fixture's text 112, the name for the
        // siren's type code.
        QCOMPARE(siren->text(1), QStringLiteral("A1 type 12: no detector of this alarm is in use"));
        QCOMPARE(window->list()->topLevelItem(1)->text(0), QStringLiteral("error"));
        SetChannelType(*f.image, A1, ChannelType::Mono);
        f.image->MainSettings[SettingsByte::HolidayPeriods] = 0;
        f.window->menus().Menu_Edit_Check->trigger();
        // The same window checks again. With nothing found, it shows one message row while
        // findings() stays empty, so that row is not a finding.
        QCOMPARE(window->list()->topLevelItemCount(), 1);
        QVERIFY(window->list()->topLevelItem(0)->text(1).startsWith(QStringLiteral("No findings")));
        QVERIFY(window->findings().empty());
        // F1 explains the window; Escape closes it.
        f.texts->HelpText[1960] = QStringLiteral("help 1960");
        QTest::keyClick(window->list(), Qt::Key_F1);
        QCOMPARE(f.prompter.messages(), QStringList{QStringLiteral("help 1960")});
        QTest::keyClick(window->list(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }

    // A double-click opens the channel's page at the field; Enter does the same for a
    // module-wide page, on the right logic block.
    void choosingAFindingOpensItsPage() {
        MainWindowFixture f([](MainWindowFixture& m) {
            m.image->MainSettings[SettingsByte::LastChannel] = D8;
            SetChannelType(*m.image, C1, ChannelType::Timer);
            m.image->ChannelData[C1][15] = 100;  // M5, above the last channel
            SetChannelType(*m.image, A1, ChannelType::Mono);
            m.image->LogicLine[20] = {ChannelRef::PseudoFirst, A1, A1, 0x04};
            m.image->LogicLine[21] = {ChannelRef::PseudoFirst, A1, A1, 0x04};
        });
        f.window->menus().Menu_Edit_Check->trigger();
        CheckWindow* window = f.window->findChild<CheckWindow*>();
        QTreeWidgetItem* timer = rowWith(window, QStringLiteral("C1 type 3"));
        QVERIFY(timer);
        QTreeWidget* list = window->list();
        const QRect rect = list->visualItemRect(timer);
        // A double-click is a click, then the double-click event.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        // The single click only selects the row, and the current channel stays A1.
        QCOMPARE(f.cur(), A1);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(f.cur(), C1);
        QCOMPARE(f.window->options()->pageKey(), PageKey::Channel);
        QCOMPARE(focusedField(f), QStringLiteral("Timer_NoPulses"));

        QTreeWidgetItem* logic = rowWith(window, QStringLiteral("text 90 3, line 6"));
        QVERIFY(logic);
        list->setCurrentItem(logic);
        // The list is given focus first so that Return reaches it.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(f.window->options()->pageKey(), PageKey::Logic);
        // The logic finding opens block 2 with the output field of its line focused.
        QCOMPARE(int(f.image->CurLogicBlock), 2);
        QCOMPARE(focusedField(f), QStringLiteral("T_LogicOut_5"));
        // Moving between pages to show findings leaves the image unchanged.
        QVERIFY(!f.image->Changed);
    }
};

QTEST_MAIN(TstCheckWindow)
#include "tst_check_window.moc"

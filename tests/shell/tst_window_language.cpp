#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "main_window_fixture.h"
#include "shell/qt_prompter.h"
#include "when_modal.h"

namespace {
// Qt's own texts as the user reads them in a question and a file dialog.
struct QtTexts {
    QString yes, no, cancel;
};

void useShippedLanguages(MainWindowFixture& fx) {
    const QString dir = QStringLiteral(M2080_SOURCE_DIR "/resources/Language/");
    fx.settings.LanguageFile = {dir + "English.dat", dir + "Deutsch.dat", dir + "Dansk.dat"};
}

QString plain(const QAbstractButton* button) {
    return button ? button->text().remove(QLatin1Char('&')) : QStringLiteral("(none)");
}

// Asks the question of leaving with changes (text 169) and opens the file dialog (title text
// 32) over the main window, answering both, and reads their buttons. With
// M2080_SCREENSHOT_DIR set both are saved as pictures.
QtTexts askAndLook(QtPrompter& prompter, const LanguageTable& texts, const QString& language,
                   const QString& folder) {
    QtTexts seen;
    const QString dir = qEnvironmentVariable("M2080_SCREENSHOT_DIR");
    auto shoot = [&](QWidget* w, const char* what) {
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        w->grab().save(QStringLiteral("%1/%2-%3.png").arg(dir, language, QLatin1String(what)));
    };
    whenModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) return;
        seen.yes = plain(box->button(QMessageBox::Yes));
        seen.no = plain(box->button(QMessageBox::No));
        shoot(box, "question");
        box->button(QMessageBox::Cancel)->click();
    });
    prompter.askYesNoCancel(texts.text(169), QStringLiteral("Halvitron M2080"),
                            Prompter::Icon::None);
    whenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog) return;
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        seen.cancel = plain(buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr);
        shoot(dialog, "file-dialog");
        dialog->reject();
    });
    prompter.openFileName(texts.text(32), QStringLiteral("Vexo (*.M80 *.m80)"), folder);
    return seen;
}
}  // namespace

// Qt's own dialogs and buttons speak the language chosen in the tool, from the start and after
// every switch of language.
class TstWindowLanguage : public QObject {
    Q_OBJECT
  private slots:
    // The program starts in each shipped language (its locale code, text 362).
    void qtTextsFollowTheLanguage_data() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("English") << 0 << "Yes"
                                 << "No"
                                 << "Cancel";
        QTest::newRow("Deutsch") << 1 << "Ja"
                                 << "Nein"
                                 << "Abbrechen";
        QTest::newRow("Dansk") << 2 << "Ja"
                               << "Nej"
                               << "Annuller";
    }
    void qtTextsFollowTheLanguage() {
        QFETCH(int, lang);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        QFETCH(QString, cancel);
        MainWindowFixture f([&](MainWindowFixture& fx) {
            useShippedLanguages(fx);
            QVERIFY(LoadLanguage(*fx.texts, fx.settings, lang, 0, LanguageTable::MaxText,
                                 fx.prompter, nullptr));
        });
        QtPrompter prompter;
        prompter.setMainWindow(f.window.get());
        const QtTexts seen = askAndLook(
            prompter, *f.texts, QString::fromLatin1(QTest::currentDataTag()), f.env.dir.path());
        QCOMPARE(seen.yes, yes);
        QCOMPARE(seen.no, no);
        QCOMPARE(seen.cancel, cancel);
    }

    // A switch of language takes Qt's texts along, and back again.
    void switchingLanguage() {
        MainWindowFixture f(useShippedLanguages);
        QtPrompter prompter;
        prompter.setMainWindow(f.window.get());
        const MainMenus& m = f.window->menus();
        m.Menu_View_Sprog[1]->trigger();
        QCOMPARE(f.window->qtTranslations().installed(), QStringLiteral("de_DE"));
        QCOMPARE(askAndLook(prompter, *f.texts, {}, f.env.dir.path()).no, QStringLiteral("Nein"));
        m.Menu_View_Sprog[2]->trigger();
        QCOMPARE(askAndLook(prompter, *f.texts, {}, f.env.dir.path()).no, QStringLiteral("Nej"));
        m.Menu_View_Sprog[0]->trigger();
        QCOMPARE(f.window->qtTranslations().installed(), QString());
        QCOMPARE(askAndLook(prompter, *f.texts, {}, f.env.dir.path()).no, QStringLiteral("No"));
    }
};

QTEST_MAIN(TstWindowLanguage)
#include "tst_window_language.moc"

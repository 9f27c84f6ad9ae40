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

QString plain(const QAbstractButton* button) {
    return button ? button->text().remove(QLatin1Char('&')) : QStringLiteral("(none)");
}

// Asks a Yes/No/Cancel question and opens a file dialog over the main window, answering both,
// and reads their buttons. With M2080_SCREENSHOT_DIR set both are saved as pictures.
QtTexts askAndLook(QtPrompter& prompter, const QString& language, const QString& folder) {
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
    prompter.askYesNoCancel(QStringLiteral("?"), QStringLiteral("Halvitron M2080"),
                            Prompter::Icon::None);
    whenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog) return;
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        seen.cancel = plain(buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr);
        shoot(dialog, "file-dialog");
        dialog->reject();
    });
    prompter.openFileName(QStringLiteral("Open"), QStringLiteral("Vexo (*.M80 *.m80)"), folder);
    return seen;
}
}  // namespace

// Qt's own dialogs and buttons speak the language chosen in the tool, from the start and after
// every switch of language.
class TstWindowLanguage : public QObject {
    Q_OBJECT
  private slots:
    void qtTextsFollowTheLanguage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("English") << QStringLiteral("en") << "Yes"
                                 << "No"
                                 << "Cancel";
        QTest::newRow("Deutsch") << QStringLiteral("de") << "Ja"
                                 << "Nein"
                                 << "Abbrechen";
        QTest::newRow("Dansk") << QStringLiteral("da") << "Ja"
                               << "Nej"
                               << "Annuller";
    }
    void qtTextsFollowTheLanguage() {
        QFETCH(QString, code);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        QFETCH(QString, cancel);
        MainWindowFixture f([&](MainWindowFixture& fx) { fx.texts->LangText[362] = code; });
        QtPrompter prompter;
        prompter.setMainWindow(f.window.get());
        const QtTexts seen =
            askAndLook(prompter, QString::fromLatin1(QTest::currentDataTag()), f.env.dir.path());
        QCOMPARE(seen.yes, yes);
        QCOMPARE(seen.no, no);
        QCOMPARE(seen.cancel, cancel);
    }

    // A switch of language takes Qt's texts along, and back again.
    void switchingLanguage() {
        MainWindowFixture f([](MainWindowFixture& fx) {
            const QString dir = QStringLiteral(M2080_SOURCE_DIR "/resources/Language/");
            fx.settings.LanguageFile = {dir + "English.dat", dir + "Deutsch.dat",
                                        dir + "Dansk.dat"};
        });
        QtPrompter prompter;
        prompter.setMainWindow(f.window.get());
        const MainMenus& m = f.window->menus();
        m.Menu_View_Sprog[1]->trigger();
        QCOMPARE(f.window->qtTranslations().installed(), QStringLiteral("de_DE"));
        QCOMPARE(askAndLook(prompter, {}, f.env.dir.path()).no, QStringLiteral("Nein"));
        m.Menu_View_Sprog[2]->trigger();
        QCOMPARE(askAndLook(prompter, {}, f.env.dir.path()).no, QStringLiteral("Nej"));
        m.Menu_View_Sprog[0]->trigger();
        QCOMPARE(f.window->qtTranslations().installed(), QString());
        QCOMPARE(askAndLook(prompter, {}, f.env.dir.path()).no, QStringLiteral("No"));
    }
};

QTEST_MAIN(TstWindowLanguage)
#include "tst_window_language.moc"

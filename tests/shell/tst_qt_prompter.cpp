#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "files/config_file.h"
#include "shell/qt_prompter.h"
#include "support/test_env.h"

// The real message boxes and file dialogs, answered by a timer as a user would.
class TstQtPrompter : public QObject {
    Q_OBJECT

    // Runs act on the modal dialog once it is up, and again while it stays up (a file
    // dialog may still be reading its folder the first time).
    static void whenModal(const std::function<void(QWidget*)>& act) {
        auto* timer = new QTimer(qApp);  // owned by the application if the test ends first
        timer->setInterval(20);
        auto target = std::make_shared<QPointer<QWidget>>();
        auto seen = std::make_shared<bool>(false);
        QObject::connect(timer, &QTimer::timeout, [timer, act, target, seen] {
            if (!*seen) {
                *target = QApplication::activeModalWidget();
                *seen = !target->isNull();
            }
            if (*seen && (target->isNull() || !(*target)->isVisible())) {
                timer->stop();
                timer->deleteLater();
                return;
            }
            if (*seen) act(*target);
        });
        timer->start();
    }

  private slots:
    void questions() {
        QtPrompter prompter;
        QString shown;
        whenModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            shown = box->windowTitle() + '|' + box->text();
            QCOMPARE(box->icon(), QMessageBox::Warning);
            box->button(QMessageBox::No)->click();
        });
        QCOMPARE(prompter.askYesNo("Save first?", "Halvitron M2080", Prompter::Icon::Warning),
                 Prompter::Answer::No);
        QCOMPARE(shown, QStringLiteral("Halvitron M2080|Save first?"));

        // Escape on the three-button question is Cancel.
        whenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        QCOMPARE(prompter.askYesNoCancel("Leave?", "Halvitron M2080", Prompter::Icon::None),
                 Prompter::Answer::Cancel);
        whenModal(
            [](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click(); });
        QCOMPARE(prompter.askYesNoCancel("Leave?", "Halvitron M2080", Prompter::Icon::None),
                 Prompter::Answer::Yes);
    }

    void saveDialogFilterAndExtension() {
        TestEnv env;
        QtPrompter prompter;
        QStringList filters;
        whenModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            filters = dialog->nameFilters();
            // A name without an extension takes the one of the chosen type.
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(QStringLiteral("house"));
            static_cast<QDialog*>(dialog)->accept();
        });
        const QString path =
            prompter.saveFileName("Save as", ConfigFile::dialogFilter(), env.file("start"));
        QCOMPARE(path, env.file("house.M80"));
        QCOMPARE(filters.first(), QStringLiteral("Vexo (*.M80 *.m80)"));
        QVERIFY(filters.contains(QStringLiteral("T52xx09 (*.x09 *.X09)")));

        // Cancel is an empty answer.
        whenModal([](QWidget* w) { qobject_cast<QFileDialog*>(w)->reject(); });
        QCOMPARE(prompter.openFileName("Open", ConfigFile::dialogFilter(), env.file("start")),
                 QString());
    }

    void openDialogTakesLowerCaseFiles() {
        TestEnv env;
        writeFileBytes(env.file("lower.m80"), "x");
        QtPrompter prompter;
        whenModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(env.file("lower.m80"));
            static_cast<QDialog*>(dialog)->accept();
        });
        QCOMPARE(prompter.openFileName("Open", ConfigFile::dialogFilter(), env.dir.path()),
                 env.file("lower.m80"));
    }
};

QTEST_MAIN(TstQtPrompter)
#include "tst_qt_prompter.moc"

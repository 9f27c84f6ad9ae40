#include <QApplication>
#include <QDialog>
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
#include "when_modal.h"

// The real message boxes and file dialogs, answered by a timer as a user would.
class TstQtPrompter : public QObject {
    Q_OBJECT

  private slots:
    void questions() {
        QtPrompter prompter;
        QString shown;
        // The handler copies the title and text so that they can be compared after askYesNo
        // returns.
        whenModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            shown = box->windowTitle() + '|' + box->text();
            // Icon::Warning must reach the box as QMessageBox::Warning.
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
        // Clicking Yes in the same box returns Yes, so the Cancel above came from Escape and not
        // from a default answer.
        whenModal(
            [](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click(); });
        QCOMPARE(prompter.askYesNoCancel("Leave?", "Halvitron M2080", Prompter::Icon::None),
                 Prompter::Answer::Yes);
    }

    // Buttons of the caller's captions: the index of the one clicked; Enter is the first,
    // Escape the last.
    void choices() {
        QtPrompter prompter;
        const QStringList buttons{"Show", "Write", "Cancel"};
        QStringList captions;
        // The test does not rely on the order in which the box lays out its buttons: it finds
        // Write by its text and sorts the captions before comparing them.
        whenModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            captions.clear();
            for (QAbstractButton* b : box->buttons()) captions << b->text();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QLatin1String("Write")) b->click();
        });
        // Write is the caller's second caption, so the answer is 1 wherever the box placed it.
        QCOMPARE(prompter.choose("2 errors: write anyway?", "Halvitron M2080",
                                 Prompter::Icon::Critical, buttons),
                 1);
        captions.sort();
        QCOMPARE(captions, (QStringList{"Cancel", "Show", "Write"}));
        whenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        QCOMPARE(prompter.choose("?", "Halvitron M2080", Prompter::Icon::None, buttons), 2);
        whenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
        QCOMPARE(prompter.choose("?", "Halvitron M2080", Prompter::Icon::None, buttons), 0);
    }

    // A box is centred on the window that asked: the open dialog, the active window, and the
    // main window when no window is active (a message while the program is not in front).
    void boxCentredOnItsWindow_data() {
        QTest::addColumn<QString>("asking");
        QTest::newRow("active window") << QStringLiteral("active");
        QTest::newRow("no window active") << QStringLiteral("none");
        QTest::newRow("open dialog") << QStringLiteral("dialog");
    }
    void boxCentredOnItsWindow() {
        QFETCH(QString, asking);
        QWidget main;
        // The main window is centred near 540,410 and the dialog's centre is far from that, so a
        // box placed over the wrong owner misses by hundreds of pixels.
        main.setGeometry(330, 260, 420, 300);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QDialog dialog(&main);
        dialog.setGeometry(40, 40, 300, 200);
        QtPrompter prompter;
        // The main window is the owner left for the row where no window is active.
        prompter.setMainWindow(&main);
        QWidget* owner = &main;
        if (asking == QLatin1String("dialog")) {
            dialog.setModal(true);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            owner = &dialog;
        } else if (asking == QLatin1String("none")) {
            // With no window active, only the main window set above can be the owner.
            QApplication::setActiveWindow(nullptr);
            QVERIFY(!QApplication::activeWindow());
        } else {
            main.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&main));
        }
        QRect shownAt;
        whenModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            // Other modal widgets are ignored; only the message box is measured.
            if (!box) return;
            shownAt = box->geometry();
            box->button(QMessageBox::Ok)->click();
        });
        prompter.message(QStringLiteral("Saved."), QStringLiteral("Halvitron M2080"),
                         Prompter::Icon::None);
        // Up to 4 pixels, counting x and y together, are allowed between the box's centre and the
        // owner's centre; the wrong owner would be far outside that.
        const QPoint offset = shownAt.center() - owner->geometry().center();
        QVERIFY2(offset.manhattanLength() <= 4,
                 qPrintable(QStringLiteral("box at %1,%2, window centre %3,%4")
                                .arg(shownAt.center().x())
                                .arg(shownAt.center().y())
                                .arg(owner->geometry().center().x())
                                .arg(owner->geometry().center().y())));
    }

    void saveDialogFilterAndExtension() {
        TestEnv env;
        QtPrompter prompter;
        QStringList filters;
        whenModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            // The filters are read before accepting, while the dialog still exists.
            filters = dialog->nameFilters();
            // A name without an extension takes the one of the chosen type.
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(QStringLiteral("house"));
            static_cast<QDialog*>(dialog)->accept();
        });
        // Typing house with the first filter selected comes back as house.M80 in the start folder.
        const QString path =
            prompter.saveFileName("Save as", ConfigFile::dialogFilter(), env.file("start"));
        QCOMPARE(path, env.file("house.M80"));
        // The first filter is the selected one, so its extension is the one a bare name takes.
        QCOMPARE(filters.first(), QStringLiteral("Vexo (*.M80 *.m80)"));
        QVERIFY(filters.contains(QStringLiteral("T52xx09 (*.x09 *.X09)")));

        // Cancel is an empty answer.
        whenModal([](QWidget* w) { qobject_cast<QFileDialog*>(w)->reject(); });
        QCOMPARE(prompter.openFileName("Open", ConfigFile::dialogFilter(), env.file("start")),
                 QString());
    }

    void openDialogTakesLowerCaseFiles() {
        TestEnv env;
        // A lower-case .m80 file must be accepted, which the lower-case pattern in the filters
        // permits.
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

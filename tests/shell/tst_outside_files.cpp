#include <QDialog>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "files/more_texts.h"
#include "main_window_fixture.h"
#include "shell/outside_files.h"

using Answer = Prompter::Answer;

// Files that reach the main window from outside its menus: dropped on it, or handed over by
// a second start. Both open as File Open opens a chosen file.
class TstOutsideFiles : public QObject {
    Q_OBJECT

    // A drag of these URLs entering a grid cell and dropped there, as the desktop sends it;
    // whether the window took the drag.
    static bool drop(MainWindowFixture& f, const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        QWidget* target = f.cell(9);
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        return true;
    }
    static void changed(MainWindowFixture& f) {
        SetChannelType(*f.image, 3, ChannelType::Timer);
        f.image->Changed = true;
    }

  private slots:
    void droppedFileOpensAfterTheSavePrompt() {
        MainWindowFixture f;
        const QString good = f.saveFile(QStringLiteral("good.M80"), ChannelType::Water);
        changed(f);
        f.prompter.answers << Answer::No;
        QVERIFY(drop(f, {QUrl::fromLocalFile(good)}));
        QCOMPARE(f.prompter.shown.size(), 1);
        QCOMPARE(f.prompter.shown[0].text, QStringLiteral("text 168"));
        QCOMPARE(f.image->type(0), ChannelType::Water);
        QCOMPARE(f.image->type(3), ChannelType::Blank);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Halvitron M2080 [good.M80]"));
        QCOMPARE(f.settings.RecentFile[0], good);
        QVERIFY(!f.image->Changed);

        // Yes, then a cancelled save dialog: nothing is thrown away.
        changed(f);
        f.prompter.answers << Answer::Yes;
        f.prompter.fileNames << QString();
        const QString other = f.saveFile(QStringLiteral("other.M80"), ChannelType::Smoke);
        QVERIFY(drop(f, {QUrl::fromLocalFile(other)}));
        QCOMPARE(f.image->type(3), ChannelType::Timer);
        QCOMPARE(f.image->type(0), ChannelType::Water);
        QVERIFY(f.image->Changed);
        QVERIFY(!f.prompter.unscripted);
    }

    // What a drop cannot open says so as File Open would, or is not taken at all.
    void droppedFilesThatDoNotOpen() {
        MainWindowFixture f;
        const QString good = f.saveFile(QStringLiteral("good.M80"), ChannelType::Water);
        const QString damaged = f.env.file(QStringLiteral("notes.txt"));
        writeFileBytes(damaged, "shopping list\r\n");

        // A file that is no configuration: the message File Open gives.
        QVERIFY(drop(f, {QUrl::fromLocalFile(damaged)}));
        QCOMPARE(f.prompter.shown.size(), 1);
        f.prompter.fileNames << damaged;
        f.window->menus().M_File_Open->trigger();
        QCOMPARE(f.prompter.shown.size(), 3);  // the open dialog, then the message
        QCOMPARE(f.prompter.shown[0].text, f.prompter.shown[2].text);
        QCOMPARE(f.prompter.shown[0].icon, f.prompter.shown[2].icon);
        f.prompter.shown.clear();

        // Several files: which one was meant is not guessed.
        QVERIFY(drop(f, {QUrl::fromLocalFile(good), QUrl::fromLocalFile(damaged)}));
        QCOMPARE(f.prompter.messages(), QStringList{MoreText::builtIn(MoreText::DropOneFile)});
        QCOMPARE(f.image->type(0), ChannelType::Blank);

        // Anything but local files is not taken.
        QVERIFY(!drop(f, {QUrl(QStringLiteral("https://example.org/a.M80"))}));
        QVERIFY(!drop(f, {QUrl::fromLocalFile(good), QUrl(QStringLiteral("https://x/b.M80"))}));
        QVERIFY(!drop(f, {}));
        QCOMPARE(f.prompter.shown.size(), 1);
        QCOMPARE(f.image->type(0), ChannelType::Blank);
    }

    // A handed-over file waits while a dialog waits for an answer (the image must not change
    // under it), then opens after the save prompt; of two handed meanwhile the later one wins.
    void handedFileWaitsForAnOpenDialog() {
        MainWindowFixture f;
        const QString first = f.saveFile(QStringLiteral("first.M80"), ChannelType::Smoke);
        const QString last = f.saveFile(QStringLiteral("last.M80"), ChannelType::Water);
        changed(f);
        QDialog dialog(f.window.get());
        dialog.setModal(true);
        dialog.show();
        QVERIFY(QApplication::activeModalWidget() == &dialog);

        f.window->openHandedPath(first);
        f.window->openHandedPath(last);
        QVERIFY(f.window->outsideFiles().isWaiting());
        QVERIFY(f.prompter.shown.isEmpty());
        QCOMPARE(f.image->type(3), ChannelType::Timer);

        // A second dialog after the first: still waiting.
        QDialog next(f.window.get());
        next.setModal(true);
        next.show();
        dialog.close();
        QVERIFY(f.window->outsideFiles().isWaiting());
        QVERIFY(f.prompter.shown.isEmpty());

        f.prompter.answers << Answer::No;
        next.close();
        QTRY_VERIFY(!f.window->outsideFiles().isWaiting());
        QCOMPARE(f.prompter.shown.size(), 1);
        QCOMPARE(f.prompter.shown[0].text, QStringLiteral("text 168"));
        QCOMPARE(f.image->type(0), ChannelType::Water);
        QCOMPARE(f.image->FilePath, last);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Halvitron M2080 [last.M80]"));
    }
};

QTEST_MAIN(TstOutsideFiles)
#include "tst_outside_files.moc"

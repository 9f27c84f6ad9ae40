#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "editors/options_context.h"
#include "editors/text_box.h"
#include "files/session.h"
#include "model/cp1252.h"
#include "model/text_limits.h"
#include "options_fixture.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

namespace {
// One box of either kind bound to a text of its own, in a shown window with the focus.
struct BoxFixture {
    TestEnv env;
    std::unique_ptr<ConfigImage> imagePtr = newImage();
    LanguageTable texts;
    AppSettings settings;
    SettingsStore store{env.paths.settingsFile};
    ScriptedPrompter prompter;
    Session session{*imagePtr, texts, settings, store, prompter, env.paths.programDir};
    QWidget window;
    OptionsContext ctx{session, &window};
    QString stored;
    QLineEdit* line = nullptr;
    MultiLineBox* lines = nullptr;
    TextBox* text = nullptr;
    std::unique_ptr<QSignalSpy> edits;

    BoxFixture(int limit, bool multiLine, const QString& initial = {}) : stored(initial) {
        QuietOffscreenWarnings();
        auto* layout = new QVBoxLayout(&window);
        auto storedText = [this]() -> QString& { return stored; };
        if (multiLine) {
            lines = new MultiLineBox(&window);
            layout->addWidget(lines);
            text = new TextBox(ctx, lines, limit, storedText);
        } else {
            line = new QLineEdit(&window);
            layout->addWidget(line);
            text = new TextBox(ctx, line, limit, storedText);
        }
        edits = std::make_unique<QSignalSpy>(text, &TextBox::edited);
        text->fill();
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window)) qWarning("window not active");
        box()->setFocus();
        // The cursor goes to the end, where typing adds.
        QTest::keyClick(box(), Qt::Key_End, multiLine ? Qt::ControlModifier : Qt::NoModifier);
    }

    bool changed() const { return imagePtr->Changed; }
    QWidget* box() const { return line ? static_cast<QWidget*>(line) : lines; }
    QString shown() const { return line ? line->text() : lines->shownText(); }
    // Each character as the key that produces it (a character beyond 16 bits is one key);
    // LF is the Enter key.
    void type(const QString& keys) {
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const QChar c = keys.at(i);
            if (c == u'\n') {
                QTest::sendKeyEvent(QTest::Click, box(), Qt::Key_Return, QStringLiteral("\r"),
                                    Qt::NoModifier);
                continue;
            }
            const qsizetype n = c.isHighSurrogate() ? 2 : 1;
            QTest::sendKeyEvent(QTest::Click, box(), Qt::Key(c.toUpper().unicode()), keys.mid(i, n),
                                Qt::NoModifier);
            i += n - 1;
        }
    }
    void paste(const QString& t) {
        QApplication::clipboard()->setText(t);
        if (line)
            line->paste();
        else
            lines->paste();
    }
    // A drag from another program let in and dropped at the start of the box.
    void drop(const QString& t) {
        QMimeData mime;
        mime.setText(t);
        QWidget* target = line ? static_cast<QWidget*>(line) : lines->viewport();
        const QPoint at(2, 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
    }
    void enter(const QString& how, const QString& t) {
        if (how == QLatin1String("typed"))
            type(t);
        else if (how == QLatin1String("pasted"))
            paste(t);
        else
            drop(t);
    }
};
}  // namespace

// The one text-box helper of the options window, on both kinds of box.
class TstTextBox : public QObject {
    Q_OBJECT
  private slots:
    void fillingChangesNothing_data() {
        QTest::addColumn<bool>("multiLine");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        const QString longText = QStringLiteral("say \"a\" ") + QString(40, u'x');
        QTest::newRow("one line, long, quotes") << false << longText << longText;
        QTest::newRow("notes with CR LF")
            << true << QStringLiteral("\"a\"\r\nb\r\n") << QStringLiteral("\"a\"\nb\n");
        QTest::newRow("notes beyond the limit")
            << true << QString(300, u'n') + QStringLiteral("\r\nz")
            << QString(300, u'n') + QStringLiteral("\nz");
    }
    void fillingChangesNothing() {
        QFETCH(bool, multiLine);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        BoxFixture f(multiLine ? TextLimit::LogicText : TextLimit::ChannelDescription, multiLine,
                     stored);
        QCOMPARE(f.shown(), shown);
        f.text->fill();
        QCOMPARE(f.stored, stored);
        QVERIFY(!f.changed());
        QCOMPARE(f.edits->count(), 0);
        QCOMPARE(f.prompter.beeps, 0);
    }

    void lengthLimits_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("characters");
        QTest::addColumn<bool>("multiLine");
        QTest::newRow("description") << TextLimit::ChannelDescription << 31 << false;
        QTest::newRow("SMS number") << TextLimit::SmsNumber << 16 << false;
        QTest::newRow("password") << TextLimit::DialInPassword << 4 << false;
        QTest::newRow("identification") << TextLimit::SmsIdentification << 31 << false;
        QTest::newRow("general description") << TextLimit::LogicText << 256 << false;
        QTest::newRow("logic block notes") << TextLimit::LogicText << 256 << true;
    }
    void lengthLimits() {
        QFETCH(int, limit);
        QFETCH(int, characters);
        QFETCH(bool, multiLine);
        QCOMPARE(limit, characters);
        BoxFixture f(limit, multiLine);
        const QString full = QString(limit - 1, u'a');
        f.type(full);
        QCOMPARE(f.stored, full);
        QVERIFY(f.changed());
        QCOMPARE(f.edits->count(), limit - 1);
        // Two characters do not fit in one: the whole paste is refused.
        f.paste(QStringLiteral("bc"));
        QCOMPARE(f.prompter.beeps, 1);
        QCOMPARE(f.stored, full);
        f.paste(QStringLiteral("b"));
        QCOMPARE(f.stored, full + u'b');
        f.type(QStringLiteral("c"));
        QCOMPARE(f.prompter.beeps, 2);
        QCOMPARE(f.stored, full + u'b');
        QCOMPARE(f.shown(), full + u'b');
        // Typing over a selection keeps the length.
        f.box()->setFocus();
        QTest::keyClick(f.box(), Qt::Key_Left, Qt::ShiftModifier);
        f.type(QStringLiteral("d"));
        QCOMPARE(f.stored, full + u'd');
        QCOMPARE(f.prompter.beeps, 2);
    }

    // A line break shows as LF and is stored as CR LF, counting two.
    void notesCountCrLf() {
        const QString start = QStringLiteral("ab\r\n") + QString(249, u'x');  // 253 stored
        BoxFixture f(TextLimit::LogicText, true, start);
        f.type(QStringLiteral("\n"));
        QCOMPARE(f.stored, start + QStringLiteral("\r\n"));
        f.type(QStringLiteral("\n"));  // 257
        QCOMPARE(f.prompter.beeps, 1);
        f.type(QStringLiteral("y"));
        QCOMPARE(f.stored.size(), 256);
        f.paste(QStringLiteral("z"));
        QCOMPARE(f.prompter.beeps, 2);
        QCOMPARE(f.stored, start + QStringLiteral("\r\ny"));
        QCOMPARE(f.shown(), QStringLiteral("ab\n") + QString(249, u'x') + QStringLiteral("\ny"));

        BoxFixture g(TextLimit::LogicText, true);
        g.paste(QStringLiteral("one\r\ntwo\rthree\n"));
        QCOMPARE(g.stored, QStringLiteral("one\r\ntwo\r\nthree\r\n"));
        g.paste(QString(256 - g.stored.size() - 1, u'p') + u'\n');  // one short for the CR LF
        QCOMPARE(g.prompter.beeps, 1);
        QCOMPARE(g.stored, QStringLiteral("one\r\ntwo\r\nthree\r\n"));
    }

    void unstorableCharactersAreRefused_data() {
        QTest::addColumn<bool>("multiLine");
        QTest::addColumn<QString>("how");
        for (bool multi : {false, true})
            for (const char* how : {"typed", "pasted", "dropped"})
                QTest::addRow("%s, %s", multi ? "notes" : "one line", how) << multi << how;
    }
    void unstorableCharactersAreRefused() {
        QFETCH(bool, multiLine);
        QFETCH(QString, how);
        BoxFixture f(TextLimit::ChannelDescription, multiLine, QStringLiteral("ok"));
        QStringList refused{QStringLiteral("Ω"), QStringLiteral("漢"), QStringLiteral("😀")};
        // A paste or drop is refused whole.
        if (how != QLatin1String("typed")) refused << QStringLiteral("b Ω");
        for (const QString& bad : refused) {
            f.enter(how, bad);
            QCOMPARE(f.stored, QStringLiteral("ok"));
            QCOMPARE(f.shown(), QStringLiteral("ok"));
        }
        QCOMPARE(f.prompter.beeps, refused.size());
        QVERIFY(!f.changed());
        QCOMPARE(f.edits->count(), 0);
        // Letters outside ASCII that the code page holds go in, and are stored as they were.
        f.enter(how, QStringLiteral("é€"));
        QVERIFY2(f.stored.contains(QStringLiteral("é€")), qPrintable(f.stored));
        QCOMPARE(Cp1252::encode(f.stored).count("\xE9\x80"), 1);
        QVERIFY(f.changed());
        QCOMPARE(f.prompter.beeps, refused.size());
    }

    // A pasted line break or tab has no place in a one-line box; those a loaded text had stay.
    void oneLineTakesNoLineBreak() {
        BoxFixture f(TextLimit::LogicText, false, QStringLiteral("a\r\nb"));
        f.paste(QStringLiteral("c\r\nd"));
        f.paste(QStringLiteral("\t"));
        QCOMPARE(f.prompter.beeps, 2);
        QCOMPARE(f.stored, QStringLiteral("a\r\nb"));
        f.type(QStringLiteral("c"));
        QCOMPARE(f.stored, QStringLiteral("a\r\nbc"));
        BoxFixture g(TextLimit::LogicText, false);
        g.paste(QStringLiteral("line\n"));
        QCOMPARE(g.prompter.beeps, 1);
        QCOMPARE(g.stored, QString());
    }

    void quotesCleanedOnLeaving_data() {
        QTest::addColumn<bool>("multiLine");
        QTest::newRow("one line") << false;
        QTest::newRow("notes") << true;
    }
    void quotesCleanedOnLeaving() {
        QFETCH(bool, multiLine);
        // A loaded text beyond the limit is cleaned whole, not cut to the limit.
        const QString loaded = QString(35, u'x') + QStringLiteral("\"q\"");
        BoxFixture f(TextLimit::ChannelDescription, multiLine, loaded);
        f.text->leave();
        QCOMPARE(f.stored, QString(35, u'x') + QStringLiteral("'q'"));
        QCOMPARE(f.shown(), f.stored);
        QVERIFY(f.changed());

        BoxFixture g(TextLimit::ChannelDescription, multiLine);
        g.type(QStringLiteral("say \"hi\""));
        QCOMPARE(g.stored, QStringLiteral("say \"hi\""));
        g.text->leave();
        QCOMPARE(g.stored, QStringLiteral("say 'hi'"));
        QCOMPARE(g.shown(), QStringLiteral("say 'hi'"));
    }

    // A stored text longer than the limit is shown whole and can be shortened, never lengthened.
    void longStoredTextShrinks_data() {
        QTest::addColumn<bool>("multiLine");
        QTest::newRow("one line") << false;
        QTest::newRow("notes") << true;
    }
    void longStoredTextShrinks() {
        QFETCH(bool, multiLine);
        // 40 stored characters, the line break counting two.
        const QString loaded = QString(36, u'x') + QStringLiteral("\r\nyz");
        BoxFixture f(TextLimit::ChannelDescription, multiLine, loaded);
        QCOMPARE(f.shown(), multiLine ? QString(36, u'x') + QStringLiteral("\nyz") : loaded);
        f.type(QStringLiteral("a"));
        QCOMPARE(f.prompter.beeps, 1);
        QCOMPARE(f.stored, loaded);
        QTest::keyClick(f.box(), Qt::Key_Backspace);
        QCOMPARE(f.stored, loaded.left(39));
        QVERIFY(f.changed());
        // The edit menu's Undo brings the loaded text back, and it still cannot grow.
        if (f.line)
            f.line->undo();
        else
            f.lines->undo();
        QCOMPARE(f.stored, loaded);
        f.type(QStringLiteral("a"));
        QCOMPARE(f.prompter.beeps, 2);
        QCOMPARE(f.stored, loaded);
        QTest::keyClick(f.box(), Qt::Key_Backspace);
        // Left and filled again, the shorter text is the most the box takes.
        f.text->leave();
        f.box()->setFocus();
        QTest::keyClick(f.box(), Qt::Key_End, multiLine ? Qt::ControlModifier : Qt::NoModifier);
        f.type(QStringLiteral("a"));
        QCOMPARE(f.prompter.beeps, 3);
        QCOMPARE(f.stored, loaded.left(39));
        // Replacing a selection with one character fits.
        QTest::keyClick(f.box(), Qt::Key_Left, Qt::ShiftModifier);
        f.type(QStringLiteral("a"));
        QCOMPARE(f.stored, QString(36, u'x') + QStringLiteral("\r\na"));
        QCOMPARE(f.prompter.beeps, 3);
    }
};

QTEST_MAIN(TstTextBox)
#include "tst_text_box.moc"

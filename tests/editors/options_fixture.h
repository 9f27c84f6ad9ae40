#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "editors/f_options.h"
#include "files/session.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

// The offscreen platform reports every size-hint change of a window; that is no finding.
inline void QuietOffscreenWarnings() {
    static QtMessageHandler previous = nullptr;
    static bool installed = false;
    if (installed) return;
    installed = true;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& msg) {
            if (msg.contains(QLatin1String("propagateSizeHints"))) return;
            if (previous) previous(type, context, msg);
        });
}

// The options window on a new image, shown and active, with every language text n reading
// "Tn", so a test sees which text a caption took.
struct OptionsFixture {
    TestEnv env;
    std::unique_ptr<ConfigImage> imagePtr = newImage();
    ConfigImage& image = *imagePtr;
    LanguageTable texts;
    AppSettings settings;
    SettingsStore store{env.paths.settingsFile};
    ScriptedPrompter prompter;
    Session session{image, texts, settings, store, prompter, env.paths.programDir};
    std::unique_ptr<F_options> form;

    OptionsFixture() {
        QuietOffscreenWarnings();
        // The cell pictures, as the program has them.
        Q_INIT_RESOURCE(icons);
        for (int n = 0; n <= LanguageTable::MaxText; ++n)
            texts.LangText[n] = QStringLiteral("T%1").arg(n);
        for (int n = 1; n <= LanguageTable::MaxHelp; ++n)
            texts.HelpText[n] = QStringLiteral("H%1").arg(n);
        form = std::make_unique<F_options>(session);
        form->show();
        form->activateWindow();
        // Key tests on a window that is not active would type into nothing.
        if (!QTest::qWaitForWindowActive(form.get()))
            QTest::qFail("the options window did not become active", __FILE__, __LINE__);
    }

    void open(PageKey key) {
        form->setPageKey(key);
        form->Update_Option_Form_elements();
        image.Changed = false;
    }
    // The page of channel ch with the given type (its block as the test left it).
    void openChannel(int ch, int type) {
        image.ChannelData[ch][0] = std::uint8_t(type);
        image.CurChannel = std::uint8_t(ch);
        open(PageKey::Channel);
    }

    template <class T = QWidget>
    T* w(const QString& name) const {
        return form->findChild<T*>(name);
    }
    QLineEdit* box(const QString& name) const { return w<QLineEdit>(name); }
    QWidget* focused() const { return QApplication::focusWidget(); }

    void focus(QWidget* field) {
        field->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    // A field of the page given keys: " " presses a button or tick box with Space, anything
    // else is typed as type() does.
    void enter(const QString& field, const QString& keys) {
        focus(w(field));
        if (keys == QLatin1String(" "))
            QTest::keyClick(w(field), Qt::Key_Space);
        else
            type(keys);
    }
    // Keys typed into the focused field: digits, letters, '-' minus, '\r' Enter, '~' Delete,
    // '+' the next digit from the numeric keypad.
    void type(const QString& keys) {
        bool keypad = false;
        for (QChar c : keys) {
            QWidget* target = focused() ? focused() : form.get();
            if (c == QLatin1Char('+')) {
                keypad = true;
                continue;
            }
            Qt::KeyboardModifiers mods = keypad ? Qt::KeypadModifier : Qt::NoModifier;
            keypad = false;
            if (c.isDigit())
                QTest::keyClick(target, Qt::Key(Qt::Key_0 + c.digitValue()), mods);
            else if (c.isLetter())
                QTest::keyClick(target, c.toLatin1());
            else if (c == QLatin1Char('-'))
                QTest::keyClick(target, Qt::Key_Minus);
            else if (c == QLatin1Char('\r'))
                QTest::keyClick(target, Qt::Key_Return);
            else if (c == QLatin1Char('~'))
                QTest::keyClick(target, Qt::Key_Delete);
            else
                QTest::keyClick(target, c.toLatin1());
        }
    }
    void typeInto(QWidget* field, const QString& keys) {
        focus(field);
        type(keys);
    }
    int byte(int ch, int i) const { return image.ChannelData[ch][i]; }
    int setting(int n) const { return image.MainSettings[n]; }
};

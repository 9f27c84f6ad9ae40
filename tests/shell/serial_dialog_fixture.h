#pragma once

#include <QPushButton>
#include <functional>
#include <memory>

#include "files/session.h"
#include "files/settings_store.h"
#include "shell/frm_serial_io.h"
#include "support/module_sim.h"
#include "when_modal.h"

// The serial dialog over one image, with the settings pointing at a line.
struct SerialDialogFixture {
    TestEnv env;
    std::unique_ptr<ConfigImage> image;
    LanguageTable texts = LinkTest::englishTexts();
    AppSettings settings;
    SettingsStore store{env.file(QStringLiteral("settings.ini"))};
    ScriptedPrompter prompter;
    Session session{*image, texts, settings, store, prompter, QString()};

    SerialDialogFixture(std::unique_ptr<ConfigImage> im, const QString& port)
        : image(std::move(im)) {
        settings.ComPortName = port;
    }
    QString text(int n) const { return texts.text(n); }
};

// The user at the serial dialog a menu opens: OK to start, and once the dialog reports,
// `reported` looks at it and presses what closes it.
inline void answerSerialDialog(const std::function<void(FrmSerialIO&)>& reported) {
    auto started = std::make_shared<bool>(false);
    auto done = std::make_shared<bool>(false);
    whenModal([=](QWidget* widget) {
        auto* dlg = qobject_cast<FrmSerialIO*>(widget);
        if (!dlg || *done) return;
        if (!*started) {
            *started = true;
            dlg->Cmd_ok->click();
        } else if (dlg->stage() == FrmSerialIO::Stage::Reported) {
            *done = true;
            reported(*dlg);
        }
    });
}

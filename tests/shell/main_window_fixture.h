/*
 * Builds the real main window over a fresh configuration image for shell tests. It supplies
 * predictable texts, settings read from the test's own store, a scripted prompter for every
 * question, and a recorder in place of the serial dialog. The constructor fills the texts, lets an
 * optional prepare callback edit the image, and clears Changed; only then does it create and show
 * the window. The helpers drive the grid by keys, move the selection, read cell borders and save
 * other image files beside the open one.
 */
#pragma once

#include <QTest>
#include <memory>

#include "editors/f_options.h"
#include "files/session.h"
#include "model/channel_types.h"
#include "shell/channel_grid.h"
#include "shell/f_main.h"
#include "shell/grid_cell.h"
#include "shell/main_menus.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

inline void initIconResources() {
    Q_INIT_RESOURCE(icons);
}

// The real main window over a fresh image, texts of the test's own ("text N", the type name
// "type N" for text 100 + N, the shortcut letters of the shipped files) and a scripted user.
// The serial dialog is recorded instead of opened.
struct MainWindowFixture {
    TestEnv env;
    std::unique_ptr<ConfigImage> image = newImage();
    std::unique_ptr<LanguageTable> texts = std::make_unique<LanguageTable>();
    AppSettings settings;
    SettingsStore store{env.paths.settingsFile};
    ScriptedPrompter prompter;
    // Session holds references to the members above, and declaration order makes them exist before
    // it.
    Session session{*image, *texts, settings, store, prompter, env.paths.programDir};
    std::unique_ptr<F_main> window;
    QList<TransferResult::Mode> dialogs;
    std::function<void(TransferResult::Mode)> realSerialDialog;  // what the window would open

    explicit MainWindowFixture(const std::function<void(MainWindowFixture&)>& prepare = {}) {
        initIconResources();
        // Later loops overwrite parts of this range, so text 112 reads "type 12" and text 340
        // reads "B".
        for (int n = 0; n <= LanguageTable::MaxText; ++n)
            texts->LangText[n] = QStringLiteral("text %1").arg(n);
        for (int code = 0; code < 64; ++code)
            texts->LangText[100 + code] = QStringLiteral("type %1").arg(code);
        const char letters[] = "BLHDMNOSARWX";
        for (int i = 0; i < 12; ++i) texts->LangText[340 + i] = QString(QLatin1Char(letters[i]));
        texts->LangText[360] = QStringLiteral("Ctrl+");
        texts->LangText[361] = QStringLiteral("Alt+");
        settings = AppSettings::read(store, env.paths.programDir);
        image->FileTitle = QStringLiteral("New");
        image->FilePath = env.file(QStringLiteral("Example"));
        if (prepare) prepare(*this);
        // Changed is reset after prepare so its edits do not count as unsaved changes, which lets
        // tests assert that an action left Changed false.
        image->Changed = false;
        window = std::make_unique<F_main>(session);
        // The window's own opener is kept before the swap. From then on each opening only appends
        // its mode to dialogs, so a test counts writes by dialogs.size().
        realSerialDialog = window->openSerialDialog;
        window->openSerialDialog = [this](TransferResult::Mode mode) { dialogs << mode; };
        window->show();
    }

    ChannelGrid* grid() const { return window->grid(); }
    GridCell* cell(int n) const { return window->grid()->cell(n); }
    int cur() const { return image->CurChannel; }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // Keys go to the grid, so menu shortcuts such as Ctrl+W reach the window through it.
        QTest::keyClick(grid(), k, mods);
    }
    void select(int n) {
        // This writes the image directly, so the form must be refreshed to show the new selection.
        image->CurChannel = static_cast<std::uint8_t>(n);
        window->Update_Form_Elements();
    }
    // The channels whose cell shows the selection border.
    QList<int> bordered() const {
        QList<int> list;
        // Scans all 128 cells of the grid.
        for (int n = 0; n < 128; ++n)
            if (cell(n)->hasBorder()) list << n;
        return list;
    }
    QString saveFile(const QString& name, std::uint8_t typeOfA1) {
        // Saves a separate new image whose channel 0 has the given type, leaving the open image
        // untouched.
        auto other = newImage();
        SetChannelType(*other, 0, typeOfA1);
        const QString path = env.file(name);
        saveImageFile(*other, path);
        return path;
    }
};

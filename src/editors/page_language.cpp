/*
 * Lets the user choose, for each of three language-menu entries, the language file it loads, then
 * apply the choice. The constructor builds a read-only name box and a Browse button for each
 * entry, plus an Ok button. build fills the names from the session settings and focuses the first
 * Browse button. A Browse click asks for a file and passes it to CheckLanguageFile; only if the
 * check succeeds are the settings stored, synced and shown again. Ok loads the current language
 * and signals the window to relabel itself, redraw the grid and switch to the About page.
 */
#include "editors/page_language.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PageLanguage::PageLanguage(OptionsContext& context, QWidget* parent)
    : OptionsPage(context, QStringLiteral("Frame_SelectLanguage"), parent) {
    setProperty("m2080Tag", QStringLiteral("LanguageSelection"));
    Label1 = new QLabel(
        QStringLiteral("Use the Browse-buttons to loacte and select the languages You want in your "
                       "View-Language menu.  "),
        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setVerticalSpacing(4);
    layout->addWidget(Label1, 0, 0, 1, 2);
    layout->setRowMinimumHeight(1, 6);
    // The grid puts the instruction across both columns in row 0 and leaves row 1 as a gap. Entry
    // i puts its caption in row 2+2i and its box and button in row 3+2i, so entries 0..2 fill rows
    // 2..7 and the Ok button goes in row 9, after gap row 8.
    for (int i = 0; i < 3; ++i) {
        L_langname[i] = new QLabel(QStringLiteral("Language Menu item %1").arg(i + 1), this);
        L_langname[i]->setObjectName(QStringLiteral("L_langname_%1").arg(i));
        T_Language[i] = new QLineEdit(this);
        T_Language[i]->setObjectName(QStringLiteral("T_Language_%1").arg(i));
        // The box is only ever written by showNames from settings.LanguageName, so what it shows
        // can't drift from the stored name.
        T_Language[i]->setReadOnly(true);
        C_FindLang[i] = new QPushButton(QStringLiteral("Browse"), this);
        C_FindLang[i]->setObjectName(QStringLiteral("C_FindLang_%1").arg(i));
        // With auto-default off, Qt does not click this button on Enter; Enter is handled by the
        // key handler from pressOnEnter instead.
        C_FindLang[i]->setAutoDefault(false);
        layout->addWidget(L_langname[i], 2 + 2 * i, 0, 1, 2);
        layout->addWidget(T_Language[i], 3 + 2 * i, 0);
        layout->addWidget(C_FindLang[i], 3 + 2 * i, 1);
        // The name box is registered with no tag and no key handler, so its keys are not
        // intercepted.
        watch(T_Language[i], {}, 1501);
        watch(C_FindLang[i], {}, 1500, {.key = pressOnEnter(C_FindLang[i])});
        // i is captured by value, so each button reports its own entry index.
        connect(C_FindLang[i], &QPushButton::clicked, this, [this, i] { C_FindLang_Click(i); });
    }
    C_langOk = new QPushButton(QStringLiteral("Ok"), this);
    C_langOk->setObjectName(QStringLiteral("C_langOk"));
    C_langOk->setAutoDefault(false);
    layout->setRowMinimumHeight(8, 8);
    layout->addWidget(C_langOk, 9, 1);
    layout->setColumnStretch(0, 1);
    watch(C_langOk, {}, 1502, {.key = pressOnEnter(C_langOk)});
    connect(C_langOk, &QPushButton::clicked, this, &PageLanguage::C_langOk_Click);
}

// The filter offers files ending in .dat or .DAT.
QString PageLanguage::dialogFilter() {
    return QStringLiteral("Vexo M2080 language (*.dat *.DAT)");
}

// Called from build and after each successful Browse, so the boxes always show the names held in
// the settings.
void PageLanguage::showNames() {
    for (int i = 0; i < 3; ++i) T_Language[i]->setText(ctx.session.settings.LanguageName[i]);
}

void PageLanguage::build() {
    showNames();
    show();
    focusTo(C_FindLang[0]);
}

// i is the entry index, 0..2, and the dialog opens at the file that entry now uses.
void PageLanguage::C_FindLang_Click(int i) {
    AppSettings& settings = ctx.session.settings;
    const QString path =
        ctx.session.prompter.openFileName(text(32), dialogFilter(), settings.LanguageFile[i]);
    // An empty path means the dialog was cancelled; nothing is stored.
    if (path.isEmpty()) return;
    // The check installs a good file and reports a bad one itself, leaving the entry as it was.
    if (!CheckLanguageFile(settings, path, i, ctx.session.prompter)) return;
    // The settings are written to the store and synced at once, so the choice does not wait for
    // the window to close.
    settings.storeLanguages(ctx.session.store);
    ctx.session.store.sync();
    showNames();
}

// The texts are loaded before the signals go out, so listeners relabel from the new language.
void PageLanguage::C_langOk_Click() {
    Session& s = ctx.session;
    LoadCurrentLanguage(s.texts, s.settings, s.prompter, &s.store);
    emit ctx.languageChanged(s.settings.CurrentLanguage);
    emit ctx.gridRefreshNeeded();
    emit ctx.pageRequested(PageKey::About);
    focusToMain();
}

std::function<bool(const KeyPress&)> PageLanguage::pressOnEnter(QPushButton* button) {
    // Enter presses the button that has the focus, as Space does.
    return [button](const KeyPress& key) {
        // Any other key returns false and is not handled here.
        if (key.code != Vk::Enter) return false;
        button->click();
        return true;
    };
}

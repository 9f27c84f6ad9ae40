/*
 * Builds the menu bar and the channel-type pop-up with fixed default captions and object names,
 * then lets the window restyle and enable them. applyTexts swaps in language texts with shortcut
 * hints, showRecentFiles and showLanguages fill the recent-file and language items, and the enable
 * methods follow the image and undo state. Recent-file, language and type-entry actions are turned
 * into signals carrying their index; the other actions are left for the window to connect.
 * applyTexts and enableTypeEntries rely on PopUp_ChannelType holding the action the constructor
 * made for each entry index.
 */
#include "shell/main_menus.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "files/more_texts.h"
#include "model/settings_bytes.h"

namespace {
// Adds an action with its UTF-8 caption and names it, so it can be looked up by its control name.
QAction* item(QMenu* menu, const char* name, const char* caption) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QLatin1String(name));
    return action;
}

QMenu* submenu(QMenu* parent, const char* name, const char* caption) {
    QMenu* menu = parent->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QLatin1String(name));
    // The submenu's own action gets the same name as the menu, so both can be found under it.
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

QMenu* title(QMenuBar* bar, const char* name, const char* caption) {
    QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QLatin1String(name));
    return menu;
}

// text n, Tab, the key label, the letter: "Open\tCtrl+O".
QString withShortcut(const LanguageTable& texts, int n, int keyLabel, QChar letter) {
    return texts.text(n) + QLatin1Char('\t') + texts.text(keyLabel) + letter;
}

QString accelerated(const LanguageTable& texts, int n) {
    return QLatin1Char('&') + texts.text(n);
}
}  // namespace

MainMenus::MainMenus(QMenuBar* bar, QWidget* owner) : QObject(owner) {
    M_File = title(bar, "M_File", "&File");
    M_File_New = item(M_File, "M_File_New", "&New");
    M_File_Open = item(M_File, "M_File_Open", "&Open");
    M_File_Save = item(M_File, "M_File_Save", "&Save");
    M_File_SaveAs = item(M_File, "M_File_SaveAs", "Save &As");
    M_File->addSeparator()->setObjectName(QStringLiteral("M_sep1"));
    M_File_Write = item(M_File, "M_File_Write", "&Write R770");
    M_File_Read = item(M_File, "M_File_Read", "&Read R770");
    M_File_CompareFile = item(M_File, "M_File_CompareFile", "Compare with file...");
    M_File_CompareModule = item(M_File, "M_File_CompareModule", "Compare with module");
    M_File_VerifyAfterWrite = item(M_File, "M_File_VerifyAfterWrite", "&Verify after write");
    M_File_VerifyAfterWrite->setCheckable(true);
    M_File_WriteHistory = item(M_File, "M_File_WriteHistory", "Write &history...");
    M_File->addSeparator()->setObjectName(QStringLiteral("M_sep2"));
    MnuPrint = submenu(M_File, "MnuPrint", "&Print");
    M_Print_ChList = item(MnuPrint, "M_Print_ChList", "Channel Listning");
    M_Print_Master = item(MnuPrint, "M_Print_Master", "Master");
    M_Print_Realtime = item(MnuPrint, "M_Print_Realtime", "Realtime");
    M_PrintLogic = item(MnuPrint, "M_PrintLogic", "Logic setup");
    M_Print_Sms = item(MnuPrint, "M_Print_Sms", "SMS");
    // Kept as a member because showRecentFiles hides it when no recent file is shown.
    Msep2 = M_File->addSeparator();
    Msep2->setObjectName(QStringLiteral("Msep2"));
    for (int i = 0; i < 4; ++i) {
        // Digit captions are placeholders until showRecentFiles sets the entries' captions.
        Load_fileno[i] = M_File->addAction(QString::number(i + 1));
        Load_fileno[i]->setObjectName(QStringLiteral("Load_fileno_%1").arg(i + 1));
        // The signal carries the 1-based slot, so slot 0 reports 1.
        connect(Load_fileno[i], &QAction::triggered, this,
                [this, i] { emit recentFileChosen(i + 1); });
    }
    M_File->addSeparator()->setObjectName(QStringLiteral("Msep3"));
    M_File_Exit = item(M_File, "M_File_Exit", "&Exit");

    M_Edit = title(bar, "M_Edit", "&Edit");
    Menu_Edit_Undo = item(M_Edit, "Menu_Edit_Undo", "&Undo");
    Menu_Edit_Redo = item(M_Edit, "Menu_Edit_Redo", "&Redo");
    M_Edit->addSeparator()->setObjectName(QStringLiteral("M_sepUndo"));
    Menu_Edit_Basic_Setup = item(M_Edit, "Menu_Edit_Basic_Setup", "&Basic");
    Menu_Edit_Logic_Setup = item(M_Edit, "Menu_Edit_Logic_Setup", "&Logic");
    Menu_Edit_Holiday_setup = item(M_Edit, "Menu_Edit_Holiday_setup", "&Holiday");
    Menu_Edit_ExchangeMask = item(M_Edit, "Menu_Edit_ExchangeMask", "&Exchange");
    Menu_Edit_SMS_Setup = item(M_Edit, "Menu_Edit_SMS_Setup", "&SMS");
    // Hidden while captions are the defaults; applyTexts shows it.
    Menu_Edit_SMS_Setup->setVisible(false);
    M_Edit->addSeparator();
    Menu_Edit_Check = item(M_Edit, "Menu_Edit_Check", "Check configuration");

    M_View = title(bar, "M_View", "&View");
    M_View_Language = submenu(M_View, "M_View_Language", "&Language");
    // A QActionGroup is exclusive by default, so checking one language unchecks the others.
    auto* languages = new QActionGroup(this);
    for (int i = 0; i < 3; ++i) {
        // Sprog0..Sprog2 stand until showLanguages puts the stored language names in.
        Menu_View_Sprog[i] = M_View_Language->addAction(QStringLiteral("Sprog%1").arg(i));
        Menu_View_Sprog[i]->setObjectName(QStringLiteral("Menu_View_Sprog_%1").arg(i));
        Menu_View_Sprog[i]->setCheckable(true);
        languages->addAction(Menu_View_Sprog[i]);
        connect(Menu_View_Sprog[i], &QAction::triggered, this,
                [this, i] { emit languageChosen(i); });
    }
    M_View_Language->addSeparator()->setObjectName(QStringLiteral("MLSEP"));
    MnuSetLanguage = item(M_View_Language, "MnuSetLanguage", "Set &Active");
    M_View_Comport = submenu(M_View, "M_View_Comport", "&Comport");

    // Not in the menu bar: it is owned by the window and filled from TypeMenuEntries.
    PopUp_ChannelTypeSelect = new QMenu(QStringLiteral("ChannelTypeSelect"), owner);
    PopUp_ChannelTypeSelect->setObjectName(QStringLiteral("PopUp_ChannelTypeSelect"));
    for (const TypeMenuEntry& entry : TypeMenuEntries()) {
        // An entry with a negative type code is a separator; it still gets a name and a slot in
        // PopUp_ChannelType under its index, but no signal.
        QAction* action =
            entry.typeCode < 0
                ? PopUp_ChannelTypeSelect->addSeparator()
                : PopUp_ChannelTypeSelect->addAction(QLatin1String(entry.defaultCaption));
        action->setObjectName(QStringLiteral("PopUp_ChannelType_%1").arg(entry.index));
        // Thermostat and night setback entries start hidden; applyTexts makes every non-separator
        // entry visible again.
        if (entry.typeCode == ChannelType::Thermostat ||
            entry.typeCode == ChannelType::NightSetback)
            action->setVisible(false);
        // Copied out so the lambda captures the index by value, not the loop's entry.
        const int index = entry.index;
        if (entry.typeCode >= 0)
            connect(action, &QAction::triggered, this,
                    [this, index] { emit typeEntryChosen(index); });
        PopUp_ChannelType[entry.index] = action;
    }

    M_Help = title(bar, "M_Help", "&Help");
    Mnu_generelHelp = item(M_Help, "Mnu_generelHelp", "&General");
    M_Help_About = item(M_Help, "M_Help_About", "&About");
}

void MainMenus::applyTexts(const LanguageTable& t, const ShortcutLetters& letters) {
    // Text numbers of the key labels put between the tab and the letter.
    constexpr int Ctrl = 360, Alt = 361;
    // Caption n with the Ctrl label and the language's letter for that shortcut.
    auto ctrl = [&](int n, Shortcut s) { return withShortcut(t, n, Ctrl, letters.letter(s)); };
    M_File->setTitle(t.text(1));
    M_File_New->setText(ctrl(2, Shortcut::New));
    M_File_Open->setText(ctrl(3, Shortcut::Open));
    M_File_Save->setText(ctrl(4, Shortcut::Save));
    M_File_SaveAs->setText(ctrl(31, Shortcut::SaveAs));
    M_File_Write->setText(ctrl(6, Shortcut::Write));
    M_File_Read->setText(ctrl(5, Shortcut::Read));
    M_File_CompareFile->setText(t.more(MoreText::CompareWithFile));
    M_File_CompareModule->setText(t.more(MoreText::CompareWithModule));
    M_File_VerifyAfterWrite->setText(t.more(MoreText::VerifyAfterWrite));
    M_File_WriteHistory->setText(t.more(MoreText::WriteHistoryMenu));
    MnuPrint->setTitle(t.text(13));
    M_Print_ChList->setText(t.text(259));
    M_Print_Master->setText(t.text(260));
    M_Print_Realtime->setText(t.text(261));
    M_PrintLogic->setText(t.text(262));
    M_Print_Sms->setText(t.text(210));
    // Exit alone takes the Alt label instead of Ctrl.
    M_File_Exit->setText(withShortcut(t, 7, Alt, letters.letter(Shortcut::Exit)));

    // accelerated puts an ampersand before the text, so its first letter becomes the menu's access
    // key.
    M_Edit->setTitle(accelerated(t, 8));
    // Without the key where a language's shortcut has taken its letter.
    auto editKey = [&](int n, char letter) {
        return letters.takesCtrlKey(letter)
                   ? t.more(n)
                   : t.more(n) + QLatin1Char('\t') + t.text(Ctrl) + QLatin1Char(letter);
    };
    Menu_Edit_Undo->setText(editKey(MoreText::Undo, UndoLetter));
    Menu_Edit_Redo->setText(editKey(MoreText::Redo, RedoLetter));
    Menu_Edit_Basic_Setup->setText(ctrl(9, Shortcut::Basic));
    Menu_Edit_Logic_Setup->setText(ctrl(10, Shortcut::Logic));
    Menu_Edit_Holiday_setup->setText(ctrl(14, Shortcut::Holiday));
    Menu_Edit_ExchangeMask->setText(ctrl(307, Shortcut::Exchange));
    Menu_Edit_SMS_Setup->setText(ctrl(210, Shortcut::Sms));
    // Shown now that it has its language caption.
    Menu_Edit_SMS_Setup->setVisible(true);
    Menu_Edit_Check->setText(t.more(MoreText::CheckConfiguration));

    M_View->setTitle(accelerated(t, 11));
    M_View_Language->setTitle(accelerated(t, 12));
    MnuSetLanguage->setText(accelerated(t, 15));
    M_View_Comport->setTitle(t.text(16));

    M_Help->setTitle(accelerated(t, 17));
    Mnu_generelHelp->setText(accelerated(t, 199));
    M_Help_About->setText(accelerated(t, 18));

    for (const TypeMenuEntry& entry : TypeMenuEntries()) {
        QAction* action = PopUp_ChannelType[entry.index];
        // Separators have no caption; their action is left as it is.
        if (entry.typeCode < 0) continue;
        action->setText(t.text(entry.captionText));
        // This also shows the entries hidden in the constructor.
        action->setVisible(true);
    }
}

// Each of the four slots takes its caption and enabled state from the matching entry.
void MainMenus::showRecentFiles(const std::array<RecentEntry, 4>& entries) {
    bool any = false;
    for (int i = 0; i < 4; ++i) {
        Load_fileno[i]->setText(entries[i].caption);
        Load_fileno[i]->setEnabled(entries[i].enabled);
        // An empty slot would only show its digit.
        const bool shown = entries[i].caption.size() > 2;
        Load_fileno[i]->setVisible(shown);
        any = any || shown;
    }
    // The separator before the list only shows when at least one slot does.
    Msep2->setVisible(any);
}

void MainMenus::showLanguages(const AppSettings& settings) {
    for (int i = 0; i < 3; ++i) {
        Menu_View_Sprog[i]->setText(settings.LanguageName[i]);
        // Ticks the item whose index is the current language; a CurrentLanguage outside 0..2
        // leaves all unticked.
        Menu_View_Sprog[i]->setChecked(i == settings.CurrentLanguage);
    }
}

void MainMenus::enableEditItems(const ConfigImage& image) {
    using namespace SettingsByte;
    // SMS is enabled whenever the event output byte differs from EventOutputPrinter; Exchange only
    // when it equals it and the device number byte is 0.
    Menu_Edit_SMS_Setup->setEnabled(image.MainSettings[EventOutput] != EventOutputPrinter);
    Menu_Edit_ExchangeMask->setEnabled(image.MainSettings[EventOutput] == EventOutputPrinter &&
                                       image.MainSettings[DeviceNumber] == 0);
}

void MainMenus::enableUndo(bool undo, bool redo) {
    Menu_Edit_Undo->setEnabled(undo);
    Menu_Edit_Redo->setEnabled(redo);
}

void MainMenus::enableTypeEntries(const std::array<bool, TypeMenuSize>& enabled) {
    // Walks every entry the constructor stored, separators included; an index outside the flag
    // array is skipped rather than read out of range.
    for (auto& [index, action] : PopUp_ChannelType)
        if (index >= 0 && index < TypeMenuSize) action->setEnabled(enabled[index]);
}

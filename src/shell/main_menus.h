#pragma once

#include <QObject>
#include <array>
#include <map>

#include "files/language.h"
#include "files/recent_files.h"
#include "files/settings_store.h"
#include "model/channel_types.h"
#include "model/config_image.h"
#include "shell/shortcut_letters.h"

class QAction;
class QMenu;
class QMenuBar;

// The main window's menu bar and its channel-type pop-up menu, under their control names.
// Captions start as stored and take the language texts on every refresh; the window
// connects the actions to its handlers.
class MainMenus : public QObject {
    Q_OBJECT
  public:
    MainMenus(QMenuBar* bar, QWidget* owner);

    QMenu* M_File;
    QAction* M_File_New;
    QAction* M_File_Open;
    QAction* M_File_Save;
    QAction* M_File_SaveAs;
    QAction* M_File_Write;
    QAction* M_File_Read;
    QAction* M_File_CompareFile;
    QAction* M_File_CompareModule;
    QAction* M_File_VerifyAfterWrite;  // checkable
    QAction* M_File_WriteHistory;
    QMenu* MnuPrint;
    QAction* M_Print_ChList;
    QAction* M_Print_Master;
    QAction* M_Print_Realtime;
    QAction* M_PrintLogic;
    QAction* M_Print_Sms;
    QAction* Msep2;
    std::array<QAction*, 4> Load_fileno{};  // recent files 1..4 at indices 0..3
    QAction* M_File_Exit;

    QMenu* M_Edit;
    QAction* Menu_Edit_Undo;
    QAction* Menu_Edit_Redo;
    QAction* Menu_Edit_Basic_Setup;
    QAction* Menu_Edit_Logic_Setup;
    QAction* Menu_Edit_Holiday_setup;
    QAction* Menu_Edit_ExchangeMask;
    QAction* Menu_Edit_SMS_Setup;
    QAction* Menu_Edit_Check;

    QMenu* M_View;
    QMenu* M_View_Language;
    std::array<QAction*, 3> Menu_View_Sprog{};
    QAction* MnuSetLanguage;
    QMenu* M_View_Comport;  // filled by the COM menu

    QMenu* M_Help;
    QAction* Mnu_generelHelp;
    QAction* M_Help_About;

    QMenu* PopUp_ChannelTypeSelect;
    std::map<int, QAction*> PopUp_ChannelType;  // by entry index; separators included

    // Run-time captions of the menu bar and the channel-type menu.
    void applyTexts(const LanguageTable& texts, const ShortcutLetters& letters);
    void showRecentFiles(const std::array<RecentEntry, 4>& entries);
    void showLanguages(const AppSettings& settings);
    // Edit > SMS with an event output, Edit > Exchange with neither one nor a device number.
    void enableEditItems(const ConfigImage& image);
    void enableUndo(bool undo, bool redo);
    void enableTypeEntries(const std::array<bool, TypeMenuSize>& enabled);

  signals:
    void typeEntryChosen(int index);
    void recentFileChosen(int index);  // 1..4
    void languageChosen(int index);    // 0..2
};

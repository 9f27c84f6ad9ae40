#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>

#include "editors/key_codes.h"
#include "editors/page_key.h"
#include "files/config_check.h"
#include "files/config_diff.h"
#include "files/file_commands.h"
#include "files/session.h"
#include "files/write_receipts.h"
#include "link/serial_transfer.h"
#include "model/image_history.h"
#include "print/reports.h"
#include "shell/compare_window.h"
#include "shell/qt_translations.h"
#include "shell/shortcut_letters.h"

class ChannelGrid;
class CheckWindow;
class ComMenu;
class F_options;
class FrmWriteHistory;
class MainMenus;
class OutsideFiles;
class UndoRecorder;

// The main window F_main: the channel grid, the menu bar and the channel-type menu. It owns
// the options window, which reaches it only through signals.
class F_main : public QMainWindow {
    Q_OBJECT
  public:
    static constexpr char ShiftClick[] = "Shift clik";

    explicit F_main(Session& session, QWidget* parent = nullptr);
    ~F_main() override;

    ChannelGrid* grid() const { return grid_; }
    MainMenus& menus() const { return *menus_; }
    ComMenu& comMenu() const { return *com_; }
    // The options window, built when it is first needed.
    F_options* options();
    FileCommands& fileCommands() { return files_; }
    const ShortcutLetters& letters() const { return letters_; }
    const ImageHistory& history() const { return history_; }
    // Qt's own texts, kept in the language of the texts shown.
    const QtTranslations& qtTranslations() const { return qtTexts_; }

    // File Write / Read open the serial dialog through this (tests record the call instead).
    std::function<void(TransferResult::Mode)> openSerialDialog;
    // File > Write history opens its window through this (tests record the call instead).
    std::function<void()> openWriteHistory;
    // File > Print opens a report's preview through this (tests record the call instead).
    std::function<void(ReportKind)> openReportPreview;
    // Compare with module reads the module into the image through this, as File Read does;
    // false when nothing was read.
    std::function<bool(ConfigImage&)> readModuleInto;
    // The window of the last comparison, built when it is first needed.
    CompareWindow* compareWindow();

    void Form_Load();
    void Form_Activate();
    void Update_Form_Elements();
    // The tooltip of cell Kanal; channels outside 0..127 are ignored.
    void ImgTxt(int Kanal);
    QString cellToolTip(int Kanal) const;
    void Form_KeyDown(const KeyPress& key);
    void Image1_MouseDown(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                          const QPoint& globalPos);
    void Image1_Click(int index);
    void PopUp_ChannelType_Click(int index);
    // A click on a cell or a type chosen from the menu: the options window shows the channel.
    void openChannel();

    void M_File_New_Click();
    void M_File_Open_Click();
    void M_File_Save_Click();
    void M_File_SaveAs_Click();
    void M_File_Write_Click();
    void M_File_Read_Click();
    void M_File_VerifyAfterWrite_Click(bool on);
    void M_File_WriteHistory_Click();
    // Takes a write receipt as the open configuration, as File Open takes a file; Save then
    // asks for a name, so the receipt itself is never overwritten.
    bool openReceipt(const WriteReceipt& receipt);
    // The write history opens receipts here and shows its comparisons in the compare window.
    void serveHistory(FrmWriteHistory& history);
    // The grid and the options window show the image a read has just taken over.
    void showReadConfiguration();
    void M_File_CompareFile_Click();
    void M_File_CompareModule_Click();
    // A difference's channel chosen in the compare window: its page, as a click on its cell.
    void openComparedChannel(int channel);
    void Load_fileno_Click(int index);
    void M_File_Exit_Click();
    void M_Print_ChList_Click();
    void M_Print_Master_Click();
    void M_Print_Realtime_Click();
    void M_PrintLogic_Click();
    void M_Print_Sms_Click();
    // A file named on the command line, opened as File Open opens a chosen file.
    void openPath(const QString& path);
    // A file a second start handed over: opened after File Open's save prompt, once no dialog
    // is waiting for an answer. Dropped files take the same way.
    void openHandedPath(const QString& path);
    OutsideFiles& outsideFiles() const { return *outside_; }

    // The last change to the image taken back, or put in again; the grid and the page show it.
    void Menu_Edit_Undo_Click();
    void Menu_Edit_Redo_Click();
    void Menu_Edit_Basic_Setup_Click();
    void Menu_Edit_Logic_Setup_Click();
    void Menu_Edit_Holiday_setup_Click();
    void Menu_Edit_ExchangeMask_Click();
    void Menu_Edit_SMS_Setup_Click();
    // Edit > Check configuration: the findings window, checked afresh.
    void Menu_Edit_Check_Click();
    // The findings window, built when it is first needed.
    CheckWindow* checkWindow();
    // The page of a finding, at its field where the page shows that field.
    void showFinding(const Finding& finding);
    void Menu_View_Sprog_Click(int index);
    void MnuSetLanguage_Click();
    void Mnu_generelHelp_Click();
    void M_Help_About_Click();

    // True when the program may end; asks texts 169 or 170.
    bool Afslutprogram();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void applyGeometry();
    void drawCell(int ch);
    void moveSelection(int ch);
    void typeKey(std::uint8_t type);
    void popUpTypeMenu(const QPoint& globalPos);
    // The options window on the current channel's page, or on the main settings page with the
    // focus on the combo box that reserves the channel.
    void showChannel(bool onMainSettings);
    void showOptionsPage(PageKey key);
    void afterLoad();
    // Offers to save changes, then opens path as File Open does.
    void openOffered(const QString& path);
    // Ctrl+Z and Ctrl+Y wherever the focus is in the program's windows.
    bool editKey(const KeyPress& key);
    void restoreStep(std::optional<int> (ImageHistory::*step)(ConfigImage&));
    void refreshUndoItems();
    void focusToGrid();
    void refreshCaption();
    void refreshRecentFiles();
    void Form_Unload();
    // The report's message when it has nothing to print, else its preview.
    void printReport(ReportKind kind);
    void showComparison(CompareWindow::Other other, const QString& name,
                        CompareWindow::Compute compute);

    Session& session_;
    ConfigImage& image_;
    FileCommands files_;
    ShortcutLetters letters_;
    ChannelGrid* grid_;
    MainMenus* menus_;
    ComMenu* com_;
    OutsideFiles* outside_;
    F_options* options_ = nullptr;
    ImageHistory history_;
    UndoRecorder* recorder_;
    CheckWindow* check_ = nullptr;
    CompareWindow* compare_ = nullptr;
    QtTranslations qtTexts_;
    bool exitConfirmed_ = false;
};

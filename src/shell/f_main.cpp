/*
 * Builds the main window around the session's configuration image: a grid of channel cells drawn
 * from the image, a menu bar whose actions are wired to the handlers here, and an options window
 * created on first use and reached through its signals. Clicks, keys and the type menu move the
 * current channel or change its type, then redraw the cells involved and open the options window
 * on the matching page. File commands go through FileCommands; after a new file, a load or a read
 * the grid is redrawn and the undo history restarts from that image. Serial transfers, reports and
 * the write history go through replaceable function members set in the constructor, and every way
 * of closing asks about saving through Afslutprogram unless File Exit has asked already.
 */
#include "shell/f_main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QMenu>
#include <QMenuBar>

#include "editors/f_options.h"
#include "files/language.h"
#include "files/language_locale.h"
#include "model/channel_types.h"
#include "model/icon_paths.h"
#include "model/product.h"
#include "shell/channel_grid.h"
#include "shell/com_menu.h"
#include "shell/compare_window.h"
#include "shell/emulator_process.h"
#include "shell/frm_write_history.h"
#include "shell/grid_cell.h"
#include "shell/grid_navigation.h"
#include "shell/main_geometry.h"
#include "shell/main_menus.h"
#include "shell/outside_files.h"
#include "shell/report_preview.h"
#include "shell/serial_dialog.h"
#include "shell/undo_recorder.h"
#include "shell/write_check.h"

namespace {
// Bus-time and multiplexer channels get no type menu, and type keys leave their type alone;
// openChannel sends them to the main settings page.
bool isLocked(std::uint8_t type) {
    return type == ChannelType::BusTime || type == ChannelType::Multiplexer;
}
}  // namespace

F_main::F_main(Session& session, QWidget* parent)
    : QMainWindow(parent),
      session_(session),
      image_(session.image),
      files_(session.image, session.settings, session.store, session.texts, session.prompter) {
    setObjectName(QStringLiteral("F_main"));
    // After the dialog's callback, the grid and options window show the image and the undo history
    // restarts from it.
    openSerialDialog = [this](TransferResult::Mode mode) {
        OpenSerialDialog(session_, mode, this, [this] {
            showReadConfiguration();
            history_.clear(image_);
        });
    };
    openReportPreview = [this](ReportKind kind) { OpenReportPreview(session_, kind, this); };
    readModuleInto = [this](ConfigImage& image) { return ReadModuleInto(session_, image, this); };
    // The write history runs modally through exec, after serveHistory has wired it to this window.
    openWriteHistory = [this] {
        FrmWriteHistory history(session_, this);
        serveHistory(history);
        history.exec();
    };

    grid_ = new ChannelGrid(this);
    setCentralWidget(grid_);
    menus_ = new MainMenus(menuBar(), this);
    com_ = new ComMenu(menus_->M_View_Comport, session_, EmulatorProcess::besideExecutable(), this);
    outside_ = new OutsideFiles(this, session_.prompter, session_.texts,
                                [this](const QString& path) { openOffered(path); });
    // The recorder works on the same history and image as the Edit menu's undo and redo.
    recorder_ = new UndoRecorder(history_, image_, this);
    recorder_->editKey = [this](const KeyPress& key) { return editKey(key); };
    // An application-wide filter sees key events before any widget of any window, so editKey is
    // reached wherever the focus is.
    QApplication::instance()->installEventFilter(recorder_);

    // A press selects the cell; a click opens it only when it lands on the cell already selected
    // (see Image1_Click).
    connect(grid_, &ChannelGrid::cellPressed, this, &F_main::Image1_MouseDown);
    connect(grid_, &ChannelGrid::cellClicked, this, &F_main::Image1_Click);

    MainMenus& m = *menus_;
    connect(m.M_File_New, &QAction::triggered, this, &F_main::M_File_New_Click);
    connect(m.M_File_Open, &QAction::triggered, this, &F_main::M_File_Open_Click);
    connect(m.M_File_Save, &QAction::triggered, this, &F_main::M_File_Save_Click);
    connect(m.M_File_SaveAs, &QAction::triggered, this, &F_main::M_File_SaveAs_Click);
    connect(m.M_File_Write, &QAction::triggered, this, &F_main::M_File_Write_Click);
    connect(m.M_File_Read, &QAction::triggered, this, &F_main::M_File_Read_Click);
    connect(m.M_File_CompareFile, &QAction::triggered, this, &F_main::M_File_CompareFile_Click);
    connect(m.M_File_CompareModule, &QAction::triggered, this, &F_main::M_File_CompareModule_Click);
    // The check mark shows the stored setting before the action is first triggered.
    m.M_File_VerifyAfterWrite->setChecked(session_.settings.VerifyAfterWrite);
    connect(m.M_File_VerifyAfterWrite, &QAction::triggered, this,
            &F_main::M_File_VerifyAfterWrite_Click);
    connect(m.M_File_WriteHistory, &QAction::triggered, this, &F_main::M_File_WriteHistory_Click);
    connect(m.M_File_Exit, &QAction::triggered, this, &F_main::M_File_Exit_Click);
    connect(m.M_Print_ChList, &QAction::triggered, this, &F_main::M_Print_ChList_Click);
    connect(m.M_Print_Master, &QAction::triggered, this, &F_main::M_Print_Master_Click);
    connect(m.M_Print_Realtime, &QAction::triggered, this, &F_main::M_Print_Realtime_Click);
    connect(m.M_PrintLogic, &QAction::triggered, this, &F_main::M_PrintLogic_Click);
    connect(m.M_Print_Sms, &QAction::triggered, this, &F_main::M_Print_Sms_Click);
    connect(&m, &MainMenus::recentFileChosen, this, &F_main::Load_fileno_Click);
    connect(m.Menu_Edit_Undo, &QAction::triggered, this, &F_main::Menu_Edit_Undo_Click);
    connect(m.Menu_Edit_Redo, &QAction::triggered, this, &F_main::Menu_Edit_Redo_Click);
    connect(m.Menu_Edit_Basic_Setup, &QAction::triggered, this,
            &F_main::Menu_Edit_Basic_Setup_Click);
    connect(m.Menu_Edit_Logic_Setup, &QAction::triggered, this,
            &F_main::Menu_Edit_Logic_Setup_Click);
    connect(m.Menu_Edit_Holiday_setup, &QAction::triggered, this,
            &F_main::Menu_Edit_Holiday_setup_Click);
    connect(m.Menu_Edit_ExchangeMask, &QAction::triggered, this,
            &F_main::Menu_Edit_ExchangeMask_Click);
    connect(m.Menu_Edit_SMS_Setup, &QAction::triggered, this, &F_main::Menu_Edit_SMS_Setup_Click);
    connect(m.Menu_Edit_Check, &QAction::triggered, this, &F_main::Menu_Edit_Check_Click);
    // The options window may have changed bytes 13 and 51 since the last activation.
    connect(m.M_Edit, &QMenu::aboutToShow, this, [this] {
        menus_->enableEditItems(image_);
        refreshUndoItems();
    });
    connect(&m, &MainMenus::languageChosen, this, &F_main::Menu_View_Sprog_Click);
    connect(m.MnuSetLanguage, &QAction::triggered, this, &F_main::MnuSetLanguage_Click);
    connect(m.Mnu_generelHelp, &QAction::triggered, this, &F_main::Mnu_generelHelp_Click);
    connect(m.M_Help_About, &QAction::triggered, this, &F_main::M_Help_About_Click);
    connect(&m, &MainMenus::typeEntryChosen, this, &F_main::PopUp_ChannelType_Click);

    // Runs last, since it applies texts to the menus and draws every cell, which all must exist by
    // now.
    Form_Load();
}

F_main::~F_main() = default;

F_options* F_main::options() {
    // Later calls return the same window, so the connections below are made once.
    if (options_) return options_;
    // Built on first use, so the main window can show before the options window's pages.
    options_ = new F_options(session_, this);
    // The following cell is redrawn too; the bound keeps ch + 1 within 0..127.
    connect(options_, &F_options::channelTypeChanged, this, [this](int ch) {
        drawCell(ch);
        if (ch >= 0 && ch < 127) drawCell(ch + 1);
    });
    connect(options_, &F_options::channelTextChanged, this, &F_main::ImgTxt);
    connect(options_, &F_options::gridRefreshNeeded, this, &F_main::Update_Form_Elements);
    connect(options_, &F_options::focusToMain, this, &F_main::focusToGrid);
    connect(options_, &F_options::editMenuRefreshNeeded, this,
            [this] { menus_->enableEditItems(image_); });
    connect(options_, &F_options::languageChanged, this, &F_main::Update_Form_Elements);

    return options_;
}

// ---- window ----------------------------------------------------------------------------

void F_main::Form_Load() {
    // The geometry is applied inside when the window is in its normal state.
    Update_Form_Elements();  // with the window's geometry
    grid_->setFocus();
    // The history's starting point is the image as it stands after the window is drawn.
    history_.clear(image_);
}

void F_main::focusToGrid() {
    if (isMinimized()) showNormal();  // a page ends editing: the grid must be there to take it
    activateWindow();
    grid_->setFocus();
}

void F_main::applyGeometry() {
    using namespace MainGeometry;
    // The width is fixed at the canvas width; only the height depends on the menu bar.
    const int width = px(CanvasWidth);
    // The menu bar takes a second line when a language's titles do not fit on one.
    const int height = menuBar()->heightForWidth(width) + px(CanvasHeight);
    // A height not above the canvas means heightForWidth gave nothing usable (for example -1 gives
    // the canvas height minus one), so the menu bar's size hint is used instead.
    setFixedSize(width, height > px(CanvasHeight)
                            ? height
                            : menuBar()->sizeHint().height() + px(CanvasHeight));
    move(px(Left), px(Top));
}

void F_main::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // In the normal state the window keeps its place and size.
    if (windowState() == Qt::WindowNoState) applyGeometry();
}

void F_main::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Each activation refreshes which Edit items are enabled, as the options window may have
    // changed the image meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
    // Coming back from minimized or maximized restores the fixed size and place.
    if (event->type() == QEvent::WindowStateChange && windowState() == Qt::WindowNoState)
        applyGeometry();
}

void F_main::Form_Activate() {
    menus_->enableEditItems(image_);
}

void F_main::refreshCaption() {
    setWindowTitle(files_.WindowCaption());
}

void F_main::refreshRecentFiles() {
    menus_->showRecentFiles(files_.RefreshFileList(QString(), true));
}

void F_main::Update_Form_Elements() {
    // Qt's own texts are switched first, so every text set below is in the new language.
    qtTexts_.apply(LanguageLocale(session_.texts));
    refreshCaption();
    // The shortcut letters come from the language, so Form_KeyDown matches the letters of the
    // language shown.
    letters_ = ShortcutLetters(session_.texts);
    menus_->applyTexts(session_.texts, letters_);
    refreshRecentFiles();
    menus_->showLanguages(session_.settings);
    com_->applyTexts();
    com_->updateChecks();
    if (compare_) compare_->applyTexts();
    menus_->enableEditItems(image_);
    if (windowState() == Qt::WindowNoState) applyGeometry();
    // Logic use is worked out before the cells are drawn, since each tooltip starts with "!! "
    // when its channel's logic flag is set.
    RefreshLogicUsed(image_);
    // The selection stays on a cell that is shown, so it never disappears.
    image_.CurChannel =
        static_cast<std::uint8_t>(GridNavigation::visibleChannel(image_, image_.CurChannel));
    for (int ch = 0; ch < ConfigImage::Channels; ++ch) drawCell(ch);
}

void F_main::drawCell(int ch) {
    if (ch < 0 || ch >= ConfigImage::Channels) return;
    GridCell* cell = grid_->cell(ch);
    const std::uint8_t type = image_.type(ch);
    const Block& block = image_.ChannelData[ch];
    // A cell is shown only up to the last channel and when its type is no companion; cells beyond
    // the last channel get the second icon set but stay hidden. The border goes only on the shown
    // current channel.
    const bool shown = ch <= image_.lastChannel() && !ChannelType::isCompanion(type);
    cell->setIcon(ch <= image_.lastChannel() ? IconPaths::cell(type, block[1], block[21])
                                             : IconPaths::image2(type));
    cell->setVisible(shown);
    cell->setBorder(shown && ch == image_.CurChannel);
    ImgTxt(ch);
}

QString F_main::cellToolTip(int Kanal) const {
    if (Kanal < 0 || Kanal >= ConfigImage::Channels) return {};
    // For example a channel with logic use and a text gives "!! <channel>: <type name> >> <text>";
    // without them only "<channel>: <type name>".
    QString tip = image_.LogicUsed[Kanal] ? QStringLiteral("!! ") : QString();
    tip += Num_2_Channel(static_cast<std::uint8_t>(Kanal)) + QStringLiteral(": ") +
           session_.texts.text(ChannelType::nameText(image_.type(Kanal)));
    if (!image_.ChannelText[Kanal].isEmpty())
        tip += QStringLiteral(" >> ") + image_.ChannelText[Kanal];
    return tip;
}

void F_main::ImgTxt(int Kanal) {
    if (Kanal < 0 || Kanal >= ConfigImage::Channels) return;
    grid_->cell(Kanal)->setToolTip(cellToolTip(Kanal));
}

void F_main::moveSelection(int ch) {
    if (ch < 0 || ch >= ConfigImage::Channels) return;
    // The old border is cleared before CurChannel moves, so exactly one cell keeps a border.
    grid_->cell(image_.CurChannel)->setBorder(false);
    image_.CurChannel = static_cast<std::uint8_t>(ch);
    grid_->cell(ch)->setBorder(true);
}

// ---- mouse -----------------------------------------------------------------------------

void F_main::Image1_MouseDown(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                              const QPoint& globalPos) {
    grid_->setFocus();
    // Any of Shift, Ctrl or Alt only shows the message; the selection stays where it was.
    if (shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) {
        session_.prompter.message(QLatin1String(ShiftClick), QLatin1String(Product::Name),
                                  Prompter::Icon::None);
        return;
    }
    moveSelection(index);
    // The type entries are enabled for the newly selected channel before the menu can pop up.
    menus_->enableTypeEntries(Manage_popup_ChtypeSel(image_));
    if (button == Qt::RightButton && !isLocked(image_.type(index))) popUpTypeMenu(globalPos);
}

void F_main::Image1_Click(int index) {
    // A press with a modifier does not move the selection, so its click normally lands elsewhere
    // and opens nothing.
    if (index != image_.CurChannel) return;
    openChannel();
}

void F_main::popUpTypeMenu(const QPoint& globalPos) {
    menus_->enableTypeEntries(Manage_popup_ChtypeSel(image_));
    menus_->PopUp_ChannelTypeSelect->popup(globalPos);
}

void F_main::PopUp_ChannelType_Click(int index) {
    // A negative code means the entry names no type, and nothing changes.
    const int code = TypeMenuCode(index);
    if (code < 0) return;
    // Every channel the type change touched is redrawn, not only the current one.
    for (int ch : SetChannelType(image_, image_.CurChannel, static_cast<std::uint8_t>(code)))
        drawCell(ch);
    openChannel();
}

void F_main::openChannel() {
    const std::uint8_t type = image_.type(image_.CurChannel);
    // Counter, bus-time and multiplexer channels open on the main settings page at their combo
    // box; every other type on its channel page.
    showChannel(type == ChannelType::Counter || isLocked(type));
}

void F_main::showChannel(bool onMainSettings) {
    const std::uint8_t type = image_.type(image_.CurChannel);
    if (onMainSettings) {
        options()->focusMainSettingsCombo(type);
    } else {
        options()->setPageKey(PageKey::Channel);
        options()->Update_Option_Form_elements();
    }
    options()->showNormal();
    options()->raise();
    options()->activateWindow();
}

// ---- keys ------------------------------------------------------------------------------

void F_main::keyPressEvent(QKeyEvent* event) {
    Form_KeyDown(ToKeyPress(*event));
}

void F_main::Form_KeyDown(const KeyPress& key) {
    if (key.ctrl) {
        // The Edit items are refreshed first, so the enabled checks below for Exchange and SMS see
        // the image as it is now.
        menus_->enableEditItems(image_);
        // Each entry pairs a language-dependent shortcut with its handler; the first letter that
        // matches wins.
        const std::pair<Shortcut, void (F_main::*)()> commands[] = {
            {Shortcut::Basic, &F_main::Menu_Edit_Basic_Setup_Click},
            {Shortcut::Logic, &F_main::Menu_Edit_Logic_Setup_Click},
            {Shortcut::Holiday, &F_main::Menu_Edit_Holiday_setup_Click},
            {Shortcut::Exchange, &F_main::Menu_Edit_ExchangeMask_Click},
            {Shortcut::Sms, &F_main::Menu_Edit_SMS_Setup_Click},
            {Shortcut::New, &F_main::M_File_New_Click},
            {Shortcut::Open, &F_main::M_File_Open_Click},
            {Shortcut::Save, &F_main::M_File_Save_Click},
            {Shortcut::SaveAs, &F_main::M_File_SaveAs_Click},
            {Shortcut::Read, &F_main::M_File_Read_Click},
            {Shortcut::Write, &F_main::M_File_Write_Click},
        };
        for (const auto& [shortcut, handler] : commands) {
            if (!letters_.matches(shortcut, key.code)) continue;
            if (shortcut == Shortcut::Exchange && !menus_->Menu_Edit_ExchangeMask->isEnabled())
                return;
            if (shortcut == Shortcut::Sms && !menus_->Menu_Edit_SMS_Setup->isEnabled()) return;
            (this->*handler)();
            return;
        }
        // A Ctrl key that matches no shortcut does nothing; it never falls through to the type
        // keys below.
        return;
    }
    // With Alt, only the Exit letter does anything.
    if (key.alt) {
        if (letters_.matches(Shortcut::Exit, key.code)) M_File_Exit_Click();
        return;
    }

    const int cur = image_.CurChannel;
    const std::uint8_t type = image_.type(cur);
    switch (key.code) {
        case Vk::F1: {
            // The help shown depends on the current channel's type and is titled with that type's
            // name.
            const HelpBox help = ShowHelp(session_.texts, 200 + type,
                                          session_.texts.text(ChannelType::nameText(type)));
            session_.prompter.message(help.text, help.title, Prompter::Icon::None);
            return;
        }
        case Vk::Enter:
            // Unlike a click, Enter on a counter channel opens the channel's own page.
            showChannel(isLocked(type));
            return;
        case Vk::Up:
        case Vk::Down:
        case Vk::Left:
        case Vk::Right:
        case Vk::Home:
        case Vk::End: {
            // GridNavigation picks the target channel and says whether to beep, for example at the
            // edge of the grid.
            const GridMove move = GridNavigation::move(image_, cur, key.code);
            if (move.beep) session_.prompter.beep();
            moveSelection(move.channel);
            return;
        }
        // Each type key sets the current channel's type and then steps right, so a row can be
        // typed in one go.
        case Vk::Digit0:
        case Vk::Numpad0:
            typeKey(ChannelType::Mono);
            return;
        case 'A':
            typeKey(ChannelType::Isa);
            return;
        case 'B':
            typeKey(ChannelType::Blank);
            return;
        case 'F':
            typeKey(ChannelType::FlipFlop);
            return;
        case 'I':
            typeKey(ChannelType::Intruder);
            return;
        case 'M':
            typeKey(ChannelType::Master);
            return;
        case 'R':
            typeKey(ChannelType::Realtime);
            return;
        case 'S':
            typeKey(ChannelType::Smoke);
            return;
        case 'T':
            typeKey(ChannelType::Timer);
            return;
        case 'W':
            typeKey(ChannelType::Water);
            return;
        case Vk::Apps:
            if (!isLocked(type)) {
                GridCell* cell = grid_->cell(cur);
                // Without a mouse position, the menu opens at the current cell's lower left
                // corner.
                popUpTypeMenu(cell->mapToGlobal(QPoint(0, cell->height())));
            }
            return;
        default:
            return;
    }
}

void F_main::typeKey(std::uint8_t type) {
    const int cur = image_.CurChannel;
    // On a bus-time or multiplexer channel the type stays, but the selection still steps right.
    if (!isLocked(image_.type(cur)))
        for (int ch : SetChannelType(image_, cur, type)) drawCell(ch);
    const GridMove move = GridNavigation::stepRight(image_, image_.CurChannel);
    if (move.beep) session_.prompter.beep();
    moveSelection(move.channel);
}

// ---- File menu -------------------------------------------------------------------------

void F_main::showOptionsPage(PageKey key) {
    // The page key is set before the window is shown and refreshed, so it opens on that page; a
    // minimized window is restored.
    options()->setPageKey(key);
    options()->show();
    options()->Update_Option_Form_elements();
    if (options()->isMinimized()) options()->showNormal();
}

void F_main::afterLoad() {
    Update_Form_Elements();
    showOptionsPage(PageKey::MainSetup);
    // The image is marked unchanged only after the redraw, so the loaded file counts as
    // unsaved-free before the history restarts.
    image_.Changed = false;
    history_.clear(image_);
}

void F_main::M_File_New_Click() {
    // When New does not go ahead, only the caption is refreshed.
    if (!files_.New()) {
        refreshCaption();
        return;
    }
    applyGeometry();
    Update_Form_Elements();
    options()->showNormal();
    // The options window is placed to the right of the main window and given the main window's
    // height.
    options()->move(MainGeometry::px(MainGeometry::Width), MainGeometry::px(MainGeometry::Top));
    options()->resize(options()->width(), MainGeometry::px(MainGeometry::Height));
    showOptionsPage(PageKey::MainSetup);
    moveSelection(0);
    image_.Changed = false;
    history_.clear(image_);
}

void F_main::M_File_Open_Click() {
    // The caption and recent files are refreshed whether or not a file was opened.
    if (files_.Open()) afterLoad();
    refreshCaption();
    refreshRecentFiles();
}

void F_main::openPath(const QString& path) {
    if (files_.OpenPath(path)) afterLoad();
    refreshCaption();
    refreshRecentFiles();
}

void F_main::openOffered(const QString& path) {
    // False means the current configuration stays open, so the offered file is not opened.
    if (!files_.OfferSave(168)) {
        refreshCaption();
        return;
    }
    openPath(path);
}

void F_main::openHandedPath(const QString& path) {
    outside_->openHanded(path);
}

void F_main::M_File_Save_Click() {
    files_.Save();
    refreshCaption();
    refreshRecentFiles();
}

void F_main::M_File_SaveAs_Click() {
    files_.SaveDialog();
    refreshCaption();
    refreshRecentFiles();
}

void F_main::Load_fileno_Click(int index) {
    if (files_.LoadRecent(index)) afterLoad();
    refreshCaption();
}

void F_main::M_File_Write_Click() {
    // The bytes a write works out in the image from the edited ones are no step of the user's.
    history_.checkpoint(image_);
    // ConfirmWrite may open the configuration check through the callback; when it returns false,
    // no serial dialog opens and the history is not absorbed.
    if (!ConfirmWrite(session_, [this] { Menu_Edit_Check_Click(); })) return;
    if (openSerialDialog) openSerialDialog(TransferResult::Mode::Write);
    history_.absorb(image_);
}

void F_main::M_File_Read_Click() {
    if (!files_.OfferSave(168)) {
        refreshCaption();
        return;
    }
    // Without a dialog function nothing is read, yet the grid and options window are still
    // refreshed.
    if (openSerialDialog) openSerialDialog(TransferResult::Mode::Read);
    // After a read the image, its title "Upload" and its settings are new.
    showReadConfiguration();
}

void F_main::showReadConfiguration() {
    Update_Form_Elements();
    options()->Update_Option_Form_elements();
}

bool F_main::Afslutprogram() {
    // With unsaved changes, Yes ends the program only if the save succeeds, No ends it, and Cancel
    // keeps it; without changes a plain yes or no question decides.
    if (image_.Changed) {
        switch (session_.prompter.askYesNoCancel(
            session_.texts.text(169), QLatin1String(Product::Name), Prompter::Icon::None)) {
            // A save that was cancelled or failed keeps the program, and the changes, alive.
            case Prompter::Answer::Yes: {
                const bool saved = files_.Save();
                refreshCaption();
                refreshRecentFiles();
                return saved;
            }
            case Prompter::Answer::No:
                return true;
            default:
                return false;
        }
    }
    return session_.prompter.askYesNo(session_.texts.text(170), QLatin1String(Product::Name),
                                      Prompter::Icon::None) == Prompter::Answer::Yes;
}

void F_main::M_File_Exit_Click() {
    if (!Afslutprogram()) return;
    // The flag lets closeEvent close without asking a second time.
    exitConfirmed_ = true;
    close();
}

void F_main::printReport(ReportKind kind) {
    // An empty report gets a message instead of a preview.
    if (!ReportHasContent(kind, image_)) {
        session_.prompter.message(session_.texts.text(NothingToPrintText),
                                  QLatin1String(Product::Name), Prompter::Icon::Information);
        return;
    }
    openReportPreview(kind);
}

void F_main::M_Print_ChList_Click() {
    printReport(ReportKind::Channels);
}

void F_main::M_Print_Master_Click() {
    printReport(ReportKind::Master);
}

void F_main::M_Print_Realtime_Click() {
    printReport(ReportKind::Realtime);
}

void F_main::M_PrintLogic_Click() {
    printReport(ReportKind::Logic);
}

void F_main::M_Print_Sms_Click() {
    printReport(ReportKind::Sms);
}

void F_main::closeEvent(QCloseEvent* event) {
    // Form_QueryUnload: every way of closing asks, unless File Exit has asked already.
    if (!exitConfirmed_ && !Afslutprogram()) {
        event->ignore();
        return;
    }
    // The flag is reset so a later close asks again.
    exitConfirmed_ = false;
    Form_Unload();
    event->accept();
}

void F_main::Form_Unload() {
    // The other windows are closed and the emulator is asked to stop; nothing waits for it to end.
    if (options_) options_->close();
    if (compare_) compare_->close();
    com_->emulatorProcess().stop();
}

// ---- Edit, View and Help ---------------------------------------------------------------

void F_main::Menu_Edit_Basic_Setup_Click() {
    showOptionsPage(PageKey::MainSetup);
}
void F_main::Menu_Edit_Logic_Setup_Click() {
    showOptionsPage(PageKey::Logic);
}

void F_main::Menu_Edit_Holiday_setup_Click() {
    // Unlike showOptionsPage, which restores only a minimized window, this also brings a maximized
    // options window back to its normal state; the same holds for Exchange and SMS.
    showOptionsPage(PageKey::Holiday);
    options()->showNormal();
}

void F_main::Menu_Edit_ExchangeMask_Click() {
    showOptionsPage(PageKey::Exchange);
    options()->showNormal();
}

void F_main::Menu_Edit_SMS_Setup_Click() {
    showOptionsPage(PageKey::SmsSetup);
    options()->showNormal();
}

void F_main::M_Help_About_Click() {
    showOptionsPage(PageKey::About);
}

void F_main::Menu_View_Sprog_Click(int index) {
    LanguageTable& texts = session_.texts;
    AppSettings& settings = session_.settings;
    // A language that does not load leaves the current one in place, reloaded whole.
    if (LoadLanguage(texts, settings, index, 0, LanguageTable::MaxText, session_.prompter,
                     &session_.store))
        LoadLanguage(texts, settings, index, 1, LanguageTable::MaxHelp, session_.prompter,
                     &session_.store);
    else
        LoadCurrentLanguage(texts, settings, session_.prompter, &session_.store);
    // Both windows are redrawn in the language now in place.
    Update_Form_Elements();
    options()->Update_Option_Form_elements();
}

void F_main::MnuSetLanguage_Click() {
    showOptionsPage(PageKey::SetLanguage);
}

void F_main::Mnu_generelHelp_Click() {
    // The general help is shown in a plain message box with the help's own title.
    const HelpBox help = ShowHelp(session_.texts, 10, session_.texts.text(199));
    session_.prompter.message(help.text, help.title, Prompter::Icon::None);
}

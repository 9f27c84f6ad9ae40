#include <QFileInfo>

#include "editors/f_options.h"
#include "link/module_compare.h"
#include "link/port_names.h"
#include "model/channel_types.h"
#include "shell/check_window.h"
#include "shell/compare_window.h"
#include "shell/f_main.h"
#include "shell/frm_write_history.h"
#include "shell/report_preview.h"

// The main window's part in looking back at a configuration: verify after write and the write
// history, comparisons with a file or the module, and the check of the configuration.

void F_main::M_File_VerifyAfterWrite_Click(bool on) {
    session_.settings.VerifyAfterWrite = on;
    session_.settings.storeVerifyAfterWrite(session_.store);
    session_.store.sync();
}

void F_main::M_File_WriteHistory_Click() {
    if (openWriteHistory) openWriteHistory();
}

void F_main::serveHistory(FrmWriteHistory& history) {
    history.openReceipt = [this](const WriteReceipt& r) { return openReceipt(r); };
    history.showComparison = [this, &history](const QString& name, CompareWindow::Compute compute) {
        // The compare window is modeless: the history makes way for it.
        history.accept();
        showComparison(CompareWindow::Other::File, name, std::move(compute));
    };
}

bool F_main::openReceipt(const WriteReceipt& receipt) {
    if (!files_.OfferSave(168)) {
        refreshCaption();
        return false;
    }
    const bool opened = files_.OpenPath(receipt.configPath);
    if (opened) {
        // Like a configuration read from a module: Save asks where to keep it.
        image_.FileTitle = QStringLiteral("Upload");
        afterLoad();
    }
    refreshCaption();
    refreshRecentFiles();
    return opened;
}

CompareWindow* F_main::compareWindow() {
    if (compare_) return compare_;
    compare_ = new CompareWindow(session_, this);
    connect(compare_, &CompareWindow::channelChosen, this, &F_main::openComparedChannel);
    compare_->openPreview = [this](const DifferenceReport& report) {
        const DifferenceReport copy = report;
        OpenDocumentPreview(
            session_,
            {session_.texts.more(MoreText::Differences),
             [this, copy](QPagedPaintDevice& device) {
                 return PaintDifferences(
                     device, {image_, session_.texts, QDateTime::currentDateTime()}, copy);
             },
             [this, copy](const QString& path) {
                 return WriteDifferencesPdf({image_, session_.texts, QDateTime::currentDateTime()},
                                            copy, path);
             }},
            compare_);
    };
    return compare_;
}

void F_main::showComparison(CompareWindow::Other other, const QString& name,
                            CompareWindow::Compute compute) {
    CompareWindow* window = compareWindow();
    window->showComparison(other, name, std::move(compute));
    window->showNormal();
    window->raise();
    window->activateWindow();
}

void F_main::M_File_CompareFile_Click() {
    const QString path =
        session_.prompter.openFileName(session_.texts.more(MoreText::CompareWithFile),
                                       ConfigFile::dialogFilter(), image_.FilePath);
    if (path.isEmpty()) return;
    auto other = std::make_shared<ConfigImage>();
    if (!files_.LoadOther(path, *other)) return;
    showComparison(CompareWindow::Other::File, other->FileTitle, [this, other](bool showSecrets) {
        return CompareImages(image_, *other, session_.texts, {.showSecrets = showSecrets});
    });
}

void F_main::M_File_CompareModule_Click() {
    // The module is read aside: the open configuration and its Changed stay as they are.
    auto read = std::make_shared<ConfigImage>(image_);
    if (!readModuleInto || !readModuleInto(*read)) return;
    showComparison(CompareWindow::Other::Module, PortNames::PortDevice(session_.settings),
                   [this, read](bool showSecrets) {
                       return CompareWithModule(image_, *read, session_.texts, showSecrets);
                   });
}

void F_main::openComparedChannel(int channel) {
    // A roller blind's second channel has no cell of its own: its page is the first one's.
    if (channel > 0 && channel < ConfigImage::Channels &&
        ChannelType::isCompanion(image_.type(channel)))
        --channel;
    // Only a channel the grid shows has a page to open.
    if (channel < 0 || channel > image_.lastChannel()) {
        session_.prompter.beep();
        return;
    }
    moveSelection(channel);
    openChannel();
}

CheckWindow* F_main::checkWindow() {
    if (check_) return check_;
    check_ = new CheckWindow(session_, this);
    connect(check_, &CheckWindow::findingChosen, this, &F_main::showFinding);
    return check_;
}

void F_main::Menu_Edit_Check_Click() {
    CheckWindow* window = checkWindow();
    if (window->isVisible()) window->refresh();
    window->showNormal();
    window->raise();
    window->activateWindow();
}

void F_main::showFinding(const Finding& finding) {
    using Check::Page;
    constexpr int LinesPerBlock = ConfigImage::UsedLogicLines / ConfigImage::LogicBlocks;
    switch (finding.page) {
        case Page::Channel:
            moveSelection(finding.channel);
            showChannel(false);
            break;
        case Page::Logic:
            image_.CurLogicBlock = std::uint8_t(finding.logicLine / LinesPerBlock);
            showOptionsPage(PageKey::Logic);
            break;
        case Page::MainSetup:
            showOptionsPage(PageKey::MainSetup);
            break;
        case Page::Holiday:
            showOptionsPage(PageKey::Holiday);
            break;
        case Page::Exchange:
            showOptionsPage(PageKey::Exchange);
            break;
        case Page::SmsSetup:
            showOptionsPage(PageKey::SmsSetup);
            break;
    }
    options()->raise();
    options()->activateWindow();
    if (finding.field.isEmpty()) return;
    // A field the page hides now (a frame its options close) leaves the focus where the page
    // put it.
    QWidget* field = options()->findChild<QWidget*>(finding.field);
    if (field && field->isVisibleTo(options()) && field->isEnabled()) field->setFocus();
}

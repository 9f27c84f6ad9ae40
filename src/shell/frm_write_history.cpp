/*
 * Lists the write receipts found in the receipts folder of the session's data directory, filtered
 * by device number, and passes the chosen one to the main window through two callbacks. refresh
 * reads all_, fillFilter rebuilds the device combo while keeping the earlier choice, and fillList
 * copies the receipts that pass the filter into shown_, in the same order, with one row each.
 * current() maps the selected row back to shown_ by index, so the rows and shown_ must stay in
 * step. Open hands the receipt to openReceipt; Compare loads its configuration and hands a compute
 * function to showComparison.
 */
#include "shell/frm_write_history.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>
#include <set>

#include "files/config_file.h"

namespace {
constexpr int WindowWidth = 720;
constexpr int WindowHeight = 360;
// Language text number used both for the filter label and for the device column heading.
constexpr int DeviceNumberText = 19;
constexpr int AllDevices = -1;  // the filter entry that lets every receipt through
}  // namespace

FrmWriteHistory::FrmWriteHistory(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("FrmWriteHistory"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const LanguageTable& t = session_.texts;
    setWindowTitle(t.more(MoreText::WriteHistory));

    DeviceFilter = new QComboBox(this);
    DeviceFilter->setObjectName(QStringLiteral("DeviceFilter"));
    auto* filterLabel = new QLabel(t.text(DeviceNumberText) + QLatin1Char(':'), this);
    filterLabel->setBuddy(DeviceFilter);
    ReceiptList = new QTreeWidget(this);
    ReceiptList->setObjectName(QStringLiteral("ReceiptList"));
    ReceiptList->setRootIsDecorated(false);
    ReceiptList->setUniformRowHeights(true);
    ReceiptList->setHeaderLabels({t.more(MoreText::ReceiptWritten), t.text(DeviceNumberText),
                                  t.more(MoreText::ReceiptPort), t.more(MoreText::ReceiptFirmware),
                                  t.more(MoreText::ReceiptFile)});
    EmptyNote = new QLabel(t.more(MoreText::NoReceipts), this);
    EmptyNote->setObjectName(QStringLiteral("EmptyNote"));
    Cmd_open = new QPushButton(t.more(MoreText::OpenReceipt), this);
    Cmd_open->setObjectName(QStringLiteral("Cmd_open"));
    Cmd_compare = new QPushButton(t.more(MoreText::CompareReceipt), this);
    Cmd_compare->setObjectName(QStringLiteral("Cmd_compare"));
    Cmd_compare->setDefault(true);
    Cmd_close = new QPushButton(t.more(MoreText::HistoryClose), this);
    Cmd_close->setObjectName(QStringLiteral("Cmd_close"));

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(DeviceFilter);
    filterRow->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Cmd_open);
    buttons->addWidget(Cmd_compare);
    buttons->addStretch(1);
    buttons->addWidget(Cmd_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filterRow);
    layout->addWidget(ReceiptList);
    layout->addWidget(EmptyNote);
    layout->addLayout(buttons);
    resize(WindowWidth, WindowHeight);

    // fillFilter blocks this signal while it rebuilds the combo, so refresh fills the list once
    // and not once per added item.
    connect(DeviceFilter, &QComboBox::currentIndexChanged, this, [this] { fillList(); });
    connect(Cmd_open, &QPushButton::clicked, this, &FrmWriteHistory::Cmd_open_Click);
    connect(Cmd_compare, &QPushButton::clicked, this, &FrmWriteHistory::Cmd_compare_Click);
    connect(Cmd_close, &QPushButton::clicked, this, &QDialog::reject);
    // Activating a row, by double-click or Enter, compares, like the default button.
    connect(ReceiptList, &QTreeWidget::itemActivated, this, &FrmWriteHistory::Cmd_compare_Click);
    refresh();
}

void FrmWriteHistory::refresh() {
    all_ = WriteReceipts::list(WriteReceipts::folderIn(session_.settings.DataDir));
    fillFilter();
    fillList();
}

// "All devices", then every device number a receipt has, ascending; the choice is kept.
void FrmWriteHistory::fillFilter() {
    // With no entry yet (the first fill) the choice is All devices. If the chosen device no longer
    // has a receipt, findData gives -1 and std::max falls back to index 0, All devices.
    const int chosen =
        DeviceFilter->currentIndex() < 0 ? AllDevices : DeviceFilter->currentData().toInt();
    std::set<int> devices;
    for (const WriteReceipt& r : all_) devices.insert(r.device);
    const QSignalBlocker quiet(DeviceFilter);
    DeviceFilter->clear();
    DeviceFilter->addItem(session_.texts.more(MoreText::AllDevices), AllDevices);
    for (int device : devices) DeviceFilter->addItem(QString::number(device), device);
    DeviceFilter->setCurrentIndex(std::max(0, DeviceFilter->findData(chosen)));
}

void FrmWriteHistory::fillList() {
    // The All devices entry carries AllDevices (-1), which lets every receipt through.
    const int device = DeviceFilter->currentData().toInt();
    shown_.clear();
    for (const WriteReceipt& r : all_)
        if (device == AllDevices || r.device == device) shown_.push_back(r);
    ReceiptList->clear();
    for (const WriteReceipt& r : shown_) {
        auto* item = new QTreeWidgetItem(ReceiptList);
        item->setText(Written, QLocale().toString(r.written, QLocale::ShortFormat));
        item->setText(Device, QString::number(r.device));
        item->setText(Port, r.port);
        item->setText(Firmware, WriteReceipts::firmwareText(r.firmware));
        item->setText(File, r.file);
        item->setToolTip(File, r.configPath);
    }
    // The first row is selected, so Open and Compare work without a click.
    if (!shown_.empty()) ReceiptList->setCurrentItem(ReceiptList->topLevelItem(0));
    // The File column is not fitted to its contents and is left to the header, which by default
    // stretches the last section.
    for (int c = 0; c < ColumnCount - 1; ++c) ReceiptList->resizeColumnToContents(c);
    EmptyNote->setVisible(shown_.empty());
    Cmd_open->setEnabled(!shown_.empty());
    Cmd_compare->setEnabled(!shown_.empty());
}

const WriteReceipt* FrmWriteHistory::current() const {
    // With no current item indexOfTopLevelItem gives -1, so current() returns null.
    const int row = ReceiptList->indexOfTopLevelItem(ReceiptList->currentItem());
    if (row < 0 || row >= int(shown_.size())) return nullptr;
    return &shown_[std::size_t(row)];
}

void FrmWriteHistory::Cmd_open_Click() {
    const WriteReceipt* receipt = current();
    if (!receipt || !openReceipt) return;
    // The window closes only when the callback reports that the receipt was opened.
    if (openReceipt(*receipt)) accept();
}

void FrmWriteHistory::Cmd_compare_Click() {
    const WriteReceipt* receipt = current();
    if (!receipt) return;
    // Shared, so the compute function can keep the loaded image after this call returns; the image
    // starts from NewConfig before the file is read into it.
    auto image = std::make_shared<ConfigImage>();
    NewConfig(*image);
    if (const auto error = LoadConfigFile(*image, receipt->configPath)) {
        session_.prompter.message(
            session_.texts.more(MoreText::ReceiptUnreadable).arg(receipt->configPath),
            windowTitle(), Prompter::Icon::Warning);
        return;
    }
    if (!showComparison) return;
    // The lambda captures the Session and not this, so the compute function stays usable after the
    // dialog closes (the main window's showComparison accepts it). Each call compares the
    // receipt's image with the open configuration as it is at that moment.
    Session& session = session_;
    showComparison(QFileInfo(receipt->configPath).fileName(), [&session, image](bool showSecrets) {
        return WriteReceipts::compareWith(*image, session.image, session.texts,
                                          {.showSecrets = showSecrets});
    });
}

int FrmWriteHistory::helpNumberOfFocus() const {
    // The device filter, Open and Compare have their own help numbers; any other focus, such as
    // the list, Close or none, gives HelpList.
    const std::pair<const QWidget*, int> table[] = {
        {DeviceFilter, HelpFilter}, {Cmd_open, HelpOpen}, {Cmd_compare, HelpCompare}};
    for (const auto& [widget, number] : table)
        if (focusWidget() == widget) return number;
    return HelpList;
}

void FrmWriteHistory::keyPressEvent(QKeyEvent* event) {
    // F1 is handled here and not passed on; every other key, Escape included, goes to QDialog.
    if (event->key() == Qt::Key_F1) {
        const HelpBox help = ShowHelp(session_.texts, helpNumberOfFocus(), windowTitle());
        session_.prompter.message(help.text, help.title, Prompter::Icon::None);
        return;
    }
    QDialog::keyPressEvent(event);
}

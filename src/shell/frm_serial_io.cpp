/*
 * Runs one serial read or write of the configuration in a modal dialog. OK starts a
 * SerialTransfer, whose signals drive the status label, progress bar and difference list, and
 * whose finished result sets the captions and buttons and records the outcome. The transfer works
 * on the session's image unless a target is given, in which case it reads aside into that target.
 * onStarted clears the reported_, succeeded_ and TransferDone_ flags and onFinished sets them;
 * stage() combines them with the transfer's state. A good write keeps a receipt stamped with clock
 * bytes captured before the write, and a good read emits readCompleted.
 */
#include "shell/frm_serial_io.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "link/port_names.h"
#include "link/transfer_texts.h"

namespace {
// Wide enough for the longest status text on two lines.
constexpr int DialogWidth = 360;
// Help number that F1 shows while the difference list has the focus.
constexpr int DifferenceListHelp = 1940;
}  // namespace

// transfer_ is bound to target when one is given and to session.image otherwise; readsAside_
// remembers which, so onFinished can leave out the holiday note for an image read aside.
FrmSerialIO::FrmSerialIO(Session& session, Mode mode, QWidget* parent, ConfigImage* target)
    : QDialog(parent),
      session_(session),
      mode_(mode),
      transfer_(target ? *target : session.image, session.texts, session.prompter),
      readsAside_(target != nullptr) {
    setObjectName(QStringLiteral("FrmSerialIO"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The fixed title stays only when the language table has no text for the mode (6 for write, 5
    // for read).
    setWindowTitle(QStringLiteral("Serial comm."));
    const QString caption = session_.texts.text(mode_ == Mode::Write ? 6 : 5);
    if (!caption.isEmpty()) setWindowTitle(caption);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    // Room for a two-line status from the start, so a wrapped status text does not make the label
    // grow.
    Label1->setMinimumHeight(2 * fontMetrics().lineSpacing());
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    // 0..100 only until progressRange gives the transfer's own maximum.
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->hide();
    Cmd_ok = new QPushButton(QStringLiteral("&Ok"), this);
    Cmd_ok->setObjectName(QStringLiteral("Cmd_ok"));
    Cmd_ok->setDefault(true);
    Cmd_cancel = new QPushButton(this);
    Cmd_cancel->setObjectName(QStringLiteral("Cmd_cancel"));
    DifferenceList = new QListWidget(this);
    DifferenceList->setObjectName(QStringLiteral("DifferenceList"));
    DifferenceList->hide();
    // A widget shortcut fires only while the difference list has the focus.
    auto* listHelp = new QShortcut(QKeySequence(Qt::Key_F1), DifferenceList, nullptr, nullptr,
                                   Qt::WidgetShortcut);
    connect(listHelp, &QShortcut::activated, this, [this] {
        const HelpBox help = ShowHelp(session_.texts, DifferenceListHelp, windowTitle());
        session_.prompter.message(help.text, help.title, Prompter::Icon::None);
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Cmd_ok);
    buttons->addWidget(Cmd_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ProgressBar1);
    layout->addWidget(DifferenceList);
    layout->addLayout(buttons);
    // The width is fixed here; the height follows the layout, with the progress bar and list still
    // hidden.
    resize(DialogWidth, sizeHint().height());

    connect(Cmd_ok, &QPushButton::clicked, this, &FrmSerialIO::Cmd_ok_Click);
    connect(Cmd_cancel, &QPushButton::clicked, this, &FrmSerialIO::Cmd_cancel_Click);
    connect(&transfer_, &SerialTransfer::started, this, &FrmSerialIO::onStarted);
    connect(&transfer_, &SerialTransfer::statusText, this, &FrmSerialIO::onStatusText);
    // A maximum of 0 is raised to 1, since a 0..0 range makes QProgressBar show a busy indicator
    // instead of progress.
    connect(&transfer_, &SerialTransfer::progressRange, ProgressBar1,
            [this](int maximum) { ProgressBar1->setRange(0, std::max(maximum, 1)); });
    connect(&transfer_, &SerialTransfer::progressValue, ProgressBar1, &QProgressBar::setValue);
    connect(&transfer_, &SerialTransfer::finished, this, &FrmSerialIO::onFinished);
    // Asked from the event loop, once the link has returned.
    connect(&transfer_, &SerialTransfer::confirmationNeeded, this, &FrmSerialIO::askNewerFirmware,
            Qt::QueuedConnection);
}

FrmSerialIO::~FrmSerialIO() {
    // The transfer closes its port with itself; the cursor must not stay an hourglass.
    restoreCursor();
}

QString FrmSerialIO::Tag() const {
    return mode_ == Mode::Write ? QStringLiteral("WRITE") : QStringLiteral("READ");
}

// Idle splits on reported_: before any transfer it is Idle, after one it is Reported. Evaluating
// is Waiting for a write, where the module's verdict is awaited, and Sending for a read. Any other
// state, Confirming included, counts as Sending.
FrmSerialIO::Stage FrmSerialIO::stage() const {
    switch (transfer_.state()) {
        case SerialTransfer::State::Idle:
            return reported_ ? Stage::Reported : Stage::Idle;
        case SerialTransfer::State::Waiting:
            return Stage::Waiting;
        case SerialTransfer::State::Evaluating:
            return mode_ == Mode::Write ? Stage::Waiting : Stage::Sending;
        default:
            return Stage::Sending;
    }
}

QString FrmSerialIO::buttonCaption(int text) const {
    return QStringLiteral("&") + session_.texts.text(text);
}

// The status of a verified write comes from the companion texts.
QString FrmSerialIO::statusText(int text) const {
    // Numbers from MoreText::First up index the companion texts, lower numbers the main table.
    return text >= MoreText::First ? session_.texts.more(text) : session_.texts.text(text);
}

void FrmSerialIO::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // activated_ makes Form_Activate run on the first show only, so showing the dialog again does
    // not reset the captions or the status.
    if (!activated_) {
        activated_ = true;
        Form_Activate();
    }
}

void FrmSerialIO::Form_Activate() {
    TransferDone_ = false;
    Cmd_cancel->setText(buttonCaption(TransferText::CancelButton));
    Cmd_ok->setText(buttonCaption(TransferText::OkButton));
    Label1->setText(session_.texts.text(TransferText::Ready));
}

// Once TransferDone_ is set, OK only closes, and while a transfer runs a press is ignored.
// Otherwise the port is taken from the settings on each press, so a retry uses the port chosen
// since.
void FrmSerialIO::Cmd_ok_Click() {
    if (TransferDone_) {
        accept();
        return;
    }
    if (transfer_.running()) return;
    transfer_.setPortName(PortNames::PortDevice(session_.settings));
    Cmd_ok->setEnabled(false);
    if (mode_ == Mode::Write) {
        transfer_.setVerifyAfterWrite(session_.settings.VerifyAfterWrite);
        // The image's clock bytes are taken before the write starts; keepReceipt passes them on
        // with the receipt.
        clockBefore_ = WriteReceipts::clockBytesOf(session_.image);
        transfer_.Serial_write();
    } else {
        Label1->setText(session_.texts.text(TransferText::Reading));
        transfer_.Serial_Read();
    }
}

void FrmSerialIO::Cmd_cancel_Click() {
    if (transfer_.running()) {
        // A write stops at once and is reported as not done; a read cannot be cancelled.
        if (mode_ == Mode::Write) transfer_.cancel();
        return;
    }
    QDialog::reject();
}

// Escape during a read does nothing, because onStarted disabled Cancel; during a write it cancels.
// After the transfer the dialog closes as usual.
void FrmSerialIO::reject() {
    if (transfer_.running()) {
        if (Cmd_cancel->isEnabled()) Cmd_cancel_Click();
        return;
    }
    QDialog::reject();
}

// Clearing the outcome flags makes transferDone() false while a retry runs, and the differences of
// an earlier attempt are removed.
void FrmSerialIO::onStarted(TransferResult::Mode mode) {
    reported_ = false;
    succeeded_ = false;
    if (!cursorSet_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        cursorSet_ = true;
    }
    Cmd_ok->setEnabled(false);
    Cmd_ok->setText(buttonCaption(TransferText::OkButton));
    if (mode == TransferResult::Mode::Read) Cmd_cancel->setEnabled(false);
    showDifferences({});
    ProgressBar1->setValue(0);
    ProgressBar1->show();
}

void FrmSerialIO::onStatusText(int text) {
    Label1->setText(session_.texts.text(text));
}

// The cursor is restored before anything else, so the status and any message that follows appear
// with the normal cursor.
void FrmSerialIO::onFinished(const TransferResult& result) {
    restoreCursor();
    reported_ = true;
    succeeded_ = result.success;
    TransferDone_ = result.transferDone;
    QString status = statusText(result.text);
    // Cleared holiday periods concern an image that replaces the open one, not one read aside.
    if (!result.note.isEmpty() && !(readsAside_ && result.holidaysCleared))
        status += QLatin1Char('\n') + result.note;
    Label1->setText(status);
    // Only a write hides the bar; after a read it stays at its last value.
    if (result.mode == TransferResult::Mode::Write) ProgressBar1->hide();
    showDifferences(result.differences);
    if (result.offerRetry) Cmd_ok->setText(buttonCaption(TransferText::RetryButton));
    Cmd_ok->setEnabled(true);
    Cmd_cancel->setEnabled(result.cancelEnabled);
    Cmd_ok->setFocus();
    // Only a successful transfer in each mode emits readCompleted or keeps a receipt; a failure
    // does neither.
    if (result.mode == TransferResult::Mode::Read && result.success) emit readCompleted();
    if (result.mode == TransferResult::Mode::Write && result.success) keepReceipt(result);
}

void FrmSerialIO::showDifferences(const std::vector<Difference>& differences) {
    DifferenceList->clear();
    for (const Difference& d : differences) DifferenceList->addItem(d.text);
    DifferenceList->setVisible(!differences.empty());
    // The height is fitted to the list only when there are differences; hiding the list leaves the
    // size as it was.
    if (!differences.empty()) resize(width(), sizeHint().height());
}

// A receipt that cannot be kept is told after the success, which it does not undo.
void FrmSerialIO::keepReceipt(const TransferResult& result) {
    // receipt_ is emptied first, so a skipped or failed keep leaves receipt() empty rather than
    // holding an earlier write's receipt. With no data directory nothing is kept and nothing is
    // said.
    receipt_ = WriteReceipt{};
    if (session_.settings.DataDir.isEmpty()) return;
    receipt_.written = receiptClock();
    receipt_.port = transfer_.portName();
    receipt_.firmware = result.firmware;
    receipt_.file = session_.image.FilePath;
    const QString folder = WriteReceipts::folderIn(session_.settings.DataDir);
    QString error;
    if (WriteReceipts::keep(folder, session_.image, clockBefore_, receipt_, &error)) return;
    receipt_ = WriteReceipt{};
    const QString text = session_.texts.more(MoreText::ReceiptNotKept).arg(folder, error);
    // Queued, so the warning appears after onFinished has shown the success and does not hold up
    // the rest of it.
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            session_.prompter.message(text, session_.texts.text(6), Prompter::Icon::Warning);
        },
        Qt::QueuedConnection);
}

// A module newer than this program: its configuration is taken only when the user says so.
void FrmSerialIO::askNewerFirmware() {
    // The call is queued, so by the time it runs the transfer may no longer be Confirming; then
    // nothing is asked. The wait cursor is dropped so the question is shown with a normal cursor.
    if (transfer_.state() != SerialTransfer::State::Confirming) return;
    restoreCursor();
    const Prompter::Answer answer =
        session_.prompter.askYesNo(session_.texts.text(TransferText::ReadNewerFirmware),
                                   session_.texts.text(5), Prompter::Icon::Warning);
    if (answer == Prompter::Answer::Yes)
        transfer_.acceptNewerFirmware();
    else
        transfer_.declineNewerFirmware();
}

void FrmSerialIO::restoreCursor() {
    // cursorSet_ keeps setOverrideCursor and restoreOverrideCursor paired: Qt stacks override
    // cursors, so a second restore would remove a cursor someone else set.
    if (!cursorSet_) return;
    cursorSet_ = false;
    QApplication::restoreOverrideCursor();
}

#pragma once

#include <QDateTime>
#include <QDialog>
#include <functional>

#include "files/session.h"
#include "files/write_receipts.h"
#include "link/serial_transfer.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

// FrmSerialIO: the modal serial dialog of File Write and File Read. OK starts the transfer,
// the status line and the progress bar follow it, and after a good transfer OK closes; after
// a failed one OK (captioned Retry) starts it again. The transfer runs on the event loop, so
// the dialog repaints throughout; it cannot be closed while a transfer runs.
//
//   FrmSerialIO dlg(session, FrmSerialIO::Mode::Read, mainWindow);
//   dlg.exec();
//   if (dlg.transferDone()) ... refresh the windows (or connect readCompleted)
class FrmSerialIO : public QDialog {
    Q_OBJECT
  public:
    enum class Mode { Write, Read };
    // What the dialog shows: before OK, a transfer running (records going out or coming in),
    // waiting for the module's verdict, the outcome reported.
    enum class Stage { Idle, Sending, Waiting, Reported };

    // A read into target leaves the open configuration alone (compare with the module).
    FrmSerialIO(Session& session, Mode mode, QWidget* parent = nullptr,
                ConfigImage* target = nullptr);
    ~FrmSerialIO() override;

    Mode mode() const { return mode_; }
    // "WRITE" or "READ".
    QString Tag() const;
    Stage stage() const;
    // A transfer of this showing succeeded: the module took the configuration (write), or the
    // image now holds the module's configuration (read).
    bool transferDone() const { return succeeded_; }
    // TransferDone of the dialog: the next OK closes it (after success or a port failure).
    bool TransferDone() const { return TransferDone_; }
    SerialTransfer& transfer() { return transfer_; }

    QLabel* Label1;
    QProgressBar* ProgressBar1;
    QPushButton* Cmd_ok;
    QPushButton* Cmd_cancel;
    // What the module does not hold as written, after a verified write that failed.
    QListWidget* DifferenceList;

    // The time a receipt of a good write is stamped with.
    std::function<QDateTime()> receiptClock = [] { return QDateTime::currentDateTime(); };
    // The receipt kept after the last good write; empty paths when none was kept.
    const WriteReceipt& receipt() const { return receipt_; }

    void Cmd_ok_Click();
    void Cmd_cancel_Click();

  signals:
    // A read replaced the image: the main and options windows show it again.
    void readCompleted();

  public slots:
    // Escape and the window's close button: Cancel when it is usable, never under a running
    // transfer.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Form_Activate();
    void onStarted(TransferResult::Mode mode);
    void onStatusText(int text);
    void onFinished(const TransferResult& result);
    void askNewerFirmware();
    QString buttonCaption(int text) const;
    QString statusText(int text) const;
    void showDifferences(const std::vector<Difference>& differences);
    void keepReceipt(const TransferResult& result);
    void restoreCursor();

    Session& session_;
    Mode mode_;
    SerialTransfer transfer_;
    bool activated_ = false;
    bool TransferDone_ = false;
    bool succeeded_ = false;
    bool reported_ = false;
    bool cursorSet_ = false;
    bool readsAside_ = false;
    WriteReceipts::ClockBytes clockBefore_{};
    WriteReceipt receipt_;
};

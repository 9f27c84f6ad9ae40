#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "files/config_diff.h"
#include "files/session.h"
#include "files/write_receipts.h"
#include "shell/compare_window.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

// File > Write history: the receipts of the writes made from this user account, newest first,
// filtered by device number. Open takes a receipt as the open configuration (through the main
// window, which asks to save changes first); Compare shows how the open configuration differs
// from it.
class FrmWriteHistory : public QDialog {
    Q_OBJECT
  public:
    enum Column { Written, Device, Port, Firmware, File, ColumnCount };
    // Help numbers: the window, the device filter, Open, Compare.
    static constexpr int HelpList = 1941;
    static constexpr int HelpFilter = 1942;
    static constexpr int HelpOpen = 1943;
    static constexpr int HelpCompare = 1944;

    FrmWriteHistory(Session& session, QWidget* parent = nullptr);

    QComboBox* DeviceFilter;
    QTreeWidget* ReceiptList;
    QLabel* EmptyNote;
    QPushButton* Cmd_open;
    QPushButton* Cmd_compare;
    QPushButton* Cmd_close;

    // Takes a receipt as the open configuration; true when it did (the window then closes).
    std::function<bool(const WriteReceipt&)> openReceipt;
    // Compare hands the receipt's name and how its differences from the open configuration are
    // worked out to this; the main window shows them in its compare window.
    std::function<void(const QString& name, CompareWindow::Compute compute)> showComparison;

    // Reads the folder again and shows what the filter lets through.
    void refresh();
    const std::vector<WriteReceipt>& shown() const { return shown_; }
    void Cmd_open_Click();
    void Cmd_compare_Click();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void fillFilter();
    void fillList();
    const WriteReceipt* current() const;
    int helpNumberOfFocus() const;

    Session& session_;
    std::vector<WriteReceipt> all_;
    std::vector<WriteReceipt> shown_;
};

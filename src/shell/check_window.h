#pragma once

#include <QWidget>
#include <vector>

#include "files/config_check.h"
#include "files/session.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// Edit > Check configuration: the findings of the check before writing, one per row with its
// severity. Double-click or Enter on a row asks the main window to open its page at its field.
// Modeless; it checks again whenever it is shown or comes to the front.
class CheckWindow : public QWidget {
    Q_OBJECT
  public:
    CheckWindow(Session& session, QWidget* parent);

    // Checks the image again and lists what it finds.
    void refresh();
    const std::vector<Finding>& findings() const { return findings_; }
    QTreeWidget* list() const { return list_; }

  signals:
    void findingChosen(const Finding& finding);

  protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void choose(QTreeWidgetItem* item);

    Session& session_;
    std::vector<Finding> findings_;
    QTreeWidget* list_;
    QPushButton* close_;
};

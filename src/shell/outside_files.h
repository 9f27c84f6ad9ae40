#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "files/language.h"
#include "files/prompter.h"

class QWidget;
class QMimeData;

// Files that come from outside the menus: the path a second start hands over and a file
// dropped on the main window. Each opens through `open` (as File Open opens a chosen file,
// after its save prompt), never while a dialog of the program waits for an answer or a
// transfer runs: the image must not change under them.
class OutsideFiles : public QObject {
    Q_OBJECT
  public:
    OutsideFiles(QWidget* window, Prompter& prompter, const LanguageTable& texts,
                 std::function<void(const QString&)> open);

    // A path a second start handed over: the window comes to the front and opens it.
    void openHanded(const QString& path);
    bool isWaiting() const { return !waiting_.isEmpty(); }

    // The local files a drag carries; empty when it carries anything else.
    static QStringList localFiles(const QMimeData* data);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void tryWaiting();
    // Watches dialog (none: no longer any) for when it goes.
    void waitFor(QWidget* dialog);

    QWidget* window_;
    Prompter& prompter_;
    const LanguageTable& texts_;
    std::function<void(const QString&)> open_;
    QString waiting_;
    QPointer<QWidget> blocking_;  // the dialog a waiting path waits for
};

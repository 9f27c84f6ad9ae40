#pragma once

#include <QPointer>
#include <QWidget>

#include "files/prompter.h"

// Message boxes, questions and file dialogs of the running program, centred on the window
// that asked: the open dialog, else the active window, else the window with the focus, else
// the main window (a message that comes while the program is not in front).
class QtPrompter : public Prompter {
  public:
    void setMainWindow(QWidget* window) { mainWindow_ = window; }
    // The window a box is centred on now.
    QWidget* owner() const;

    void message(const QString& text, const QString& title, Icon icon) override;
    Answer askYesNo(const QString& text, const QString& title, Icon icon) override;
    Answer askYesNoCancel(const QString& text, const QString& title, Icon icon) override;
    QString openFileName(const QString& title, const QString& filter,
                         const QString& initial) override;
    QString saveFileName(const QString& title, const QString& filter,
                         const QString& initial) override;
    void beep() override;
    int choose(const QString& text, const QString& title, Icon icon,
               const QStringList& buttons) override;

  private:
    QPointer<QWidget> mainWindow_;
};

#pragma once

#include "files/prompter.h"

// Message boxes, questions and file dialogs of the running program, over the active window.
class QtPrompter : public Prompter {
  public:
    void message(const QString& text, const QString& title, Icon icon) override;
    Answer askYesNo(const QString& text, const QString& title, Icon icon) override;
    Answer askYesNoCancel(const QString& text, const QString& title, Icon icon) override;
    QString openFileName(const QString& title, const QString& filter,
                         const QString& initial) override;
    QString saveFileName(const QString& title, const QString& filter,
                         const QString& initial) override;
    void beep() override;
};

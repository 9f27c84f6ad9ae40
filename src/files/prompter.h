#pragma once

#include <QString>

// Every message box, question, file dialog and beep goes through this, so the logic below
// the windows can be driven by a script in tests and by stderr in the command-line tool.
class Prompter {
  public:
    enum class Icon { None, Information, Warning, Critical };
    enum class Answer { Ok, Yes, No, Cancel };

    virtual ~Prompter() = default;
    virtual void message(const QString& text, const QString& title, Icon icon) = 0;
    virtual Answer askYesNo(const QString& text, const QString& title, Icon icon) = 0;
    virtual Answer askYesNoCancel(const QString& text, const QString& title, Icon icon) = 0;
    // An empty result means the user cancelled.
    virtual QString openFileName(const QString& title, const QString& filter,
                                 const QString& initial) = 0;
    virtual QString saveFileName(const QString& title, const QString& filter,
                                 const QString& initial) = 0;
    virtual void beep() = 0;
};

#pragma once

#include <QString>
#include <QStringList>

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
    // A question with buttons of its own captions: the index of the button chosen, -1 when the
    // box was closed; Enter chooses the first, Escape the last. A prompter without such boxes
    // asks Yes/No/Cancel for the first two.
    virtual int choose(const QString& text, const QString& title, Icon icon,
                       const QStringList& buttons) {
        (void)buttons;
        switch (askYesNoCancel(text, title, icon)) {
            case Answer::Yes:
                return 0;
            case Answer::No:
                return 1;
            default:
                return -1;
        }
    }
};

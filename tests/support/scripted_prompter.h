#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "files/prompter.h"

// Answers questions and file dialogs from a script and records everything it was asked,
// so no test ever blocks on a dialog. An unscripted question fails the test.
class ScriptedPrompter : public Prompter {
  public:
    struct Shown {
        QString kind;  // "message", "yesno", "yesnocancel", "open", "save", "choose"
        QString text;
        QString title;
        Icon icon = Icon::None;
    };

    QList<Answer> answers;  // for askYesNo / askYesNoCancel, in order
    QList<int> choices;     // for choose: the index of the button, in order
    QStringList fileNames;  // for openFileName / saveFileName, in order ("" = cancel)
    QList<Shown> shown;
    int beeps = 0;

    void message(const QString& text, const QString& title, Icon icon) override;
    Answer askYesNo(const QString& text, const QString& title, Icon icon) override;
    Answer askYesNoCancel(const QString& text, const QString& title, Icon icon) override;
    QString openFileName(const QString& title, const QString& filter,
                         const QString& initial) override;
    QString saveFileName(const QString& title, const QString& filter,
                         const QString& initial) override;
    void beep() override { ++beeps; }
    // Records the buttons' captions, joined by "|", as the title's second line.
    int choose(const QString& text, const QString& title, Icon icon,
               const QStringList& buttons) override;

    QStringList messages() const;
    bool unscripted = false;  // a question or dialog came without a scripted answer
};

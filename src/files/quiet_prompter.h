#pragma once

#include "files/prompter.h"

// Shows nothing and declines every question and file dialog: for runs nobody watches
// (measurements, fuzzing) where a question must not wait for an answer.
class QuietPrompter : public Prompter {
  public:
    void message(const QString&, const QString&, Icon) override {}
    Answer askYesNo(const QString&, const QString&, Icon) override { return Answer::No; }
    Answer askYesNoCancel(const QString&, const QString&, Icon) override { return Answer::Cancel; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    void beep() override {}
};

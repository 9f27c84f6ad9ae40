/*
 * Each prompt is recorded in `shown` as a Shown entry, and then the next answer is taken from the
 * matching queue. Yes/no and yes/no/cancel questions share `answers`, file dialogs share
 * `fileNames`, and choose uses `choices`. When a queue is empty, the method sets `unscripted` and
 * returns a refusal: No, Cancel, an empty name or -1. A test can then check both what was shown
 * and whether any prompt went unanswered.
 */
#include "support/scripted_prompter.h"

void ScriptedPrompter::message(const QString& text, const QString& title, Icon icon) {
    shown.append({QStringLiteral("message"), text, title, icon});
}

Prompter::Answer ScriptedPrompter::askYesNo(const QString& text, const QString& title, Icon icon) {
    shown.append({QStringLiteral("yesno"), text, title, icon});
    // With no scripted answer, the fallback is No here, where askYesNoCancel falls back to Cancel.
    if (answers.isEmpty()) {
        unscripted = true;
        return Answer::No;
    }
    return answers.takeFirst();
}

Prompter::Answer ScriptedPrompter::askYesNoCancel(const QString& text, const QString& title,
                                                  Icon icon) {
    shown.append({QStringLiteral("yesnocancel"), text, title, icon});
    if (answers.isEmpty()) {
        unscripted = true;
        return Answer::Cancel;
    }
    return answers.takeFirst();
}

QString ScriptedPrompter::openFileName(const QString& title, const QString&,
                                       const QString& initial) {
    // For file dialogs the text field holds the initial path, and the icon is always None.
    shown.append({QStringLiteral("open"), initial, title, Icon::None});
    if (fileNames.isEmpty()) {
        unscripted = true;
        return {};
    }
    return fileNames.takeFirst();
}

QString ScriptedPrompter::saveFileName(const QString& title, const QString&,
                                       const QString& initial) {
    shown.append({QStringLiteral("save"), initial, title, Icon::None});
    if (fileNames.isEmpty()) {
        unscripted = true;
        return {};
    }
    return fileNames.takeFirst();
}

int ScriptedPrompter::choose(const QString& text, const QString& title, Icon icon,
                             const QStringList& buttons) {
    shown.append({QStringLiteral("choose"), text,
                  title + QLatin1Char('\n') + buttons.join(QLatin1Char('|')), icon});
    if (choices.isEmpty()) {
        unscripted = true;
        return -1;
    }
    return choices.takeFirst();
}

QStringList ScriptedPrompter::messages() const {
    QStringList texts;
    // Only "message" entries are kept, in the order they were shown, so questions and file dialogs
    // never appear here.
    for (const Shown& s : shown)
        if (s.kind == QLatin1String("message")) texts.append(s.text);
    return texts;
}

/*
 * Implements the Prompter questions and file choosers with Qt message boxes and file dialogs, each
 * run modally over the widget owner() picks at the moment of asking. ask maps the icon to Qt's,
 * runs the box and folds the clicked standard button into a Prompter answer. askYesNoCancel, the
 * save chooser and choose add the rules of their own kind of question.
 */
#include "shell/qt_prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace {
QMessageBox::Icon toQt(Prompter::Icon icon) {
    switch (icon) {
        case Prompter::Icon::None:
            return QMessageBox::NoIcon;
        case Prompter::Icon::Information:
            return QMessageBox::Information;
        case Prompter::Icon::Warning:
            return QMessageBox::Warning;
        case Prompter::Icon::Critical:
            return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// Yes, No and Cancel map to their answers; anything else, the Ok button or a box closed without
// one, comes back as Ok.
Prompter::Answer ask(QWidget* owner, const QString& text, const QString& title, Prompter::Icon icon,
                     QMessageBox::StandardButtons buttons) {
    QMessageBox box(toQt(icon), title, text, buttons, owner);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return Prompter::Answer::Yes;
        case QMessageBox::No:
            return Prompter::Answer::No;
        case QMessageBox::Cancel:
            return Prompter::Answer::Cancel;
        default:
            return Prompter::Answer::Ok;
    }
}

// The first pattern of a filter entry such as "Vexo (*.M80 *.m80)": "M80", or empty for "*".
QString suffixOf(const QString& filterEntry) {
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([^ )]+)"));
    const QRegularExpressionMatch match = pattern.match(filterEntry);
    // For "All (*)" there is no "*." pattern, so the suffix is empty and no extension is added.
    return match.hasMatch() ? match.captured(1) : QString();
}
}  // namespace

// The parent is the first of: the open modal dialog, the active window, the window of the focused
// widget, and the main window if it is shown; with none, the box has no parent.
QWidget* QtPrompter::owner() const {
    if (QWidget* dialog = QApplication::activeModalWidget()) return dialog;
    if (QWidget* active = QApplication::activeWindow()) return active;
    if (QWidget* focus = QApplication::focusWidget()) return focus->window();
    return mainWindow_ && mainWindow_->isVisible() ? mainWindow_.data() : nullptr;
}

void QtPrompter::message(const QString& text, const QString& title, Icon icon) {
    ask(owner(), text, title, icon, QMessageBox::Ok);
}

Prompter::Answer QtPrompter::askYesNo(const QString& text, const QString& title, Icon icon) {
    return ask(owner(), text, title, icon, QMessageBox::Yes | QMessageBox::No);
}

Prompter::Answer QtPrompter::askYesNoCancel(const QString& text, const QString& title, Icon icon) {
    const Answer answer =
        ask(owner(), text, title, icon, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Closing the box with Escape or its close button is a Cancel.
    return answer == Answer::Ok ? Answer::Cancel : answer;
}

QString QtPrompter::openFileName(const QString& title, const QString& filter,
                                 const QString& initial) {
    QFileDialog dialog(owner(), title, initial, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    // A cancelled dialog, or one accepted without a file, gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

QString QtPrompter::saveFileName(const QString& title, const QString& filter,
                                 const QString& initial) {
    QFileDialog dialog(owner(), title, initial, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets the one of the chosen file type.
    dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
    // Picking another file type in the dialog changes the default suffix to match.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& entry) { dialog.setDefaultSuffix(suffixOf(entry)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

void QtPrompter::beep() {
    QApplication::beep();
}

int QtPrompter::choose(const QString& text, const QString& title, Icon icon,
                       const QStringList& buttons) {
    // Starts with no standard buttons; the captions are added as action-role buttons in order.
    QMessageBox box(toQt(icon), title, text, QMessageBox::NoButton, owner());
    QList<QAbstractButton*> added;
    for (const QString& caption : buttons)
        added.append(box.addButton(caption, QMessageBox::ActionRole));
    // Enter is the first button, Escape the last (the one that stops), as in every other
    // question.
    if (!added.isEmpty()) {
        box.setDefaultButton(qobject_cast<QPushButton*>(added.first()));
        box.setEscapeButton(added.last());
    }
    box.exec();
    // Escape counts as the last button, so it returns the last index; a clicked button that is not
    // among those added gives -1.
    return int(added.indexOf(box.clickedButton()));
}

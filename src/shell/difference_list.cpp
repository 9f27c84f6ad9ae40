/*
 * Shows a list of differences in a modal dialog with a Close button, or only a message through the
 * session's prompter when there are none. F1 pressed while the list has focus shows the list's
 * help. The dialog lives on the stack, and exec blocks until it is closed.
 */
#include "shell/difference_list.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
constexpr int ListWidth = 520;
constexpr int ListHeight = 320;
constexpr int ListHelp = 1945;
}  // namespace

void ShowDifferenceList(Session& session, const std::vector<Difference>& differences,
                        const QString& title, QWidget* parent) {
    if (differences.empty()) {
        session.prompter.message(session.texts.more(MoreText::NoDifferences), title,
                                 Prompter::Icon::None);
        return;
    }
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("DifferenceList"));
    dialog.setWindowTitle(title);
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("Differences"));
    for (const Difference& d : differences) list->addItem(d.text);
    auto* help =
        new QShortcut(QKeySequence(Qt::Key_F1), list, nullptr, nullptr, Qt::WidgetShortcut);
    // Capturing session by reference holds because the dialog, and with it this connection, ends
    // before the function returns.
    QObject::connect(help, &QShortcut::activated, &dialog, [&session, title] {
        const HelpBox box = ShowHelp(session.texts, ListHelp, title);
        session.prompter.message(box.text, box.title, Prompter::Icon::None);
    });
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* close = buttons->addButton(session.texts.more(MoreText::HistoryClose),
                                            QDialogButtonBox::RejectRole);
    close->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(list);
    layout->addWidget(buttons);
    dialog.resize(ListWidth, ListHeight);
    dialog.exec();
}

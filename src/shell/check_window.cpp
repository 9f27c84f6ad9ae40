/*
 * Lists the configuration check's findings in a two-column tree: the severity with its icon, then
 * the text. refresh runs CheckConfiguration on the session's image and rebuilds the rows only when
 * the finding texts have changed. Showing the window and bringing it to the front both call
 * refresh. Each row stores the index of its finding in findings_, which choose reads back to emit
 * findingChosen. Escape closes the window and F1 shows its help through the session's prompter.
 */
#include "shell/check_window.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "model/product.h"

namespace {
constexpr int SeverityColumn = 0, TextColumn = 1;
constexpr int FindingRole = Qt::UserRole;  // the index into findings_; none for "no findings"
constexpr int Width = 620, Height = 320;
constexpr int HelpTopic = 1960;
}  // namespace

CheckWindow::CheckWindow(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
    setObjectName(QStringLiteral("F_check"));
    resize(Width, Height);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("List_Findings"));
    list_->setColumnCount(2);
    list_->setHeaderHidden(true);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setWordWrap(true);
    list_->header()->setStretchLastSection(true);
    close_ = new QPushButton(this);
    close_->setObjectName(QStringLiteral("Cmd_Close"));
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    connect(list_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { choose(item); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);
}

void CheckWindow::refresh() {
    const LanguageTable& texts = session_.texts;
    setWindowTitle(texts.more(MoreText::CheckConfiguration) + QStringLiteral(" - ") +
                   QLatin1String(Product::Name));
    close_->setText(texts.text(173));
    // The check runs again on every refresh, even when the rows will be kept.
    std::vector<Finding> found = CheckConfiguration(session_.image, texts);
    // The same findings keep their rows, so a click that brings the window to the front does
    // not lose the row it pressed.
    const auto sameText = [](const Finding& a, const Finding& b) { return a.text == b.text; };
    // Only the texts are compared, in order and with equal counts; severities are not. The item
    // count test makes the first refresh always fill the list, even when both vectors are empty,
    // so the "no findings" row does appear.
    if (list_->topLevelItemCount() > 0 &&
        std::equal(found.begin(), found.end(), findings_.begin(), findings_.end(), sameText))
        return;
    findings_ = std::move(found);
    list_->clear();
    if (findings_.empty()) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(TextColumn, texts.more(MoreText::NoFindings));
        // This row is enabled but cannot be selected, and it carries no FindingRole data, so
        // choose ignores it.
        item->setFlags(Qt::ItemIsEnabled);
    }
    for (std::size_t i = 0; i < findings_.size(); ++i) {
        const Finding& f = findings_[i];
        auto* item = new QTreeWidgetItem(list_);
        const bool error = f.severity == Check::Severity::Error;
        item->setIcon(SeverityColumn, style()->standardIcon(error ? QStyle::SP_MessageBoxCritical
                                                                  : QStyle::SP_MessageBoxWarning));
        item->setText(SeverityColumn, SeverityText(f.severity, texts));
        item->setText(TextColumn, f.text);
        item->setToolTip(TextColumn, f.text);
        // The row's index is stored in the severity column, and choose reads it from that same
        // column.
        item->setData(SeverityColumn, FindingRole, int(i));
    }
    list_->resizeColumnToContents(SeverityColumn);
    // There is always at least one row here: either the first finding or the "no findings" line.
    list_->setCurrentItem(list_->topLevelItem(0));
}

void CheckWindow::choose(QTreeWidgetItem* item) {
    if (!item) return;
    const QVariant index = item->data(SeverityColumn, FindingRole);
    if (!index.isValid()) return;
    // The copy keeps the emitted finding valid even if a connected slot refreshes the window and
    // replaces findings_.
    const Finding f = findings_[std::size_t(index.toInt())];
    emit findingChosen(f);
}

void CheckWindow::showEvent(QShowEvent* event) {
    // The list is refreshed before the base show event, so it is already filled when the window
    // appears. Focus then goes to the list so that Enter activates a row.
    refresh();
    QWidget::showEvent(event);
    list_->setFocus();
}

void CheckWindow::changeEvent(QEvent* event) {
    // Back in front after an edit elsewhere: what it lists must be what the image holds now.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) refresh();
    QWidget::changeEvent(event);
}

void CheckWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        const HelpBox help =
            ShowHelp(session_.texts, HelpTopic, QStringLiteral("CheckConfiguration"));
        session_.prompter.message(help.text, help.title, Prompter::Icon::None);
        return;
    }
    QWidget::keyPressEvent(event);
}

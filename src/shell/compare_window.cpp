/*
 * A modeless dialog that lists the differences between the open configuration and a file or the
 * module. showComparison records what is compared and a Compute callback. compute runs that
 * callback with the secrets box's state, and fillList shows the differences that pass the group
 * filter, each item carrying its channel under ChannelRole. Changing the filter only refills the
 * list; toggling secrets computes again; applyTexts rebuilds the captions, the filter entries and
 * the differences in the current language. Copy, Print and choosing act only on items that carry
 * channel data, and F1 picks a help number from the focused control.
 */
#include "shell/compare_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/product.h"
#include "model/twips.h"

namespace {
// The size is given in twips and converted by Twips::toPixels when the constructor resizes the
// dialog.
constexpr int WidthTwips = 10500;
constexpr int HeightTwips = 7200;
// Holds the difference's channel (negative for module-wide settings), or an empty QVariant on the
// placeholder line.
constexpr int ChannelRole = Qt::UserRole;
}  // namespace

CompareWindow::CompareWindow(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("CompareWindow"));
    setModal(false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Label_Compared = new QLabel(this);
    Label_Compared->setObjectName(QStringLiteral("Label_Compared"));
    Label_Compared->setWordWrap(true);
    Label_LeftOut = new QLabel(this);
    Label_LeftOut->setObjectName(QStringLiteral("Label_LeftOut"));
    Label_LeftOut->setWordWrap(true);
    Label_LeftOut->hide();
    Label_Filter = new QLabel(this);
    Label_Filter->setObjectName(QStringLiteral("Label_Filter"));
    Combo_Filter = new QComboBox(this);
    Combo_Filter->setObjectName(QStringLiteral("Combo_Filter"));
    Label_Filter->setBuddy(Combo_Filter);
    Chk_Secrets = new QCheckBox(this);
    Chk_Secrets->setObjectName(QStringLiteral("Chk_Secrets"));
    List_Differences = new QListWidget(this);
    List_Differences->setObjectName(QStringLiteral("List_Differences"));
    List_Differences->setSelectionMode(QAbstractItemView::SingleSelection);
    auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        // Enter in the list opens a channel; it must not press a button as well.
        b->setAutoDefault(false);
        return b;
    };
    Cmd_Copy = button("Cmd_Copy");
    Cmd_Print = button("Cmd_Print");
    Cmd_Close = button("Cmd_Close");

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(Label_Filter);
    filterRow->addWidget(Combo_Filter);
    filterRow->addStretch(1);
    filterRow->addWidget(Chk_Secrets);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Cmd_Copy);
    buttons->addWidget(Cmd_Print);
    buttons->addWidget(Cmd_Close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label_Compared);
    layout->addWidget(Label_LeftOut);
    layout->addLayout(filterRow);
    layout->addWidget(List_Differences, 1);
    layout->addLayout(buttons);
    setTabOrder(Combo_Filter, Chk_Secrets);
    setTabOrder(Chk_Secrets, List_Differences);
    setTabOrder(List_Differences, Cmd_Copy);
    setTabOrder(Cmd_Copy, Cmd_Print);
    setTabOrder(Cmd_Print, Cmd_Close);
    resize(Twips::toPixels(WidthTwips), Twips::toPixels(HeightTwips));

    // A filter change refills the list from the differences already worked out, without computing
    // them again.
    connect(Combo_Filter, &QComboBox::currentIndexChanged, this, &CompareWindow::fillList);
    // Secrets change the texts of the differences, so they must be worked out again before the
    // list is refilled.
    connect(Chk_Secrets, &QCheckBox::toggled, this, [this] {
        compute();
        fillList();
    });
    // Double-click and Enter, whatever the platform's activation rule.
    connect(List_Differences, &QListWidget::itemDoubleClicked, this, &CompareWindow::chooseItem);
    // The event filter catches Return and Enter in the list before the dialog would treat them as
    // pressing a button.
    List_Differences->installEventFilter(this);
    connect(Cmd_Copy, &QPushButton::clicked, this, &CompareWindow::Cmd_Copy_Click);
    connect(Cmd_Print, &QPushButton::clicked, this, &CompareWindow::Cmd_Print_Click);
    connect(Cmd_Close, &QPushButton::clicked, this, &QDialog::reject);

    applyTexts();
}

void CompareWindow::applyTexts() {
    const LanguageTable& t = session_.texts;
    setWindowTitle(QLatin1String(Product::Name) + QStringLiteral(" - ") +
                   t.more(MoreText::Differences));
    // The leading '&' gives the label an accelerator, which moves focus to its buddy combo.
    Label_Filter->setText(QLatin1Char('&') + t.more(MoreText::ShowFilter) + QLatin1Char(':'));
    Cmd_Copy->setText(QLatin1Char('&') + t.more(MoreText::CopyAsText));
    Cmd_Print->setText(QLatin1Char('&') + t.more(MoreText::PrintButton));
    // Escape closes; its first letter is the copy button's in English.
    Cmd_Close->setText(t.more(MoreText::CloseButton));
    Chk_Secrets->setText(t.more(MoreText::ShowSecrets));
    Label_Compared->setText(comparedText());
    Label_LeftOut->setText(leftOutText());

    // The index is saved before clear, which would reset it; max with 0 covers the empty combo on
    // the first call. The blocker stops the rebuild from running fillList on half-built entries,
    // and the calls at the end do the work once.
    const int current = std::max(Combo_Filter->currentIndex(), 0);
    const QSignalBlocker quiet(Combo_Filter);
    Combo_Filter->clear();
    Combo_Filter->addItem(t.more(MoreText::AllGroups));
    // Entry 0 is "all", entries 1 to 16 are groups A to P and entry 17 is module-wide, which
    // matches FilterAll, filterOf and FilterModuleWide.
    for (int g = 0; g < Groups; ++g)
        Combo_Filter->addItem(t.more(MoreText::Group) + QLatin1Char(' ') +
                              QChar(QLatin1Char('A').unicode() + g));
    Combo_Filter->addItem(t.more(MoreText::ModuleWide));
    Combo_Filter->setCurrentIndex(current);
    compute();
    fillList();
}

void CompareWindow::compute() {
    // Until showComparison supplies a Compute, there are no differences, so the call from the
    // constructor's applyTexts gives an empty list.
    differences_ = compute_ ? compute_(Chk_Secrets->isChecked()) : std::vector<Difference>{};
}

int CompareWindow::filterOf(int channel) {
    // For example, channels 0 to 7 give 1 (group A), channel 127 gives 1 + 15 = 16 (group P), and
    // -1 gives 17.
    return channel < 0 ? FilterModuleWide : 1 + channel / ChannelsPerGroup;
}

QString CompareWindow::comparedText() const {
    const LanguageTable& t = session_.texts;
    // A file is named by the file word and its name; the module by the module word with its port
    // in parentheses.
    const QString other =
        other_ == Other::File
            ? t.more(MoreText::FileWord) + QLatin1Char(' ') + name_
            : t.more(MoreText::ModuleWord) + QStringLiteral(" (") + name_ + QLatin1Char(')');
    return t.more(MoreText::OpenConfiguration) + QStringLiteral(" \u2194 ") + other;
}

// A read of the module cannot give back everything a write sent; a file can.
QString CompareWindow::leftOutText() const {
    return other_ == Other::Module ? session_.texts.more(MoreText::LeftOutOfModuleCompare)
                                   : QString();
}

void CompareWindow::showComparison(Other other, const QString& name, Compute compute) {
    other_ = other;
    name_ = name;
    compute_ = std::move(compute);
    Label_Compared->setText(comparedText());
    Label_LeftOut->setText(leftOutText());
    // Only a module comparison shows this note; applyTexts updates its text but not whether it is
    // visible.
    Label_LeftOut->setVisible(other_ == Other::Module);
    {
        // The blockers let the filter and the checkbox be reset without their handlers running
        // compute and fillList as well. They end with this block, before the explicit calls below.
        const QSignalBlocker quietFilter(Combo_Filter);
        const QSignalBlocker quietSecrets(Chk_Secrets);
        Combo_Filter->setCurrentIndex(FilterAll);
        Chk_Secrets->setChecked(false);
    }
    // The this-> is needed because the compute parameter hides the member function.
    this->compute();
    fillList();
    List_Differences->setFocus();
}

void CompareWindow::fillList() {
    List_Differences->clear();
    const int filter = Combo_Filter->currentIndex();
    for (const Difference& d : differences_) {
        // A difference passes when the filter is "all" or when its channel's entry equals the
        // filter index.
        if (filter != FilterAll && filterOf(d.channel) != filter) continue;
        auto* item = new QListWidgetItem(d.text, List_Differences);
        item->setData(ChannelRole, d.channel);
    }
    if (List_Differences->count() == 0) {
        // A line that says so, which cannot be chosen or copied.
        const int text = differences_.empty() ? MoreText::NoDifferences : MoreText::NoneInGroup;
        auto* item = new QListWidgetItem(session_.texts.more(text), List_Differences);
        item->setFlags(Qt::NoItemFlags);
        // The empty QVariant lets shownLines and chooseItem tell this line apart from real
        // differences.
        item->setData(ChannelRole, QVariant());
        return;
    }
    // The first row is made current so that Enter or Copy works straight away.
    List_Differences->setCurrentRow(0);
}

QStringList CompareWindow::shownLines() const {
    QStringList lines;
    for (int i = 0; i < List_Differences->count(); ++i) {
        const QListWidgetItem* item = List_Differences->item(i);
        if (item->data(ChannelRole).isValid()) lines << item->text();
    }
    return lines;
}

void CompareWindow::chooseItem() {
    const QListWidgetItem* item = List_Differences->currentItem();
    if (!item || !item->data(ChannelRole).isValid()) return;
    const int channel = item->data(ChannelRole).toInt();
    // Module-wide lines carry a valid but negative channel, so choosing them emits nothing.
    if (channel >= 0) emit channelChosen(channel);
}

void CompareWindow::Cmd_Copy_Click() {
    const QStringList lines = shownLines();
    QApplication::clipboard()->setText(
        lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void CompareWindow::Cmd_Print_Click() {
    QString compared = comparedText();
    // A filtered list prints what it shows, and says which part that is.
    if (Combo_Filter->currentIndex() != FilterAll)
        compared += QStringLiteral(" - ") + Combo_Filter->currentText();
    const DifferenceReport report{compared, leftOutText(), shownLines()};
    // When openPreview is not set, Print does nothing.
    if (openPreview) openPreview(report);
}

int CompareWindow::helpOfFocus() const {
    const std::pair<const QWidget*, int> helps[] = {
        {List_Differences, Help::List}, {Combo_Filter, Help::Filter}, {Chk_Secrets, Help::Secrets},
        {Cmd_Copy, Help::Copy},         {Cmd_Print, Help::Print},     {Cmd_Close, Help::Close}};
    // Only the focus widget itself is matched; focus anywhere else gives the window's help.
    for (const auto& [widget, help] : helps)
        if (focusWidget() == widget) return help;
    return Help::Window;
}

bool CompareWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == List_Differences && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            chooseItem();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CompareWindow::keyPressEvent(QKeyEvent* event) {
    // Only plain F1 shows help; F1 with modifiers goes to QDialog.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        const HelpBox help =
            ShowHelp(session_.texts, helpOfFocus(), session_.texts.more(MoreText::Differences));
        session_.prompter.message(help.text, help.title, Prompter::Icon::None);
        return;
    }
    QDialog::keyPressEvent(event);
}

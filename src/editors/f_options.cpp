#include "editors/f_options.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <utility>

#include "editors/options_context.h"
#include "editors/options_page.h"
#include "editors/page_description.h"
#include "editors/page_main_settings.h"
#include "editors/page_table.h"
#include "model/twips.h"

namespace {
// Placement at first load, in twips.
constexpr int FormLeft = 4410, FormTop = 0, FormWidth = 5280, FormHeight = 6800;

// Shows one page at a time and is as tall as the page it shows, so a short page keeps its
// fields together above the description area instead of being spread over the window.
class PageStack : public QStackedWidget {
  public:
    using QStackedWidget::QStackedWidget;
    QSize sizeHint() const override {
        return currentWidget() ? currentWidget()->sizeHint() : QSize();
    }
    QSize minimumSizeHint() const override {
        return currentWidget() ? currentWidget()->minimumSizeHint() : QSize();
    }
};

// A page is made the first time it is shown.
struct PageSlot {
    PageMaker make = nullptr;
    OptionsPage* page = nullptr;
};
}  // namespace

struct F_options::Impl {
    explicit Impl(Session& s, F_options* form) : session(s), ctx(s, form) {}

    Session& session;
    OptionsContext ctx;
    PageKey pageKey = PageKey::About;
    std::vector<PageSlot> keyPages;   // by row of KeyPageTable
    std::vector<PageSlot> typePages;  // by row of TypePageTable
    PageStack* stack = nullptr;
    QWidget* empty = nullptr;  // what the stack shows for a page not built
    PageDescription* description = nullptr;
    bool leftForDialog = false;

    OptionsPage& pageOf(PageSlot& slot) {
        if (!slot.page) {
            slot.page = slot.make(ctx, stack);
            slot.page->watchRemaining();
            stack->addWidget(slot.page);
        }
        return *slot.page;
    }
    PageDescription& descriptionArea(QVBoxLayout* layout) {
        if (!description) {
            description = new PageDescription(ctx, layout->parentWidget());
            description->watchRemaining();
            layout->addWidget(description);
            ctx.setDescription(description);
        }
        return *description;
    }
    // Building fills the fields from the image; it never counts as a change by the user, even
    // where a page corrects a stored byte while it fills its fields.
    void build(OptionsPage& page) {
        stack->setCurrentWidget(&page);
        stack->updateGeometry();
        const bool changed = session.image.Changed;
        page.build();
        session.image.Changed = changed;
    }
    void showEmpty() {
        stack->setCurrentWidget(empty);
        stack->updateGeometry();
    }
};

F_options::F_options(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), d(std::make_unique<Impl>(session, this)) {
    setObjectName(QStringLiteral("F_options"));
    // The window is small by design; its pages are laid out for Arial 8 pt.
    setFont(QFont(QStringLiteral("Arial"), 8));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(6, 6, 6, 6);
    layout_->setSpacing(6);
    d->stack = new PageStack(this);
    d->empty = new QWidget(d->stack);
    d->stack->addWidget(d->empty);
    layout_->addWidget(d->stack);
    layout_->addStretch(1);
    for (const KeyPageRow& row : KeyPageTable()) d->keyPages.push_back({row.make, nullptr});
    for (const TypePageRow& row : TypePageTable()) d->typePages.push_back({row.make, nullptr});

    connect(&d->ctx, &OptionsContext::channelTypeChanged, this, &F_options::channelTypeChanged);
    connect(&d->ctx, &OptionsContext::channelTextChanged, this, &F_options::channelTextChanged);
    connect(&d->ctx, &OptionsContext::gridRefreshNeeded, this, &F_options::gridRefreshNeeded);
    connect(&d->ctx, &OptionsContext::focusToMain, this, &F_options::focusToMain);
    connect(&d->ctx, &OptionsContext::editMenuRefreshNeeded, this,
            &F_options::editMenuRefreshNeeded);
    connect(&d->ctx, &OptionsContext::languageChanged, this, &F_options::languageChanged);
    connect(&d->ctx, &OptionsContext::pageRequested, this, [this](PageKey key) {
        setPageKey(key);
        Update_Option_Form_elements();
    });

    move(Twips::toPixels(FormLeft), Twips::toPixels(FormTop));
    resize(Twips::toPixels(FormWidth), Twips::toPixels(FormHeight));
}

F_options::~F_options() {
    // The pages go first, while the context they report to still exists; from here on
    // they ignore focus changes and keys.
    d->ctx.closing = true;
    delete d->description;
    delete d->stack;
}

void F_options::setPageKey(PageKey key) {
    d->pageKey = key;
}

PageKey F_options::pageKey() const {
    return d->pageKey;
}

OptionsPage* F_options::currentPage() const {
    return qobject_cast<OptionsPage*>(d->stack->currentWidget());
}

void F_options::Update_Option_Form_elements() {
    // Leaving a field runs its handler while its page is still the one it was built for.
    if (QWidget* focused = focusWidget()) focused->clearFocus();
    d->ctx.helpTopic = {};

    const std::vector<KeyPageRow>& keys = KeyPageTable();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (d->pageKey != keys[i].key) continue;
        QString caption = d->ctx.text(keys[i].captionText);
        if (keys[i].captionText2 >= 0)
            caption += QLatin1Char(' ') + d->ctx.text(keys[i].captionText2);
        if (keys[i].product) caption += QLatin1Char(' ') + QLatin1String(keys[i].product);
        d->ctx.setCaption(caption);
        if (d->description) d->description->hide();
        if (d->keyPages[i].make)
            d->build(d->pageOf(d->keyPages[i]));
        else
            d->showEmpty();
        return;
    }

    const int ch = d->session.image.CurChannel & 127;
    const std::uint8_t type = d->session.image.type(ch);
    d->ctx.setChannelCaption(ch);
    PageDescription& description = d->descriptionArea(layout_);
    {
        const bool changed = d->session.image.Changed;
        description.build();
        d->session.image.Changed = changed;
    }
    const std::vector<TypePageRow>& types = TypePageTable();
    for (std::size_t i = 0; i < types.size(); ++i)
        for (std::uint8_t code : types[i].codes)
            if (code == type) {
                d->build(d->pageOf(d->typePages[i]));
                return;
            }
    d->showEmpty();
}

void F_options::focusMainSettingsCombo(int type) {
    setPageKey(PageKey::MainSetup);
    Update_Option_Form_elements();
    if (auto* main = qobject_cast<PageMainSettings*>(currentPage())) main->focusCombo(type);
}

void F_options::keyPressEvent(QKeyEvent* event) {
    // Keys that reach the window itself (a page without fields, the About page).
    if (!d->ctx.formKeyDown(ToKeyPress(*event))) QWidget::keyPressEvent(event);
}

void F_options::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    if (!isActiveWindow()) {
        // A message box (the help of a field) is no other window of the program: coming
        // back from it keeps the page and the field as they were.
        d->leftForDialog = QApplication::activeModalWidget() != nullptr;
        return;
    }
    if (std::exchange(d->leftForDialog, false)) return;
    // A page that sets no focus of its own keeps the field its opener chose (the combo box of
    // a reserved channel on the main settings page).
    const QPointer<QWidget> kept = focusWidget();
    Update_Option_Form_elements();
    if (!focusWidget() && kept && kept->isVisible() && kept->isEnabled())
        kept->setFocus(Qt::OtherFocusReason);
    if (d->pageKey == PageKey::About) emit focusToMain();
    if (d->description) d->description->resetBackground();
}

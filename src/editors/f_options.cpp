#include "editors/f_options.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QPointer>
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
constexpr char AboutKey[] = "omkring";
}  // namespace

struct F_options::Impl {
    explicit Impl(Session& s, F_options* form) : session(s), ctx(s, form) {}

    Session& session;
    OptionsContext ctx;
    QString pageKey = QLatin1String(AboutKey);
    std::vector<OptionsPage*> keyPages;   // by row of KeyPageTable, nullptr where none
    std::vector<OptionsPage*> typePages;  // by row of TypePageTable
    PageDescription* description = nullptr;
    bool leftForDialog = false;
    QVBoxLayout* layout = nullptr;
};

F_options::F_options(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), d(std::make_unique<Impl>(session, this)) {
    setObjectName(QStringLiteral("F_options"));
    // The window is small by design; its pages are laid out for Arial 8 pt.
    setFont(QFont(QStringLiteral("Arial"), 8));
    d->layout = new QVBoxLayout(this);
    d->layout->setContentsMargins(6, 6, 6, 6);
    d->layout->setSpacing(6);
    for (const KeyPageRow& row : KeyPageTable()) {
        OptionsPage* page = row.make ? row.make(d->ctx, this) : nullptr;
        d->keyPages.push_back(page);
        if (page) d->layout->addWidget(page);
    }
    for (const TypePageRow& row : TypePageTable()) {
        OptionsPage* page = row.make(d->ctx, this);
        d->typePages.push_back(page);
        d->layout->addWidget(page);
    }
    d->layout->addStretch(1);
    // The description area sits below whichever channel page is shown.
    d->description = new PageDescription(d->ctx, this);
    d->layout->addWidget(d->description);
    for (OptionsPage* page : d->ctx.frames()) {
        page->hide();
        page->watchRemaining();
    }

    connect(&d->ctx, &OptionsContext::channelTypeChanged, this, &F_options::channelTypeChanged);
    connect(&d->ctx, &OptionsContext::channelTextChanged, this, &F_options::channelTextChanged);
    connect(&d->ctx, &OptionsContext::gridRefreshNeeded, this, &F_options::gridRefreshNeeded);
    connect(&d->ctx, &OptionsContext::focusToMain, this, &F_options::focusToMain);
    connect(&d->ctx, &OptionsContext::editMenuRefreshNeeded, this,
            &F_options::editMenuRefreshNeeded);
    connect(&d->ctx, &OptionsContext::languageChanged, this, &F_options::languageChanged);
    connect(&d->ctx, &OptionsContext::pageRequested, this, [this](const QString& key) {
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
    const std::vector<OptionsPage*> frames = d->ctx.frames();
    for (OptionsPage* page : frames) delete page;
}

void F_options::setPageKey(const QString& key) {
    d->pageKey = key;
}

QString F_options::pageKey() const {
    return d->pageKey;
}

void F_options::Update_Option_Form_elements() {
    // Leaving a field runs its handler while its page is still the one it was built for.
    if (QWidget* focused = focusWidget()) focused->clearFocus();
    for (OptionsPage* page : d->ctx.frames()) page->hide();
    d->ctx.helpTopic = {};

    const std::vector<KeyPageRow>& keys = KeyPageTable();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (d->pageKey != QLatin1String(keys[i].key)) continue;
        QString caption = d->ctx.text(keys[i].captionText);
        if (keys[i].captionText2 >= 0)
            caption += QLatin1Char(' ') + d->ctx.text(keys[i].captionText2);
        if (keys[i].product) caption += QLatin1Char(' ') + QLatin1String(keys[i].product);
        d->ctx.setCaption(caption);
        if (d->keyPages[i]) {
            d->keyPages[i]->build();
            d->keyPages[i]->raise();
        }
        return;
    }

    const int ch = d->session.image.CurChannel & 127;
    const std::uint8_t type = d->session.image.type(ch);
    d->ctx.setChannelCaption(ch);
    if (d->description) d->description->build();
    const std::vector<TypePageRow>& types = TypePageTable();
    for (std::size_t i = 0; i < types.size(); ++i)
        for (std::uint8_t code : types[i].codes)
            if (code == type) {
                d->typePages[i]->build();
                return;
            }
}

void F_options::focusMainSettingsCombo(int type) {
    setPageKey(QStringLiteral("mainsetup"));
    Update_Option_Form_elements();
    for (OptionsPage* page : d->ctx.frames())
        if (auto* main = qobject_cast<PageMainSettings*>(page)) main->focusCombo(type);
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
    if (d->pageKey == QLatin1String(AboutKey)) emit focusToMain();
    d->description->resetBackground();
}

/*
 * Gives each field of a page the options window's focus and key rules and routes its events to
 * handlers the page supplies, and adds helpers that pages share: Enter navigation, type changes
 * and background colours. watch() records the field's F1 topic, then either replaces the handlers
 * of the field's existing watcher, which it finds through a dynamic property, or makes a new one.
 * Every key goes first to the window's own keys in formKeyDown and only then to the field's key
 * handler; entry fields deliver their keys through their keyDown signal instead. The shared
 * focusKeptForDialog flag is set when a modal box takes the window and cleared on the next
 * reactivation, so the focus handlers do not run twice.
 */
#include "editors/options_page.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QVariant>
#include <utility>

#include "editors/entry_field.h"
#include "editors/page_description.h"

namespace {
// Sits on one field: gives it the window's focus rules and the window's own keys, then hands
// focus changes and keys to the handlers the page gave the field when it made it.
class FieldWatch : public QObject {
  public:
    // The watcher is a child of its field, so it is deleted with the field; the property lets of()
    // find it later, so a second watch() on the same field never stacks a second filter.
    FieldWatch(QWidget* field, OptionsContext& ctx, FieldHandlers handlers)
        : QObject(field), field_(field), ctx_(ctx), handlers_(std::move(handlers)) {
        field->setProperty(Property, QVariant::fromValue(static_cast<QObject*>(this)));
        field->installEventFilter(this);
        if (auto* entry = qobject_cast<EntryField*>(field))
            connect(entry, &EntryField::keyDown, this, [this](const KeyPress& key) {
                // Keys that arrive while the options window is being destroyed are dropped.
                if (!ctx_.closing && handlers_.key) handlers_.key(key);
            });
    }

    // A field without a watcher has no property, so value() gives null and dynamic_cast gives null
    // as well.
    static FieldWatch* of(QWidget* field) {
        return dynamic_cast<FieldWatch*>(field->property(Property).value<QObject*>());
    }
    void setHandlers(FieldHandlers handlers) { handlers_ = std::move(handlers); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    static constexpr char Property[] = "m2080FieldWatch";
    QWidget* field_;
    OptionsContext& ctx_;
    FieldHandlers handlers_;
};

bool FieldWatch::eventFilter(QObject* watched, QEvent* event) {
    // Returning false for other objects, or while closing, leaves the event to its normal
    // handling.
    if (watched != field_ || ctx_.closing) return false;
    switch (event->type()) {
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // A combo box's own list taking and giving back the focus is not a field change,
            // and neither is a message box over the window (the help of a field).
            if (reason == Qt::PopupFocusReason) break;
            // std::exchange reads and clears the flag in one step, so only the first reactivation
            // after a message box is skipped.
            if (reason == Qt::ActiveWindowFocusReason &&
                std::exchange(ctx_.focusKeptForDialog, false))
                break;
            ctx_.Object_focus(field_);
            if (handlers_.focus) handlers_.focus();
            break;
        }
        case QEvent::FocusOut: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::PopupFocusReason) break;
            // When a modal box takes the window, the field is not treated as left: the leave
            // handler does not run, and the flag stops the FocusIn that follows from counting as a
            // new field.
            if (reason == Qt::ActiveWindowFocusReason && QApplication::activeModalWidget()) {
                ctx_.focusKeptForDialog = true;
                break;
            }
            if (handlers_.leave) handlers_.leave();
            break;
        }
        case QEvent::Wheel:
            // The wheel would change a list's choice while passing over it.
            if (qobject_cast<QComboBox*>(field_) && !field_->hasFocus()) return true;
            break;
        case QEvent::KeyPress: {
            const KeyPress key = ToKeyPress(*static_cast<QKeyEvent*>(event));
            // The window's keys (Ctrl, Alt, F1) are tried before the field's own handler, so they
            // work in every field.
            if (ctx_.formKeyDown(key)) return true;
            // Entry fields pass their keys on themselves.
            if (qobject_cast<EntryField*>(field_)) return false;
            // The event is eaten only when a handler exists and used the key; otherwise the key
            // reaches the widget itself.
            return handlers_.key && handlers_.key(key);
        }
        default:
            break;
    }
    return false;
}
}  // namespace

OptionsPage::OptionsPage(OptionsContext& context, const QString& frameName, QWidget* parent)
    : QFrame(parent), ctx(context), image(context.image) {
    setObjectName(frameName);
}

void OptionsPage::watch(QWidget* field, const QString& tag, int help, FieldHandlers handlers) {
    OptionsContext::setHelp(field, tag, help);
    // A repeated watch() replaces the handlers instead of adding a second filter.
    if (FieldWatch* existing = FieldWatch::of(field))
        existing->setHandlers(std::move(handlers));
    else
        new FieldWatch(field, ctx, std::move(handlers));
}

std::function<bool(const KeyPress&)> OptionsPage::enterTo(QWidget* next) {
    return [this, next](const KeyPress& key) {
        // Non-Enter keys return false, so they go on to the field.
        if (key.code != Vk::Enter) return false;
        // A hidden or disabled next field cannot take the focus, so Enter then returns to the main
        // window.
        if (next && next->isVisible() && next->isEnabled())
            focusTo(next);
        else
            focusToMain();
        return true;
    };
}

std::function<bool(const KeyPress&)> OptionsPage::enterToDescription() {
    return [this](const KeyPress& key) {
        if (key.code != Vk::Enter) return false;
        // Enter is used even before any channel page has made a description area; the focus then
        // stays where it is.
        if (PageDescription* description = ctx.description()) description->focusDescription();
        return true;
    };
}

void OptionsPage::watchRemaining() {
    // Fields that are already watched keep their handlers; the rest get empty handlers and so only
    // gain help tracking and the window's keys.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus && !FieldWatch::of(w)) new FieldWatch(w, ctx, {});
}

bool OptionsPage::takeType(std::uint8_t type) {
    if (byte(0) == type) return false;
    byte(0) = type;
    // The byte is written and the grid's kept type updated before the signal and the caption, so
    // both read the new type.
    image.OldChannelType[ch] = type;
    ctx.setChanged();
    emit ctx.channelTypeChanged(ch);
    ctx.setChannelCaption(ch);
    return true;
}

void OptionsPage::focusTo(QWidget* field) {
    if (field) field->setFocus(Qt::OtherFocusReason);
}

QColor PageColour::window() {
    return QApplication::palette().color(QPalette::Active, QPalette::Base);
}
QColor PageColour::buttonFace() {
    return QApplication::palette().color(QPalette::Active, QPalette::Button);
}

// All three roles are set, so line edits (Base), buttons (Button) and plain widgets (Window) all
// take the colour; autoFill makes the widget paint it.
void SetBackground(QWidget* field, const QColor& colour) {
    QPalette p = field->palette();
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Button, colour);
    p.setColor(QPalette::Window, colour);
    field->setPalette(p);
    field->setAutoFillBackground(true);
}

#include "editors/options_page.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPalette>
#include <utility>

#include "editors/entry_field.h"

namespace {
constexpr char WatchedProperty[] = "m2080Watched";
}

OptionsPage::OptionsPage(OptionsContext& context, const QString& frameName, QWidget* parent)
    : QFrame(parent), ctx(context), image(context.image) {
    setObjectName(frameName);
    context.registerFrame(this);
}

void OptionsPage::watch(QWidget* field, const QString& tag, int help) {
    OptionsContext::setHelp(field, tag, help);
    if (field->property(WatchedProperty).toBool()) return;
    field->setProperty(WatchedProperty, true);
    field->installEventFilter(this);
    if (auto* entry = qobject_cast<EntryField*>(field))
        connect(entry, &EntryField::keyDown, this,
                [this, entry](const KeyPress& key) { keyDown(entry, key); });
}

void OptionsPage::watchRemaining() {
    for (QWidget* w : findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus && !w->property(WatchedProperty).toBool()) watch(w);
}

bool OptionsPage::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QWidget*>(watched);
    if (!field || ctx.closing) return false;
    switch (event->type()) {
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // A combo box's own list taking and giving back the focus is not a field change,
            // and neither is a message box over the window (the help of a field).
            if (reason == Qt::PopupFocusReason) break;
            if (reason == Qt::ActiveWindowFocusReason &&
                std::exchange(ctx.focusKeptForDialog, false))
                break;
            ctx.Object_focus(field);
            gotFocus(field);
            break;
        }
        case QEvent::FocusOut: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::PopupFocusReason) break;
            if (reason == Qt::ActiveWindowFocusReason && QApplication::activeModalWidget()) {
                ctx.focusKeptForDialog = true;
                break;
            }
            lostFocus(field);
            break;
        }
        case QEvent::Wheel:
            // The wheel would change a list's choice while passing over it.
            if (qobject_cast<QComboBox*>(field) && !field->hasFocus()) return true;
            break;
        case QEvent::KeyPress: {
            const KeyPress key = ToKeyPress(*static_cast<QKeyEvent*>(event));
            if (ctx.formKeyDown(key)) return true;
            // Entry fields pass their keys to keyDown themselves.
            if (qobject_cast<EntryField*>(field)) return false;
            return keyDown(field, key);
        }
        default:
            break;
    }
    return false;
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

void SetBackground(QWidget* field, const QColor& colour) {
    QPalette p = field->palette();
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Button, colour);
    p.setColor(QPalette::Window, colour);
    field->setPalette(p);
    field->setAutoFillBackground(true);
}

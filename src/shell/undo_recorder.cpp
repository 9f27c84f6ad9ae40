/*
 * Filters user input events for the widgets under root. Before any handler runs, each input event
 * checkpoints the image history, marking it as a new action tagged with its source widget. After
 * the checkpoint, a Ctrl key is offered to editKey, which may consume it as Undo or Redo.
 */
#include "shell/undo_recorder.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {
bool isUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

// Keys typed into a box are one step together; keys elsewhere (the grid, a tick box) are one
// step each.
bool typesText(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}
}  // namespace

UndoRecorder::UndoRecorder(ImageHistory& history, const ConfigImage& image, QWidget* root)
    : QObject(root), history_(history), image_(image), root_(root) {}

bool UndoRecorder::ours(const QObject* object) const {
    // Walks up the parent chain, so root itself and everything below it count.
    for (; object; object = object->parent())
        if (object == root_) return true;
    return false;
}

bool UndoRecorder::eventFilter(QObject* watched, QEvent* event) {
    if (!isUserInput(event->type())) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // While a modal widget is open, input belongs to the action that opened it.
    if (!widget || !ours(widget) || QApplication::activeModalWidget()) return false;

    if (event->type() == QEvent::KeyPress) {
        // The same key event passed on to an ancestor of the widget that first got it is skipped,
        // so one key press makes one checkpoint.
        if (event == lastKey_ && lastKeyTarget_ && widget != lastKeyTarget_ &&
            widget->isAncestorOf(lastKeyTarget_))
            return false;
        lastKey_ = event;
        lastKeyTarget_ = widget;
    }
    // The checkpoint comes before the widget handles the event, so the change it makes falls into
    // this new step.
    history_.checkpoint(image_, ActionSource{widget, typesText(widget)});

    if (event->type() == QEvent::KeyPress && editKey) {
        const KeyPress key = ToKeyPress(*static_cast<QKeyEvent*>(event));
        // Returning true consumes the key so the widget never sees it.
        if (key.ctrl && editKey(key)) return true;
    }
    return false;
}

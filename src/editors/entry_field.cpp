#include "editors/entry_field.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

EntryField::EntryField(QWidget* parent) : QLineEdit(parent) {
    setAcceptDrops(false);
}

void EntryField::keyPressEvent(QKeyEvent* event) {
    const KeyPress key = ToKeyPress(*event);
    const bool caret = !key.ctrl && !key.alt &&
                       (key.code == Vk::Left || key.code == Vk::Right || key.code == Vk::Home ||
                        key.code == Vk::End);
    if (caret) QLineEdit::keyPressEvent(event);
    // A modifier alone is no key of its own (Shift before a capital letter).
    if (key.code != 0 && key.code != Vk::Shift) emit keyDown(key);
    event->accept();
}

// Composed characters (dead keys, input methods) would bypass keyPressEvent.
void EntryField::inputMethodEvent(QInputMethodEvent* event) {
    event->ignore();
}
void EntryField::dropEvent(QDropEvent* event) {
    event->ignore();
}
// The edit menu would paste or cut past the handler.
void EntryField::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
}
// The middle button would paste the selection of another program.
void EntryField::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton)
        event->accept();
    else
        QLineEdit::mouseReleaseEvent(event);
}

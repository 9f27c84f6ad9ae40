#pragma once

#include <QLineEdit>

#include "editors/key_codes.h"

// A box whose content only its page writes: every key goes to the handler as a raw key,
// and no typed character reaches the text by itself. The caret keys still move inside the
// box, so the user can read a long value.
class EntryField : public QLineEdit {
    Q_OBJECT
  public:
    explicit EntryField(QWidget* parent = nullptr);

  signals:
    void keyDown(const KeyPress& key);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

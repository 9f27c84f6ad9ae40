#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "editors/key_codes.h"
#include "model/image_history.h"

class QWidget;

// The one place where the user's keys and clicks are seen before they reach the grid, the
// menus or a page: each of them closes the action before it, so every handler's change of
// the image becomes an undo step without the handler knowing. Only the windows under root
// count, and nothing while a message box or dialog is open (that is still the same action).
class UndoRecorder : public QObject {
  public:
    UndoRecorder(ImageHistory& history, const ConfigImage& image, QWidget* root);

    // Ctrl keys go here first; true when the key was Undo or Redo and has been used.
    std::function<bool(const KeyPress&)> editKey;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool ours(const QObject* object) const;

    ImageHistory& history_;
    const ConfigImage& image_;
    QWidget* root_;
    // A key goes on to the parents of the box it was typed in: that is no new action.
    const QEvent* lastKey_ = nullptr;
    QPointer<QWidget> lastKeyTarget_;
};

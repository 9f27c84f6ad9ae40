#include <QApplication>

#include "editors/f_options.h"
#include "shell/f_main.h"
#include "shell/main_menus.h"
#include "shell/undo_recorder.h"

// Undo and redo of the main window: Ctrl+Z and Ctrl+Y from either window, and the image
// restored in the grid and the open page.

bool F_main::editKey(const KeyPress& key) {
    if (!key.ctrl || key.alt || letters_.takesCtrlKey(key.code)) return false;
    if (key.code == UndoLetter) {
        Menu_Edit_Undo_Click();
        return true;
    }
    if (key.code == RedoLetter) {
        Menu_Edit_Redo_Click();
        return true;
    }
    return false;
}

void F_main::Menu_Edit_Undo_Click() {
    restoreStep(&ImageHistory::undo);
}

void F_main::Menu_Edit_Redo_Click() {
    restoreStep(&ImageHistory::redo);
}

void F_main::restoreStep(std::optional<int> (ImageHistory::*step)(ConfigImage&)) {
    const bool fromOptions = options_ && options_->isActiveWindow();
    // The box being edited is left first, so what its leave handler writes is part of the
    // step that is taken back, and no box writes an old value over the restored image.
    if (options_)
        if (QWidget* field = options_->focusWidget()) field->clearFocus();
    const std::optional<int> channel = (history_.*step)(image_);
    if (!channel) {
        session_.prompter.beep();
        return;
    }
    image_.CurChannel = static_cast<std::uint8_t>(*channel);
    Update_Form_Elements();
    if (options_ && options_->isVisible()) options_->Update_Option_Form_elements();
    // What a page corrects while it fills its fields is no step of its own.
    history_.absorb(image_);
    refreshUndoItems();
    if (fromOptions) focusToGrid();
}

void F_main::refreshUndoItems() {
    const bool pending = history_.pending(image_);
    menus_->enableUndo(pending || history_.undoCount() > 0, !pending && history_.redoCount() > 0);
}

#pragma once

#include <array>

#include "editors/logic_entry.h"
#include "editors/options_page.h"
#include "model/config_image.h"

class EntryField;
class MultiLineBox;
class QLabel;
class QToolButton;
class TextBox;

// Frame_Logic_Setup ("logic"): the block shown is one of eight, its eight lines one row of
// boxes each (output, input 1, operation, input 2). A key in a box changes the line's bytes at
// once (LogicEntry decides what it means), so there is nothing to confirm; the notes box under
// the lines belongs to the block shown.
class PageLogic : public OptionsPage {
    Q_OBJECT
  public:
    static constexpr int Blocks = ConfigImage::LogicBlocks;
    static constexpr int Lines = 8;
    PageLogic(OptionsContext& ctx, QWidget* parent);
    void build() override;

    void Update_Logic_block();
    void C_LogBlok_Click(int Index);

  private:
    enum Box { Out, In1, Opr, In2, BoxCount };  // in the order Enter walks a line
    int block() const { return image.CurLogicBlock % Blocks; }
    LogicEntry::Line& line(int j) { return image.LogicLine[Lines * block() + j]; }
    void showLine(int j);
    void Box_KeyDown(int j, Box box, const KeyPress& key);
    // Marks the outputs of lines in use on the grid; only cells whose mark changed are redrawn.
    void refreshLogicUsed();
    void T_LogicDescription_LostFocus();

    std::array<QLabel*, 6> L_logic;
    std::array<QFrame*, Blocks> Shape1;
    std::array<QToolButton*, Blocks> C_LogBlok;
    std::array<std::array<EntryField*, BoxCount>, Lines> boxes_;
    MultiLineBox* T_LogicDescription;
    TextBox* notes_;
};

#pragma once

#include <array>

#include "editors/options_page.h"

class CellMap;
class EntryField;
class QLabel;
class QRadioButton;

// F_RollMaster: a roller-blind master (type 42). Operation mode, run and reverse time, and
// the map of the roller blinds it moves: one cell per channel pair, four pairs a row.
class PageRollerMaster : public OptionsPage {
    Q_OBJECT
  public:
    PageRollerMaster(OptionsContext& ctx, QWidget* parent);
    void build() override;

    // Draws the map of the page's master; the cursor starts at the first pair.
    void Update_Rollermaster();

  private:
    void IRm_Click(int cell);
    bool TdumRM_KeyDown(const KeyPress& key);
    void mode_Click(std::uint8_t mode);
    // Marks a pair as controlled or not; a pair that is no roller blind beeps.
    void setPair(int pair, bool controlled);
    void showPair(int pair);
    void moveRight();

    QLabel* L_rmoperation;
    QRadioButton* O_rmSIM;
    QRadioButton* O_rmSEQ;
    QLabel* Label6;
    EntryField* Txt_Rm_RollTime;
    QLabel* Label7;
    EntryField* Txt_RM_RevTim;
    std::array<QLabel*, 2> L_RmUnit;
    CellMap* TdumRM;  // the cells IRm(0..63), and the keyboard focus of the map
    QLabel* RmSelect;
    QLabel* RmEnable;
    QLabel* RmOf;
    QLabel* L_rmselect;
    QLabel* L_rmenable;
    QLabel* L_rmnotuse;
};

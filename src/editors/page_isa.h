#pragma once

#include <array>

#include "editors/options_page.h"
#include "model/alarm_roles.h"

class EntryField;
class QComboBox;
class QLabel;
class QRadioButton;

// Frame_ISAalarm_Setup: the role of the channel in the ISA alarm (an option per type code),
// a detector's disable channel and on delay, and the module-wide siren time and operation mode.
class PageIsa : public OptionsPage {
    Q_OBJECT
  public:
    PageIsa(OptionsContext& ctx, QWidget* parent);
    void build() override;

  private:
    // Captions, boxes, the one-channel roles, and the operation mode, which a reset input
    // anywhere holds at Normal.
    void Update_ISA_Check();
    void O_ISA_Click(int role);
    bool O_ISA_KeyDown(int role, const KeyPress& key);
    void T_ISAondelay_KeyDown(const KeyPress& key);
    void Combo_ISAOpmode_Click(int index);
    void showFrames(int role);
    // Enter after the page's own boxes: the operation mode when it can be changed.
    void enterToModeOrDescription();

    QLabel* L_ISA;
    std::array<QRadioButton*, AlarmType::IsaRoles> O_ISA;
    QWidget* F_ISAdisable;
    QLabel* L_ISADisable;
    EntryField* T_ISADisable;
    QLabel* L_ISAOndelay;
    EntryField* T_ISAondelay;
    QLabel* L_ISAondelayUnit;
    QWidget* F_ISAsirene;
    QLabel* L_ISAsirenetid;
    EntryField* T_ISAsirenetid;
    QLabel* L_ISAsirenetidUnit;
    QLabel* L_ISAOpmode;
    QComboBox* Combo_ISAOpmode;
};

#pragma once

#include <array>

#include "editors/options_page.h"

class EntryField;
class QCheckBox;
class QLabel;

// Frame_CombiSiren_Setup: which alarms sound the common siren, and the siren time of each
// alarm. The times are the ones the alarms' own pages show.
class PageCommonSiren : public OptionsPage {
    Q_OBJECT
  public:
    static constexpr int Boxes = 4;  // smoke, intruder, water, ISA
    PageCommonSiren(OptionsContext& ctx, QWidget* parent);
    void build() override;

  private:
    void C_FaellesSirene_Click();
    void T_FaellessireneTid_KeyDown(int i, const KeyPress& key);

    QLabel* L_kombiSirene;
    QLabel* L_FaellessireneTid;
    std::array<QCheckBox*, Boxes> C_FaellesSirene;
    std::array<EntryField*, Boxes> T_FaellessireneTid;
    std::array<QLabel*, Boxes> L_sekund;
};

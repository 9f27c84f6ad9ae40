#pragma once

#include <array>

#include "editors/options_page.h"

class EntryField;
class QCheckBox;
class QLabel;
class QRadioButton;

// Frame_RollerBlind_Setup: a roller blind (type 40 on the first channel of its pair). Run
// time in seconds, reverse time in milliseconds (sent as bus cycles in byte 2), slats, and
// the priority channel with its direction.
class PageRollerBlind : public OptionsPage {
    Q_OBJECT
  public:
    PageRollerBlind(OptionsContext& ctx, QWidget* parent);
    void build() override;

  private:
    void T_RollReverse_KeyDown(const KeyPress& key);
    void T_RollReverse_LostFocus();
    void Chk_MitLamel_Click();
    void priority_Click(std::uint8_t direction);
    // Byte 2 from the reverse time that counts; true when it changed.
    bool setCycles();

    std::array<QLabel*, 2> L_RollUp;
    EntryField* T_RollUpTime;
    QLabel* L_RollUpUnit;
    EntryField* T_RollReverse;
    QLabel* L_RollReverseUnit;
    QCheckBox* Chk_MitLamel;
    QLabel* Label8;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QLabel* Label11;
    EntryField* T_Vorrang;
};

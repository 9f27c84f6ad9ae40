#pragma once

#include "editors/options_page.h"

class QCheckBox;
class QLabel;

// Frame_BasicChtype_Setup: mono (inverted output), blank, and flip-flop (part of the
// intruder alarm).
class PageBasic : public OptionsPage {
    Q_OBJECT
  public:
    PageBasic(OptionsContext& ctx, QWidget* parent);
    void build() override;

  private:
    void Chk_InvertMono_Click();
    void Chk_grundUseThief_Click();

    QLabel* L_GRUNDFUNK;
    QCheckBox* Chk_InvertMono;
    QCheckBox* Chk_grundUseThief;
};

#pragma once

#include "editors/options_page.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class TextBox;

// F_beskrivelse: the description of the current channel and its two event options, shown
// below every channel page.
class PageDescription : public OptionsPage {
    Q_OBJECT
  public:
    static constexpr char FrameName[] = "F_beskrivelse";
    PageDescription(OptionsContext& ctx, QWidget* parent);
    void build() override;

    // The impulse timer has no event options.
    void setEventOptionsVisible(bool visible);
    // The last field of a channel page hands Enter on to the description.
    void focusDescription();
    // The options window's activation resets the description's focus colour.
    void resetBackground();

  private:
    void TextBeskriv_LostFocus();
    void TextBeskriv_Change();
    void Check_Click(QCheckBox* box, std::uint8_t bit);

    QLabel* Label_beskriv;
    QLineEdit* TextBeskriv;
    TextBox* description_;
    QCheckBox* Check1;
    QCheckBox* Check2;
};

/*
 * Declares the language-selection page: three language-menu entries, each with a read-only name
 * box and a Browse button, and an Ok button that applies the choice.
 */
#pragma once

#include <array>

#include "editors/options_page.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Frame_SelectLanguage ("setlanguage"): which language file each entry of the language menu
// loads.
class PageLanguage : public OptionsPage {
    Q_OBJECT
  public:
    PageLanguage(OptionsContext& ctx, QWidget* parent);
    void build() override;

    // Public and static, so the file filter can be used without a page object.
    static QString dialogFilter();

  private:
    static std::function<bool(const KeyPress&)> pressOnEnter(QPushButton* button);
    void C_FindLang_Click(int i);
    void C_langOk_Click();
    void showNames();

    QLabel* Label1;
    std::array<QLabel*, 3> L_langname;
    std::array<QLineEdit*, 3> T_Language;
    std::array<QPushButton*, 3> C_FindLang;
    QPushButton* C_langOk;
};

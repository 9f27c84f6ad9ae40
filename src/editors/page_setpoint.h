#pragma once

#include <QChar>
#include <array>
#include <cstdint>

#include "editors/options_page.h"

class EntryField;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// Frame_Mesurix_Setup: a setpoint channel of the Mesurix analogue family (48 general sensor,
// 49 lux meter, 50 wind meter, 51 temperature meter). The sensor kind is the type code; range
// and limits are 3-byte values in tenths; the limit boxes are typed freely and take their
// value on Enter.
class PageSetpoint : public OptionsPage {
    Q_OBJECT
  public:
    PageSetpoint(OptionsContext& ctx, QWidget* parent);
    void build() override;

    // Fills the page from the channel's block.
    void UpdateSetpoint();

  private:
    struct Range {
        int min;  // tenths
        int max;
    };

    // What became of a typed limit.
    enum class Taken { Refused, Corrected, Stored };

    void Opt_Senstype_Click(std::uint8_t code);
    Taken takeLimit(int i);
    void T_Setpoint_Enter(int i);
    void T_Setpoint_LostFocus(int i);
    void range_LostFocus(QLineEdit* box);
    // False once the main window has given the page's channel another type.
    bool isSetpoint() const;
    void T_RangeMin_Enter();
    void T_RangeMax_Enter();
    // Store the typed range ends; false when the text was refused.
    bool CheckRmin(const QString& text);
    bool CheckRmax(const QString& text, int MinNumVal);
    // Stores tenths as a 3-byte value; Changed only when a byte changes.
    void ValtoByte3(double tenths, int indx);
    QString Byte3toStr(int indx) const;
    void flag_Click(QCheckBox* box, std::uint8_t bit);
    void CHk_ExternLim_Enter();

    QChar decimalSign() const;
    Range limitRange() const;
    void showRange();
    void setLimitLabels(bool inverted);
    void setRed(QLineEdit* box, bool red);
    void refuse(QLineEdit* box);

    QLabel* Label3;
    std::array<QRadioButton*, 4> Opt_Senstype;  // by type code 48..51
    std::array<QLabel*, 10> Label4;
    EntryField* SensDisabel;
    QCheckBox* Chk_MesurixOutCtrl;
    QCheckBox* Chk_ExchLim;
    QCheckBox* CHk_ExternLim;
    QCheckBox* Chk_NightEnable;
    EntryField* Txt_VarLim;
    QLineEdit* T_RangeMin;
    QLineEdit* T_RangeMax;
    QFrame* F_grenze1;
    QFrame* F_grenze2;
    std::array<QLineEdit*, 4> T_Setpoint;
    EntryField* SensLim2Disabel;
};

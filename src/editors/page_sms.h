#pragma once

#include <array>

#include "editors/options_page.h"
#include "model/phone_number.h"

class EntryField;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TextBox;

// Frame_SMS_Setup ("SMS_Setup"): the numbers the module sends SMS messages to, the
// installation's identification, how it dials out, and who may dial in (Frame_DialIn).
class PageSms : public OptionsPage {
    Q_OBJECT
  public:
    static constexpr int Numbers = 8;  // recipients 0..3, dial-in numbers 4..7
    PageSms(OptionsContext& ctx, QWidget* parent);
    void build() override;

  private:
    void Txt_PhoneNo_KeyDown(int Index, const KeyPress& key);
    void Txt_PhoneNo_LostFocus(int Index);
    void Combo_DialOutMethod_Click(int index);
    void txt_SmsRespTime_KeyDown(const KeyPress& key);
    void txt_SmsRespTime_LostFocus();
    void Chk_saftyDialin_Click();
    void Chk_saftyPASSW_Click();
    // A response time of 0 is confirmed as 1.
    void confirmResponseTime();
    void enableDialIn();
    // Stores byte n of the settings; a different value sets Changed.
    void storeSetting(int n, int value);

    std::array<QLabel*, 7> Lbl_Phones;
    std::array<QLineEdit*, Numbers> Txt_PhoneNo;
    std::array<TextBox*, Numbers> numbers_;
    QLineEdit* Txt_SmsIdInfo;
    TextBox* identification_;
    QComboBox* Combo_DialOutMethod;
    EntryField* txt_SmsRespTime;
    QGroupBox* Frame_DialIn;
    QCheckBox* Chk_saftyDialin;
    QCheckBox* Chk_saftyPASSW;
    QLineEdit* Txt_DialInPassword;
    TextBox* password_;
    // Counts the builds and the focus going to the main window: a number left invalid takes
    // the focus back only while neither happened in between.
    int focusEra_ = 0;
    bool warnedOutside_ = false;
};

/*
 * Runs the SMS setup page: eight phone-number boxes (four recipients on the page, four dial-in
 * numbers inside the dial-in group), an identification text, a dial-out method list, a response
 * time and two dial-in switches with a password. The constructor creates and lays out the widgets
 * and wires key, focus and leave handlers through watch. build() refills texts and values from
 * image each time the page is shown. Text boxes write through TextBox objects bound to
 * image.SmsText entries and image.SmsIdInfo. The switches and the method go to image.MainSettings
 * through storeSetting. A number that cannot be dialled turns red, and when it is left for another
 * widget of the same window it pulls the focus back after the current event, unless focusEra_ has
 * moved on in between.
 */
#include "editors/page_sms.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <utility>

#include "editors/entry_field.h"
#include "editors/text_box.h"
#include "model/settings_bytes.h"
#include "model/text_limits.h"
#include "model/time_text.h"

namespace {
using namespace SettingsByte;

// Also ends the recipient chain: Enter on index 3 (FirstDialIn - 1) moves on to the identification
// box instead of to the first dial-in number.
constexpr int FirstDialIn = 4;   // Txt_PhoneNo 4..7 are the numbers allowed to dial in
// The password shares image.SmsText with the numbers, one past the last number at index 7.
constexpr int PasswordText = 8;  // SmsText entry of the dial-in password
// Upper bound handed to Object_NumInDec. A stored 0 is later raised to 1 by confirmResponseTime,
// so the value kept lies in 1..30.
constexpr int MaxResponseTime = 30;
constexpr int HelpRecipient = 1780, HelpIdentification = 1781, HelpDialOut = 1782,
              HelpResponseTime = 1783, HelpDialInOnly = 1784, HelpDialInNumber = 1785,
              HelpPasswordRequired = 1786, HelpPassword = 1787;
// Lbl_Phones 0..6.
constexpr int LabelText[7] = {211, 212, 213, 214, 319, 317, 61};
// Indexes both Lbl_Phones and LabelText in the same order; for example, LDialIn = 1 gives its
// label text 212 in build().
enum Label { LRecipients, LDialIn, LPassword, LDialOut, LIdentification, LResponse, LSeconds };

// Text colours of the phone boxes: Invalid marks a number that PhoneNumberValid refuses.
const QColor Valid(Qt::black);
const QColor Invalid(255, 0, 0);

// Changes only the Text role of a copy of the box's palette and sets it back, so the box keeps its
// other palette roles.
void setTextColour(QLineEdit* box, const QColor& colour) {
    QPalette p = box->palette();
    p.setColor(QPalette::Text, colour);
    box->setPalette(p);
}
}  // namespace

PageSms::PageSms(OptionsContext& context, QWidget* parent)
    : OptionsPage(context, QStringLiteral("Frame_SMS_Setup"), parent) {
    setProperty("m2080Tag", QStringLiteral("SMS_Setup"));
    for (int i = 0; i < int(Lbl_Phones.size()); ++i) {
        Lbl_Phones[i] = new QLabel(this);
        Lbl_Phones[i]->setObjectName(QStringLiteral("Lbl_Phones_%1").arg(i));
    }
    Frame_DialIn = new QGroupBox(this);
    Frame_DialIn->setObjectName(QStringLiteral("Frame_DialIn"));
    // The parent decides where a box is shown: 0..3 on the page, 4..7 inside Frame_DialIn. Each
    // TextBox lambda captures its own i, so box i always edits image.SmsText[i].
    for (int i = 0; i < Numbers; ++i) {
        Txt_PhoneNo[i] =
            new QLineEdit(i < FirstDialIn ? static_cast<QWidget*>(this) : Frame_DialIn);
        Txt_PhoneNo[i]->setObjectName(QStringLiteral("Txt_PhoneNo_%1").arg(i));
        numbers_[i] = new TextBox(ctx, Txt_PhoneNo[i], TextLimit::SmsNumber,
                                  [this, i]() -> QString& { return image.SmsText[i]; });
    }
    Txt_SmsIdInfo = new QLineEdit(this);
    Txt_SmsIdInfo->setObjectName(QStringLiteral("Txt_SmsIdInfo"));
    identification_ = new TextBox(ctx, Txt_SmsIdInfo, TextLimit::SmsIdentification,
                                  [this]() -> QString& { return image.SmsIdInfo; });
    Combo_DialOutMethod = new QComboBox(this);
    Combo_DialOutMethod->setObjectName(QStringLiteral("Combo_DialOutMethod"));
    txt_SmsRespTime = new EntryField(this);
    txt_SmsRespTime->setObjectName(QStringLiteral("txt_SmsRespTime"));
    txt_SmsRespTime->setToolTip(QStringLiteral("0..30"));
    txt_SmsRespTime->setFixedWidth(36);
    txt_SmsRespTime->setAlignment(Qt::AlignRight);
    Chk_saftyDialin = new QCheckBox(Frame_DialIn);
    Chk_saftyDialin->setObjectName(QStringLiteral("Chk_saftyDialin"));
    Chk_saftyPASSW = new QCheckBox(Frame_DialIn);
    Chk_saftyPASSW->setObjectName(QStringLiteral("Chk_saftyPASSW"));
    Txt_DialInPassword = new QLineEdit(Frame_DialIn);
    Txt_DialInPassword->setObjectName(QStringLiteral("Txt_DialInPassword"));
    Txt_DialInPassword->setFixedWidth(60);
    password_ = new TextBox(ctx, Txt_DialInPassword, TextLimit::DialInPassword,
                            [this]() -> QString& { return image.SmsText[PasswordText]; });
    // These two labels were created with the page as parent; they are moved so that they show
    // inside the dial-in frame.
    Lbl_Phones[LDialIn]->setParent(Frame_DialIn);
    Lbl_Phones[LPassword]->setParent(Frame_DialIn);
    QFont heading = Lbl_Phones[LRecipients]->font();
    heading.setBold(true);
    Lbl_Phones[LRecipients]->setFont(heading);

    // Four numbers in two columns, numbered.
    auto addNumbers = [this](QGridLayout* grid, int row, int first) {
        for (int k = 0; k < 4; ++k) {
            auto* number = new QLabel(QStringLiteral("%1.").arg(k + 1), grid->parentWidget());
            number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(number, row + k / 2, 2 * (k % 2));
            grid->addWidget(Txt_PhoneNo[first + k], row + k / 2, 2 * (k % 2) + 1);
        }
        // Only the box columns stretch, so the spare width goes to the numbers and not to their
        // labels.
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(3, 1);
    };

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(3);
    int row = 0;
    layout->addWidget(Lbl_Phones[LRecipients], row++, 0, 1, 4);
    addNumbers(layout, row, 0);
    // addNumbers filled two grid rows.
    row += 2;
    layout->addWidget(Lbl_Phones[LIdentification], row++, 0, 1, 4);
    layout->addWidget(Txt_SmsIdInfo, row++, 0, 1, 4);
    layout->addWidget(Lbl_Phones[LDialOut], row++, 0, 1, 4);
    layout->addWidget(Combo_DialOutMethod, row++, 0, 1, 4);
    auto* response = new QHBoxLayout;
    response->setSpacing(6);
    response->addWidget(Lbl_Phones[LResponse]);
    response->addWidget(txt_SmsRespTime);
    response->addWidget(Lbl_Phones[LSeconds]);
    response->addStretch(1);
    layout->addLayout(response, row++, 0, 1, 4);
    layout->addWidget(Frame_DialIn, row++, 0, 1, 4);

    auto* dialIn = new QGridLayout(Frame_DialIn);
    dialIn->setContentsMargins(6, 4, 6, 4);
    dialIn->setHorizontalSpacing(4);
    dialIn->setVerticalSpacing(3);
    dialIn->addWidget(Chk_saftyDialin, 0, 0, 1, 4);
    dialIn->addWidget(Lbl_Phones[LDialIn], 1, 0, 1, 4);
    addNumbers(dialIn, 2, FirstDialIn);
    dialIn->addWidget(Chk_saftyPASSW, 4, 0, 1, 4);
    auto* password = new QHBoxLayout;
    password->setSpacing(6);
    password->addWidget(Lbl_Phones[LPassword]);
    password->addWidget(Txt_DialInPassword);
    password->addStretch(1);
    dialIn->addLayout(password, 5, 0, 1, 4);

    // Only Enter is consumed. Gaining focus clears warnedOutside_, so a later leave outside the
    // window may beep once again.
    for (int i = 0; i < Numbers; ++i)
        watch(Txt_PhoneNo[i], {}, i < FirstDialIn ? HelpRecipient : HelpDialInNumber,
              {.key =
                   [this, i](const KeyPress& key) {
                       if (key.code != Vk::Enter) return false;
                       Txt_PhoneNo_KeyDown(i, key);
                       return true;
                   },
               .focus = [this] { warnedOutside_ = false; },
               .leave = [this, i] { Txt_PhoneNo_LostFocus(i); }});
    watch(Txt_SmsIdInfo, {}, HelpIdentification,
          {.key = enterTo(Combo_DialOutMethod), .leave = [this] { identification_->leave(); }});
    // A typed character never changes the list's choice; the arrow keys do.
    watch(Combo_DialOutMethod, {}, HelpDialOut, {.key = [this](const KeyPress& key) {
              if (key.code == Vk::Enter) {
                  focusTo(image.MainSettings[DialOutMethod] != 0
                              ? static_cast<QWidget*>(txt_SmsRespTime)
                              : Chk_saftyDialin);
                  return true;
              }
              return !key.text.isEmpty() && key.text.at(0).isPrint();
          }});
    // Every key is consumed; txt_SmsRespTime_KeyDown acts only on digits and Enter.
    watch(txt_SmsRespTime, {}, HelpResponseTime,
          {.key =
               [this](const KeyPress& key) {
                   txt_SmsRespTime_KeyDown(key);
                   return true;
               },
           .leave = [this] { txt_SmsRespTime_LostFocus(); }});
    // The dial-in numbers are enabled only while this box is checked, so Enter skips them
    // otherwise.
    watch(Chk_saftyDialin, {}, HelpDialInOnly, {.key = [this](const KeyPress& key) {
              if (key.code != Vk::Enter) return false;
              focusTo(Chk_saftyDialin->isChecked() ? static_cast<QWidget*>(Txt_PhoneNo[FirstDialIn])
                                                   : Chk_saftyPASSW);
              return true;
          }});
    // An unchecked password switch leaves the password box disabled, so Enter wraps to the first
    // recipient.
    watch(Chk_saftyPASSW, {}, HelpPasswordRequired, {.key = [this](const KeyPress& key) {
              if (key.code != Vk::Enter) return false;
              focusTo(Chk_saftyPASSW->isChecked() ? Txt_DialInPassword : Txt_PhoneNo[0]);
              return true;
          }});
    // Enter on the password wraps to the first recipient, closing the Enter cycle of the page.
    watch(Txt_DialInPassword, {}, HelpPassword,
          {.key = enterTo(Txt_PhoneNo[0]), .leave = [this] { password_->leave(); }});

    // activated and clicked come only from the user, so setCurrentIndex and setChecked in build()
    // do not store a setting or set Changed.
    connect(Combo_DialOutMethod, &QComboBox::activated, this, &PageSms::Combo_DialOutMethod_Click);
    connect(Chk_saftyDialin, &QCheckBox::clicked, this, &PageSms::Chk_saftyDialin_Click);
    connect(Chk_saftyPASSW, &QCheckBox::clicked, this, &PageSms::Chk_saftyPASSW_Click);
    // The focus sent to the main window is not taken back by a number left invalid.
    connect(&ctx, &OptionsContext::focusToMain, this, [this] { ++focusEra_; });
}

void PageSms::build() {
    // Any refocus still queued from before this build is dropped, because its saved era no longer
    // matches.
    ++focusEra_;
    for (int i = 0; i < int(Lbl_Phones.size()); ++i) Lbl_Phones[i]->setText(text(LabelText[i]));
    Frame_DialIn->setTitle(text(314));
    Chk_saftyPASSW->setText(text(315));
    Chk_saftyDialin->setText(text(316));

    // Switches are 0 or 1; another value of a loaded configuration counts as on.
    std::uint8_t* s = image.MainSettings.data();
    // Normalising writes image directly without setChanged. This keeps the list index in range: a
    // loaded 7 becomes 1, the second of the two items added below.
    for (int n : {DialInPassword, DialInRestriction, DialOutMethod})
        if (s[n] != 0) s[n] = 1;
    Chk_saftyPASSW->setChecked(s[DialInPassword] != 0);
    Chk_saftyDialin->setChecked(s[DialInRestriction] != 0);
    enableDialIn();
    Combo_DialOutMethod->clear();
    Combo_DialOutMethod->addItems({text(215), text(216)});
    Combo_DialOutMethod->setCurrentIndex(s[DialOutMethod]);
    txt_SmsRespTime->setEnabled(s[DialOutMethod] != 0);

    for (int i = 0; i < Numbers; ++i) {
        numbers_[i]->fill();
        // A number that cannot be dialled shows so from the start.
        setTextColour(Txt_PhoneNo[i], PhoneNumberValid(image.SmsText[i]) ? Valid : Invalid);
    }
    identification_->fill();
    password_->fill();
    txt_SmsRespTime->setText(FormatMask(s[SmsResponseTime], QStringLiteral("00")));
    show();
    focusTo(Txt_PhoneNo[0]);
}

// Reads the check boxes rather than the image bytes, so it must run after they are set.
void PageSms::enableDialIn() {
    for (int i = FirstDialIn; i < Numbers; ++i)
        Txt_PhoneNo[i]->setEnabled(Chk_saftyDialin->isChecked());
    Txt_DialInPassword->setEnabled(Chk_saftyPASSW->isChecked());
}

// Compares before writing, so a repeated click on a state that is already stored leaves Changed
// alone.
void PageSms::storeSetting(int n, int value) {
    if (image.MainSettings[n] != value) ctx.setChanged();
    image.MainSettings[n] = std::uint8_t(value);
}

// An invalid number keeps the focus and turns red. A valid one moves on: index 3 to the
// identification, 7 to the password switch, any other to the next number (for example, 5 to 6).
void PageSms::Txt_PhoneNo_KeyDown(int Index, const KeyPress&) {
    if (!PhoneNumberValid(image.SmsText[Index])) {
        setTextColour(Txt_PhoneNo[Index], Invalid);
        return;
    }
    setTextColour(Txt_PhoneNo[Index], Valid);
    if (Index == FirstDialIn - 1)
        focusTo(Txt_SmsIdInfo);
    else if (Index == Numbers - 1)
        focusTo(Chk_saftyPASSW);
    else
        focusTo(Txt_PhoneNo[Index + 1]);
}

// leave() runs first, and the check that follows reads image.SmsText[Index] rather than the box
// text.
void PageSms::Txt_PhoneNo_LostFocus(int Index) {
    numbers_[Index]->leave();
    QLineEdit* box = Txt_PhoneNo[Index];
    if (PhoneNumberValid(image.SmsText[Index])) {
        setTextColour(box, Valid);
        return;
    }
    // Only a move inside this window is undone: Ctrl, Alt or a click on the grid sends the
    // focus to the main window, and the number must not pull it back. Leaving the window may
    // be reported twice; it warns once.
    if (!box->isActiveWindow()) {
        // std::exchange returns the old flag, so only the first report of leaving the window
        // beeps.
        if (!std::exchange(warnedOutside_, true)) ctx.session.prompter.beep();
        return;
    }
    ctx.session.prompter.beep();
    // Saved so the delayed refocus can tell whether a build or a focus move to the main window
    // happened in between.
    const int era = focusEra_;
    // A zero delay runs after the current focus change has finished. With box as the context
    // object, the call is dropped if the box is destroyed first.
    QTimer::singleShot(0, box, [this, box, era] {
        if (era != focusEra_ || !box->isVisible() || !box->isEnabled() || !box->isActiveWindow())
            return;
        QWidget* now = QApplication::focusWidget();
        // Acts only when the focus sits on another widget of the same window. With no focus
        // widget, or with the focus still on the box, nothing happens.
        if (now && now->window() == box->window() && now != box) focusTo(box);
    });
}

// Method 0 has no response time, so its box is disabled.
void PageSms::Combo_DialOutMethod_Click(int index) {
    storeSetting(DialOutMethod, index);
    txt_SmsRespTime->setEnabled(index != 0);
}

// A digit is passed with the current value, the maximum of 30 and the mask "00" to
// Object_NumInDec, and its result goes straight into the byte, not through storeSetting. Other
// keys besides Enter are ignored.
void PageSms::txt_SmsRespTime_KeyDown(const KeyPress& key) {
    const int d = key.digit();
    if (d >= 0) {
        image.MainSettings[SmsResponseTime] =
            std::uint8_t(ctx.Object_NumInDec(txt_SmsRespTime, image.MainSettings[SmsResponseTime],
                                             MaxResponseTime, d, QStringLiteral("00")));
    } else if (key.code == Vk::Enter) {
        confirmResponseTime();
        focusTo(Chk_saftyDialin);
    }
}

void PageSms::txt_SmsRespTime_LostFocus() {
    confirmResponseTime();
}

// Only a zero is raised. Typing 0 and leaving stores 1, shows it in the box and sets Changed,
// because 0 differs from 1.
void PageSms::confirmResponseTime() {
    if (image.MainSettings[SmsResponseTime] != 0) return;
    storeSetting(SmsResponseTime, 1);
    txt_SmsRespTime->setText(FormatMask(1, QStringLiteral("00")));
}

// The box has already toggled when clicked arrives. The byte is stored first, and then the
// dependent boxes are enabled or disabled.
void PageSms::Chk_saftyDialin_Click() {
    storeSetting(DialInRestriction, Chk_saftyDialin->isChecked() ? 1 : 0);
    enableDialIn();
}

void PageSms::Chk_saftyPASSW_Click() {
    storeSetting(DialInPassword, Chk_saftyPASSW->isChecked() ? 1 : 0);
    enableDialIn();
}

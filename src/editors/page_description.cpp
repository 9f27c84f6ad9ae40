/*
 * Runs the panel below every channel page. The channel's description is edited through a TextBox
 * bound to ChannelText[ch], and two checkboxes edit bits 0x80 and 0x40 of ChannelFlags[ch]. The
 * checkbox captions depend on whether events go to the printer. The text box turns cyan while it
 * has the focus and goes back to the window colour when it is left or the page is rebuilt. Enter
 * moves from the text to Check1, then to Check2, then back to the main window.
 */
#include "editors/page_description.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>

#include "editors/text_box.h"
#include "model/settings_bytes.h"
#include "model/text_limits.h"

PageDescription::PageDescription(OptionsContext& context, QWidget* parent)
    : OptionsPage(context, QLatin1String(FrameName), parent),
      Label_beskriv(new QLabel(this)),
      TextBeskriv(new QLineEdit(this)),
      description_(new TextBox(context, TextBeskriv, TextLimit::ChannelDescription,
                               [this]() -> QString& { return image.ChannelText[ch]; })),
      Check1(new QCheckBox(this)),
      Check2(new QCheckBox(this)) {
    Label_beskriv->setObjectName(QStringLiteral("Label_beskriv"));
    TextBeskriv->setObjectName(QStringLiteral("TextBeskriv"));
    Check1->setObjectName(QStringLiteral("Check1"));
    Check2->setObjectName(QStringLiteral("Check2"));
    setFrameShape(QFrame::StyledPanel);
    // As tall as its fields, also when the event options are hidden.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setVerticalSpacing(4);
    layout->addWidget(Label_beskriv, 0, 0);
    layout->addWidget(TextBeskriv, 1, 0);
    layout->addWidget(Check1, 2, 0);
    layout->addWidget(Check2, 3, 0);

    watch(TextBeskriv, QStringLiteral("ChannelDescription"), 100,
          {.key =
               [this](const KeyPress& key) {
                   if (key.code != Vk::Enter) return false;
                   // With the event options hidden, Enter leaves the panel: the colour is reset
                   // and the focus goes back to the main window.
                   if (!Check1->isHidden()) {
                       focusTo(Check1);
                   } else {
                       resetBackground();
                       focusToMain();
                   }
                   return true;
               },
           .focus = [this] { SetBackground(TextBeskriv, QColor(0, 255, 255)); },
           .leave = [this] { TextBeskriv_LostFocus(); }});
    watch(Check1, {}, 101, {.key = enterTo(Check2)});
    // Check2 is the last field, so enterTo(nullptr) sends Enter back to the main window.
    watch(Check2, {}, 102, {.key = enterTo(nullptr)});
    connect(description_, &TextBox::edited, this, &PageDescription::TextBeskriv_Change);
    connect(Check1, &QCheckBox::clicked, this, [this] { Check_Click(Check1, 0x80); });
    connect(Check2, &QCheckBox::clicked, this, [this] { Check_Click(Check2, 0x40); });
}

void PageDescription::build() {
    takeCurrentChannel();
    Label_beskriv->setText(text(38));
    description_->fill();
    // Any event output other than the printer selects texts 322 and 323; the printer selects 320
    // and 321.
    const bool sms =
        image.MainSettings[SettingsByte::EventOutput] != SettingsByte::EventOutputPrinter;
    Check1->setText(text(sms ? 322 : 320));
    Check2->setText(text(sms ? 323 : 321));
    Check1->setChecked(image.ChannelFlags[ch] & 0x80);
    Check2->setChecked(image.ChannelFlags[ch] & 0x40);
    // Each build shows the options again; hiding them is up to the caller after build.
    setEventOptionsVisible(true);
    resetBackground();
    show();
}

void PageDescription::setEventOptionsVisible(bool visible) {
    Check1->setVisible(visible);
    Check2->setVisible(visible);
    // The window's layout learns the new height only when asked.
    layout()->invalidate();
    updateGeometry();
}

void PageDescription::focusDescription() {
    focusTo(TextBeskriv);
}

void PageDescription::resetBackground() {
    SetBackground(TextBeskriv, PageColour::window());
}

void PageDescription::TextBeskriv_Change() {
    // Emitted on every edit, so the grid's text follows while the user types.
    emit ctx.channelTextChanged(ch);
}

void PageDescription::TextBeskriv_LostFocus() {
    // The text box is finished first, so the signal that follows gives the grid the final text.
    description_->leave();
    emit ctx.channelTextChanged(ch);
    resetBackground();
}

void PageDescription::Check_Click(QCheckBox* box, std::uint8_t bit) {
    const std::uint8_t old = image.ChannelFlags[ch];
    // For example, old 0x41 with Check1 checked gives 0xC1, and with Check2 unchecked gives 0x01.
    const std::uint8_t now = box->isChecked() ? (old | bit) : (old & ~bit);
    if (now == old) return;
    image.ChannelFlags[ch] = now;
    ctx.setChanged();
}

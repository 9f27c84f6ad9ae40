/*
 * Edits a motion detector channel's options: whether it takes part in the intruder alarm (byte 7),
 * its pulse count (byte 8) and its hold time, kept as a seconds count and shown in three boxes.
 * The constructor wires each field's keys through watch, so Enter walks the focus from the check
 * box to the pulse count (only while that row is shown), across the three time boxes and on to the
 * description. build must run first to take the current channel, because every handler reads and
 * writes byte() of that channel. The click handler and the pulse fix-up call ctx.setChanged only
 * when a byte really changes.
 */
#include "editors/page_motion.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include "editors/entry_field.h"
#include "editors/entry_rules.h"
#include "model/time_text.h"

namespace {
constexpr int HoldTime = 0;  // the seconds count in bytes 1..3, its parts in 16..18
constexpr int UseInAlarm = 7;
constexpr int Pulses = 8;
// Upper bound handed to Object_NummaxRangeIn for the pulse count, matching the 1..255 tooltip; the
// lower end is enforced when the field is left.
constexpr int MaxPulses = 255;
constexpr int FirstTimeBox = 6;  // TimerTid(6..8)
}  // namespace

PageMotion::PageMotion(OptionsContext& context, QWidget* parent)
    : OptionsPage(context, QStringLiteral("F_motion"), parent) {
    Chk_MotionInAlarm = new QCheckBox(this);
    Chk_MotionInAlarm->setObjectName(QStringLiteral("Chk_MotionInAlarm"));
    L_MotionPulses = new QLabel(this);
    L_MotionPulses->setObjectName(QStringLiteral("L_MotionPulses"));
    Txt_MotionPulses = new EntryField(this);
    Txt_MotionPulses->setObjectName(QStringLiteral("Txt_MotionPulses"));
    Txt_MotionPulses->setToolTip(QStringLiteral("1..255"));
    Txt_MotionPulses->setFixedWidth(36);
    Txt_MotionPulses->setAlignment(Qt::AlignRight);
    Label_TimerTid = new QLabel(this);
    Label_TimerTid->setObjectName(QStringLiteral("Label_TimerTid_2"));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setVerticalSpacing(5);
    layout->setHorizontalSpacing(4);
    layout->addWidget(Chk_MotionInAlarm, 0, 0, 1, 7);
    layout->addWidget(L_MotionPulses, 1, 0);
    layout->addWidget(Txt_MotionPulses, 1, 1, 1, 2);
    layout->setRowMinimumHeight(2, 6);
    layout->addWidget(Label_TimerTid, 3, 0);
    // Each tooltip gives its box's range: the first part goes up to 99, the other two up to 59.
    static const char* const tooltips[3] = {"0..99", "0..59", "0..59"};
    for (int p = 0; p < 3; ++p) {
        TimerTid[p] = new EntryField(this);
        // Object names count from FirstTimeBox, so the boxes are TimerTid_6 to TimerTid_8, as are
        // their unit labels.
        TimerTid[p]->setObjectName(QStringLiteral("TimerTid_%1").arg(FirstTimeBox + p));
        TimerTid[p]->setToolTip(QLatin1String(tooltips[p]));
        TimerTid[p]->setFixedWidth(36);
        TimerTid[p]->setAlignment(Qt::AlignRight);
        L_TimerBenaevn[p] = new QLabel(this);
        L_TimerBenaevn[p]->setObjectName(QStringLiteral("L_TimerBenaevn_%1").arg(FirstTimeBox + p));
        layout->addWidget(TimerTid[p], 3, 1 + 2 * p);
        layout->addWidget(L_TimerBenaevn[p], 3, 2 + 2 * p);
        // Every key is consumed here: Enter moves to the next time box, or from the last one hands
        // the key to the description's Enter handler, and all other keys go to TimerTid_KeyDown.
        watch(TimerTid[p], {}, 1840 + p, {.key = [this, p](const KeyPress& key) {
                  if (key.code != Vk::Enter)
                      TimerTid_KeyDown(p, key);
                  else if (p < 2)
                      focusTo(TimerTid[p + 1]);
                  else
                      enterToDescription()(key);
                  return true;
              }});
    }
    layout->setColumnStretch(0, 1);

    watch(Chk_MotionInAlarm, QStringLiteral("UseForAlarm"), 1660,
          {.key = [this](const KeyPress& key) {
              // Only Enter is handled; returning false leaves every other key to the default
              // handling.
              if (key.code != Vk::Enter) return false;
              // The pulse box is skipped while it is hidden, that is while the detector is not
              // used in the alarm.
              focusTo(Chk_MotionInAlarm->isChecked() ? static_cast<QWidget*>(Txt_MotionPulses)
                                                     : TimerTid[0]);
              return true;
          }});
    watch(Txt_MotionPulses, QStringLiteral("Detect Pulses"), 1661,
          {.key =
               [this](const KeyPress& key) {
                   if (key.code == Vk::Enter)
                       focusTo(TimerTid[0]);
                   else
                       ctx.Object_NummaxRangeIn(Txt_MotionPulses, ch, Pulses, key.code, MaxPulses);
                   return true;
               },
           .leave = [this] { Txt_MotionPulses_LostFocus(); }});
    connect(Chk_MotionInAlarm, &QCheckBox::clicked, this, &PageMotion::Chk_MotionInAlarm_Click);
}

void PageMotion::build() {
    takeCurrentChannel();
    // Any nonzero byte counts as in use, while the click handler only ever writes 1 or 0.
    Chk_MotionInAlarm->setChecked(byte(UseInAlarm) != 0);
    setPulsesVisible(byte(UseInAlarm) != 0);
    // Splits the seconds count at HoldTime into the three boxes.
    ctx.SekToTimer(ch, HoldTime, TimerTid[0], TimerTid[1], TimerTid[2]);
    Label_TimerTid->setText(text(291));
    Chk_MotionInAlarm->setText(text(285));
    L_MotionPulses->setText(text(308));
    static const int units[3] = {42, 43, 62};
    for (int p = 0; p < 3; ++p) L_TimerBenaevn[p]->setText(text(units[p]));
    // Three-digit mask, so 5 pulses show as 005, the same form as the 001 written for a zero
    // count.
    Txt_MotionPulses->setText(FormatMask(byte(Pulses), QStringLiteral("000")));
    show();
    focusTo(Chk_MotionInAlarm);
}

void PageMotion::setPulsesVisible(bool visible) {
    L_MotionPulses->setVisible(visible);
    Txt_MotionPulses->setVisible(visible);
}

void PageMotion::Chk_MotionInAlarm_Click() {
    const std::uint8_t value = Chk_MotionInAlarm->isChecked() ? 1 : 0;
    // Only a real change marks the configuration as changed; the pulse row follows the box either
    // way.
    if (value != byte(UseInAlarm)) {
        byte(UseInAlarm) = value;
        ctx.setChanged();
    }
    setPulsesVisible(value != 0);
}

void PageMotion::Txt_MotionPulses_LostFocus() {
    // The detector needs at least one pulse.
    if (byte(Pulses) != 0) return;
    // A zero count becomes one, and the box text is kept in the same three-digit form.
    byte(Pulses) = 1;
    Txt_MotionPulses->setText(QStringLiteral("001"));
    ctx.setChanged();
}

void PageMotion::TimerTid_KeyDown(int part, const KeyPress& key) {
    const int d = key.digit();
    // Non-digits are refused with a beep and change nothing.
    if (d < 0) {
        ctx.session.prompter.beep();
        return;
    }
    // TimerPartIn applies the digit to the part being edited of the seconds count in the channel
    // data, given the context's FirstKeystroke flag, and returns the text of all three parts, so
    // every box is redrawn, not only the one typed into.
    const auto texts =
        Entry::TimerPartIn(image.ChannelData[ch], HoldTime, part, d, ctx.FirstKeystroke);
    for (int p = 0; p < 3; ++p) TimerTid[p]->setText(texts[p]);
    ctx.setChanged();
}

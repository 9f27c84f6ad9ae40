/*
 * Runs the timer channel page: on/off delay or impulse mode, a one-pulse option, a start channel
 * and two hours/minutes/seconds triples. The mode buttons and the one-pulse box do not keep a flag
 * of their own; they change the channel's type code through takeType among Timer, ImpulseTimer and
 * OnePulseTimer. build() takes the current channel and fills labels and values from it. A typed
 * time digit goes through Entry::TimerPartIn into the channel data, and the three texts it returns
 * are shown again. Enter moves the focus from the mode to the one-pulse box when it is shown, then
 * to the start channel, the six time boxes and the description.
 */
#include "editors/page_timer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

#include "editors/entry_field.h"
#include "editors/entry_rules.h"
#include "editors/page_description.h"
#include "model/channel_text.h"
#include "model/channel_types.h"

namespace {
constexpr int Time1 = 0, Time2 = 6;  // offsets of the seconds counts (bytes 1..3, 7..9)
// Byte of the channel's block holding the start channel, shown with LogicChannel and edited
// through Object_DisableChannelInput.
constexpr int StartChannel = 15;
}  // namespace

PageTimer::PageTimer(OptionsContext& context, QWidget* parent)
    : OptionsPage(context, QStringLiteral("Frame_Timer_Setup"), parent) {
    L_Timer = new QLabel(this);
    L_Timer->setObjectName(QStringLiteral("L_Timer"));
    QFont heading = L_Timer->font();
    heading.setBold(true);
    L_Timer->setFont(heading);
    // The group makes the two mode buttons exclusive, and each button's id matches its index.
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        O_TimerMode[i] = new QRadioButton(this);
        O_TimerMode[i]->setObjectName(QStringLiteral("O_TimerMode_%1").arg(i));
        group->addButton(O_TimerMode[i], i);
        connect(O_TimerMode[i], &QRadioButton::clicked, this, [this, i] { O_TimerMode_Click(i); });
    }
    Chk_TimPuls = new QCheckBox(this);
    Chk_TimPuls->setObjectName(QStringLiteral("Chk_TimPuls"));
    connect(Chk_TimPuls, &QCheckBox::clicked, this, &PageTimer::Chk_TimPuls_Click);
    L_TimerNoPulses = new QLabel(this);
    L_TimerNoPulses->setObjectName(QStringLiteral("L_TimerNoPulses"));
    Timer_NoPulses = new EntryField(this);
    Timer_NoPulses->setObjectName(QStringLiteral("Timer_NoPulses"));
    Timer_NoPulses->setMaxLength(5);
    Timer_NoPulses->setToolTip(QStringLiteral("A1..PXYZW.8 (-)"));
    Timer_NoPulses->setFixedWidth(52);

    static const char* const tags[6] = {"OnHours",  "OnMinutes",  "OnSeconds",
                                        "OffHours", "OffMinutes", "OffSeconds"};
    // Boxes 0..2 are the on time and 3..5 the off time. k % 3 == 0 marks the hours, hence the
    // 0..99 tip. The help topic is 1013 + k, for example 1018 for the off seconds.
    for (int k = 0; k < 6; ++k) {
        TimerTid[k] = new EntryField(this);
        TimerTid[k]->setObjectName(QStringLiteral("TimerTid_%1").arg(k));
        TimerTid[k]->setToolTip(k % 3 == 0 ? QStringLiteral("0..99") : QStringLiteral("0..59"));
        TimerTid[k]->setFixedWidth(36);
        TimerTid[k]->setAlignment(Qt::AlignRight);
        watch(TimerTid[k], QLatin1String(tags[k]), 1013 + k,
              {.key = [this, k](const KeyPress& key) {
                  // Enter steps to the next box, and the last box hands the key to the
                  // description's Enter handler. All other keys go to TimerTid_KeyDown.
                  if (key.code != Vk::Enter)
                      TimerTid_KeyDown(k, key);
                  else if (k < 5)
                      focusTo(TimerTid[k + 1]);
                  else
                      enterToDescription()(key);
                  return true;
              }});
    }
    // The object names follow this table, so label 3 is named L_TimerBenaevn_8.
    static const int unitIndex[6] = {0, 1, 2, 8, 7, 6};
    for (int i = 0; i < 6; ++i) {
        L_TimerBenaevn[i] = new QLabel(this);
        L_TimerBenaevn[i]->setObjectName(QStringLiteral("L_TimerBenaevn_%1").arg(unitIndex[i]));
    }
    for (int r = 0; r < 2; ++r) {
        Label_TimerTid[r] = new QLabel(this);
        Label_TimerTid[r]->setObjectName(QStringLiteral("Label_TimerTid_%1").arg(r));
    }

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setVerticalSpacing(5);
    layout->setHorizontalSpacing(4);
    layout->addWidget(L_Timer, 0, 0, 1, 7);
    layout->addWidget(O_TimerMode[0], 1, 0, 1, 7);
    layout->addWidget(O_TimerMode[1], 2, 0, 1, 7);
    layout->addWidget(Chk_TimPuls, 3, 0, 1, 7);
    layout->setRowMinimumHeight(4, 6);
    layout->addWidget(L_TimerNoPulses, 5, 0);
    layout->addWidget(Timer_NoPulses, 5, 1, 1, 2);
    layout->setRowMinimumHeight(6, 6);
    // Row r sits at grid row 7 + r, with box p in column 1 + 2p and its unit right after it. For
    // example, TimerTid[5] is at row 8, column 5, and its unit at column 6.
    for (int r = 0; r < 2; ++r) {
        layout->addWidget(Label_TimerTid[r], 7 + r, 0);
        for (int p = 0; p < 3; ++p) {
            layout->addWidget(TimerTid[3 * r + p], 7 + r, 1 + 2 * p);
            layout->addWidget(L_TimerBenaevn[3 * r + p], 7 + r, 2 + 2 * p);
        }
    }
    layout->setColumnStretch(0, 1);

    watch(
        O_TimerMode[0], QStringLiteral("OnOffDelay"), 1010, {.key = [this](const KeyPress& key) {
            if (key.code != Vk::Enter) return false;
            focusTo(Chk_TimPuls->isHidden() ? static_cast<QWidget*>(Timer_NoPulses) : Chk_TimPuls);
            return true;
        }});
    watch(O_TimerMode[1], QStringLiteral("Impulser"), 1011, {.key = enterTo(Timer_NoPulses)});
    watch(Chk_TimPuls, QStringLiteral("One_pulse"), 1012, {.key = enterTo(Timer_NoPulses)});
    watch(Timer_NoPulses, QStringLiteral("Start by channel"), 1019,
          {.key = [this](const KeyPress& key) {
              Timer_NoPulses_KeyDown(key);
              return true;
          }});
}

// The impulse timer uses its own pair of row captions (58 and 59) instead of 290 and 291.
void PageTimer::setRowLabels(bool impulse) {
    Label_TimerTid[0]->setText(text(impulse ? 58 : 290));
    Label_TimerTid[1]->setText(text(impulse ? 59 : 291));
}

void PageTimer::build() {
    // Must come first, because everything below reads ch.
    takeCurrentChannel();
    const std::uint8_t type = image.type(ch);
    const bool impulse = type == ChannelType::ImpulseTimer;
    L_Timer->setText(text(55));
    O_TimerMode[0]->setText(text(56));
    O_TimerMode[1]->setText(text(57));
    Chk_TimPuls->setText(text(292));
    L_TimerNoPulses->setText(text(275));
    setRowLabels(impulse);
    static const int units[3] = {42, 43, 62};
    // i % 3 picks the hour, minute and second unit text, and both rows use the same three.
    for (int i = 0; i < 6; ++i) L_TimerBenaevn[i]->setText(text(units[i % 3]));
    Timer_NoPulses->setText(LogicChannel(byte(StartChannel), 0, 0));

    Chk_TimPuls->setChecked(type == ChannelType::OnePulseTimer);
    // The impulse type has no one-pulse variant, and its description hides the event options.
    Chk_TimPuls->setVisible(!impulse);
    if (impulse) {
        if (PageDescription* description = ctx.description())
            description->setEventOptionsVisible(false);
    }
    O_TimerMode[impulse ? 1 : 0]->setChecked(true);
    show();
    // Each triple is filled from the seconds count at its offset in the channel's block: 0 for the
    // on time, 6 for the off time.
    ctx.SekToTimer(ch, Time1, TimerTid[0], TimerTid[1], TimerTid[2]);
    ctx.SekToTimer(ch, Time2, TimerTid[3], TimerTid[4], TimerTid[5]);
    focusTo(O_TimerMode[impulse ? 1 : 0]);
}

// The type changes only when the mode crosses between impulse and the others, so clicking delay on
// a OnePulseTimer keeps that type. Going back to Timer clears the one-pulse box so that it matches
// the new type.
void PageTimer::O_TimerMode_Click(int index) {
    const std::uint8_t type = image.type(ch);
    PageDescription* description = ctx.description();
    if (index == 1 && type != ChannelType::ImpulseTimer) {
        takeType(ChannelType::ImpulseTimer);
        setRowLabels(true);
        if (description) description->setEventOptionsVisible(false);
    } else if (index == 0 && type == ChannelType::ImpulseTimer) {
        takeType(ChannelType::Timer);
        setRowLabels(false);
        Chk_TimPuls->setChecked(false);
        if (description) description->setEventOptionsVisible(true);
    }
    Chk_TimPuls->setVisible(index == 0);
}

// The checked box gives OnePulseTimer and the unchecked one gives Timer. Both are non-impulse
// types, hence the delay row captions.
void PageTimer::Chk_TimPuls_Click() {
    takeType(Chk_TimPuls->isChecked() ? ChannelType::OnePulseTimer : ChannelType::Timer);
    setRowLabels(false);
}

// Only digits are taken; other keys beep. time picks the on (0) or off (1) triple and k % 3 the
// part. TimerPartIn returns all three texts, and every box of that triple is redrawn. Changed is
// set after each digit.
void PageTimer::TimerTid_KeyDown(int k, const KeyPress& key) {
    const int d = key.digit();
    if (d < 0) {
        if (key.code != Vk::Enter) ctx.session.prompter.beep();
        return;
    }
    const int time = k < 3 ? 0 : 1;
    const auto texts =
        Entry::TimerPartIn(image.ChannelData[ch], time, k % 3, d, ctx.FirstKeystroke);
    for (int i = 0; i < 3; ++i) TimerTid[3 * time + i]->setText(texts[i]);
    ctx.setChanged();
}

// Enter returns to the first time box. Any other key is left to Object_DisableChannelInput,
// together with the start channel byte.
void PageTimer::Timer_NoPulses_KeyDown(const KeyPress& key) {
    if (key.code == Vk::Enter) {
        focusTo(TimerTid[0]);
        return;
    }
    ctx.Object_DisableChannelInput(Timer_NoPulses, ch, StartChannel, key.code);
}

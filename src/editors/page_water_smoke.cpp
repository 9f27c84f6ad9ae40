/*
 * Builds the page that gives a channel its role in the water or smoke alarm family and edits the
 * setting that role uses; PageVand and PageRoeg differ only in the family table they pass on. The
 * constructor lays out one radio option per role and four sub-frames that share one grid cell,
 * each holding a label and an entry box, and hooks key and focus handlers through watch. build
 * takes the current channel and calls Update_check for captions, the three times and which roles
 * are open; it then checks the channel's role and shows only that role's sub-frame. Clicking an
 * option stores the new type code and swaps the sub-frame, and Enter on an option moves focus into
 * the box of that role.
 */
#include "editors/page_water_smoke.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include "editors/entry_field.h"
#include "model/channel_text.h"
#include "model/settings_bytes.h"
#include "model/time_text.h"

namespace {
using namespace SettingsByte;

// Upper bound of the call-out delay, used both as the entry maximum and in the box's tooltip.
constexpr int CallOutMax = 10;
// The reset time must lie in 2..10. Digit entry caps it only at the top; the lower bound is
// applied when the reset box loses focus.
constexpr int ResetMin = 2, ResetMax = 10;
// Index of the channel's own byte that holds its disable channel; both the display (LogicChannel)
// and the editor (Object_DisableChannelInput) use it.
constexpr int DisableByte = 1;  // a detector's disable channel

// Per role (passive, active, reset, siren, call-out): tag and caption of the option.
constexpr const char* OptionTags[AlarmType::WaterSmokeRoles] = {"Passivesetector", "Activedetector",
                                                                "Reset", "Sirene", "CallOut"};
// Text numbers looked up through text() in Update_check, in role order, so entry i captions
// options_[i].
constexpr int OptionTexts[AlarmType::WaterSmokeRoles] = {71, 72, 86, 75, 76};
// Per sub-frame (call-out, reset, siren, disable): caption of the label and help offset.
constexpr int LabelTexts[4] = {83, 89, 82, 78};
// Added to family.help to give each box its help entry. It is indexed by SubFrame, so the call-out
// box gets help+2, reset +4, siren +3 and disable +1.
constexpr int HelpOffsets[4] = {2, 4, 3, 1};
constexpr int SecondsText = 61, HeadingText = 70;

// Water looks for the one-channel roles only up to WaterScanLast (scanAll is false), takes its
// help numbers from 1600 and allows a siren time of up to 30.
const WaterSmokeFamily Water = {
    "Frame_VandAlarm_Setup",
    "L_vand",
    "O_vand",
    AlarmType::WaterFirst,
    false,
    1600,
    {"F_VandViderTid", "F_VandResetTid", "F_VandSirene", "F_VandDisable"},
    {"T_VandViderTid", "T_VandResetTid", "T_VandsireneTid", "T_VandDisable"},
    WaterCallOutDelay,
    WaterResetTime,
    WaterSirenTime,
    30,
};
// Smoke differs in searching all channels up to AllChannelsLast and in allowing a siren time of up
// to 60.
const WaterSmokeFamily Smoke = {
    "Frame_RøgAlarm_Setup",
    "L_røg",
    "O_røg",
    AlarmType::SmokeFirst,
    true,
    1610,
    {"F_RøgViderTid", "F_RøgReset", "F_RøgsireneTid", "F_RøgDisable"},
    {"T_RøgViderTid", "T_RøgReset", "T_RøgsireneTid", "T_RøgDisable"},
    SmokeCallOutDelay,
    SmokeResetTime,
    SmokeSirenTime,
    60,
};
}  // namespace

// Each TimeBox ties a sub-frame to its settings byte and entry maximum. The key lambdas below
// capture references into times_, a member that lives as long as the page.
PageWaterSmoke::PageWaterSmoke(OptionsContext& context, const WaterSmokeFamily& family,
                               QWidget* parent)
    : OptionsPage(context, QString::fromUtf8(family.frame), parent),
      family_(family),
      times_{{{CallOutFrame, family.callOutByte, CallOutMax},
              {ResetFrame, family.resetByte, ResetMax},
              {SirenFrame, family.sirenByte, family.sirenMax}}} {
    // The heading takes its object name from the family and a bold copy of its own font;
    // Update_check sets its text.
    heading_ = new QLabel(this);
    heading_->setObjectName(QString::fromUtf8(family.heading));
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setVerticalSpacing(5);
    layout->addWidget(heading_, 0, 0);
    // The group makes the options exclusive, and each button's id equals its role index.
    auto* group = new QButtonGroup(this);
    for (int role = 0; role < AlarmType::WaterSmokeRoles; ++role) {
        auto* option = new QRadioButton(this);
        // The suffix is the type code, family.first + role, not the role index.
        option->setObjectName(
            QStringLiteral("%1_%2").arg(QString::fromUtf8(family.option)).arg(family.first + role));
        group->addButton(option, role);
        layout->addWidget(option, 1 + role, 0);
        options_[role] = option;
        // Both handlers capture role by value, so each button reports its own index.
        connect(option, &QRadioButton::clicked, this, [this, role] { O_Click(role); });
        watch(option, QLatin1String(OptionTags[role]), family.help,
              {.key = [this, role](const KeyPress& key) { return O_KeyDown(role, key); }});
    }
    // A small empty row between the last option and the row of sub-frames.
    layout->setRowMinimumHeight(1 + AlarmType::WaterSmokeRoles, 4);

    // Indexed by SubFrame; each tooltip shows the range the entry code enforces for that box.
    const QString tooltips[SubFrames] = {QStringLiteral("0..%1").arg(CallOutMax),
                                         QStringLiteral("%1..%2").arg(ResetMin).arg(ResetMax),
                                         QStringLiteral("0..%1").arg(family.sirenMax),
                                         QStringLiteral("A1..PXYZW.8 (-)")};
    for (int f = 0; f < SubFrames; ++f) {
        auto* frame = new QWidget(this);
        frame->setObjectName(QString::fromUtf8(family.frames[f]));
        auto* row = new QHBoxLayout(frame);
        row->setContentsMargins(0, 0, 0, 0);
        labels_[f] = new QLabel(frame);
        boxes_[f] = new EntryField(frame);
        boxes_[f]->setObjectName(QString::fromUtf8(family.boxes[f]));
        // The label's name is the box's name with its first two characters replaced by L_, e.g.
        // T_VandResetTid gives L_VandResetTid.
        labels_[f]->setObjectName(QStringLiteral("L_") + boxes_[f]->objectName().mid(2));
        boxes_[f]->setToolTip(tooltips[f]);
        boxes_[f]->setAlignment(Qt::AlignRight);
        // The disable box is wider because it holds a channel reference rather than a two-digit
        // time.
        boxes_[f]->setFixedWidth(f == DisableFrame ? 52 : 36);
        row->addWidget(labels_[f]);
        row->addWidget(boxes_[f]);
        // Set to null first so Update_check can skip the disable frame, which has no unit label.
        units_[f] = nullptr;
        if (f != DisableFrame) {
            units_[f] = new QLabel(frame);
            units_[f]->setObjectName(QStringLiteral("L_sekund_%1").arg(family.boxes[f]));
            row->addWidget(units_[f]);
        }
        row->addStretch(1);
        // All four share one place; only the frame of the channel's role is shown.
        layout->addWidget(frame, 2 + AlarmType::WaterSmokeRoles, 0);
        frames_[f] = frame;
    }
    // In each time box, Enter moves on to the description; any other key goes to time_KeyDown and
    // is consumed. Only the reset box gets a leave handler, which applies its minimum.
    for (const TimeBox& t : times_)
        watch(boxes_[t.frame], {}, family.help + HelpOffsets[t.frame],
              {.key =
                   [this, &t](const KeyPress& key) {
                       if (key.code == Vk::Enter) return enterToDescription()(key);
                       time_KeyDown(t, key);
                       return true;
                   },
               .leave = t.frame == ResetFrame ? std::function<void()>([this] { reset_LostFocus(); })
                                              : std::function<void()>()});
    // The disable box has no settings byte; its keys go to the channel-input editor instead.
    watch(boxes_[DisableFrame], {}, family.help + HelpOffsets[DisableFrame],
          {.key = [this](const KeyPress& key) {
              if (key.code == Vk::Enter) return enterToDescription()(key);
              disable_KeyDown(key);
              return true;
          }});
    layout->setColumnStretch(0, 1);
}

// The detector roles, and any other value, fall to the disable frame.
PageWaterSmoke::SubFrame PageWaterSmoke::frameOf(int role) {
    switch (role) {
        case AlarmType::Reset:
            return ResetFrame;
        case AlarmType::Siren:
            return SirenFrame;
        case AlarmType::CallOut:
            return CallOutFrame;
        default:
            return DisableFrame;
    }
}

// Hides all four sub-frames, which leaves showing one to the caller, and writes the three times
// from MainSettings as two-digit text.
void PageWaterSmoke::Update_check() {
    heading_->setText(text(HeadingText));
    for (int role = 0; role < AlarmType::WaterSmokeRoles; ++role)
        options_[role]->setText(text(OptionTexts[role]));
    for (int f = 0; f < SubFrames; ++f) {
        labels_[f]->setText(text(LabelTexts[f]));
        if (units_[f]) units_[f]->setText(text(SecondsText));
        frames_[f]->hide();
    }
    for (const TimeBox& t : times_)
        boxes_[t.frame]->setText(
            FormatMask(image.MainSettings[t.settingsByte], QStringLiteral("00")));

    // Upper channel bound of the search: smoke searches every channel, water only up to
    // WaterScanLast of the image.
    const int last =
        family_.scanAll ? AlarmRoles::AllChannelsLast : AlarmRoles::WaterScanLast(image);
    // Detectors are never held by one channel only.
    for (int role : {AlarmType::Reset, AlarmType::Siren, AlarmType::CallOut})
        options_[role]->setEnabled(
            AlarmRoles::Free(image, ch, std::uint8_t(family_.first + role), last));
}

// Update_check runs first because it hides every frame; the current role's frame is shown only
// afterwards.
void PageWaterSmoke::build() {
    takeCurrentChannel();
    Update_check();
    // The difference indexes options_ directly, so build relies on the channel's type lying within
    // this family.
    const int role = image.type(ch) - family_.first;
    options_[role]->setChecked(true);
    // Shows the channel named in byte DisableByte of the current channel.
    boxes_[DisableFrame]->setText(LogicChannel(byte(DisableByte), 0, 0));
    showFrame(frameOf(role));
    show();
    focusTo(options_[role]);
}

void PageWaterSmoke::showFrame(SubFrame shown) {
    for (int f = 0; f < SubFrames; ++f) frames_[f]->setVisible(f == shown);
}

// The disable box is refreshed after takeType, so it shows the byte as it stands after the type
// change.
void PageWaterSmoke::O_Click(int role) {
    const std::uint8_t code = std::uint8_t(family_.first + role);
    takeType(code);
    // Choosing the role the channel has is still an edit, as the page has always counted it.
    ctx.setChanged();
    boxes_[DisableFrame]->setText(LogicChannel(byte(DisableByte), 0, 0));
    showFrame(frameOf(role));
}

// Only Enter is handled; false leaves every other key to its usual path.
bool PageWaterSmoke::O_KeyDown(int role, const KeyPress& key) {
    if (key.code != Vk::Enter) return false;
    focusTo(boxes_[frameOf(role)]);
    return true;
}

// Non-digit keys are ignored. A digit is folded into the stored byte by Object_NumInDec, capped at
// box.max, and the result is written back to MainSettings rather than to the channel.
void PageWaterSmoke::time_KeyDown(const TimeBox& box, const KeyPress& key) {
    const int d = key.digit();
    if (d < 0) return;
    std::uint8_t& stored = image.MainSettings[box.settingsByte];
    stored = std::uint8_t(
        ctx.Object_NumInDec(boxes_[box.frame], stored, box.max, d, QStringLiteral("00")));
}

// A reset time of 0 or 1 left by digit entry is raised to 2 and counted as a change. The box is
// always reformatted so that it matches the stored value.
void PageWaterSmoke::reset_LostFocus() {
    std::uint8_t& stored = image.MainSettings[family_.resetByte];
    if (stored < ResetMin) {
        stored = ResetMin;
        ctx.setChanged();
    }
    boxes_[ResetFrame]->setText(FormatMask(stored, QStringLiteral("00")));
}

void PageWaterSmoke::disable_KeyDown(const KeyPress& key) {
    ctx.Object_DisableChannelInput(boxes_[DisableFrame], ch, DisableByte, key.code);
}

// The water page passes the Water table; PageRoeg below passes Smoke.
PageVand::PageVand(OptionsContext& context, QWidget* parent)
    : PageWaterSmoke(context, Water, parent) {}

PageRoeg::PageRoeg(OptionsContext& context, QWidget* parent)
    : PageWaterSmoke(context, Smoke, parent) {}

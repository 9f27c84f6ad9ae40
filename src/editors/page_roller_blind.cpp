/*
 * Edits a roller blind's parameter bytes: run time, reverse time, slats, priority direction and
 * priority channel. The constructor builds the widgets and layout, and wires each box's keys so
 * that Enter walks through run time, reverse time, slats, the direction options and the priority
 * channel, then on to the description. build() fills the captions and shows the stored bytes. The
 * reverse time is typed digit by digit into a high and a low byte, and setCycles() then derives
 * the cycles byte from it. Every handler calls ctx.setChanged() only when a stored byte really
 * differs.
 */
#include "editors/page_roller_blind.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>
#include <utility>

#include "editors/entry_field.h"
#include "editors/page_description.h"
#include "model/channel_text.h"
#include "model/channel_types.h"
#include "model/roller_blind.h"

namespace {
// The parameter block of a roller blind; the reverse time lies in RollerReverse.
namespace RollerByte {
constexpr int RunTime = 1;
constexpr int Priority = 5;
constexpr int Direction = 6;  // DirectionUp or DirectionDown
constexpr int Slats = 7;
}  // namespace RollerByte
// priority_Click writes only these two values, but build() reads any nonzero direction byte as
// down (Option2).
constexpr std::uint8_t DirectionUp = 0, DirectionDown = 255;
// Upper bound handed to Object_NummaxRangeIn for the run-time byte.
constexpr int RunTimeMax = 255;
// Caps the derived cycle count so it fits the single cycles byte.
constexpr int ByteMax = 255;

// Creates a child entry box whose tooltip gives the accepted input, at a fixed width so the grid
// columns stay aligned.
EntryField* makeBox(QWidget* parent, const char* name, const char* tip, int width) {
    auto* box = new EntryField(parent);
    box->setObjectName(QLatin1String(name));
    box->setToolTip(QLatin1String(tip));
    box->setFixedWidth(width);
    return box;
}

QLabel* makeLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

// Zero-pads to four digits, e.g. 500 gives "0500" and 1500 gives "1500".
QString reverseText(int ms) {
    return QStringLiteral("%1").arg(ms, 4, 10, QLatin1Char('0'));
}
}  // namespace

PageRollerBlind::PageRollerBlind(OptionsContext& context, QWidget* parent)
    : OptionsPage(context, QStringLiteral("Frame_RollerBlind_Setup"), parent) {
    for (int i = 0; i < 2; ++i) L_RollUp[i] = makeLabel(this, QStringLiteral("L_RollUp_%1").arg(i));
    T_RollUpTime = makeBox(this, "T_RollUpTime", "0..255", 40);
    T_RollReverse = makeBox(this, "T_RollReverse", "500..2000", 40);
    L_RollUpUnit = makeLabel(this, QStringLiteral("L_RollUpUnit"));
    L_RollReverseUnit = makeLabel(this, QStringLiteral("L_RollReverseUnit"));
    Chk_MitLamel = new QCheckBox(this);
    Chk_MitLamel->setObjectName(QStringLiteral("Chk_MitLamel"));
    Label8 = makeLabel(this, QStringLiteral("Label8"));
    QFont heading = Label8->font();
    heading.setBold(true);
    Label8->setFont(heading);
    Option1 = new QRadioButton(this);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(this);
    Option2->setObjectName(QStringLiteral("Option2"));
    // The button group keeps the two direction options exclusive.
    auto* direction = new QButtonGroup(this);
    direction->addButton(Option1);
    direction->addButton(Option2);
    Label11 = makeLabel(this, QStringLiteral("Label11"));
    T_Vorrang = makeBox(this, "T_Vorrang", "A1..PXYZW.8 (-)", 52);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setHorizontalSpacing(6);
    layout->setVerticalSpacing(5);
    layout->addWidget(L_RollUp[0], 0, 0);
    layout->addWidget(T_RollUpTime, 0, 1);
    layout->addWidget(L_RollUpUnit, 0, 2);
    layout->addWidget(L_RollUp[1], 1, 0);
    layout->addWidget(T_RollReverse, 1, 1);
    layout->addWidget(L_RollReverseUnit, 1, 2);
    layout->addWidget(Chk_MitLamel, 2, 0, 1, 4);
    layout->setRowMinimumHeight(3, 6);
    layout->addWidget(Label8, 4, 0, 1, 4);
    auto* options = new QHBoxLayout;
    options->addWidget(Option1);
    options->addWidget(Option2);
    options->addStretch(1);
    layout->addLayout(options, 5, 0, 1, 4);
    layout->addWidget(Label11, 6, 0);
    layout->addWidget(T_Vorrang, 6, 1, 1, 2, Qt::AlignLeft);
    layout->setColumnStretch(3, 1);

    // Enter moves on to the reverse time; every other key goes to Object_NummaxRangeIn, which
    // edits the run-time byte up to 255. The handler always returns true, so the box never
    // processes the key itself.
    watch(T_RollUpTime, QStringLiteral("RollTime"), 1560, {.key = [this](const KeyPress& key) {
              if (key.code == Vk::Enter)
                  focusTo(T_RollReverse);
              else
                  ctx.Object_NummaxRangeIn(T_RollUpTime, ch, RollerByte::RunTime, key.code,
                                           RunTimeMax);
              return true;
          }});
    watch(T_RollReverse, QStringLiteral("ReverseTime"), 1561,
          {.key =
               [this](const KeyPress& key) {
                   if (key.code == Vk::Enter)
                       focusTo(Chk_MitLamel);
                   else
                       T_RollReverse_KeyDown(key);
                   return true;
               },
           .leave = [this] { T_RollReverse_LostFocus(); }});
    // Only Enter is taken; other keys return false so the check box still toggles on Space. Enter
    // focuses the option that matches the stored direction.
    watch(Chk_MitLamel, QStringLiteral("Lamellen"), 1562, {.key = [this](const KeyPress& key) {
              if (key.code != Vk::Enter) return false;
              focusTo(byte(RollerByte::Direction) ? Option2 : Option1);
              return true;
          }});
    watch(Option1, QStringLiteral("Priority Up"), 1563, {.key = enterTo(T_Vorrang)});
    watch(Option2, QStringLiteral("Priority Down"), 1563, {.key = enterTo(T_Vorrang)});
    // Any key other than Enter edits the priority byte through Object_DisableChannelInput.
    watch(T_Vorrang, QStringLiteral("Priority Channel"), 1564, {.key = [this](const KeyPress& key) {
              if (key.code == Vk::Enter)
                  enterToDescription()(key);
              else
                  ctx.Object_DisableChannelInput(T_Vorrang, ch, RollerByte::Priority, key.code);
              return true;
          }});
    connect(Chk_MitLamel, &QCheckBox::clicked, this, &PageRollerBlind::Chk_MitLamel_Click);
    connect(Option1, &QRadioButton::clicked, this, [this] { priority_Click(DirectionUp); });
    connect(Option2, &QRadioButton::clicked, this, [this] { priority_Click(DirectionDown); });
}

void PageRollerBlind::build() {
    takeCurrentChannel();
    // The description page may be absent; when present, its event options are hidden for this kind
    // of channel.
    if (PageDescription* description = ctx.description())
        description->setEventOptionsVisible(false);
    Label8->setText(text(287));
    Option1->setText(text(288));
    Option2->setText(text(289));
    Label11->setText(text(252));
    Chk_MitLamel->setText(text(296));
    L_RollUp[0]->setText(text(301));
    L_RollUp[1]->setText(text(302));
    L_RollUpUnit->setText(text(85));
    L_RollReverseUnit->setText(text(303));
    show();
    // Three digits zero-padded, e.g. a stored 5 shows as "005".
    T_RollUpTime->setText(
        QStringLiteral("%1").arg(byte(RollerByte::RunTime), 3, 10, QLatin1Char('0')));
    // Shows the effective reverse time, not the raw stored one, so a value below the shortest
    // shows as the shortest.
    T_RollReverse->setText(
        reverseText(EffectiveReverseTime(StoredReverseTime(image.ChannelData[ch]))));
    T_Vorrang->setText(LogicChannel(byte(RollerByte::Priority), 0, 0));
    // Any nonzero slats byte checks the box.
    Chk_MitLamel->setChecked(byte(RollerByte::Slats) != 0);
    (byte(RollerByte::Direction) ? Option2 : Option1)->setChecked(true);
    focusTo(T_RollUpTime);
}

// Derives the cycle count from the channel data and the last-channel setting, capped at 255. It
// writes the byte only on a difference and reports whether it wrote, so callers can fold this into
// a single setChanged().
bool PageRollerBlind::setCycles() {
    const int cycles = std::min(
        ReverseTimeCycles(image.ChannelData[ch], image.MainSettings[SettingsByte::LastChannel]),
        ByteMax);
    if (byte(RollerReverse::CyclesByte) == cycles) return false;
    byte(RollerReverse::CyclesByte) = std::uint8_t(cycles);
    return true;
}

void PageRollerBlind::T_RollReverse_KeyDown(const KeyPress& key) {
    const int d = key.digit();
    // Non-digit keys (digit() below zero) are ignored.
    if (d < 0) return;
    int value = d;
    // std::exchange reads and clears FirstKeystroke, so the first key starts a fresh value. Each
    // later key shifts the stored value left while keeping its last three digits, e.g. stored 150
    // and typing 0 gives 1500.
    if (!std::exchange(ctx.FirstKeystroke, false))
        value = (StoredReverseTime(image.ChannelData[ch]) % 1000) * 10 + d;
    // A value above RollerReverse::Max starts over with the typed digit alone.
    if (value > RollerReverse::Max) value = d;
    // Split into two bytes, e.g. 1500 gives high 5 and low 220 (5 * 256 + 220).
    const std::uint8_t high = std::uint8_t(value / 256), low = std::uint8_t(value & 255);
    bool changed = byte(RollerReverse::HighByte) != high || byte(RollerReverse::LowByte) != low;
    byte(RollerReverse::HighByte) = high;
    byte(RollerReverse::LowByte) = low;
    // setCycles() stands first so the || cannot skip it when changed is already true.
    changed = setCycles() || changed;
    if (changed) ctx.setChanged();
    // The box shows the typed value, which may be below the effective minimum; the leave handler
    // corrects the display.
    T_RollReverse->setText(reverseText(value));
}

void PageRollerBlind::T_RollReverse_LostFocus() {
    // The leave handler can run after the channel's type has changed; it writes the cycles byte
    // only while the channel is still a roller blind.
    if (image.type(ch) != ChannelType::RollerBlind) return;
    // A time below the shortest counts as the shortest, as the module gets it; the typed
    // bytes stay as they are.
    T_RollReverse->setText(
        reverseText(EffectiveReverseTime(StoredReverseTime(image.ChannelData[ch]))));
    if (setCycles()) ctx.setChanged();
}

void PageRollerBlind::Chk_MitLamel_Click() {
    // The slats byte is stored as 1 or 0.
    const std::uint8_t value = Chk_MitLamel->isChecked() ? 1 : 0;
    if (byte(RollerByte::Slats) == value) return;
    byte(RollerByte::Slats) = value;
    ctx.setChanged();
}

void PageRollerBlind::priority_Click(std::uint8_t direction) {
    if (byte(RollerByte::Direction) == direction) return;
    byte(RollerByte::Direction) = direction;
    ctx.setChanged();
}

/*
 * Edits the basic channel types. A mono channel shows an invert box and a flip-flop channel shows
 * an intruder-alarm box, and both boxes store byte 1 of the channel's block as 0 or 1. Any other
 * type shows neither box and takes no focus. Only a change to the invert box is passed on to the
 * grid, since its icon depends on that byte.
 */
#include "editors/page_basic.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

#include "model/channel_types.h"

PageBasic::PageBasic(OptionsContext& context, QWidget* parent)
    : OptionsPage(context, QStringLiteral("Frame_BasicChtype_Setup"), parent),
      L_GRUNDFUNK(new QLabel(this)),
      Chk_InvertMono(new QCheckBox(this)),
      Chk_grundUseThief(new QCheckBox(this)) {
    L_GRUNDFUNK->setObjectName(QStringLiteral("L_GRUNDFUNK"));
    Chk_InvertMono->setObjectName(QStringLiteral("Chk_InvertMono"));
    Chk_grundUseThief->setObjectName(QStringLiteral("Chk_grundUseThief"));
    QFont heading = L_GRUNDFUNK->font();
    heading.setBold(true);
    L_GRUNDFUNK->setFont(heading);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addWidget(L_GRUNDFUNK);
    layout->addWidget(Chk_InvertMono);
    layout->addWidget(Chk_grundUseThief);

    // Each box is the last field of the page, so Enter goes on to the description box.
    watch(Chk_InvertMono, {}, 1220, {.key = enterToDescription()});
    watch(Chk_grundUseThief, QStringLiteral("UseInIntruderAlarm"), 1210,
          {.key = enterToDescription()});
    connect(Chk_InvertMono, &QCheckBox::clicked, this, &PageBasic::Chk_InvertMono_Click);
    connect(Chk_grundUseThief, &QCheckBox::clicked, this, &PageBasic::Chk_grundUseThief_Click);
}

void PageBasic::build() {
    takeCurrentChannel();
    L_GRUNDFUNK->setText(text(202));
    Chk_InvertMono->setText(text(311));
    Chk_grundUseThief->setText(text(285));
    const std::uint8_t type = image.type(ch);
    Chk_InvertMono->setVisible(type == ChannelType::Mono);
    Chk_grundUseThief->setVisible(type == ChannelType::FlipFlop);
    // A box is checked only for its own type, so a hidden box never carries the state of another
    // type.
    Chk_InvertMono->setChecked(type == ChannelType::Mono && byte(1) != 0);
    Chk_grundUseThief->setChecked(type == ChannelType::FlipFlop && byte(1) != 0);
    show();
    if (type == ChannelType::Mono)
        focusTo(Chk_InvertMono);
    else if (type == ChannelType::FlipFlop)
        focusTo(Chk_grundUseThief);
}

void PageBasic::Chk_InvertMono_Click() {
    const std::uint8_t value = Chk_InvertMono->isChecked() ? 1 : 0;
    // Compared with the stored byte, so Changed is set only when the value really differs; a byte
    // of 2 shows as checked and becomes 1 when checked again.
    if (value == byte(1)) return;
    byte(1) = value;
    ctx.setChanged();
    // The grid cell shows the inverted-mono icon for 1 and the mono icon for 0.
    emit ctx.channelTypeChanged(ch);
}

void PageBasic::Chk_grundUseThief_Click() {
    const std::uint8_t value = Chk_grundUseThief->isChecked() ? 1 : 0;
    // Same rule as the invert box, but the flip-flop byte needs no grid refresh.
    if (value == byte(1)) return;
    byte(1) = value;
    ctx.setChanged();
}

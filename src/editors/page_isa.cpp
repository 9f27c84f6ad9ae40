/*
 * Edits one channel's ISA alarm role. The role index is the channel type minus IsaPassive and
 * selects one of IsaRoles radio buttons. A detector edits its disable channel and on-delay in
 * channel bytes 1 and 2. The siren edits the module-wide siren time, and the mode combo writes the
 * module-wide operation mode. Update_ISA_Check runs again after every role or mode change. It
 * refreshes the captions and values, enables only the one-channel roles that are still free, and
 * forces the normal mode while a reset input exists.
 */
#include "editors/page_isa.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

#include "editors/entry_field.h"
#include "editors/isa_siren_time.h"
#include "editors/page_description.h"
#include "model/channel_text.h"
#include "model/settings_bytes.h"
#include "model/time_text.h"

namespace {
using namespace SettingsByte;

// Channel byte indexes, read through byte().
constexpr int DisableByte = 1, OnDelayByte = 2;  // of a detector
// The largest on-delay, which is also the largest value one byte can hold.
constexpr int OnDelayMax = 255;

// Per role (code 32 + role): tag and caption of the option.
constexpr const char* OptionTags[AlarmType::IsaRoles] = {
    "Passivesetector", "Activedetector", "Acknowledge", "Reset", "LampTest", "Sirene"};
// Caption text numbers, in the same role order as OptionTags.
constexpr int OptionTexts[AlarmType::IsaRoles] = {71, 72, 96, 86, 97, 75};
// Roles that only one channel may hold; each code minus IsaPassive gives its button in O_ISA.
constexpr std::uint8_t OneChannelRoles[] = {AlarmType::IsaAcknowledge, AlarmType::IsaReset,
                                            AlarmType::IsaLampTest, AlarmType::IsaSiren};

constexpr int HeadingText = 70, ModeText = 79, NormalText = 88, AutoResetText = 87,
              OnDelayUnitText = 85, OnDelayText = 290, DisableText = 78, SirenText = 82,
              SecondsText = 61;
constexpr int OptionHelp = 1700, DisableHelp = 1701, OnDelayHelp = 1702, SirenHelp = 1703,
              ModeHelp = 1704;

// True for role 0 and for the role whose code is IsaActive.
bool isDetector(int role) {
    const int code = AlarmType::IsaPassive + role;
    return code == AlarmType::IsaPassive || code == AlarmType::IsaActive;
}

QLabel* makeLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

EntryField* makeBox(QWidget* parent, const char* name, const char* tooltip, int width) {
    auto* box = new EntryField(parent);
    box->setObjectName(QLatin1String(name));
    box->setToolTip(QLatin1String(tooltip));
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(width);
    return box;
}
}  // namespace

PageIsa::PageIsa(OptionsContext& context, QWidget* parent)
    : OptionsPage(context, QStringLiteral("Frame_ISAalarm_Setup"), parent) {
    setProperty("m2080Tag", QStringLiteral("ISAalarm"));
    L_ISA = makeLabel(this, "L_ISA");
    QFont bold = L_ISA->font();
    bold.setBold(true);
    L_ISA->setFont(bold);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setVerticalSpacing(5);
    layout->addWidget(L_ISA, 0, 0, 1, 2);
    auto* group = new QButtonGroup(this);
    for (int role = 0; role < AlarmType::IsaRoles; ++role) {
        O_ISA[role] = new QRadioButton(this);
        O_ISA[role]->setObjectName(QStringLiteral("O_ISA_%1").arg(AlarmType::IsaPassive + role));
        group->addButton(O_ISA[role], role);
        layout->addWidget(O_ISA[role], 1 + role, 0, 1, 2);
        connect(O_ISA[role], &QRadioButton::clicked, this, [this, role] { O_ISA_Click(role); });
        watch(O_ISA[role], QLatin1String(OptionTags[role]), OptionHelp,
              {.key = [this, role](const KeyPress& key) { return O_ISA_KeyDown(role, key); }});
    }
    int row = 1 + AlarmType::IsaRoles;
    // An empty row of 4 pixels separates the buttons from the frames.
    layout->setRowMinimumHeight(row++, 4);

    // The detector's frame and the siren's frame share one place.
    F_ISAdisable = new QWidget(this);
    F_ISAdisable->setObjectName(QStringLiteral("F_ISAdisable"));
    auto* detector = new QGridLayout(F_ISAdisable);
    detector->setContentsMargins(0, 0, 0, 0);
    L_ISADisable = makeLabel(F_ISAdisable, "L_ISADisable");
    T_ISADisable = makeBox(F_ISAdisable, "T_ISADisable", "A1..PXYZW.8 (-)", 52);
    L_ISAOndelay = makeLabel(F_ISAdisable, "L_ISAOndelay");
    T_ISAondelay = makeBox(F_ISAdisable, "T_ISAondelay", "0..255", 36);
    L_ISAondelayUnit = makeLabel(F_ISAdisable, "L_ISAondelayUnit");
    detector->addWidget(L_ISADisable, 0, 0);
    detector->addWidget(T_ISADisable, 0, 1);
    detector->addWidget(L_ISAOndelay, 1, 0);
    detector->addWidget(T_ISAondelay, 1, 1, Qt::AlignRight);
    detector->addWidget(L_ISAondelayUnit, 1, 2);
    detector->setColumnStretch(3, 1);
    // row is not advanced here, so the siren frame at the next line lands in the same cell.
    layout->addWidget(F_ISAdisable, row, 0, 1, 2);

    F_ISAsirene = new QWidget(this);
    F_ISAsirene->setObjectName(QStringLiteral("F_ISAsirene"));
    auto* siren = new QGridLayout(F_ISAsirene);
    siren->setContentsMargins(0, 0, 0, 0);
    L_ISAsirenetid = makeLabel(F_ISAsirene, "L_ISAsirenetid");
    T_ISAsirenetid = makeBox(F_ISAsirene, "T_ISAsirenetid", "0..60 (-)", 36);
    L_ISAsirenetidUnit = makeLabel(F_ISAsirene, "L_ISAsirenetidUnit");
    siren->addWidget(L_ISAsirenetid, 0, 0);
    siren->addWidget(T_ISAsirenetid, 0, 1);
    siren->addWidget(L_ISAsirenetidUnit, 0, 2);
    siren->setColumnStretch(3, 1);
    layout->addWidget(F_ISAsirene, row++, 0, 1, 2, Qt::AlignTop);
    layout->setRowMinimumHeight(row++, 4);

    L_ISAOpmode = makeLabel(this, "L_ISAOpmode");
    Combo_ISAOpmode = new QComboBox(this);
    Combo_ISAOpmode->setObjectName(QStringLiteral("Combo_ISAOpmode"));
    // As wide as its longest entry in each language.
    Combo_ISAOpmode->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Placeholder texts; Update_ISA_Check replaces them by position, so the order must match
    // IsaModeNormal and IsaModeAutoReset.
    Combo_ISAOpmode->addItems({QStringLiteral("Normal"), QStringLiteral("Auto Reset")});
    L_ISAOpmode->setBuddy(Combo_ISAOpmode);
    layout->addWidget(L_ISAOpmode, row, 0);
    layout->addWidget(Combo_ISAOpmode, row, 1);
    layout->setColumnStretch(0, 1);

    // Enter chains from the disable channel to the on-delay and then to the mode or the
    // description.
    watch(T_ISADisable, QStringLiteral("InputDisableChannel"), DisableHelp,
          {.key = [this](const KeyPress& key) {
              if (key.code == Vk::Enter)
                  focusTo(T_ISAondelay);
              else
                  ctx.Object_DisableChannelInput(T_ISADisable, ch, DisableByte, key.code);
              return true;
          }});
    watch(T_ISAondelay, QStringLiteral("InputOnDelay"), OnDelayHelp,
          {.key = [this](const KeyPress& key) {
              if (key.code == Vk::Enter)
                  enterToModeOrDescription();
              else
                  T_ISAondelay_KeyDown(key);
              return true;
          }});
    watch(T_ISAsirenetid, QStringLiteral("SirenTime"), SirenHelp,
          {.key = [this](const KeyPress& key) {
              if (key.code == Vk::Enter)
                  enterToModeOrDescription();
              else
                  IsaSirenTime_KeyDown(ctx, T_ISAsirenetid, key);
              return true;
          }});
    // A typed character never picks an entry; the arrow keys do.
    watch(Combo_ISAOpmode, QStringLiteral("Operationmode"), ModeHelp,
          {.key = [this](const KeyPress& key) {
              if (key.code == Vk::Enter) return enterToDescription()(key);
              // Printable characters are reported as handled so the combo does not see them.
              return !key.text.isEmpty() && key.text.at(0).isPrint();
          }});
    // activated passes the chosen index, which is stored directly as the mode byte.
    connect(Combo_ISAOpmode, &QComboBox::activated, this, &PageIsa::Combo_ISAOpmode_Click);
}

void PageIsa::Update_ISA_Check() {
    L_ISA->setText(text(HeadingText));
    L_ISAOpmode->setText(text(ModeText));
    Combo_ISAOpmode->setItemText(IsaModeNormal, text(NormalText));
    Combo_ISAOpmode->setItemText(IsaModeAutoReset, text(AutoResetText));
    L_ISAondelayUnit->setText(text(OnDelayUnitText));
    L_ISAOndelay->setText(text(OnDelayText));
    for (int role = 0; role < AlarmType::IsaRoles; ++role)
        O_ISA[role]->setText(text(OptionTexts[role]));
    L_ISADisable->setText(text(DisableText));
    L_ISAsirenetid->setText(text(SirenText));
    L_ISAsirenetidUnit->setText(text(SecondsText));

    // All three values are written every time, even into the frame that is hidden.
    T_ISADisable->setText(LogicChannel(byte(DisableByte), 0, 0));
    T_ISAsirenetid->setText(IsaSirenTimeText(image.MainSettings[IsaSirenTime]));
    T_ISAondelay->setText(FormatMask(byte(OnDelayByte), QStringLiteral("000")));

    // All 128 channels count, also those above the last channel in use.
    constexpr int last = AlarmRoles::AllChannelsLast;
    for (std::uint8_t code : OneChannelRoles)
        O_ISA[code - AlarmType::IsaPassive]->setEnabled(AlarmRoles::Free(image, ch, code, last));

    // Any reset input, for example on channel 12, makes Holder return a value of at least 0. The
    // stored mode is then set to normal and the combo is locked.
    std::uint8_t& mode = image.MainSettings[IsaOperationMode];
    const bool resetInput = AlarmRoles::Holder(image, AlarmType::IsaReset, last) >= 0;
    if (resetInput) mode = IsaModeNormal;
    // The mode byte is used as the combo index, so it must be 0 or 1.
    Combo_ISAOpmode->setCurrentIndex(mode);
    Combo_ISAOpmode->setEnabled(!resetInput);
}

void PageIsa::build() {
    takeCurrentChannel();
    Update_ISA_Check();
    // The channel's type must be an ISA code, or role falls outside O_ISA.
    const int role = image.type(ch) - AlarmType::IsaPassive;
    O_ISA[role]->setChecked(true);
    showFrames(role);
    show();
    focusTo(O_ISA[role]);
}

void PageIsa::showFrames(int role) {
    F_ISAdisable->setVisible(isDetector(role));
    F_ISAsirene->setVisible(AlarmType::IsaPassive + role == AlarmType::IsaSiren);
}

void PageIsa::O_ISA_Click(int role) {
    const std::uint8_t code = std::uint8_t(AlarmType::IsaPassive + role);
    takeType(code);
    // Choosing the role the channel has is still an edit, as the page has always counted it.
    ctx.setChanged();
    showFrames(role);
    // A role change can free or take a one-channel role or a reset input, so the availability and
    // the mode lock are recomputed.
    Update_ISA_Check();
}

bool PageIsa::O_ISA_KeyDown(int role, const KeyPress& key) {
    if (key.code != Vk::Enter) return false;
    // Enter moves to the first box of the chosen role; roles with no box go straight to the mode
    // or the description.
    if (isDetector(role))
        focusTo(T_ISADisable);
    else if (AlarmType::IsaPassive + role == AlarmType::IsaSiren)
        focusTo(T_ISAsirenetid);
    else
        enterToModeOrDescription();
    return true;
}

void PageIsa::T_ISAondelay_KeyDown(const KeyPress& key) {
    const int d = key.digit();
    // Non-digit keys are ignored; each digit goes through Object_NumInDec with the 255 limit.
    if (d < 0) return;
    byte(OnDelayByte) = std::uint8_t(
        ctx.Object_NumInDec(T_ISAondelay, byte(OnDelayByte), OnDelayMax, d, QStringLiteral("000")));
}

void PageIsa::Combo_ISAOpmode_Click(int index) {
    std::uint8_t& mode = image.MainSettings[IsaOperationMode];
    // The document is marked changed only on a real change of mode.
    if (mode != index) {
        mode = std::uint8_t(index);
        ctx.setChanged();
    }
    Update_ISA_Check();
}

// While a reset input locks the combo, Enter skips it for the description; if there is no
// description page, focus stays where it is.
void PageIsa::enterToModeOrDescription() {
    if (Combo_ISAOpmode->isEnabled())
        focusTo(Combo_ISAOpmode);
    else if (PageDescription* description = ctx.description())
        description->focusDescription();
}

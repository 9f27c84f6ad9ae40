/*
 * Edits one channel's intruder-alarm role with a column of radio buttons, and shows a sub-frame of
 * boxes that fits the chosen role. The constructor builds the widgets and binds each box's keys
 * through watch. build() then reloads the texts and values, checks the button for the current
 * type, shows its frame and focuses it. The number boxes go through the numbers_ table. stored()
 * sends each box either to a module-wide MainSettings byte or to a byte of the channel. Channel
 * byte 1 is read two ways: as a detector's disable channel and as a siren's master-flash flag. The
 * flash pattern is a PageMatrix overlay that is created for the first siren and then toggled by
 * the button.
 */
#include "editors/page_intruder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "editors/entry_field.h"
#include "editors/page_matrix.h"
#include "model/channel_text.h"
#include "model/channel_types.h"
#include "model/settings_bytes.h"
#include "model/time_text.h"

namespace {
constexpr int DisableChannel = 1;  // detectors: channel reference; siren: master flash on
// Same index as DisableChannel, so switching a channel between detector and siren reinterprets the
// one byte; showFlashState turns any value other than FlashOn into FlashOff for a siren.
constexpr int MasterFlash = 1;
// An index for byte(), not MainSettings: the Txt_BM_interval entry in numbers_ has setting false,
// so stored() reaches the channel's byte 2.
constexpr int FlashInterval = 2;
constexpr std::uint8_t FlashOn = 1, FlashOff = 0;

// The index of an entry in RoleTable is also its button id in the group and its slot in O_tyv;
// type is compared with image.type(ch), and caption is a text number applied by
// Update_Tyveri_check.
struct Role {
    std::uint8_t type;
    const char* tag;
    int caption;
};
using namespace ChannelType;
// Each type appears once, so build checks and focuses exactly one button when the channel's type
// is listed here, and none otherwise.
constexpr std::array<Role, PageIntruder::Roles> RoleTable = {{
    {Intruder, "Passivesetector", 71},
    {IntruderActive, "Activedetector", 72},
    {IntruderManualArm, "ManualArm", 73},
    {IntruderDoorSwitchArm, "DoorSwitchArm", 74},
    {IntruderSiren, "Siren", 75},
    {IntruderCallOut, "CallOut", 76},
    {IntruderCodeLockArm, "CodeLockArm", 77},
}};

// Roles that one channel at most may hold; door switch and code lock count as one.
struct UniqueRole {
    // A channel belongs to the group when its type equals first or second; a group of one type
    // repeats it in both fields.
    std::uint8_t first;
    std::uint8_t second;
};
// CheckUsedThiefchannels scans every channel up to lastChannel once for each of these four groups.
constexpr std::array<UniqueRole, 4> UniqueRoles = {{
    {IntruderManualArm, IntruderManualArm},
    {IntruderDoorSwitchArm, IntruderCodeLockArm},
    {IntruderSiren, IntruderSiren},
    {IntruderCallOut, IntruderCallOut},
}};

// Only detectors show the disable-channel frame and read byte 1 as a logic channel.
bool isDetector(std::uint8_t type) {
    return type == Intruder || type == IntruderActive;
}
// The three arming types share the arming and disarming delay frame.
bool isArming(std::uint8_t type) {
    return type == IntruderManualArm || type == IntruderDoorSwitchArm ||
           type == IntruderCodeLockArm;
}

// Only the object name is set here; Update_Tyveri_check fills in the text.
QLabel* makeLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

// Boxes are right-aligned at a fixed width; a caller may override the alignment afterwards, as
// T_TyvDiasble does.
EntryField* makeBox(QWidget* parent, const QString& name, const char* tooltip, int width) {
    auto* box = new EntryField(parent);
    box->setObjectName(name);
    box->setToolTip(QLatin1String(tooltip));
    box->setFixedWidth(width);
    box->setAlignment(Qt::AlignRight);
    return box;
}

// A sub-frame: rows of label, box and unit.
QWidget* makeSubFrame(QWidget* parent, const QString& name) {
    auto* frame = new QWidget(parent);
    frame->setObjectName(name);
    auto* layout = new QGridLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(5);
    // Column 3 takes all spare width, so label, box and unit stay packed to the left.
    layout->setColumnStretch(3, 1);
    return frame;
}
// The cast holds only for frames made by makeSubFrame, whose layout is a QGridLayout.
QGridLayout* gridOf(QWidget* frame) {
    return static_cast<QGridLayout*>(frame->layout());
}
}  // namespace

PageIntruder::PageIntruder(OptionsContext& context, QWidget* parent)
    : OptionsPage(context, QStringLiteral("F_tyv"), parent) {
    L_Tyv = makeLabel(this, QStringLiteral("L_Tyv"));
    QFont heading = L_Tyv->font();
    heading.setBold(true);
    L_Tyv->setFont(heading);
    auto* group = new QButtonGroup(this);
    // The button ids in the group make the roles mutually exclusive, and each object name carries
    // the role's type code.
    for (int i = 0; i < Roles; ++i) {
        O_tyv[i] = new QRadioButton(this);
        O_tyv[i]->setObjectName(QStringLiteral("O_tyv_%1").arg(RoleTable[i].type));
        group->addButton(O_tyv[i], i);
        connect(O_tyv[i], &QRadioButton::clicked, this, [this, i] { O_tyv_Click(i); });
        watch(O_tyv[i], QLatin1String(RoleTable[i].tag), 1640,
              {.key = [this, i](const KeyPress& key) { return O_tyv_KeyDown(i, key); }});
    }

    F_TyvDisable = makeSubFrame(this, QStringLiteral("F_TyvDisable"));
    L_TyvDiasble = makeLabel(F_TyvDisable, QStringLiteral("L_TyvDiasble"));
    T_TyvDiasble = makeBox(F_TyvDisable, QStringLiteral("T_TyvDiasble"), "A1..PXYZW.8 (-)", 52);
    // Overrides makeBox's right alignment, since this box holds a channel name rather than a
    // number.
    T_TyvDiasble->setAlignment(Qt::AlignLeft);
    gridOf(F_TyvDisable)->addWidget(L_TyvDiasble, 0, 0);
    gridOf(F_TyvDisable)->addWidget(T_TyvDiasble, 0, 1);

    // Five seconds labels, spread over the arming, call-out and siren frames below.
    for (int i = 0; i < int(L_sekund.size()); ++i)
        L_sekund[i] = makeLabel(this, QStringLiteral("L_sekund_%1").arg(i));

    F_TyvARM = makeSubFrame(this, QStringLiteral("F_TyvARM"));
    L_TyvArmTid = makeLabel(F_TyvARM, QStringLiteral("L_TyvArmTid"));
    T_TyvArmTid = makeBox(F_TyvARM, QStringLiteral("T_TyvArmTid"), "0..255", 36);
    L_TyvDesArmTid = makeLabel(F_TyvARM, QStringLiteral("L_TyvDesArmTid"));
    T_TyvDesArmTid = makeBox(F_TyvARM, QStringLiteral("T_TyvDesArmTid"), "0..255", 36);
    gridOf(F_TyvARM)->addWidget(L_TyvArmTid, 0, 0);
    gridOf(F_TyvARM)->addWidget(T_TyvArmTid, 0, 1);
    gridOf(F_TyvARM)->addWidget(L_sekund[2], 0, 2);
    gridOf(F_TyvARM)->addWidget(L_TyvDesArmTid, 1, 0);
    gridOf(F_TyvARM)->addWidget(T_TyvDesArmTid, 1, 1);
    gridOf(F_TyvARM)->addWidget(L_sekund[3], 1, 2);

    F_TyvVider = makeSubFrame(this, QStringLiteral("F_TyvVider"));
    L_TyvViderTid = makeLabel(F_TyvVider, QStringLiteral("L_TyvViderTid"));
    T_TyvViderTid = makeBox(F_TyvVider, QStringLiteral("T_TyvViderTid"), "0..10", 36);
    gridOf(F_TyvVider)->addWidget(L_TyvViderTid, 0, 0);
    gridOf(F_TyvVider)->addWidget(T_TyvViderTid, 0, 1);
    gridOf(F_TyvVider)->addWidget(L_sekund[0], 0, 2);

    F_tyvSirene = makeSubFrame(this, QStringLiteral("F_tyvSirene"));
    L_tyvsirene_tid = makeLabel(F_tyvSirene, QStringLiteral("L_tyvsirene_tid"));
    T_TyvsireneTid = makeBox(F_tyvSirene, QStringLiteral("T_TyvsireneTid"), "0..20", 36);
    Chk_TyvM_Blink = new QCheckBox(F_tyvSirene);
    Chk_TyvM_Blink->setObjectName(QStringLiteral("Chk_TyvM_Blink"));
    Lbl_BM_interval = makeLabel(F_tyvSirene, QStringLiteral("Lbl_BM_interval"));
    Txt_BM_interval = makeBox(F_tyvSirene, QStringLiteral("Txt_BM_interval"), "0..60", 36);
    Cmd_Tyv_BlinkSet = new QPushButton(F_tyvSirene);
    Cmd_Tyv_BlinkSet->setObjectName(QStringLiteral("Cmd_Tyv_BlinkSet"));
    Cmd_Tyv_BlinkSet->setAutoDefault(false);
    QGridLayout* siren = gridOf(F_tyvSirene);
    siren->addWidget(L_tyvsirene_tid, 0, 0);
    siren->addWidget(T_TyvsireneTid, 0, 1);
    siren->addWidget(L_sekund[1], 0, 2);
    siren->addWidget(Chk_TyvM_Blink, 1, 0, 1, 4);
    siren->addWidget(Lbl_BM_interval, 2, 0);
    siren->addWidget(Txt_BM_interval, 2, 1);
    siren->addWidget(L_sekund[4], 2, 2);
    siren->addWidget(Cmd_Tyv_BlinkSet, 3, 0, 1, 3, Qt::AlignLeft);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setVerticalSpacing(4);
    layout->addWidget(L_Tyv, 0, 0);
    for (int i = 0; i < Roles; ++i) layout->addWidget(O_tyv[i], 1 + i, 0);
    layout->setRowMinimumHeight(1 + Roles, 6);
    // All four frames share one cell (with Roles = 7 that is row 9), so showSubFrame switches
    // which one appears there; row 8 is the spacer and row 10 takes the stretch.
    for (QWidget* frame : {F_TyvDisable, F_TyvARM, F_TyvVider, F_tyvSirene})
        layout->addWidget(frame, 2 + Roles, 0, Qt::AlignTop);
    layout->setRowStretch(3 + Roles, 1);

    // Each box with where it is stored, its range and mask, its help and where Enter goes
    // (null: on to the description).
    using namespace SettingsByte;
    // The meaning of index depends on setting: a MainSettings position when true, a channel byte
    // for byte() when false.
    numbers_ = {{
        {T_TyvViderTid, true, IntruderCallOutDelay, 10, "00", 1644, nullptr},
        {T_TyvArmTid, true, IntruderArmingDelay, 255, "000", 1642, T_TyvDesArmTid},
        {T_TyvDesArmTid, true, IntruderDisarmingTime, 255, "000", 1643, nullptr},
        {T_TyvsireneTid, true, IntruderSirenTime, 20, "00", 1645, Chk_TyvM_Blink},
        {Txt_BM_interval, false, FlashInterval, 60, "00", 1647, Cmd_Tyv_BlinkSet},
    }};
    // Each lambda keeps a reference into the member array numbers_, so the array must not be
    // reassigned after these bindings.
    for (const NumberBox& number : numbers_) {
        const QString tag =
            number.box == Txt_BM_interval ? QStringLiteral("MasterFlashInterval") : QString();
        // Only the flash interval box gets a tag; the others pass an empty one.
        watch(number.box, tag, number.help, {.key = [this, &number](const KeyPress& key) {
                  if (key.code != Vk::Enter)
                      number_KeyDown(number, key);
                  else if (number.next)
                      focusTo(number.next);
                  else
                      enterToDescription()(key);
                  return true;
              }});
    }
    // Digits and other keys go to ctx.Object_DisableChannelInput, which gets the box, the channel
    // and byte 1; Enter leaves for the description.
    watch(T_TyvDiasble, {}, 1641, {.key = [this](const KeyPress& key) {
              if (key.code == Vk::Enter)
                  enterToDescription()(key);
              else
                  ctx.Object_DisableChannelInput(T_TyvDiasble, ch, DisableChannel, key.code);
              return true;
          }});
    watch(Chk_TyvM_Blink, QStringLiteral("DoMasterFlash"), 1646,
          {.key = [this](const KeyPress& key) {
              // Other keys are reported as not handled here.
              if (key.code != Vk::Enter) return false;
              if (Chk_TyvM_Blink->isChecked())
                  focusTo(Txt_BM_interval);
              else
                  enterToDescription()(key);
              return true;
          }});
    // Any key on the button is sent to enterToDescription.
    watch(Cmd_Tyv_BlinkSet, {}, 1648, {.key = enterToDescription()});
    connect(Chk_TyvM_Blink, &QCheckBox::clicked, this, &PageIntruder::Chk_TyvM_Blink_Click);
    connect(Cmd_Tyv_BlinkSet, &QPushButton::clicked, this, &PageIntruder::Cmd_Tyv_BlinkSet_Click);
}

void PageIntruder::build() {
    // Order matters: any pattern left from the previous channel is hidden first, and
    // Update_Tyveri_check hides all frames, so showSubFrame must come after it.
    hideFlashPattern();
    takeCurrentChannel();
    Update_Tyveri_check();
    const std::uint8_t type = image.type(ch);
    for (int i = 0; i < Roles; ++i)
        if (RoleTable[i].type == type) O_tyv[i]->setChecked(true);
    showSubFrame(type);
    // Byte 1 is shown as a channel only for detectors, because for a siren it holds the flash
    // flag.
    if (isDetector(type)) T_TyvDiasble->setText(LogicChannel(byte(DisableChannel), 0, 0));
    show();
    for (int i = 0; i < Roles; ++i)
        if (RoleTable[i].type == type) focusTo(O_tyv[i]);
}

QSize PageIntruder::sizeHint() const {
    QSize hint = OptionsPage::sizeHint();
    // A siren's page has room for its flash pattern in front of it.
    if (flash_ && image.type(ch) == IntruderSiren)
        hint.setHeight(std::max(hint.height(), flash_->sizeHint().height()));
    return hint;
}

// Refreshes every caption and number box and hides all four frames, so callers must call
// showSubFrame afterwards to show one again.
void PageIntruder::Update_Tyveri_check() {
    L_Tyv->setText(text(70));
    for (int i = 0; i < Roles; ++i) O_tyv[i]->setText(text(RoleTable[i].caption));
    Chk_TyvM_Blink->setText(text(293));
    Cmd_Tyv_BlinkSet->setText(text(294));
    Lbl_BM_interval->setText(text(295));
    L_TyvViderTid->setText(text(83));
    L_TyvArmTid->setText(text(84));
    L_TyvDesArmTid->setText(text(81));
    L_TyvDiasble->setText(text(78));
    L_tyvsirene_tid->setText(text(82));
    for (int i = 0; i < int(L_sekund.size()); ++i) L_sekund[i]->setText(text(i < 2 ? 61 : 85));
    for (QWidget* frame : {F_TyvDisable, F_TyvARM, F_TyvVider, F_tyvSirene}) frame->hide();
    // Each box displays its stored byte through its own mask, whether that byte is a module
    // setting or a channel byte.
    for (const NumberBox& number : numbers_)
        number.box->setText(FormatMask(stored(number), QLatin1String(number.mask)));
    showFlashState();
    CheckUsedThiefchannels();
}

// For any type other than a siren, this leaves the box unchecked and hides the whole flash group.
void PageIntruder::showFlashState() {
    const bool siren = image.type(ch) == IntruderSiren;
    // A siren whose byte still holds a detector's disable channel gets the flash off.
    if (siren && byte(MasterFlash) != FlashOn) byte(MasterFlash) = FlashOff;
    const bool on = siren && byte(MasterFlash) == FlashOn;
    Chk_TyvM_Blink->setChecked(on);
    setFlashGroupVisible(on);
}

// Hiding the group also closes the pattern overlay, so no pattern stays visible without its
// settings.
void PageIntruder::setFlashGroupVisible(bool visible) {
    for (QWidget* w :
         {static_cast<QWidget*>(Txt_BM_interval), static_cast<QWidget*>(Cmd_Tyv_BlinkSet),
          static_cast<QWidget*>(Lbl_BM_interval), static_cast<QWidget*>(L_sekund[4])})
        w->setVisible(visible);
    Txt_BM_interval->setEnabled(visible);
    if (!visible) hideFlashPattern();
}

// For example, if channel 3 is the siren and the current channel is 5, count is 1 and holder is 3,
// so the siren button is disabled here but enabled on channel 3; with no holder at all it stays
// enabled.
void PageIntruder::CheckUsedThiefchannels() {
    for (const UniqueRole& role : UniqueRoles) {
        int count = 0, holder = -1;
        for (int c = 0; c <= image.lastChannel(); ++c) {
            const std::uint8_t type = image.type(c);
            if (type == role.first || type == role.second) {
                ++count;
                holder = c;
            }
        }
        const bool enabled = holder == ch || count == 0;
        for (int i = 0; i < Roles; ++i)
            if (RoleTable[i].type == role.first || RoleTable[i].type == role.second)
                O_tyv[i]->setEnabled(enabled);
    }
}

// showFlashState runs after takeType so that, on a switch to siren, a disable-channel value left
// in byte 1 is cleared to FlashOff before the box reads it.
void PageIntruder::O_tyv_Click(int role) {
    const std::uint8_t type = RoleTable[role].type;
    takeType(type);
    // The byte shared by the roles is shown as the new role reads it.
    if (isDetector(type)) T_TyvDiasble->setText(LogicChannel(byte(DisableChannel), 0, 0));
    showFlashState();
    showSubFrame(type);
}

// Uses the channel's current type rather than the role argument; for example, Enter on a call-out
// channel goes to T_TyvViderTid.
bool PageIntruder::O_tyv_KeyDown(int, const KeyPress& key) {
    if (key.code != Vk::Enter) return false;
    focusTo(roleEntry(image.type(ch)));
    return true;
}

QWidget* PageIntruder::roleEntry(std::uint8_t type) const {
    if (isDetector(type)) return T_TyvDiasble;
    if (isArming(type)) return T_TyvArmTid;
    if (type == IntruderSiren) return T_TyvsireneTid;
    // Call-out and any type not matched above fall through to the call-out delay box.
    return T_TyvViderTid;
}

void PageIntruder::showSubFrame(std::uint8_t type) {
    F_TyvDisable->setVisible(isDetector(type));
    F_TyvARM->setVisible(isArming(type));
    F_tyvSirene->setVisible(type == IntruderSiren);
    F_TyvVider->setVisible(type == IntruderCallOut);
    if (type == IntruderSiren && !flash_) {
        // Made with the first siren page, so the page keeps room for it.
        overlay(flash_, QRect(0, 0, PageMatrix::FlashPatternWidthTwips, 0));
    }
    if (type != IntruderSiren) hideFlashPattern();
    // sizeHint depends on the type and on flash_, so the layout is asked to recompute.
    updateGeometry();
}

// Returns a reference so that number_KeyDown reads and writes the same byte.
std::uint8_t& PageIntruder::stored(const NumberBox& number) {
    return number.setting ? image.MainSettings[number.index] : byte(number.index);
}

void PageIntruder::number_KeyDown(const NumberBox& number, const KeyPress& key) {
    const int d = key.digit();
    // Keys that are not digits are ignored.
    if (d < 0) return;
    // Object_NumInDec gets the current value, the box's maximum, the digit and the mask; every
    // maximum in numbers_ is at most 255, so the result fits the byte.
    stored(number) = std::uint8_t(
        ctx.Object_NumInDec(number.box, stored(number), number.max, d, QLatin1String(number.mask)));
}

void PageIntruder::Chk_TyvM_Blink_Click() {
    const std::uint8_t value = Chk_TyvM_Blink->isChecked() ? FlashOn : FlashOff;
    // The document is marked changed only when the flag actually differs.
    if (value != byte(MasterFlash)) {
        byte(MasterFlash) = value;
        ctx.setChanged();
    }
    setFlashGroupVisible(value == FlashOn);
}

bool PageIntruder::flashPatternShown() const {
    return flash_ && flash_->isVisible();
}

void PageIntruder::hideFlashPattern() {
    if (flash_) flash_->hide();
}

// The button toggles: a second press hides the pattern.
void PageIntruder::Cmd_Tyv_BlinkSet_Click() {
    if (flashPatternShown()) {
        hideFlashPattern();
        return;
    }
    // The overlay is given a rect in twips, while setGeometry needs pixels.
    const int width = Twips::toPixels(PageMatrix::FlashPatternWidthTwips);
    PageMatrix& matrix = overlay(flash_, QRect(0, 0, PageMatrix::FlashPatternWidthTwips, 0));
    // The matrix is refreshed each time it opens, so it shows the current pattern.
    matrix.Update_Master_Matrix();
    // At the right edge, over the roles, beside the flash settings.
    matrix.setGeometry(this->width() - width, 0, width, matrix.sizeHint().height());
    // Fills its background so the widgets beneath do not show through it.
    matrix.setAutoFillBackground(true);
    matrix.show();
    matrix.raise();
    matrix.focusMap();
}

/*
 * Edits two parts of the main settings: one byte of bits naming the alarms that sound the common
 * siren, and one siren-time byte for each of those alarms. The Sources table drives each row's
 * tags, caption, bit, time byte and limit. The checkboxes rebuild the whole bitmask on every
 * click. The time boxes take digits through Object_NumInDec, except the ISA row, which has its own
 * entry and text routines. Enter runs down the checkboxes, then down the time boxes, then on to
 * the description.
 */
#include "editors/page_common_siren.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include "editors/entry_field.h"
#include "editors/isa_siren_time.h"
#include "model/alarm_roles.h"
#include "model/settings_bytes.h"
#include "model/time_text.h"

namespace {
using namespace SettingsByte;

// The boxes in their order on the page, which is not the order of the bits.
struct SirenSource {
    // The F1 tag of the row's checkbox.
    const char* selectTag;
    int captionText;
    // The row's bit in the CommonSirenSources byte.
    int sourceBit;
    const char* timeTag;
    // The index in MainSettings of the byte that holds this alarm's siren time.
    int timeByte;
    // The upper limit for Object_NumInDec and for the tooltip "0..max"; the ISA row uses it only
    // for the tooltip, since its keys go to its own routine.
    int timeMax;
};
// Indexed by row on the page; IsaBox must stay the index of the ISA row.
constexpr SirenSource Sources[PageCommonSiren::Boxes] = {
    {"SelectSmoke", 26, CommonSirenSmoke, "SmokeSirenTime", SmokeSirenTime, 60},
    {"SelectIntruder", 27, CommonSirenIntruder, "IntruderSirenTime", IntruderSirenTime, 20},
    {"SelectWater", 25, CommonSirenWater, "WaterSirenTime", WaterSirenTime, 30},
    {"SelectISA", 29, CommonSirenIsa, "ISASirenTime", IsaSirenTime, 60},
};
constexpr int IsaBox = 3;
constexpr int HeadingText = 70, TimeText = 82, SecondsText = 61;
constexpr int SelectHelp = 1620, TimeHelp = 1621;
}  // namespace

PageCommonSiren::PageCommonSiren(OptionsContext& context, QWidget* parent)
    : OptionsPage(context, QStringLiteral("Frame_CombiSiren_Setup"), parent) {
    L_kombiSirene = new QLabel(this);
    L_kombiSirene->setObjectName(QStringLiteral("L_kombiSirene"));
    QFont bold = L_kombiSirene->font();
    bold.setBold(true);
    L_kombiSirene->setFont(bold);
    L_FaellessireneTid = new QLabel(this);
    L_FaellessireneTid->setObjectName(QStringLiteral("L_FællessireneTid"));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setVerticalSpacing(5);
    layout->setHorizontalSpacing(6);
    layout->addWidget(L_kombiSirene, 0, 0);
    layout->addWidget(L_FaellessireneTid, 0, 1, 1, 2);
    for (int i = 0; i < Boxes; ++i) {
        C_FaellesSirene[i] = new QCheckBox(this);
        C_FaellesSirene[i]->setObjectName(QStringLiteral("C_FællesSirene_%1").arg(i));
        T_FaellessireneTid[i] = new EntryField(this);
        T_FaellessireneTid[i]->setObjectName(QStringLiteral("T_FællessireneTid_%1").arg(i));
        T_FaellessireneTid[i]->setToolTip(QStringLiteral("0..%1").arg(Sources[i].timeMax));
        T_FaellessireneTid[i]->setAlignment(Qt::AlignRight);
        T_FaellessireneTid[i]->setFixedWidth(36);
        L_sekund[i] = new QLabel(this);
        L_sekund[i]->setObjectName(QStringLiteral("L_sekund_%1").arg(i));
        layout->addWidget(C_FaellesSirene[i], 1 + i, 0);
        layout->addWidget(T_FaellessireneTid[i], 1 + i, 1);
        layout->addWidget(L_sekund[i], 1 + i, 2);
        connect(C_FaellesSirene[i], &QCheckBox::clicked, this,
                &PageCommonSiren::C_FaellesSirene_Click);
    }
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);

    for (int i = 0; i < Boxes; ++i) {
        // The last checkbox passes Enter to the first time box.
        QWidget* next =
            i + 1 < Boxes ? static_cast<QWidget*>(C_FaellesSirene[i + 1]) : T_FaellessireneTid[0];
        watch(C_FaellesSirene[i], QLatin1String(Sources[i].selectTag), SelectHelp,
              {.key = enterTo(next)});
        watch(T_FaellessireneTid[i], QLatin1String(Sources[i].timeTag), TimeHelp,
              {.key = [this, i](const KeyPress& key) {
                  // Every key is consumed; keys other than Enter go to digit entry.
                  if (key.code != Vk::Enter)
                      T_FaellessireneTid_KeyDown(i, key);
                  else if (i + 1 < Boxes)
                      focusTo(T_FaellessireneTid[i + 1]);
                  else
                      enterToDescription()(key);
                  return true;
              }});
    }
}

void PageCommonSiren::build() {
    takeCurrentChannel();
    L_kombiSirene->setText(text(HeadingText));
    L_FaellessireneTid->setText(text(TimeText));
    const std::uint8_t mask = image.MainSettings[CommonSirenSources];
    for (int i = 0; i < Boxes; ++i) {
        L_sekund[i]->setText(text(SecondsText));
        C_FaellesSirene[i]->setText(text(Sources[i].captionText));
        C_FaellesSirene[i]->setChecked(mask & Sources[i].sourceBit);
        const std::uint8_t time = image.MainSettings[Sources[i].timeByte];
        // Other times are shown with the mask "00", so a stored 5 reads "05".
        T_FaellessireneTid[i]->setText(i == IsaBox ? IsaSirenTimeText(time)
                                                   : FormatMask(time, QStringLiteral("00")));
    }
    show();
    focusTo(C_FaellesSirene[0]);
}

void PageCommonSiren::C_FaellesSirene_Click() {
    // Built anew from the four boxes, so bits no box shows are cleared.
    int mask = 0;
    for (int i = 0; i < Boxes; ++i)
        if (C_FaellesSirene[i]->isChecked()) mask |= Sources[i].sourceBit;
    // Nothing is written and Changed stays as it was when the rebuilt mask equals the stored one.
    if (image.MainSettings[CommonSirenSources] == mask) return;
    image.MainSettings[CommonSirenSources] = std::uint8_t(mask);
    ctx.setChanged();
}

void PageCommonSiren::T_FaellessireneTid_KeyDown(int i, const KeyPress& key) {
    if (i == IsaBox) {
        IsaSirenTime_KeyDown(ctx, T_FaellessireneTid[i], key);
        return;
    }
    const int d = key.digit();
    // Non-digit keys are ignored in the non-ISA boxes.
    if (d < 0) return;
    std::uint8_t& stored = image.MainSettings[Sources[i].timeByte];
    // Object_NumInDec takes the old value and the digit and returns the new one, which goes
    // straight back into the settings byte, limited to timeMax; for intruder that is 20.
    stored = std::uint8_t(ctx.Object_NumInDec(T_FaellessireneTid[i], stored, Sources[i].timeMax, d,
                                              QStringLiteral("00")));
}

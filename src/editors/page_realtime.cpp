/*
 * Edits the switching times of a channel: a fixed number of slots, each with an on time, an off
 * time and eight day boxes, the eighth under its own help tag. Slot k uses the bytes b to b+4 from
 * base(k): a day mask at b, with bit 0x80 for the first box down to 0x01 for the eighth, then BCD
 * hour and minute of the on time at b+1 and b+2 and of the off time at b+3 and b+4, where an hour
 * of NoTime means the time is unset. Update_Realtime reads the current channel into the boxes and
 * the key handlers write straight back; Update_Realtime(1) relabels the same boxes for a master's
 * trigger times. A slot's day boxes can be used only while at least one of its times is set.
 */
#include "editors/page_realtime.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include "editors/entry_field.h"
#include "editors/entry_rules.h"
#include "editors/page_description.h"
#include "model/time_text.h"

namespace {
// An hour byte of 255 marks an unset time; its minute is then not shown.
constexpr int NoTime = 255;
// Text shown in both boxes of an unset time.
constexpr char Empty[] = "--";

// The square of a day box with the focus: light enough that the tick stays readable on it.
const QColor DayFocusSquare(255, 236, 139);
const QColor DisabledTick(128, 128, 128);

// A day box shows its tick, its focus and whether it can be used, all at once: the square is
// white with a black tick, pale yellow while the box has the focus (its background black, as
// the page marks a focused field), and grey with a grey tick while its slot has no time.
void showDayBox(QCheckBox* box, bool focused) {
    QPalette p = box->palette();
    // Active and Inactive get the same colours, so the box looks the same when the window loses
    // focus; Base paints the square and Window the area around it.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Base, focused ? DayFocusSquare : PageColour::window());
        p.setColor(group, QPalette::Window, focused ? QColor(Qt::black) : PageColour::buttonFace());
        p.setColor(group, QPalette::Text, Qt::black);
    }
    // A disabled box ignores the focus state: both areas take the button face and the tick turns
    // grey.
    p.setColor(QPalette::Disabled, QPalette::Base, PageColour::buttonFace());
    p.setColor(QPalette::Disabled, QPalette::Window, PageColour::buttonFace());
    p.setColor(QPalette::Disabled, QPalette::Text, DisabledTick);
    box->setPalette(p);
    // Without autofill the Window colour around the box would not be painted.
    box->setAutoFillBackground(true);
}

QLabel* makeLabel(QWidget* parent, const QString& name, Qt::Alignment align = Qt::AlignCenter) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(align);
    return label;
}
}  // namespace

PageRealtime::PageRealtime(OptionsContext& context, QWidget* parent)
    : OptionsPage(context, QLatin1String(FrameName), parent) {
    Label_On = makeLabel(this, QStringLiteral("Label_On"));
    Label_off = makeLabel(this, QStringLiteral("Label_off"));
    for (int i = 0; i < 2; ++i) {
        L_Time[i] = makeLabel(this, QStringLiteral("L_Time_%1").arg(i));
        L_Minut[i] = makeLabel(this, QStringLiteral("L_Minut_%1").arg(i));
    }
    L_ugedag = makeLabel(this, QStringLiteral("L_ugedag"));
    for (int i = 0; i < 8; ++i)
        Label_DAYS[i] = makeLabel(this, QStringLiteral("Label_DAYS_%1").arg(i));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setHorizontalSpacing(2);
    layout->setVerticalSpacing(4);
    // Columns: on hour, on minute, gap, off hour, off minute, gap, eight day boxes.
    layout->addWidget(Label_On, 0, 0, 1, 2);
    layout->addWidget(Label_off, 0, 3, 1, 2);
    layout->addWidget(L_ugedag, 0, 6, 1, 8);
    layout->addWidget(L_Time[0], 1, 0);
    layout->addWidget(L_Minut[0], 1, 1);
    layout->addWidget(L_Time[1], 1, 3);
    layout->addWidget(L_Minut[1], 1, 4);
    for (int i = 0; i < 8; ++i) layout->addWidget(Label_DAYS[i], 1, 6 + i);
    // Columns 2 and 5 stay empty as gaps between the on, off and day groups.
    layout->setColumnMinimumWidth(2, 8);
    layout->setColumnMinimumWidth(5, 10);

    auto makeBox = [this](const QString& name) {
        auto* box = new EntryField(this);
        box->setObjectName(name);
        box->setFixedWidth(30);
        box->setAlignment(Qt::AlignCenter);
        // Two characters hold a BCD hour or minute, or the -- of an unset time.
        box->setMaxLength(2);
        return box;
    };
    for (int k = 0; k < Slots; ++k) {
        Slot& s = slots_[k];
        s.HourOn = makeBox(QStringLiteral("HourOn_%1").arg(k));
        s.MinutOn = makeBox(QStringLiteral("MinutOn_%1").arg(k));
        s.HourOFF = makeBox(QStringLiteral("HourOFF_%1").arg(k));
        s.MinutOFF = makeBox(QStringLiteral("MinutOFF_%1").arg(k));
        s.HourOn->setToolTip(QStringLiteral("0..23"));
        s.HourOFF->setToolTip(QStringLiteral("0..23"));
        s.MinutOn->setToolTip(QStringLiteral("0..59"));
        s.MinutOFF->setToolTip(QStringLiteral("0..59"));
        const int row = 2 + k;
        layout->addWidget(s.HourOn, row, 0);
        layout->addWidget(s.MinutOn, row, 1);
        layout->addWidget(s.HourOFF, row, 3);
        layout->addWidget(s.MinutOFF, row, 4);
        for (int i = 0; i < 8; ++i) {
            auto* box = new QCheckBox(this);
            // Names count the slots from 1, so the first box of slot 0 is DaysSet1_0.
            box->setObjectName(QStringLiteral("DaysSet%1_%2").arg(k + 1).arg(i));
            layout->addWidget(box, row, 6 + i, Qt::AlignCenter);
            s.DaysSet[i] = box;
            // The seven weekday boxes share one tag and help number, and the eighth has its own.
            watch(box, i < 7 ? QStringLiteral("Days") : QStringLiteral("Holiday"),
                  i < 7 ? 1414 : 1415,
                  {.key =
                       [this, k, i](const KeyPress& key) {
                           // Enter steps along the day boxes and from the eighth to the next slot;
                           // other keys return false and are left to the check box.
                           if (key.code != Vk::Enter) return false;
                           if (i < 7)
                               focusTo(slots_[k].DaysSet[i + 1]);
                           else
                               focusNextSlot(k);
                           return true;
                       },
                   .focus = [box] { showDayBox(box, true); },
                   .leave = [box] { showDayBox(box, false); }});
            connect(box, &QCheckBox::clicked, this, [this, k, i] { DaysSet_Click(k, i); });
        }
        // Builds a key handler that passes the slot and whether the box belongs to the off time to
        // a member handler, and consumes every key.
        auto keys = [this, k](void (PageRealtime::*handler)(int, bool, const KeyPress&), bool off) {
            return [this, k, handler, off](const KeyPress& key) {
                (this->*handler)(k, off, key);
                return true;
            };
        };
        // Hour and minute of the off time are one entry: 00:00 is judged when both are left.
        auto offLeft = [this, k](EntryField* partner) {
            return [this, k, partner] {
                // Moving between HourOFF and MinutOFF does not count as leaving the entry: going
                // from HourOFF to MinutOFF does nothing, while going from MinutOFF to a day box
                // runs offTimeLeft.
                if (QApplication::focusWidget() != partner) offTimeLeft(k);
            };
        };
        // The on time has no leave check; only an off time of 00:00 is corrected.
        watch(s.HourOn, {}, 0, {.key = keys(&PageRealtime::Hour_KeyDown, false)});
        watch(s.MinutOn, {}, 0, {.key = keys(&PageRealtime::Minut_KeyDown, false)});
        watch(s.HourOFF, {}, 0,
              {.key = keys(&PageRealtime::Hour_KeyDown, true), .leave = offLeft(s.MinutOFF)});
        watch(s.MinutOFF, {}, 0,
              {.key = keys(&PageRealtime::Minut_KeyDown, true), .leave = offLeft(s.HourOFF)});
    }
    // The column after the eighth day box takes the spare width, so the grid stays packed to the
    // left.
    layout->setColumnStretch(14, 1);
}

void PageRealtime::build() {
    // Built on its own, the page shows normal on and off times, hence mode 0.
    Update_Realtime(0);
    show();
    focusFirstSlot();
}

void PageRealtime::focusFirstSlot() {
    focusTo(slots_[0].HourOn);
}

void PageRealtime::showTime(EntryField* hour, EntryField* minute, int hourByte) {
    // Both parts come from BCD bytes, so 0x07 and 0x30 show as 07 and 30; an unset time shows --
    // twice and locks the minute box.
    if (byte(hourByte) != NoTime) {
        hour->setText(Bcd2(byte(hourByte)));
        minute->setText(Bcd2(byte(hourByte + 1)));
        enableMinute(minute, true);
    } else {
        hour->setText(QLatin1String(Empty));
        minute->setText(QLatin1String(Empty));
        enableMinute(minute, false);
    }
}

void PageRealtime::enableMinute(EntryField* minute, bool enabled) {
    minute->setEnabled(enabled);
    SetBackground(minute, enabled ? PageColour::window() : PageColour::buttonFace());
}

void PageRealtime::enableDays(int k, bool enabled, bool clear) {
    // Clearing only unticks the boxes and leaves the day byte alone; the callers reset byte(b)
    // themselves.
    for (QCheckBox* box : slots_[k].DaysSet) {
        box->setEnabled(enabled);
        if (clear) box->setChecked(false);
    }
}

void PageRealtime::Update_Realtime(int Norm0_Master1) {
    takeCurrentChannel();
    // Any value other than 1 is treated as a normal channel.
    const bool master = Norm0_Master1 == 1;
    Label_On->setText(text(master ? 60 : 40));
    Label_off->setText(text(master ? 60 : 41));
    for (int i = 0; i < 2; ++i) {
        L_Time[i]->setText(text(42));
        L_Minut[i]->setText(text(43));
    }
    L_ugedag->setText(text(44));
    for (int i = 0; i < 8; ++i) Label_DAYS[i]->setText(text(i < 7 ? 45 + i : 64));
    // The trigger times of a master share one tag and help number per kind of box.
    const QString hourOn = master ? QStringLiteral("Hour TrigTime") : QStringLiteral("HourOn");
    const QString minuteOn =
        master ? QStringLiteral("Minute TrigTime") : QStringLiteral("MinuteOn");
    const QString hourOff = master ? QStringLiteral("Hour TrigTime") : QStringLiteral("HourOff");
    const QString minuteOff =
        master ? QStringLiteral("Minute TrigTime") : QStringLiteral("MinuteOff");
    for (int k = 0; k < Slots; ++k) {
        Slot& s = slots_[k];
        OptionsContext::setHelp(s.HourOn, hourOn, master ? 712 : 1410);
        OptionsContext::setHelp(s.MinutOn, minuteOn, master ? 713 : 1411);
        OptionsContext::setHelp(s.HourOFF, hourOff, master ? 712 : 1412);
        OptionsContext::setHelp(s.MinutOFF, minuteOff, master ? 713 : 1413);
        // Reapplies each day box's colours, keeping the highlight on a box that already has the
        // focus.
        for (QCheckBox* box : s.DaysSet) showDayBox(box, box->hasFocus());

        const int b = base(k);
        showTime(s.HourOn, s.MinutOn, b + 1);
        showTime(s.HourOFF, s.MinutOFF, b + 3);
        // Box i shows bit 0x80 >> i of the day byte, so 0x81 ticks the first and the eighth box.
        for (int i = 0; i < 8; ++i) s.DaysSet[i]->setChecked(byte(b) & (0x80 >> i));
        // The days stay usable if either time is set.
        enableDays(k, !(byte(b + 1) == NoTime && byte(b + 3) == NoTime));
    }
}

void PageRealtime::Hour_KeyDown(int k, bool off, const KeyPress& key) {
    Slot& s = slots_[k];
    const int b = base(k);
    const int hourByte = b + (off ? 3 : 1);
    EntryField* hour = off ? s.HourOFF : s.HourOn;
    EntryField* minute = off ? s.MinutOFF : s.MinutOn;
    const int d = key.digit();
    if (d >= 0) {
        // Object_NumIn builds the hour from the digit with BCD 0x23 as the limit; the minute box
        // is then redrawn and enabled, since it showed -- while the hour was unset.
        byte(hourByte) = std::uint8_t(ctx.Object_NumIn(hour, byte(hourByte), 0, 0x23, d));
        minute->setText(Bcd2(byte(hourByte + 1)));
        enableMinute(minute, true);
        enableDays(k, true);
        ctx.setChanged();
    } else if (Entry::isClearKey(key.code)) {
        ctx.setChanged();
        byte(hourByte) = NoTime;
        byte(hourByte + 1) = 0;
        hour->setText(QLatin1String(Empty));
        minute->setText(QLatin1String(Empty));
        enableMinute(minute, false);
        const int otherHour = b + (off ? 1 : 3);
        if (byte(otherHour) == NoTime) {
            byte(b) = 0;
            enableDays(k, false, true);
        }
    } else if (key.code == Vk::Enter) {
        // Enter on an unset on hour skips its minute and goes to the off hour.
        if (!off) {
            if (byte(hourByte) == NoTime) {
                focusTo(s.HourOFF);
            } else {
                enableMinute(minute, true);
                enableDays(k, true);
                focusTo(minute);
            }
        } else if (byte(hourByte) == NoTime && byte(b + 1) == NoTime) {
            if (byte(b) != 0) ctx.setChanged();
            byte(b) = 0;
            enableDays(k, false, true);
            focusNextSlot(k);
        } else if (byte(hourByte) == NoTime) {
            focusTo(s.DaysSet[0]);
        } else {
            enableMinute(minute, true);
            enableDays(k, true);
            focusTo(minute);
        }
    } else {
        ctx.session.prompter.beep();
    }
}

void PageRealtime::Minut_KeyDown(int k, bool off, const KeyPress& key) {
    Slot& s = slots_[k];
    // Each minute byte follows its hour: b+2 for the on time, b+4 for the off time.
    const int minuteByte = base(k) + (off ? 4 : 2);
    const int d = key.digit();
    if (d >= 0) {
        // The limit 0x59 is BCD 59.
        byte(minuteByte) = std::uint8_t(
            ctx.Object_NumIn(off ? s.MinutOFF : s.MinutOn, byte(minuteByte), 0, 0x59, d));
    } else if (key.code == Vk::Enter) {
        // Enter goes from the on minute to the off hour and from the off minute to the first day
        // box.
        focusTo(off ? static_cast<QWidget*>(s.DaysSet[0]) : s.HourOFF);
    } else {
        ctx.session.prompter.beep();
    }
}

void PageRealtime::focusNextSlot(int k) {
    // After the last slot the focus goes to the description page when the context has one;
    // otherwise it stays where it is.
    if (k + 1 < Slots) {
        focusTo(slots_[k + 1].HourOn);
    } else if (PageDescription* description = ctx.description()) {
        description->focusDescription();
    }
}

void PageRealtime::DaysSet_Click(int k, int i) {
    const std::uint8_t mask = 0x80 >> i;
    std::uint8_t& days = byte(base(k));
    // Only the clicked box's bit is set or cleared, and an unchanged byte does not mark a change.
    const std::uint8_t now = slots_[k].DaysSet[i]->isChecked() ? (days | mask) : (days & ~mask);
    if (now == days) return;
    days = now;
    ctx.setChanged();
}

void PageRealtime::offTimeLeft(int k) {
    const int b = base(k);
    // Only an off time of exactly 00:00 is replaced; an unset hour of NoTime is not zero and is
    // left as it is.
    if (byte(b + 3) != 0 || byte(b + 4) != 0) return;
    // 00:00 is stored instead as BCD 23:59, and both boxes show the new time.
    byte(b + 3) = 0x23;
    byte(b + 4) = 0x59;
    slots_[k].HourOFF->setText(QStringLiteral("23"));
    slots_[k].MinutOFF->setText(QStringLiteral("59"));
    ctx.setChanged();
}

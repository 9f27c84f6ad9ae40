/*
 * Edits the holiday periods. Each period is four bytes, reached through setting(z, box): start
 * month, start date, end month and end date, entered digit by digit through Object_NumIn within
 * BCD limits. A period whose start month is 0 is empty: its bytes are zeroed, its boxes show "---"
 * and its last three boxes are disabled. Leaving a start month fills in the parts still missing,
 * and Enter moves through a period and then to the next period's start month, wrapping after the
 * last. Building the page empties periods with an invalid start month without counting that as an
 * edit.
 */
#include "editors/page_holiday.h"

#include <QGridLayout>
#include <QLabel>
#include <utility>

#include "editors/entry_field.h"
#include "editors/entry_rules.h"
#include "model/time_text.h"

namespace {
// The text shown in each box of an empty period.
constexpr char Empty[] = "---";

QLabel* makeLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
}  // namespace

PageHoliday::PageHoliday(OptionsContext& context, QWidget* parent)
    : OptionsPage(context, QStringLiteral("Frame_Holiday_Setup"), parent) {
    setProperty("m2080Tag", QStringLiteral("HolidaySetup"));
    L_holiday = makeLabel(this, QStringLiteral("L_holiday"));
    QFont heading = L_holiday->font();
    heading.setBold(true);
    L_holiday->setFont(heading);
    L_From = makeLabel(this, QStringLiteral("L_From"));
    L_To = makeLabel(this, QStringLiteral("L_To"));
    for (int i = 0; i < 2; ++i) {
        L_MdStart[i] = makeLabel(this, QStringLiteral("L_MdStart_%1").arg(i));
        L_Dstart[i] = makeLabel(this, QStringLiteral("L_Dstart_%1").arg(i));
    }

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(1);
    // Columns: period number, start month, start day, gap, end month, end day.
    layout->addWidget(L_holiday, 0, 0, 1, 6);
    layout->addWidget(L_From, 1, 1, 1, 2);
    layout->addWidget(L_To, 1, 4, 1, 2);
    layout->addWidget(L_MdStart[0], 2, 1);
    layout->addWidget(L_Dstart[0], 2, 2);
    layout->addWidget(L_MdStart[1], 2, 4);
    layout->addWidget(L_Dstart[1], 2, 5);
    layout->setColumnMinimumWidth(3, 16);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(6, 1);

    static const char* const names[4] = {"T_MonthStart", "T_DateStart", "T_MonthEnd", "T_DateEnd"};
    static const char* const tags[4] = {"FromMonth", "FromDate", "ToMonth", "ToDate"};
    static const char* const tips[4] = {"1..12(-)", "1..31(-)", "1..12(-)", "1..31(-)"};
    // The end month and end date share help 412.
    static const int help[4] = {410, 411, 412, 412};
    // Column 3 is left empty as the gap between From and To.
    static const int column[4] = {1, 2, 4, 5};
    for (int z = 0; z < Periods; ++z) {
        auto* number = new QLabel(QStringLiteral("%1.").arg(z + 1), this);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layout->addWidget(number, 3 + z, 0);
        for (int box = 0; box < 4; ++box) {
            auto* field = new EntryField(this);
            field->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(names[box])).arg(z));
            field->setToolTip(QLatin1String(tips[box]));
            field->setFixedWidth(46);
            field->setAlignment(Qt::AlignCenter);
            layout->addWidget(field, 3 + z, column[box]);
            // Every key is consumed, so a box's text changes only through Box_KeyDown.
            FieldHandlers handlers{.key = [this, z, box](const KeyPress& key) {
                Box_KeyDown(z, box, key);
                return true;
            }};
            // Only the two month boxes need a leave handler.
            if (box == MonthStart) handlers.leave = [this, z] { MonthStart_LostFocus(z); };
            if (box == MonthEnd) handlers.leave = [this, z] { MonthEnd_LostFocus(z); };
            watch(field, QLatin1String(tags[box]), help[box], std::move(handlers));
            boxes_[z][box] = field;
        }
    }
}

void PageHoliday::build() {
    UpdateCalender();
    show();
}

void PageHoliday::UpdateCalender() {
    L_holiday->setText(text(197));
    L_From->setText(text(265));
    L_To->setText(text(266));
    for (int i = 0; i < 2; ++i) {
        L_MdStart[i]->setText(text(263));
        L_Dstart[i]->setText(text(264));
    }
    for (int z = 0; z < Periods; ++z) {
        const std::uint8_t start = setting(z, MonthStart);
        // In BCD, 0x01..0x12 are months 1 to 12; a value such as 0x0A or 0x13 empties the period.
        if (start >= 0x01 && start <= 0x12) {
            WakeKalset(z);
        } else {
            // A damaged start month empties the period; that is a correction, not an edit.
            const bool changed = image.Changed;
            killKalset(z);
            image.Changed = changed;
        }
    }
}

void PageHoliday::focusStart(int z) {
    // The modulo wraps the focus, so z = Periods goes to period 0.
    focusTo(boxes_[(z + Periods) % Periods][MonthStart]);
}

void PageHoliday::enableRest(int z, bool enabled) {
    for (int box = DateStart; box <= DateEnd; ++box) {
        boxes_[z][box]->setEnabled(enabled);
        // Disabled boxes get the button face, so they look inactive.
        SetBackground(boxes_[z][box], enabled ? PageColour::window() : PageColour::buttonFace());
    }
}

void PageHoliday::WakeKalset(int Z) {
    for (int box = 0; box < 4; ++box) boxes_[Z][box]->setText(Bcd2(setting(Z, box)));
    enableRest(Z, true);
}

void PageHoliday::killKalset(int Z) {
    for (int box = 0; box < 4; ++box) {
        boxes_[Z][box]->setText(QLatin1String(Empty));
        // Changed is set only when a byte was nonzero, so clearing an empty period is no edit.
        if (setting(Z, box) != 0) ctx.setChanged();
        setting(Z, box) = 0;
    }
    enableRest(Z, false);
}

void PageHoliday::Box_KeyDown(int z, int box, const KeyPress& key) {
    const int d = key.digit();
    if (d >= 0) {
        // The limits are BCD: 0x12 is month 12 and 0x31 is day 31, with 1 as the minimum.
        const int max = (box == MonthStart || box == MonthEnd) ? 0x12 : 0x31;
        setting(z, box) =
            std::uint8_t(ctx.Object_NumIn(boxes_[z][box], setting(z, box), 1, max, d));
        return;
    }
    // A clear key empties the whole period, whichever box has the focus.
    if (Entry::isClearKey(key.code)) {
        killKalset(z);
        return;
    }
    if (key.code != Vk::Enter) return;
    switch (box) {
        case MonthStart:
            // A start month that holds a value re-enables the rest, which killKalset may have
            // disabled; an empty one skips to the next period.
            if (setting(z, MonthStart) != 0) {
                enableRest(z, true);
                focusTo(boxes_[z][DateStart]);
            } else {
                focusStart(z + 1);
            }
            break;
        case DateStart:
            if (setting(z, MonthStart) != 0)
                focusTo(boxes_[z][MonthEnd]);
            else
                focusStart(z + 1);
            break;
        case MonthEnd:
            if (setting(z, MonthEnd) != 0)
                focusTo(boxes_[z][DateEnd]);
            else
                focusStart(z + 1);
            break;
        case DateEnd:
            // With an empty start month, Enter on the end date does nothing and the focus stays.
            if (setting(z, MonthStart) != 0) focusStart(z + 1);
            break;
        default:
            break;
    }
}

void PageHoliday::MonthStart_LostFocus(int z) {
    if (setting(z, MonthStart) == 0) {
        killKalset(z);
        return;
    }
    // A period needs all four parts: the missing ones are completed.
    const std::uint8_t before[3] = {setting(z, DateStart), setting(z, MonthEnd),
                                    setting(z, DateEnd)};
    // For example, if only start month 0x03 is set, the period becomes start date 1, end month
    // 0x03 and end date 1.
    if (setting(z, DateStart) == 0) setting(z, DateStart) = 1;
    if (setting(z, MonthEnd) == 0) setting(z, MonthEnd) = setting(z, MonthStart);
    if (setting(z, DateEnd) == 0) setting(z, DateEnd) = 1;
    if (before[0] != setting(z, DateStart) || before[1] != setting(z, MonthEnd) ||
        before[2] != setting(z, DateEnd))
        ctx.setChanged();
    WakeKalset(z);
}

void PageHoliday::MonthEnd_LostFocus(int z) {
    // Clearing the end month empties the whole period.
    if (setting(z, MonthEnd) == 0) killKalset(z);
}

/*
 * Edits the module-wide settings bytes of the configuration image: two check boxes, seven lists or
 * fields with labels, a general description, a warning and a running clock. build first corrects
 * damaged values, then loads every control from MainSettings and the language texts and starts the
 * clock. User choices go through storeSetting, which sets Changed only when a byte actually
 * changes. The multiplexer, bus time and counter handlers also reserve channels and, with the
 * channel-count handler, ask for a grid redraw. Giving focus to the channel-count, multiplexer,
 * bus time or counter list first snapshots the channel types of its range.
 */
#include "editors/page_main_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "editors/entry_field.h"
#include "editors/entry_rules.h"
#include "editors/text_box.h"
#include "files/time_now.h"
#include "model/channel_reservations.h"
#include "model/channel_types.h"
#include "model/settings_bytes.h"
#include "model/text_limits.h"
#include "model/time_text.h"

namespace {
using namespace SettingsByte;

// The list is created with its items, and each item's text doubles as its display.
QComboBox* makeCombo(QWidget* parent, const char* name, const QStringList& items) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    // Lists filled from the language texts get as wide as their longest entry in each language.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->addItems(items);
    return combo;
}

// Labels start empty; build sets their text from the language texts.
QLabel* makeLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}
}  // namespace

PageMainSettings::PageMainSettings(OptionsContext& context, QWidget* parent)
    : OptionsPage(context, QStringLiteral("Frame_Main_Setup"), parent) {
    C_pctime = new QCheckBox(this);
    C_pctime->setObjectName(QStringLiteral("C_pctime"));
    C_AutoSumWin = new QCheckBox(this);
    C_AutoSumWin->setObjectName(QStringLiteral("C_AutoSumWin"));

    QStringList channels;
    // 128 down to 16 in steps of 8 gives 15 items, so index 0 is "128" and index 1 is "120".
    for (int n = 128; n >= 16; n -= 8) channels << QString::number(n);
    Combo_NoChannels = makeCombo(this, "Combo_NoChannels", channels);
    // Each item carries the value stored as the LastChannel byte, NoChannelsLast(i), rather than
    // its index.
    for (int i = 0; i < MainSettingsList::NoChannelsEntries; ++i)
        Combo_NoChannels->setItemData(i, NoChannelsLast(i));
    // "---" takes index 0 and "2".."16" follow, so index 1 shows "2" and index 15 shows "16"; the
    // index itself is stored as the MuxCount byte.
    QStringList mux{QStringLiteral("---")};
    for (int n = 2; n <= 16; ++n) mux << QString::number(n);
    Combo_MuxCount = makeCombo(this, "Combo_MuxCount", mux);
    // The index is stored as the MuxDelay byte: byte 0 shows "1" and byte 7 shows "128".
    Combo_MuxDelay =
        makeCombo(this, "Combo_MuxDelay", {"1", "2", "4", "8", "16", "32", "64", "128"});
    // The index is stored as the BusTimeOutput byte and passed to ReserveBusTimeOutput; 0 is
    // "---".
    ComboVukUr =
        makeCombo(this, "ComboVukUr", {"---", "C-D", "E-F", "G-H", "I-J", "K-L", "M-N", "O-P"});
    Combo_Counter =
        makeCombo(this, "Combo_Counter", {"---", "0..99", "0..9999", "0..999999", "0..99999999"});
    // Each item carries CounterExtent(i), but the click handler stores the index as the
    // CounterSize byte.
    for (int i = 0; i < MainSettingsList::CounterEntries; ++i)
        Combo_Counter->setItemData(i, CounterExtent(i));
    // Left empty here; build fills it from the language texts on each call.
    Combo_EventSelect = makeCombo(this, "Combo_EventSelect", {});

    T_DeviceNo = new EntryField(this);
    T_DeviceNo->setObjectName(QStringLiteral("T_DeviceNo"));
    // Digits go through T_DeviceNo_KeyDown, which keeps the number at 99 or below.
    T_DeviceNo->setMaxLength(3);
    T_DeviceNo->setToolTip(QStringLiteral("0..99"));
    T_generelBeskriv = new QLineEdit(this);
    T_generelBeskriv->setObjectName(QStringLiteral("T_generelBeskriv"));
    // The general description is kept in the image's LogicText slot GeneralText, with the same
    // length limit as a block's notes.
    generalText_ = new TextBox(ctx, T_generelBeskriv, TextLimit::LogicText, [this]() -> QString& {
        return image.LogicText[ConfigImage::GeneralText];
    });

    Lbl_NoChannels = makeLabel(this, "Lbl_NoChannels");
    Lbl_MuxCount = makeLabel(this, "Lbl_MuxCount");
    Lbl_MuxDelay = makeLabel(this, "Lbl_MuxDelay");
    Lbl_TimeOutput = makeLabel(this, "Lbl_TimeOutput");
    Lbl_Counter = makeLabel(this, "Lbl_Counter");
    Lbl_EventSelect = makeLabel(this, "Lbl_EventSelect");
    Lbl_DeviceNo = makeLabel(this, "Lbl_DeviceNo");
    L_generelBeskriv = makeLabel(this, "L_generelBeskriv");
    Lbl_Warn = makeLabel(this, "Lbl_Warn");
    Lbl_Warn->setWordWrap(true);
    L_ThisTime = makeLabel(this, "L_ThisTime");
    L_ThisTime->setAlignment(Qt::AlignCenter);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setVerticalSpacing(5);
    layout->setColumnStretch(0, 1);
    // Rows 0 and 1 take the check boxes and rows 2..8 the label/field pairs; the description,
    // warning, a 4-pixel gap and the clock follow.
    int row = 0;
    layout->addWidget(C_pctime, row++, 0, 1, 2);
    layout->addWidget(C_AutoSumWin, row++, 0, 1, 2);
    const std::pair<QLabel*, QWidget*> pairs[] = {
        {Lbl_NoChannels, Combo_NoChannels}, {Lbl_MuxCount, Combo_MuxCount},
        {Lbl_MuxDelay, Combo_MuxDelay},     {Lbl_TimeOutput, ComboVukUr},
        {Lbl_Counter, Combo_Counter},       {Lbl_EventSelect, Combo_EventSelect},
        {Lbl_DeviceNo, T_DeviceNo}};
    for (const auto& [label, field] : pairs) {
        // Each label becomes its field's buddy, so the label's shortcut moves focus to the field.
        label->setBuddy(field);
        layout->addWidget(label, row, 0);
        layout->addWidget(field, row++, 1);
    }
    T_DeviceNo->setFixedWidth(40);
    layout->addWidget(L_generelBeskriv, row++, 0, 1, 2);
    layout->addWidget(T_generelBeskriv, row++, 0, 1, 2);
    layout->addWidget(Lbl_Warn, row++, 0, 1, 2);
    layout->setRowMinimumHeight(row++, 4);
    layout->addWidget(L_ThisTime, row++, 0, 1, 2);

    // Enter goes down the page; the event output leads to the device number only where the
    // number is used. A typed character never changes a list's choice; the arrow keys do.
    auto keys = [this](QWidget* next) {
        return [this, next](const KeyPress& key) {
            if (key.code == Vk::Enter) {
                // A null next means the last stop on the page, and Enter returns to the main
                // window.
                if (next)
                    focusTo(next);
                else
                    focusToMain();
                return true;
            }
            // Returning true for a printable character swallows it; arrows and other keys return
            // false and reach the list.
            return !key.text.isEmpty() && key.text.at(0).isPrint();
        };
    };
    auto snapshot = [this](ChannelRange range) {
        // The focus handler snapshots the types of the given channel range before the list can
        // change the reservations.
        return [this, range] { SnapshotTypes(image, range); };
    };
    watch(C_pctime, QStringLiteral("UsePcTime"), 311, {.key = enterTo(C_AutoSumWin)});
    watch(C_AutoSumWin, QStringLiteral("Auto Summer/Winter"), 317,
          {.key = enterTo(Combo_NoChannels)});
    watch(Combo_NoChannels, QStringLiteral("NoOfChannels"), 312,
          {.key = keys(Combo_MuxCount), .focus = snapshot(NoChannelsSnapshot)});
    watch(Combo_MuxCount, QStringLiteral("MultiplexerCount"), 313,
          {.key = keys(Combo_MuxDelay), .focus = snapshot(MultiplexerSnapshot)});
    watch(Combo_MuxDelay, QStringLiteral("MultiplexorDelay"), 314, {.key = keys(ComboVukUr)});
    watch(ComboVukUr, QStringLiteral("TimeOnQuorlin"), 315,
          {.key = keys(Combo_Counter), .focus = snapshot(BusTimeSnapshot)});
    watch(Combo_Counter, {}, 318,
          {.key = keys(Combo_EventSelect), .focus = snapshot(CounterSnapshot)});
    // The target is picked at key time, because the device number is enabled only while the
    // printer event output is chosen.
    watch(Combo_EventSelect, {}, 319, {.key = [this, keys](const KeyPress& key) {
              return keys(T_DeviceNo->isEnabled() ? T_DeviceNo : nullptr)(key);
          }});
    // The handler always returns true, so the field's own editing never runs; only digits and
    // Enter act.
    watch(T_DeviceNo, QStringLiteral("UnitDeviceNumber"), 316, {.key = [this](const KeyPress& key) {
              T_DeviceNo_KeyDown(key);
              return true;
          }});
    watch(T_generelBeskriv, QStringLiteral("SystemDescription"), 310,
          {.key = enterTo(nullptr), .leave = [this] { T_generelBeskriv_LostFocus(); }});

    connect(C_pctime, &QCheckBox::clicked, this, &PageMainSettings::C_pctime_Click);
    connect(C_AutoSumWin, &QCheckBox::clicked, this, &PageMainSettings::C_AutoSumWin_Click);
    // activated is emitted only on a user's choice, not by setCurrentIndex, so loading the lists
    // in build stores nothing; clicked on the check boxes behaves the same way with setChecked.
    connect(Combo_NoChannels, &QComboBox::activated, this,
            &PageMainSettings::Combo_NoChannels_Click);
    connect(Combo_MuxCount, &QComboBox::activated, this, &PageMainSettings::Combo_MuxCount_Click);
    connect(Combo_MuxDelay, &QComboBox::activated, this, &PageMainSettings::Combo_MuxDelay_Click);
    connect(ComboVukUr, &QComboBox::activated, this, &PageMainSettings::ComboVukUr_Click);
    connect(Combo_Counter, &QComboBox::activated, this, &PageMainSettings::Combo_Counter_Click);
    connect(Combo_EventSelect, &QComboBox::activated, this,
            &PageMainSettings::Combo_EventSelect_Click);

    clock_ = new QTimer(this);
    clock_->setObjectName(QStringLiteral("Timer_Clock"));
    clock_->setInterval(ClockIntervalMs);
    // Runs while the page is shown: started by build, stopped at the first tick it is hidden.
    connect(clock_, &QTimer::timeout, this, [this] {
        // Stopping on the first tick after the page is hidden leaves no timer running while the
        // page is off screen.
        if (!isVisible()) {
            clock_->stop();
            return;
        }
        L_ThisTime->setText(GetTimeNow(ctx.session.texts, clockNow()));
    });
}

// Lets a test make the clock tick faster or slower than ClockIntervalMs.
void PageMainSettings::setClockInterval(int ms) {
    clock_->setInterval(ms);
}

int PageMainSettings::clockInterval() const {
    return clock_->interval();
}

void PageMainSettings::build() {
    // Damaged values are corrected here and the correction stays in the image.
    CorrectMainSettings(image);
    // s points into the image and is read after the correction, so the controls show the corrected
    // values.
    const std::uint8_t* s = image.MainSettings.data();
    C_pctime->setText(text(36));
    C_pctime->setChecked(s[UsePcTime] != 0);
    C_AutoSumWin->setChecked(s[AutoSummerWinter] != 0);
    C_AutoSumWin->setText(text(206));

    // NoChannelsIndex turns the stored last-channel byte back into a list index.
    Combo_NoChannels->setCurrentIndex(NoChannelsIndex(s[LastChannel]));

    // These bytes are list indexes, so they are loaded back unchanged.
    Combo_MuxCount->setCurrentIndex(s[MuxCount]);
    Combo_MuxDelay->setCurrentIndex(s[MuxDelay]);
    Lbl_MuxCount->setText(text(52));
    Lbl_MuxDelay->setText(text(53));

    Combo_Counter->setCurrentIndex(s[CounterSize]);
    Lbl_Counter->setText(text(310));

    Lbl_EventSelect->setText(text(207));
    // The list is cleared and refilled on each build, so its entries follow the current language;
    // the stored index is set after the refill.
    Combo_EventSelect->clear();
    Combo_EventSelect->addItems({text(208), text(209)});
    Combo_EventSelect->setCurrentIndex(s[EventOutput]);

    ComboVukUr->setCurrentIndex(s[BusTimeOutput]);
    Lbl_Warn->setText(text(196));
    L_generelBeskriv->setText(text(37));
    Lbl_DeviceNo->setText(text(19));

    T_DeviceNo->setText(FormatMask(s[DeviceNumber], QStringLiteral("00")));
    // The device number belongs to the printer event output.
    T_DeviceNo->setEnabled(s[EventOutput] == EventOutputPrinter);
    // The edit menu depends on the event output and the device number, so it is refreshed after
    // loading them.
    emit ctx.editMenuRefreshNeeded();

    generalText_->fill();
    Lbl_NoChannels->setText(text(63));
    Lbl_TimeOutput->setText(text(54));
    // The time is shown at once instead of waiting for the first tick, 2000 ms later by default.
    L_ThisTime->setText(GetTimeNow(ctx.session.texts, clockNow()));
    // The timer starts before show, so the first tick already finds the page visible.
    clock_->start();
    show();
}

// Any other type leaves the focus where it is.
void PageMainSettings::focusCombo(int type) {
    if (type == ChannelType::Counter)
        focusTo(Combo_Counter);
    else if (type == ChannelType::BusTime)
        focusTo(ComboVukUr);
    else if (type == ChannelType::Multiplexer)
        focusTo(Combo_MuxCount);
}

// The byte is written every time, but Changed is set only when it differs; storing 1 over a 1
// leaves Changed as it was.
void PageMainSettings::storeSetting(int n, int value) {
    if (image.MainSettings[n] != value) ctx.setChanged();
    image.MainSettings[n] = std::uint8_t(value);
}

void PageMainSettings::C_pctime_Click() {
    storeSetting(UsePcTime, C_pctime->isChecked() ? 1 : 0);
}

void PageMainSettings::C_AutoSumWin_Click() {
    storeSetting(AutoSummerWinter, C_AutoSumWin->isChecked() ? 1 : 0);
}

// The stored value comes from the item's data, NoChannelsLast(index), not from the index.
void PageMainSettings::Combo_NoChannels_Click(int index) {
    // Channels above the new last channel keep their parameters.
    storeSetting(LastChannel, Combo_NoChannels->itemData(index).toInt());
    emit ctx.gridRefreshNeeded();
}

void PageMainSettings::Combo_MuxCount_Click(int index) {
    storeSetting(MuxCount, index);
    // The reservation runs after the byte is stored, then the grid is redrawn to show it.
    ReserveMultiplexer(image, index);
    emit ctx.gridRefreshNeeded();
}

void PageMainSettings::Combo_MuxDelay_Click(int index) {
    storeSetting(MuxDelay, index);
}

void PageMainSettings::ComboVukUr_Click(int index) {
    storeSetting(BusTimeOutput, index);
    ReserveBusTimeOutput(image, index);
    emit ctx.gridRefreshNeeded();
}

void PageMainSettings::Combo_Counter_Click(int index) {
    storeSetting(CounterSize, index);
    ReserveCounter(image, index);
    emit ctx.gridRefreshNeeded();
}

void PageMainSettings::Combo_EventSelect_Click(int index) {
    storeSetting(EventOutput, index);
    // This follows the same rule as build: only the printer event output enables the device
    // number.
    T_DeviceNo->setEnabled(index == EventOutputPrinter);
    emit ctx.editMenuRefreshNeeded();
}

void PageMainSettings::T_DeviceNo_KeyDown(const KeyPress& key) {
    const int d = key.digit();
    // key.digit() is 0..9 for a digit key; Object_NumInDec works the digit into the old number
    // with a maximum of 99 and writes the byte directly, not through storeSetting.
    if (d >= 0) {
        image.MainSettings[DeviceNumber] = std::uint8_t(ctx.Object_NumInDec(
            T_DeviceNo, image.MainSettings[DeviceNumber], 99, d, QStringLiteral("00")));
        // The exchange mask belongs to device 0; the menu follows the number at once.
        emit ctx.editMenuRefreshNeeded();
    } else if (key.code == Vk::Enter) {
        // Enter refreshes the menu again and returns to the main window.
        emit ctx.editMenuRefreshNeeded();
        focusToMain();
    }
}

void PageMainSettings::T_generelBeskriv_LostFocus() {
    generalText_->leave();
}

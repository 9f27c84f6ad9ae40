#include "editors/page_main_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QTimer>

#include "editors/entry_field.h"
#include "editors/entry_rules.h"
#include "editors/text_box.h"
#include "model/channel_types.h"
#include "model/text_limits.h"

namespace {
constexpr int PcTime = 2, AutoSumWin = 12, LastChannel = 11, EventOutput = 13, MuxCount = 48,
              MuxDelay = 49, BusTime = 50, DeviceNo = 51, CounterSize = 52;

const int NoChannelsData[] = {127, 119, 111, 103, 95, 87, 79, 71, 63, 55, 47, 39, 31, 23, 15};
const int CounterData[] = {0, 15, 23, 31, 39};

QComboBox* makeCombo(QWidget* parent, const char* name, const QStringList& items) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->addItems(items);
    return combo;
}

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
    for (int n = 128; n >= 16; n -= 8) channels << QString::number(n);
    Combo_NoChannels = makeCombo(this, "Combo_NoChannels", channels);
    for (int i = 0; i < 15; ++i) Combo_NoChannels->setItemData(i, NoChannelsData[i]);
    QStringList mux{QStringLiteral("---")};
    for (int n = 2; n <= 16; ++n) mux << QString::number(n);
    Combo_MuxCount = makeCombo(this, "Combo_MuxCount", mux);
    Combo_MuxDelay =
        makeCombo(this, "Combo_MuxDelay", {"1", "2", "4", "8", "16", "32", "64", "128"});
    ComboVukUr =
        makeCombo(this, "ComboVukUr", {"---", "C-D", "E-F", "G-H", "I-J", "K-L", "M-N", "O-P"});
    Combo_Counter =
        makeCombo(this, "Combo_Counter", {"---", "0..99", "0..9999", "0..999999", "0..99999999"});
    for (int i = 0; i < 5; ++i) Combo_Counter->setItemData(i, CounterData[i]);
    Combo_EventSelect = makeCombo(this, "Combo_EventSelect", {});

    T_DeviceNo = new EntryField(this);
    T_DeviceNo->setObjectName(QStringLiteral("T_DeviceNo"));
    T_DeviceNo->setMaxLength(3);
    T_DeviceNo->setToolTip(QStringLiteral("0..99"));
    T_generelBeskriv = new QLineEdit(this);
    T_generelBeskriv->setObjectName(QStringLiteral("T_generelBeskriv"));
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
    int row = 0;
    layout->addWidget(C_pctime, row++, 0, 1, 2);
    layout->addWidget(C_AutoSumWin, row++, 0, 1, 2);
    const std::pair<QLabel*, QWidget*> pairs[] = {
        {Lbl_NoChannels, Combo_NoChannels}, {Lbl_MuxCount, Combo_MuxCount},
        {Lbl_MuxDelay, Combo_MuxDelay},     {Lbl_TimeOutput, ComboVukUr},
        {Lbl_Counter, Combo_Counter},       {Lbl_EventSelect, Combo_EventSelect},
        {Lbl_DeviceNo, T_DeviceNo}};
    for (const auto& [label, field] : pairs) {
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

    watch(C_pctime, QStringLiteral("UsePcTime"), 311);
    watch(C_AutoSumWin, QStringLiteral("Auto Summer/Winter"), 317);
    watch(Combo_NoChannels, QStringLiteral("NoOfChannels"), 312);
    watch(Combo_MuxCount, QStringLiteral("MultiplexerCount"), 313);
    watch(Combo_MuxDelay, QStringLiteral("MultiplexorDelay"), 314);
    watch(ComboVukUr, QStringLiteral("TimeOnQuorlin"), 315);
    watch(Combo_Counter, {}, 318);
    watch(Combo_EventSelect, {}, 319);
    watch(T_DeviceNo, QStringLiteral("UnitDeviceNumber"), 316);
    watch(T_generelBeskriv, QStringLiteral("SystemDescription"), 310);

    connect(C_pctime, &QCheckBox::clicked, this, &PageMainSettings::C_pctime_Click);
    connect(C_AutoSumWin, &QCheckBox::clicked, this, &PageMainSettings::C_AutoSumWin_Click);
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
    clock_->setInterval(2000);
    // Runs while the page is shown: started by build, stopped at the first tick it is hidden.
    connect(clock_, &QTimer::timeout, this, [this] {
        if (!isVisible()) {
            clock_->stop();
            return;
        }
        L_ThisTime->setText(GetTimeNow(ctx.session.texts, QDateTime::currentDateTime()));
    });
}

QString PageMainSettings::GetTimeNow(const LanguageTable& texts, const QDateTime& now) {
    const int w = now.date().dayOfWeek() % 7 + 1;  // 1 = Sunday .. 7 = Saturday
    // The weekday name leads already; a long date format that names it again drops it.
    QString format = QLocale().dateFormat(QLocale::LongFormat);
    static const QRegularExpression weekday(QStringLiteral("^d{3,4}[,.]?\\s*|[,.]?\\s*d{3,4}$"));
    format.remove(weekday);
    return texts.text(188 + w) + QStringLiteral("  ") + QLocale().toString(now.date(), format) +
           QStringLiteral("  ") + now.time().toString(QStringLiteral("HH:mm"));
}

int PageMainSettings::noChannelsIndex(int lastChannel) {
    const int n = 127 - lastChannel;
    if (n < 0) return -1;
    int index = n / 8;
    const int rest = n % 8;
    if (rest > 4 || (rest == 4 && index % 2 == 1)) ++index;
    return index;
}

void PageMainSettings::build() {
    std::uint8_t* s = image.MainSettings.data();
    C_pctime->setText(text(36));
    C_pctime->setChecked(s[PcTime] != 0);
    // Damaged values are corrected here and the correction stays in the image.
    if (s[AutoSumWin] != 0) s[AutoSumWin] = 1;
    C_AutoSumWin->setChecked(s[AutoSumWin] != 0);
    C_AutoSumWin->setText(text(206));

    int index = noChannelsIndex(s[LastChannel]);
    if (index < 0 || index > 14) {
        index = index < 0 ? 0 : 14;
        s[LastChannel] = std::uint8_t(NoChannelsData[index]);
    }
    Combo_NoChannels->setCurrentIndex(index);

    if (s[MuxCount] > 15) s[MuxCount] = 0;
    Combo_MuxCount->setCurrentIndex(s[MuxCount]);
    if (s[MuxDelay] > 7) s[MuxDelay] = 0;
    Combo_MuxDelay->setCurrentIndex(s[MuxDelay]);
    Lbl_MuxCount->setText(text(52));
    Lbl_MuxDelay->setText(text(53));

    if (s[CounterSize] > 4) s[CounterSize] = 0;
    Combo_Counter->setCurrentIndex(s[CounterSize]);
    Lbl_Counter->setText(text(310));

    Lbl_EventSelect->setText(text(207));
    Combo_EventSelect->clear();
    Combo_EventSelect->addItems({text(208), text(209)});
    if (s[EventOutput] != 0) s[EventOutput] = 1;
    Combo_EventSelect->setCurrentIndex(s[EventOutput]);

    if (s[BusTime] > 7) s[BusTime] = 0;
    ComboVukUr->setCurrentIndex(s[BusTime]);
    Lbl_Warn->setText(text(196));
    L_generelBeskriv->setText(text(37));
    Lbl_DeviceNo->setText(text(19));

    T_DeviceNo->setText(Entry::FormatMask(s[DeviceNo], QStringLiteral("00")));
    // The device number belongs to the printer event output.
    T_DeviceNo->setEnabled(s[EventOutput] == 0);
    emit ctx.editMenuRefreshNeeded();

    generalText_->fill();
    Lbl_NoChannels->setText(text(63));
    Lbl_TimeOutput->setText(text(54));
    L_ThisTime->setText(GetTimeNow(ctx.session.texts, QDateTime::currentDateTime()));
    clock_->start();
    show();
}

void PageMainSettings::focusCombo(int type) {
    if (type == ChannelType::Counter)
        focusTo(Combo_Counter);
    else if (type == ChannelType::BusTime)
        focusTo(ComboVukUr);
    else if (type == ChannelType::Multiplexer)
        focusTo(Combo_MuxCount);
}

void PageMainSettings::storeSetting(int n, int value) {
    if (image.MainSettings[n] != value) ctx.setChanged();
    image.MainSettings[n] = std::uint8_t(value);
}

void PageMainSettings::C_pctime_Click() {
    storeSetting(PcTime, C_pctime->isChecked() ? 1 : 0);
}

void PageMainSettings::C_AutoSumWin_Click() {
    storeSetting(AutoSumWin, C_AutoSumWin->isChecked() ? 1 : 0);
}

void PageMainSettings::snapshotTypes(int first, int last) {
    for (int c = first; c <= last; ++c) image.OldChannelType[c] = image.type(c);
}

void PageMainSettings::gotFocus(QWidget* field) {
    if (field == Combo_NoChannels || field == ComboVukUr)
        snapshotTypes(0, 127);
    else if (field == Combo_MuxCount)
        snapshotTypes(0, 3);
    else if (field == Combo_Counter)
        snapshotTypes(8, 127);
}

void PageMainSettings::Combo_NoChannels_Click(int index) {
    // Channels above the new last channel keep their parameters.
    storeSetting(LastChannel, Combo_NoChannels->itemData(index).toInt());
    emit ctx.gridRefreshNeeded();
}

void PageMainSettings::Combo_MuxCount_Click(int index) {
    storeSetting(MuxCount, index);
    for (int c = 0; c <= 3; ++c) {
        if (index != 0) {
            setType(c, ChannelType::Multiplexer);
        } else {
            setType(c, image.OldChannelType[c]);
            if (image.type(c) == ChannelType::Multiplexer) setType(c, ChannelType::Blank);
        }
    }
    emit ctx.gridRefreshNeeded();
}

void PageMainSettings::Combo_MuxDelay_Click(int index) {
    storeSetting(MuxDelay, index);
}

void PageMainSettings::ComboVukUr_Click(int index) {
    storeSetting(BusTime, index);
    for (int c = 0; c <= 127; ++c) {
        setType(c, image.OldChannelType[c]);
        if (image.type(c) == ChannelType::BusTime) setType(c, ChannelType::Blank);
        if (index != 0 && c >= 16 * index && c <= 16 * index + 15) setType(c, ChannelType::BusTime);
    }
    emit ctx.gridRefreshNeeded();
}

void PageMainSettings::Combo_Counter_Click(int index) {
    storeSetting(CounterSize, index);
    for (int c = 8; c <= 127; ++c) setType(c, image.OldChannelType[c]);
    if (index != 0) {
        const int d = Combo_Counter->itemData(index).toInt();
        for (int c = 8; c <= d + 8; ++c) setType(c, ChannelType::Counter);
        for (int c = d + 9; c <= 47; ++c)
            if (image.type(c) == ChannelType::Counter) setType(c, ChannelType::Blank);
    } else {
        for (int c = 8; c <= 127; ++c)
            if (image.type(c) == ChannelType::Counter) setType(c, ChannelType::Blank);
    }
    emit ctx.gridRefreshNeeded();
}

void PageMainSettings::Combo_EventSelect_Click(int index) {
    storeSetting(EventOutput, index);
    T_DeviceNo->setEnabled(index == 0);
    emit ctx.editMenuRefreshNeeded();
}

void PageMainSettings::T_DeviceNo_KeyDown(const KeyPress& key) {
    const int d = key.digit();
    if (d >= 0) {
        image.MainSettings[DeviceNo] = std::uint8_t(ctx.Object_NumInDec(
            T_DeviceNo, image.MainSettings[DeviceNo], 99, d, QStringLiteral("00")));
        // The exchange mask belongs to device 0; the menu follows the number at once.
        emit ctx.editMenuRefreshNeeded();
    } else if (key.code == Vk::Enter) {
        emit ctx.editMenuRefreshNeeded();
        focusToMain();
    }
}

void PageMainSettings::lostFocus(QWidget* field) {
    if (field == T_generelBeskriv) generalText_->leave();
}

void PageMainSettings::nextField(QWidget* field) {
    QWidget* const order[] = {C_pctime,       C_AutoSumWin, Combo_NoChannels, Combo_MuxCount,
                              Combo_MuxDelay, ComboVukUr,   Combo_Counter,    Combo_EventSelect};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        if (order[i] == field) {
            focusTo(order[i + 1]);
            return;
        }
    if (field == Combo_EventSelect && T_DeviceNo->isEnabled())
        focusTo(T_DeviceNo);
    else
        focusToMain();
}

bool PageMainSettings::keyDown(QWidget* field, const KeyPress& key) {
    if (field == T_DeviceNo) {
        T_DeviceNo_KeyDown(key);
        return true;
    }
    if (key.code == Vk::Enter) {
        nextField(field);
        return true;
    }
    // A typed character never changes a list's choice; the arrow keys do.
    if (qobject_cast<QComboBox*>(field) && !key.text.isEmpty() && key.text.at(0).isPrint())
        return true;
    return false;
}

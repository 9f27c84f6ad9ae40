/*
 * Edits a setpoint channel: the sensor kind (the channel's type), four flag bits, three channel
 * references, the measuring range and two pairs of limits. The range and the limits are held as
 * three-byte analog values in tenths. build() checks the option that matches the type and calls
 * UpdateSetpoint(), which loads every box and check from the image. Range and limit boxes are
 * plain line edits parsed by AnalogValue::typedTenths. They are taken on Enter and also on
 * leaving, and bad values are beeped at and shown in red. A lux meter ignores its range bytes and
 * uses a fixed range, and its range boxes are disabled.
 */
#include "editors/page_setpoint.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>

#include "editors/entry_field.h"
#include "editors/page_description.h"
#include "files/language_locale.h"
#include "model/analog_value.h"
#include "model/channel_text.h"
#include "model/channel_types.h"
#include "model/setpoint_block.h"

namespace {
namespace Flag = SetpointFlag;

// The lux meter measures 0.1 .. 100000.0 whatever its range bytes say.
constexpr int LuxMin = 1, LuxMax = 1000000;  // tenths

// One sensor option: the channel type it selects, the tag handed to watch() and its caption's text
// index.
struct SensorRow {
    std::uint8_t code;
    const char* tag;
    int caption;
};
// The order sets each option's index k and its row on the page.
constexpr SensorRow Sensors[4] = {
    {ChannelType::Setpoint, "GeneralSensor", 279},
    {ChannelType::LightSetpoint, "LuxMeter", 276},
    {ChannelType::WindSetpoint, "WindMeter", 277},
    {ChannelType::TemperatureSetpoint, "TempMeter", 278},
};

// Label4(i): the texts of the labels that never change.
constexpr int FixedLabels[][2] = {{0, 78}, {1, 271}, {2, 272}, {7, 275}, {8, 93}, {9, 313}};

constexpr char ChannelTip[] = "A1..PXYZW.8 (-)";
constexpr char ValueTip[] = "+ -0..100.000";
constexpr int ValueWidth = 84, ChannelWidth = 52;

// Labels wrap, so long captions fit the two equal columns.
QLabel* makeLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

// Value boxes are right-aligned line edits of at most 16 characters, parsed only on Enter or on
// leaving.
QLineEdit* makeValueBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setToolTip(QLatin1String(ValueTip));
    box->setFixedWidth(ValueWidth);
    box->setAlignment(Qt::AlignRight);
    box->setMaxLength(16);
    return box;
}

// Channel boxes accept at most five characters.
EntryField* makeChannelBox(QWidget* parent, const QString& name) {
    auto* box = new EntryField(parent);
    box->setObjectName(name);
    box->setToolTip(QLatin1String(ChannelTip));
    box->setFixedWidth(ChannelWidth);
    box->setMaxLength(5);
    return box;
}

// A framed panel that holds one limit pair; hiding it hides that pair's boxes and captions as
// well.
QFrame* makeLimitFrame(QWidget* parent, const QString& name) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}
}  // namespace

PageSetpoint::PageSetpoint(OptionsContext& context, QWidget* parent)
    : OptionsPage(context, QStringLiteral("Frame_Mesurix_Setup"), parent) {
    Label3 = makeLabel(this, QStringLiteral("Label3"));
    for (int i = 0; i < 10; ++i) Label4[i] = makeLabel(this, QStringLiteral("Label4_%1").arg(i));
    QFont heading = Label3->font();
    heading.setBold(true);
    Label3->setFont(heading);
    // Label4[8] heads the right-hand column, so it is bold like Label3.
    Label4[8]->setFont(heading);

    auto* sensors = new QButtonGroup(this);
    for (int k = 0; k < 4; ++k) {
        const std::uint8_t code = Sensors[k].code;
        Opt_Senstype[k] = new QRadioButton(this);
        Opt_Senstype[k]->setObjectName(QStringLiteral("Opt_Senstype_%1").arg(code));
        // Each button's id in the group is its channel type code, and the click handler passes
        // that code on.
        sensors->addButton(Opt_Senstype[k], code);
        connect(Opt_Senstype[k], &QRadioButton::clicked, this,
                [this, code] { Opt_Senstype_Click(code); });
    }
    // Each check box created here toggles its own flag bit through flag_Click.
    auto makeCheck = [this](const char* name, std::uint8_t bit) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QLatin1String(name));
        connect(box, &QCheckBox::clicked, this, [this, box, bit] { flag_Click(box, bit); });
        return box;
    };
    Chk_MesurixOutCtrl = makeCheck("Chk_MesurixOutCtrl", Flag::ControlOutput);
    Chk_ExchLim = makeCheck("Chk_ExchLim", Flag::Inverted);
    CHk_ExternLim = makeCheck("CHk_ExternLim", Flag::ExternalLimit);
    Chk_NightEnable = makeCheck("Chk_NightEnable", Flag::SecondPair);
    SensDisabel = makeChannelBox(this, QStringLiteral("SensDisabel"));
    Txt_VarLim = makeChannelBox(this, QStringLiteral("Txt_VarLim"));
    T_RangeMin = makeValueBox(this, QStringLiteral("T_RangeMin"));
    T_RangeMax = makeValueBox(this, QStringLiteral("T_RangeMax"));
    F_grenze1 = makeLimitFrame(this, QStringLiteral("F_grenze1"));
    F_grenze2 = makeLimitFrame(this, QStringLiteral("F_grenze2"));
    // Limits 0 and 1 go into the first frame and limits 2 and 3 into the second, so the second
    // pair disappears with F_grenze2.
    for (int i = 0; i < 4; ++i)
        T_Setpoint[i] =
            makeValueBox(i < 2 ? F_grenze1 : F_grenze2, QStringLiteral("T_Setpoint_%1").arg(i));
    SensLim2Disabel = makeChannelBox(F_grenze2, QStringLiteral("SensLim2Disabel"));
    // These captions are moved into the frames so they hide and show with their pair.
    for (int i = 3; i <= 4; ++i) Label4[i]->setParent(F_grenze1);
    for (int i = 5; i <= 7; ++i) Label4[i]->setParent(F_grenze2);

    // Two halves: sensor kind and channels on the left, option flags and the variable limit
    // on the right; the limit pairs below across the page.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(3);
    layout->addWidget(Label3, 0, 0);
    layout->addWidget(Label4[8], 0, 1);
    for (int k = 0; k < 4; ++k) layout->addWidget(Opt_Senstype[k], 1 + k, 0);
    layout->addWidget(Chk_MesurixOutCtrl, 1, 1);
    layout->addWidget(Chk_ExchLim, 2, 1);
    layout->addWidget(CHk_ExternLim, 3, 1);
    layout->addWidget(Chk_NightEnable, 4, 1);
    layout->setRowMinimumHeight(5, 2);
    layout->addWidget(Label4[0], 6, 0);
    layout->addWidget(Label4[9], 6, 1);
    layout->addWidget(SensDisabel, 7, 0, Qt::AlignLeft);
    layout->addWidget(Txt_VarLim, 7, 1, Qt::AlignLeft);
    layout->addWidget(Label4[1], 8, 0);
    layout->addWidget(Label4[2], 8, 1);
    layout->addWidget(T_RangeMin, 9, 0, Qt::AlignLeft);
    layout->addWidget(T_RangeMax, 9, 1, Qt::AlignLeft);
    layout->addWidget(F_grenze1, 10, 0, 1, 2);
    layout->addWidget(F_grenze2, 11, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);

    auto* pair1 = new QGridLayout(F_grenze1);
    pair1->setContentsMargins(6, 3, 6, 4);
    pair1->setHorizontalSpacing(8);
    pair1->setVerticalSpacing(2);
    pair1->addWidget(Label4[3], 0, 0);
    pair1->addWidget(Label4[4], 0, 1);
    pair1->addWidget(T_Setpoint[0], 1, 0, Qt::AlignLeft);
    pair1->addWidget(T_Setpoint[1], 1, 1, Qt::AlignLeft);
    pair1->setColumnStretch(0, 1);
    pair1->setColumnStretch(1, 1);
    auto* pair2 = new QGridLayout(F_grenze2);
    pair2->setContentsMargins(6, 3, 6, 4);
    pair2->setHorizontalSpacing(8);
    pair2->setVerticalSpacing(2);
    pair2->addWidget(Label4[5], 0, 0);
    pair2->addWidget(Label4[6], 0, 1);
    pair2->addWidget(T_Setpoint[2], 1, 0, Qt::AlignLeft);
    pair2->addWidget(T_Setpoint[3], 1, 1, Qt::AlignLeft);
    pair2->addWidget(Label4[7], 2, 0, 1, 2);
    pair2->addWidget(SensLim2Disabel, 3, 0, Qt::AlignLeft);
    pair2->setColumnStretch(0, 1);
    pair2->setColumnStretch(1, 1);

    // Enter on any sensor option goes on to the disable channel.
    for (int k = 0; k < 4; ++k)
        watch(Opt_Senstype[k], QLatin1String(Sensors[k].tag), 1520, {.key = enterTo(SensDisabel)});
    watch(SensDisabel, QStringLiteral("DisableChannel"), 1521, {.key = [this](const KeyPress& key) {
              if (key.code == Vk::Enter)
                  focusTo(Chk_MesurixOutCtrl);
              else
                  ctx.Object_DisableChannelInput(SensDisabel, ch, SetpointByte::DisableChannel,
                                                 key.code);
              return true;
          }});
    watch(Chk_MesurixOutCtrl, QStringLiteral("ControlOutput"), 1522, {.key = enterTo(Chk_ExchLim)});
    watch(Chk_ExchLim, QStringLiteral("Invert"), 1523, {.key = enterTo(CHk_ExternLim)});
    // Only Enter is taken; where it leads depends on the sensor kind and the external-limit flag.
    watch(CHk_ExternLim, {}, 1524, {.key = [this](const KeyPress& key) {
              if (key.code != Vk::Enter) return false;
              CHk_ExternLim_Enter();
              return true;
          }});
    // Non-Enter keys return false, so the line edit takes typing freely; the value is parsed only
    // on Enter or on leaving.
    watch(T_RangeMin, QStringLiteral("RangeMin"), 1525,
          {.key =
               [this](const KeyPress& key) {
                   if (key.code != Vk::Enter) return false;
                   T_RangeMin_Enter();
                   return true;
               },
           .leave = [this] { range_LostFocus(T_RangeMin); }});
    watch(T_RangeMax, QStringLiteral("RangeMax"), 1526,
          {.key =
               [this](const KeyPress& key) {
                   if (key.code != Vk::Enter) return false;
                   T_RangeMax_Enter();
                   return true;
               },
           .leave = [this] { range_LostFocus(T_RangeMax); }});
    // Help topic 1527 covers the first pair and 1529 the second.
    static const char* const limitTags[4] = {"Lim1Low", "Lim1High", "Lim2Low", "Lim2High"};
    for (int i = 0; i < 4; ++i)
        watch(T_Setpoint[i], QLatin1String(limitTags[i]), i < 2 ? 1527 : 1529,
              {.key =
                   [this, i](const KeyPress& key) {
                       if (key.code != Vk::Enter) return false;
                       T_Setpoint_Enter(i);
                       return true;
                   },
               .leave = [this, i] { T_Setpoint_LostFocus(i); }});
    // With the second pair enabled, Enter leads to its first limit; otherwise it hands over to the
    // description.
    watch(Chk_NightEnable, QStringLiteral("Lim2Enable"), 1528, {.key = [this](const KeyPress& key) {
              if (key.code != Vk::Enter) return false;
              if (Chk_NightEnable->isChecked())
                  focusTo(T_Setpoint[2]);
              else
                  enterToDescription()(key);
              return true;
          }});
    watch(SensLim2Disabel, QStringLiteral("Enable2channel"), 1530,
          {.key = [this](const KeyPress& key) {
              if (key.code == Vk::Enter)
                  enterToDescription()(key);
              else
                  ctx.Object_DisableChannelInput(SensLim2Disabel, ch, SetpointByte::Enable2Channel,
                                                 key.code);
              return true;
          }});
    // Enter goes on to the first limit; other keys edit the variable-limit channel byte through
    // Object_ChannelIn.
    watch(Txt_VarLim, {}, 1531, {.key = [this](const KeyPress& key) {
              if (key.code == Vk::Enter)
                  focusTo(T_Setpoint[0]);
              else
                  ctx.Object_ChannelIn(Txt_VarLim, ch, SetpointByte::VarLimitChannel, key.code);
              return true;
          }});
}

void PageSetpoint::build() {
    takeCurrentChannel();
    const std::uint8_t type = image.type(ch);
    // Checks the option whose code equals the channel type; a type outside the table leaves none
    // checked.
    for (int k = 0; k < 4; ++k) Opt_Senstype[k]->setChecked(Sensors[k].code == type);
    UpdateSetpoint();
    for (int k = 0; k < 4; ++k)
        if (Sensors[k].code == type) focusTo(Opt_Senstype[k]);
}

void PageSetpoint::UpdateSetpoint() {
    Label3->setText(text(244));
    for (const auto& [label, caption] : FixedLabels) Label4[label]->setText(text(caption));
    for (int k = 0; k < 4; ++k) Opt_Senstype[k]->setText(text(Sensors[k].caption));
    Chk_MesurixOutCtrl->setText(text(281));
    Chk_ExchLim->setText(text(242));
    Chk_NightEnable->setText(text(245));
    CHk_ExternLim->setText(text(312));

    SensDisabel->setText(LogicChannel(byte(SetpointByte::DisableChannel), 0, 0));
    SensLim2Disabel->setText(LogicChannel(byte(SetpointByte::Enable2Channel), 0, 0));
    Txt_VarLim->setText(LogicChannel(byte(SetpointByte::VarLimitChannel), 0, 0));
    showRange();
    // Every value box loses its red marking, since the image values shown now are valid.
    for (QLineEdit* box : {T_RangeMin, T_RangeMax}) setRed(box, false);
    for (int i = 0; i < 4; ++i) {
        setRed(T_Setpoint[i], false);
        // Limit i lives at Limit1Low + LimitStep * i; i 0 and 1 make the first pair, 2 and 3 the
        // second.
        T_Setpoint[i]->setText(Byte3toStr(SetpointByte::Limit1Low + SetpointByte::LimitStep * i));
    }

    const std::uint8_t flags = byte(SetpointByte::Flags);
    Chk_MesurixOutCtrl->setChecked(flags & Flag::ControlOutput);
    Chk_ExchLim->setChecked(flags & Flag::Inverted);
    CHk_ExternLim->setChecked(flags & Flag::ExternalLimit);
    Chk_NightEnable->setChecked(flags & Flag::SecondPair);
    setLimitLabels(flags & Flag::Inverted);
    // The second pair's frame is shown only while the SecondPair flag is set.
    F_grenze2->setVisible(flags & Flag::SecondPair);
    show();
}

QChar PageSetpoint::decimalSign() const {
    // The sign comes from the texts' locale; anything but a single character falls back to '.'.
    const QString sign = LanguageLocale(ctx.session.texts).decimalPoint();
    return sign.size() == 1 ? sign[0] : QLatin1Char('.');
}

QString PageSetpoint::Byte3toStr(int indx) const {
    return ::Byte3toStr(image.ChannelData[ch], indx, decimalSign());
}

// The block is copied first so setChanged() fires only when the stored bytes really differ.
void PageSetpoint::ValtoByte3(double tenths, int indx) {
    Block& block = image.ChannelData[ch];
    const Block before = block;
    AnalogValue::setTenths(block, indx, tenths);
    if (block != before) ctx.setChanged();
}

PageSetpoint::Range PageSetpoint::limitRange() const {
    // A lux meter always gets 1 to 1000000 tenths, whatever its range bytes hold.
    if (image.type(ch) == ChannelType::LightSetpoint) return {LuxMin, LuxMax};
    const Block& block = image.ChannelData[ch];
    return {AnalogValue::tenths(block, SetpointByte::RangeMin),
            AnalogValue::tenths(block, SetpointByte::RangeMax)};
}

void PageSetpoint::showRange() {
    const bool lux = image.type(ch) == ChannelType::LightSetpoint;
    // For a lux meter the range boxes are disabled and show the fixed range instead of the range
    // bytes.
    T_RangeMin->setEnabled(!lux);
    T_RangeMax->setEnabled(!lux);
    T_RangeMin->setText(lux ? AnalogValue::text(LuxMin, decimalSign())
                            : Byte3toStr(SetpointByte::RangeMin));
    T_RangeMax->setText(lux ? AnalogValue::text(LuxMax, decimalSign())
                            : Byte3toStr(SetpointByte::RangeMax));
}

void PageSetpoint::setLimitLabels(bool inverted) {
    // The captions switch text indices when the limits are inverted, and both pairs use the same
    // pair of captions.
    const int low = inverted ? 283 : 273, high = inverted ? 284 : 274;
    Label4[3]->setText(text(low));
    Label4[5]->setText(text(low));
    Label4[4]->setText(text(high));
    Label4[6]->setText(text(high));
}

void PageSetpoint::setRed(QLineEdit* box, bool red) {
    QPalette p = box->palette();
    // Red marks a refused or corrected value; otherwise the application's normal text colour
    // returns.
    p.setColor(QPalette::Text,
               red ? QColor(255, 0, 0) : QApplication::palette().color(QPalette::Text));
    box->setPalette(p);
}

void PageSetpoint::refuse(QLineEdit* box) {
    ctx.session.prompter.beep();
    // The whole text is selected so the next typing replaces it.
    box->selectAll();
}

void PageSetpoint::Opt_Senstype_Click(std::uint8_t code) {
    // takeType changes the channel type; showRange follows because switching to or from a lux
    // meter swaps the range source.
    takeType(code);
    showRange();
}

void PageSetpoint::flag_Click(QCheckBox* box, std::uint8_t bit) {
    const std::uint8_t old = byte(SetpointByte::Flags);
    // The clicked box sets or clears only its own bit; the other flags stay as they are.
    const std::uint8_t now = box->isChecked() ? (old | bit) : (old & ~bit);
    if (now != old) {
        byte(SetpointByte::Flags) = now;
        ctx.setChanged();
    }
    // Captions and the second frame follow the box even when the byte was already right.
    if (bit == Flag::Inverted) setLimitLabels(box->isChecked());
    if (bit == Flag::SecondPair) F_grenze2->setVisible(box->isChecked());
}

void PageSetpoint::CHk_ExternLim_Enter() {
    // A lux meter has no editable range, so Enter skips to the variable-limit channel when
    // external limits are on, and to the first limit otherwise.
    if (image.type(ch) != ChannelType::LightSetpoint)
        focusTo(T_RangeMin);
    else if (byte(SetpointByte::Flags) & Flag::ExternalLimit)
        focusTo(Txt_VarLim);
    else
        focusTo(T_Setpoint[0]);
}

// Refused means the text is no number, and nothing is stored. In range, the value is stored as
// typed. Out of range, a low limit (even i) gets range.min and a high limit (odd i) gets
// range.max, and the box turns red. Example: with a range of 0 to 1000 tenths, typing 1500 tenths
// into limit 1 stores 1000 and reports Corrected.
PageSetpoint::Taken PageSetpoint::takeLimit(int i) {
    QLineEdit* box = T_Setpoint[i];
    const std::optional<double> typed = AnalogValue::typedTenths(box->text());
    if (!typed) return Taken::Refused;
    const int at = SetpointByte::Limit1Low + SetpointByte::LimitStep * i;
    const Range range = limitRange();
    const bool inside = *typed >= range.min && *typed <= range.max;
    // Outside the range: the nearest end of the limit's kind, shown in red.
    ValtoByte3(inside ? *typed : (i % 2 == 0 ? range.min : range.max), at);
    setRed(box, !inside);
    // The box shows the stored value again, formatted by Byte3toStr.
    box->setText(Byte3toStr(at));
    return inside ? Taken::Stored : Taken::Corrected;
}

void PageSetpoint::T_Setpoint_Enter(int i) {
    QLineEdit* box = T_Setpoint[i];
    switch (takeLimit(i)) {
        case Taken::Refused:
            refuse(box);
            return;
        // A corrected value keeps the focus with its text selected, so the red value can be seen
        // before moving on.
        case Taken::Corrected:
            box->selectAll();
            return;
        case Taken::Stored:
            break;
    }
    // Order: limit 0, limit 1, the second-pair check box; limit 2, limit 3, then the second-pair
    // channel or the description.
    switch (i) {
        case 0:
            focusTo(T_Setpoint[1]);
            break;
        case 1:
            focusTo(Chk_NightEnable);
            break;
        case 2:
            focusTo(T_Setpoint[3]);
            break;
        default:
            if (Chk_NightEnable->isChecked())
                focusTo(SensLim2Disabel);
            else if (PageDescription* description = ctx.description())
                description->focusDescription();
            break;
    }
}

bool PageSetpoint::isSetpoint() const {
    const std::uint8_t type = image.type(ch);
    // True for the type codes from Setpoint to TemperatureSetpoint inclusive; the leave handlers
    // use it to do nothing once the channel has become another type.
    return type >= ChannelType::Setpoint && type <= ChannelType::TemperatureSetpoint;
}

void PageSetpoint::T_Setpoint_LostFocus(int i) {
    // A value typed and left without Enter is taken as well; a text that is no number gives
    // way to the stored value, so the box never shows what the image does not hold.
    const int at = SetpointByte::Limit1Low + SetpointByte::LimitStep * i;
    // An unchanged text is skipped, so merely leaving a box neither stores a value nor clears its
    // red.
    if (!isSetpoint() || T_Setpoint[i]->text() == Byte3toStr(at)) return;
    if (takeLimit(i) == Taken::Refused) T_Setpoint[i]->setText(Byte3toStr(at));
}

void PageSetpoint::range_LostFocus(QLineEdit* box) {
    // A lux meter's range boxes are disabled and hold the fixed range, so there is nothing to
    // take.
    if (!isSetpoint() || image.type(ch) == ChannelType::LightSetpoint) return;
    const bool min = box == T_RangeMin;
    const int at = min ? SetpointByte::RangeMin : SetpointByte::RangeMax;
    if (box->text() == Byte3toStr(at)) return;
    if (min)
        CheckRmin(box->text());
    else
        CheckRmax(box->text(), AnalogValue::tenths(image.ChannelData[ch], SetpointByte::RangeMin));
    // The boxes show the stored range again, which is no refusal.
    setRed(box, false);
    // Enter on the maximum marks both boxes red, so both are cleared here.
    if (!min) setRed(T_RangeMin, false);
    box->setText(Byte3toStr(at));
}

namespace {
// A range end the 3-byte value holds: its tenths stay below the sign bit.
std::optional<int> rangeEnd(const QString& text) {
    // Rounds to whole tenths and rejects a magnitude beyond AnalogValue::MaxMagnitude. Example:
    // typed 123.4 tenths gives 123.
    const std::optional<double> typed = AnalogValue::typedTenths(text);
    if (!typed) return std::nullopt;
    const double tenths = std::nearbyint(*typed);
    if (std::fabs(tenths) > AnalogValue::MaxMagnitude) return std::nullopt;
    return static_cast<int>(tenths);
}
}  // namespace

bool PageSetpoint::CheckRmin(const QString& text) {
    const std::optional<int> tenths = rangeEnd(text);
    // Any representable minimum is accepted; it is not compared with the stored maximum.
    if (!tenths) return false;
    ValtoByte3(*tenths, SetpointByte::RangeMin);
    return true;
}

bool PageSetpoint::CheckRmax(const QString& text, int MinNumVal) {
    const std::optional<int> tenths = rangeEnd(text);
    // The maximum must lie strictly above the minimum, e.g. a minimum of 100 tenths refuses a
    // maximum of 100.
    if (!tenths || *tenths <= MinNumVal) return false;
    ValtoByte3(*tenths, SetpointByte::RangeMax);
    return true;
}

void PageSetpoint::T_RangeMin_Enter() {
    if (!CheckRmin(T_RangeMin->text())) {
        // The stored minimum stays: a typing slip must not wipe a good value.
        setRed(T_RangeMin, true);
        refuse(T_RangeMin);
        return;
    }
    setRed(T_RangeMin, false);
    // A successful entry shows the stored value in its normalized form, then moves on to the
    // maximum.
    T_RangeMin->setText(Byte3toStr(SetpointByte::RangeMin));
    focusTo(T_RangeMax);
}

void PageSetpoint::T_RangeMax_Enter() {
    const int min = AnalogValue::tenths(image.ChannelData[ch], SetpointByte::RangeMin);
    if (!CheckRmax(T_RangeMax->text(), min)) {
        // Both boxes turn red, since the failure may lie in their order as well as in the typed
        // text.
        setRed(T_RangeMin, true);
        setRed(T_RangeMax, true);
        refuse(T_RangeMax);
        return;
    }
    setRed(T_RangeMin, false);
    setRed(T_RangeMax, false);
    T_RangeMax->setText(Byte3toStr(SetpointByte::RangeMax));
    // After a valid maximum, input goes on to the first limit.
    focusTo(T_Setpoint[0]);
}

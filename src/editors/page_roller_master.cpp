/*
 * Edits a roller-blind master: the mode byte, the run and reverse time bytes, and a map with one
 * cell per channel pair, each controlled or not. Each cell's picture comes from GetRmSt for that
 * pair. Clicks and the keys 0, X and 1 change a pair through PutRmSt and then redraw that cell.
 * build() fills the captions and the stored bytes, shows the page and ends with
 * Update_Rollermaster(). That method limits the map to the pairs in use, puts the cursor on the
 * first pair and draws every cell. image.CurChannelSel2 follows the map's cursor after each
 * handled key or click.
 */
#include "editors/page_roller_master.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>

#include "editors/cell_map.h"
#include "editors/entry_field.h"
#include "editors/page_description.h"
#include "model/icon_paths.h"
#include "model/matrix_states.h"

namespace {
// The parameter block of a roller-blind master; its map lies in the matrix block.
namespace MasterByte {
constexpr int Mode = 1;  // Simultaneous or Sequential
constexpr int RunTime = 4;
constexpr int ReverseTime = 5;
}  // namespace MasterByte
// mode_Click writes only these two values; build() treats any nonzero mode byte as sequential.
constexpr std::uint8_t Simultaneous = 0, Sequential = 255;
// Upper bounds handed to Object_NummaxRangeIn for the two time bytes.
constexpr int RunTimeMax = 255, ReverseTimeMax = 10;

constexpr int KeyX = 'X';  // not controlled, like 0
constexpr int PairsPerRow = 4;
constexpr QSize CellSize(32, 15);  // the size the map pictures are drawn for

// The map cell's picture index by pair state: RmOf, RmEnable, RmSelect and the cursor
// pictures Rmstat(0..2) in this order.
constexpr int PairStates[] = {RollerPairState::NotRollerBlind, RollerPairState::NotControlled,
                              RollerPairState::Controlled};
// Returns the position of a pair state in PairStates, which is also its picture index in the map,
// e.g. Controlled gives 2.
int pictureIndex(int pairState) {
    const auto* it = std::find(std::begin(PairStates), std::end(PairStates), pairState);
    return int(it - std::begin(PairStates));
}

QLabel* makeLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

EntryField* makeBox(QWidget* parent, const char* name, const char* tip) {
    auto* box = new EntryField(parent);
    box->setObjectName(QLatin1String(name));
    box->setToolTip(QLatin1String(tip));
    box->setFixedWidth(40);
    return box;
}

// Legend picture: the non-cursor picture of a state, drawn at the map's cell size.
QLabel* makeLegendPicture(QWidget* parent, const char* name, int pairState) {
    QLabel* label = makeLabel(parent, QLatin1String(name));
    label->setPixmap(QIcon(IconPaths::rollerMapCell(pairState, false)).pixmap(CellSize));
    label->setFixedSize(CellSize);
    return label;
}
}  // namespace

PageRollerMaster::PageRollerMaster(OptionsContext& context, QWidget* parent)
    : OptionsPage(context, QStringLiteral("F_RollMaster"), parent) {
    L_rmoperation = makeLabel(this, QStringLiteral("L_rmoperation"));
    QFont heading = L_rmoperation->font();
    heading.setBold(true);
    L_rmoperation->setFont(heading);
    O_rmSIM = new QRadioButton(this);
    O_rmSIM->setObjectName(QStringLiteral("O_rmSIM"));
    O_rmSEQ = new QRadioButton(this);
    O_rmSEQ->setObjectName(QStringLiteral("O_rmSEQ"));
    auto* modes = new QButtonGroup(this);
    modes->addButton(O_rmSIM);
    modes->addButton(O_rmSEQ);
    Label6 = makeLabel(this, QStringLiteral("Label6"));
    Label7 = makeLabel(this, QStringLiteral("Label7"));
    Txt_Rm_RollTime = makeBox(this, "Txt_Rm_RollTime", "0..255");
    Txt_RM_RevTim = makeBox(this, "Txt_RM_RevTim", "0..10");
    for (int i = 0; i < 2; ++i) L_RmUnit[i] = makeLabel(this, QStringLiteral("L_RmUnit_%1").arg(i));

    // The map holds RollerPairs cells, laid out PairsPerRow to a row.
    TdumRM = new CellMap(RollerPairs, PairsPerRow, CellSize, this);
    TdumRM->setObjectName(QStringLiteral("TdumRM"));
    // Both picture lists are filled in PairStates order, so the indices from pictureIndex pick the
    // matching picture.
    std::vector<QIcon> plain, cursor;
    for (int state : PairStates) {
        plain.emplace_back(IconPaths::rollerMapCell(state, false));
        cursor.emplace_back(IconPaths::rollerMapCell(state, true));
    }
    TdumRM->setPictures(plain, cursor);
    QStringList rows;
    // Sixteen row labels, A to P; the column labels name the two channels of each pair.
    for (char group = 'A'; group <= 'P'; ++group) rows << QString(QLatin1Char(group));
    TdumRM->setRowLabels(rows);
    TdumRM->setColumnLabels({QStringLiteral("1 2"), QStringLiteral("3 4"), QStringLiteral("5 6"),
                             QStringLiteral("7 8")});
    RmSelect = makeLegendPicture(this, "RmSelect", RollerPairState::Controlled);
    RmEnable = makeLegendPicture(this, "RmEnable", RollerPairState::NotControlled);
    RmOf = makeLegendPicture(this, "RmOf", RollerPairState::NotRollerBlind);
    L_rmselect = makeLabel(this, QStringLiteral("L_rmselect"));
    L_rmenable = makeLabel(this, QStringLiteral("L_rmenable"));
    L_rmnotuse = makeLabel(this, QStringLiteral("L_rmnotuse"));
    for (QLabel* legend : {L_rmselect, L_rmenable, L_rmnotuse}) legend->setWordWrap(true);

    // The map on the left, as tall as the page; mode, times and legend beside it.
    auto* side = new QGridLayout;
    side->setHorizontalSpacing(6);
    side->setVerticalSpacing(4);
    side->addWidget(L_rmoperation, 0, 0, 1, 3);
    side->addWidget(O_rmSIM, 1, 0, 1, 3);
    side->addWidget(O_rmSEQ, 2, 0, 1, 3);
    side->setRowMinimumHeight(3, 6);
    side->addWidget(Label6, 4, 0);
    side->addWidget(Txt_Rm_RollTime, 4, 1);
    side->addWidget(L_RmUnit[0], 4, 2);
    side->addWidget(Label7, 5, 0);
    side->addWidget(Txt_RM_RevTim, 5, 1);
    side->addWidget(L_RmUnit[1], 5, 2);
    side->setRowMinimumHeight(6, 10);
    auto* legend = new QGridLayout;
    legend->setHorizontalSpacing(4);
    legend->setVerticalSpacing(6);
    const std::pair<QLabel*, QLabel*> entries[] = {
        {RmSelect, L_rmselect}, {RmEnable, L_rmenable}, {RmOf, L_rmnotuse}};
    for (int i = 0; i < 3; ++i) {
        legend->addWidget(entries[i].first, i, 0, Qt::AlignTop);
        legend->addWidget(entries[i].second, i, 1, Qt::AlignTop);
    }
    legend->setColumnStretch(1, 1);
    side->addLayout(legend, 7, 0, 1, 3);
    side->setRowStretch(8, 1);
    side->setColumnStretch(2, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(12);
    layout->addWidget(TdumRM, 0, Qt::AlignTop);
    layout->addLayout(side, 1);

    watch(TdumRM, QStringLiteral("ChannelSelect"), 1570,
          {.key = [this](const KeyPress& key) { return TdumRM_KeyDown(key); }});
    // Builds one key handler per mode button; other is the button focus jumps to. Enter goes on to
    // the run time, the listed keys return false so the button or page handles them, and any other
    // key moves focus to the other mode button.
    const auto modeKeys = [this](QRadioButton* other) {
        return [this, other](const KeyPress& key) {
            switch (key.code) {
                case Vk::Enter:
                    focusTo(Txt_Rm_RollTime);
                    return true;
                // The arrows choose the other mode, Tab and Shift+Tab leave the page's order.
                case Vk::Tab:
                case Vk::Shift:
                case Vk::Space:
                case Vk::Left:
                case Vk::Right:
                case Vk::Up:
                case Vk::Down:
                    return false;
                default:
                    focusTo(other);
                    return true;
            }
        };
    };
    watch(O_rmSIM, QStringLiteral("Simultan"), 1571, {.key = modeKeys(O_rmSEQ)});
    watch(O_rmSEQ, QStringLiteral("Sequential"), 1571, {.key = modeKeys(O_rmSIM)});
    // Enter moves to the reverse time; other keys edit the run-time byte up to 255.
    watch(Txt_Rm_RollTime, QStringLiteral("RunTime"), 1572, {.key = [this](const KeyPress& key) {
              if (key.code == Vk::Enter)
                  focusTo(Txt_RM_RevTim);
              else
                  ctx.Object_NummaxRangeIn(Txt_Rm_RollTime, ch, MasterByte::RunTime, key.code,
                                           RunTimeMax);
              return true;
          }});
    // Enter hands over to the description; other keys edit the reverse-time byte up to 10.
    watch(Txt_RM_RevTim, QStringLiteral("ReversTime"), 1573, {.key = [this](const KeyPress& key) {
              if (key.code == Vk::Enter)
                  enterToDescription()(key);
              else
                  ctx.Object_NummaxRangeIn(Txt_RM_RevTim, ch, MasterByte::ReverseTime, key.code,
                                           ReverseTimeMax);
              return true;
          }});
    connect(O_rmSIM, &QRadioButton::clicked, this, [this] { mode_Click(Simultaneous); });
    connect(O_rmSEQ, &QRadioButton::clicked, this, [this] { mode_Click(Sequential); });
    // Mouse clicks on a cell toggle that pair through IRm_Click.
    connect(TdumRM, &CellMap::cellClicked, this, &PageRollerMaster::IRm_Click);
}

void PageRollerMaster::build() {
    takeCurrentChannel();
    if (PageDescription* description = ctx.description())
        description->setEventOptionsVisible(false);
    L_rmselect->setText(text(304));
    L_rmenable->setText(text(305));
    L_rmnotuse->setText(text(68));
    L_rmoperation->setText(text(79));
    O_rmSIM->setText(text(69));
    O_rmSEQ->setText(text(98));
    for (QLabel* unit : L_RmUnit) unit->setText(text(85));
    (byte(MasterByte::Mode) ? O_rmSEQ : O_rmSIM)->setChecked(true);
    // Times are shown as three zero-padded digits, e.g. 7 becomes "007".
    Txt_Rm_RollTime->setText(
        QStringLiteral("%1").arg(byte(MasterByte::RunTime), 3, 10, QLatin1Char('0')));
    Txt_RM_RevTim->setText(
        QStringLiteral("%1").arg(byte(MasterByte::ReverseTime), 3, 10, QLatin1Char('0')));
    show();
    focusTo(TdumRM);
    // The map is drawn last, after the page is shown and the map has the focus.
    Update_Rollermaster();
}

void PageRollerMaster::Update_Rollermaster() {
    Label6->setText(text(301));
    Label7->setText(text(297));
    // Pair i is in use while its first channel 2 i is below the last channel.
    TdumRM->setLastCell(std::max(0, (image.lastChannel() - 1) / 2));
    TdumRM->setCursor(0);
    // Every cell is redrawn from the image, not only the usable ones.
    for (int pair = 0; pair < RollerPairs; ++pair) showPair(pair);
    // The stored selection is reset to match the cursor placed on cell 0.
    image.CurChannelSel2 = 0;
}

void PageRollerMaster::showPair(int pair) {
    TdumRM->setState(pair, pictureIndex(GetRmSt(image, ch, pair)));
}

void PageRollerMaster::setPair(int pair, bool controlled) {
    // A pair that is no roller blind cannot be set; the keyboard gets a beep and nothing is
    // written.
    if (GetRmSt(image, ch, pair) == RollerPairState::NotRollerBlind) {
        ctx.session.prompter.beep();
        return;
    }
    // A copy of the extra block taken before the write lets setChanged() fire only on a real
    // change.
    const Block before = image.ChannelExtra[ch];
    // PutRmSt receives 1 for controlled and 0 for not.
    PutRmSt(image, ch, pair, controlled ? 1 : 0);
    if (image.ChannelExtra[ch] != before) ctx.setChanged();
    showPair(pair);
}

void PageRollerMaster::moveRight() {
    // Beeps when the map refuses to move the cursor further right.
    if (!TdumRM->moveCursor(Vk::Right)) ctx.session.prompter.beep();
}

void PageRollerMaster::IRm_Click(int cell) {
    // The map has moved its cursor to the cell and taken the focus already.
    const int state = GetRmSt(image, ch, cell);
    if (state != RollerPairState::NotRollerBlind)
        setPair(cell, state == RollerPairState::NotControlled);
    image.CurChannelSel2 = std::uint8_t(cell);
}

bool PageRollerMaster::TdumRM_KeyDown(const KeyPress& key) {
    // The cursor is read before any move, so 0, X and 1 act on the cell the cursor stood on.
    const int pair = TdumRM->cursor();
    const int d = key.digit();
    if (key.code == Vk::Up || key.code == Vk::Down || key.code == Vk::Left ||
        key.code == Vk::Right) {
        if (!TdumRM->moveCursor(key.code)) ctx.session.prompter.beep();
    } else if (d == 0 || key.code == KeyX) {
        setPair(pair, false);
        moveRight();
    } else if (d == 1) {
        setPair(pair, true);
        moveRight();
    } else if (key.code == Vk::Enter) {
        // Enter focuses the mode option that matches the stored mode byte.
        focusTo(byte(MasterByte::Mode) ? O_rmSEQ : O_rmSIM);
    } else {
        // Tab and the window's keys go their own way.
        return false;
    }
    // Every handled key, including a refused move, stores the cursor's cell as the selection.
    image.CurChannelSel2 = std::uint8_t(TdumRM->cursor());
    return true;
}

void PageRollerMaster::mode_Click(std::uint8_t mode) {
    if (byte(MasterByte::Mode) == mode) return;
    byte(MasterByte::Mode) = mode;
    ctx.setChanged();
}

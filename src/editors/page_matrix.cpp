/*
 * Shows 128 cells as a map of 8 columns and 16 rows (A..P) in one of three modes: a master's
 * matrix, an intruder siren's flash pattern, or the exchange mask. Update_Master_Matrix chooses
 * master or flash pattern from the current channel's type; Update_exchangeData chooses exchange.
 * Both set the legend, help and cursor, and then showCells draws every cell through cellState. A
 * click or a typed key changes one cell with PutMaster or PutExchBit and sets Changed, while a row
 * menu runs group commands. In master mode a check box sets the realtime byte and a button
 * overlays the trigger-time page below the side controls; sizeHint keeps room for it.
 */
#include "editors/page_matrix.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "editors/cell_map.h"
#include "editors/page_description.h"
#include "editors/page_realtime.h"
#include "model/channel_types.h"
#include "model/icon_paths.h"
#include "model/matrix_states.h"

namespace {
// 128 cells over 8 columns gives the 16 rows, labelled 'A' to 'P'.
constexpr int Cells = 128;
constexpr int Columns = 8;
constexpr int CellPixels = 15;
// Pictures 0..3 draw the four states and pictures 4..7 the same states under the cursor.
constexpr int States = 4;
constexpr int RealtimeControl = 21;  // byte of a master: 1 when its trigger times run it
constexpr int Margin = 6;
// Exchange mask pictures: exchanged and not exchanged.
constexpr int Exchanged = MasterState::On, NotExchanged = MasterState::LeftAlone;

// What a click makes of a cell's state, by state: masters 3 -> 1 -> 2 -> 3, flash patterns
// 3 <-> 2 (an "off" left from a master file becomes "left alone"). Not usable stays.
constexpr std::array<int, States> MasterClick = {MasterState::NotUsable, MasterState::On,
                                                 MasterState::LeftAlone, MasterState::Off};
constexpr std::array<int, States> FlashClick = {MasterState::NotUsable, MasterState::LeftAlone,
                                                MasterState::LeftAlone, MasterState::On};

// The legend: language text of L_Master(i) in the master matrix.
constexpr std::array<int, States> LegendText = {68, 66, 65, 67};

// A help tag and number for each mode, as passed to watch and setHelp.
struct ModeHelp {
    const char* tag;
    int help;
};
// Master has no case of its own and falls through to the return after the switch.
ModeHelp helpOf(PageMatrix::Mode mode) {
    switch (mode) {
        case PageMatrix::Mode::FlashPattern:
            return {"IntruderFlashPattern", 1324};
        case PageMatrix::Mode::Exchange:
            return {"Data Exchange", 1910};
        case PageMatrix::Mode::Master:
            break;
    }
    return {"EditMask", 710};
}

// Used for the legend pictures, at the same size as a cell.
QPixmap picture(int n) {
    return QIcon(IconPaths::matrixCell(n)).pixmap(CellPixels, CellPixels);
}
}  // namespace

PageMatrix::PageMatrix(OptionsContext& context, QWidget* parent)
    : OptionsPage(context, QLatin1String(FrameName), parent) {
    T_dummy = new CellMap(Cells, Columns, QSize(CellPixels, CellPixels), this);
    T_dummy->setObjectName(QStringLiteral("T_dummy"));
    std::vector<QIcon> plain, cursor;
    for (int s = 0; s < States; ++s) {
        plain.emplace_back(IconPaths::matrixCell(s));
        // The cursor picture of state s is picture s+States.
        cursor.emplace_back(IconPaths::matrixCell(s + States));
    }
    T_dummy->setPictures(std::move(plain), std::move(cursor));
    QStringList rows, columns;
    for (int r = 0; r < Cells / Columns; ++r) rows << QString(QLatin1Char(char('A' + r)));
    for (int c = 1; c <= Columns; ++c) columns << QString::number(c);
    T_dummy->setRowLabels(rows);
    T_dummy->setColumnLabels(columns);

    auto* legend = new QGridLayout;
    legend->setHorizontalSpacing(4);
    legend->setVerticalSpacing(3);
    for (int i = 0; i < States; ++i) {
        I_Legend[i] = new QLabel(this);
        I_Legend[i]->setObjectName(QStringLiteral("I_Legend_%1").arg(i));
        I_Legend[i]->setPixmap(picture(i));
        L_Master[i] = new QLabel(this);
        L_Master[i]->setObjectName(QStringLiteral("L_Master_%1").arg(i));
        legend->addWidget(I_Legend[i], i, 0);
        legend->addWidget(L_Master[i], i, 1);
    }
    legend->setColumnStretch(1, 1);
    Chk_masterRt = new QCheckBox(this);
    Chk_masterRt->setObjectName(QStringLiteral("Chk_masterRt"));
    Cmd_viewRt = new QPushButton(this);
    Cmd_viewRt->setObjectName(QStringLiteral("Cmd_viewRt"));
    Cmd_viewRt->setAutoDefault(false);

    side_ = new QVBoxLayout;
    side_->setSpacing(6);
    side_->addLayout(legend);
    side_->addSpacing(8);
    side_->addWidget(Chk_masterRt);
    side_->addWidget(Cmd_viewRt, 0, Qt::AlignLeft);
    side_->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, Margin, 8, Margin);
    layout->setSpacing(12);
    layout->addWidget(T_dummy, 0, Qt::AlignTop | Qt::AlignLeft);
    layout->addLayout(side_, 1);

    M_master = new QMenu(this);
    M_master->setObjectName(QStringLiteral("M_master"));
    M_gruppeOn = M_master->addAction(QString());
    M_gruppeOn->setObjectName(QStringLiteral("M_gruppeOn"));
    M_gruppeOff = M_master->addAction(QString());
    M_gruppeOff->setObjectName(QStringLiteral("M_gruppeOff"));
    M_GruppeX = M_master->addAction(QString());
    M_GruppeX->setObjectName(QStringLiteral("M_GruppeX"));
    // The global functions are called with :: because the actions are members of the same names.
    connect(M_gruppeOn, &QAction::triggered, this, [this] { runGroupCommand(&::M_gruppeOn); });
    connect(M_gruppeOff, &QAction::triggered, this, [this] { runGroupCommand(&::M_gruppeOff); });
    connect(M_GruppeX, &QAction::triggered, this, [this] { runGroupCommand(&::M_GruppeX); });

    // The help is set here from mode_'s starting value; each Update_ call sets it again for the
    // mode it chooses.
    watch(T_dummy, QLatin1String(helpOf(mode_).tag), helpOf(mode_).help,
          {.key = [this](const KeyPress& key) { return T_dummy_KeyDown(key); }});
    connect(T_dummy, &CellMap::cellClicked, this, &PageMatrix::I_Master_Click);
    connect(T_dummy, &CellMap::groupMenuRequested, this, &PageMatrix::I_Master_MouseDown);
    // Moving the cursor past the edge of the map only beeps.
    connect(T_dummy, &CellMap::edgeReached, this, [this] { ctx.session.prompter.beep(); });

    watch(Chk_masterRt, {}, 1820, {.key = [this](const KeyPress& key) {
              if (key.code != Vk::Enter) return false;
              // With realtime off, the view button is disabled, so Enter skips it and goes to the
              // description.
              if (Chk_masterRt->isChecked())
                  focusTo(Cmd_viewRt);
              else
                  enterToDescription()(key);
              return true;
          }});
    watch(Cmd_viewRt, {}, 1821, {.key = enterToDescription()});
    connect(Chk_masterRt, &QCheckBox::clicked, this, &PageMatrix::Chk_masterRt_Click);
    connect(Cmd_viewRt, &QPushButton::clicked, this, &PageMatrix::Cmd_viewRt_Click);
}

void PageMatrix::build() {
    // The matrix is updated first, so ch and mode_ are set before the overlay is made.
    Update_Master_Matrix();
    // The trigger times are ready behind the matrix, and the page keeps room for them.
    PageRealtime& frame = overlay(realtime_, realtimeTwips());
    frame.Update_Realtime(1);
    frame.hide();
    // sizeHint depends on realtime_, which may only now exist, so the layout is told to ask again.
    updateGeometry();
    // The byte belongs to the current channel, read after Update_Master_Matrix has set ch.
    const bool realtime = byte(RealtimeControl) != 0;
    Chk_masterRt->setChecked(realtime);
    Cmd_viewRt->setEnabled(realtime);
    show();
    focusMap();
}

void PageMatrix::focusMap() {
    focusTo(T_dummy);
}

void PageMatrix::setMasterPartsVisible(bool visible) {
    // Only legend rows 0 and 1 are handled here; the callers set rows 2 and 3, since the exchange
    // mask shows them but the flash pattern does not.
    for (int i = 0; i < 2; ++i) {
        I_Legend[i]->setVisible(visible);
        L_Master[i]->setVisible(visible);
    }
    Chk_masterRt->setVisible(visible);
    Cmd_viewRt->setVisible(visible);
}

void PageMatrix::Update_Master_Matrix() {
    takeCurrentChannel();
    // Only an intruder siren gets the flash pattern; any other type is edited as a master.
    mode_ = image.type(ch) == ChannelType::IntruderSiren ? Mode::FlashPattern : Mode::Master;
    for (int i = 0; i < States; ++i) L_Master[i]->setText(text(LegendText[i]));
    Chk_masterRt->setText(text(80));
    Cmd_viewRt->setText(text(286));
    // A flash pattern is shown narrow in front of the intruder page: the map alone.
    const bool master = mode_ == Mode::Master;
    setMasterPartsVisible(master);
    // Master mode shows all four legend rows and flash-pattern mode none.
    for (int i = 2; i < States; ++i) {
        I_Legend[i]->setVisible(master);
        L_Master[i]->setVisible(master);
    }
    OptionsContext::setHelp(T_dummy, QLatin1String(helpOf(mode_).tag), helpOf(mode_).help);
    // Each mode change puts the cursor back on the first cell.
    T_dummy->setCursor(0);
    showCells();
}

void PageMatrix::Update_exchangeData() {
    mode_ = Mode::Exchange;
    setMasterPartsVisible(false);
    for (int i = 2; i < States; ++i) {
        I_Legend[i]->setVisible(true);
        L_Master[i]->setVisible(true);
    }
    // The exchange mask reuses legend rows 2 and 3, the pictures of Exchanged and NotExchanged,
    // with texts of their own.
    L_Master[3]->setText(text(305));
    L_Master[2]->setText(text(304));
    OptionsContext::setHelp(T_dummy, QLatin1String(helpOf(mode_).tag), helpOf(mode_).help);
    T_dummy->setCursor(0);
    showCells();
}

int PageMatrix::cellState(int cell) const {
    // An exchange bit of 1 draws as Exchanged and 0 as NotExchanged.
    if (mode_ == Mode::Exchange) return GetExchBit(image, cell) ? Exchanged : NotExchanged;
    return GetMaster(image, ch, cell);
}

void PageMatrix::showCells() {
    // The map is given the image's last channel before any state is drawn.
    T_dummy->setLastCell(image.lastChannel());
    for (int cell = 0; cell < Cells; ++cell) T_dummy->setState(cell, cellState(cell));
}

void PageMatrix::I_Master_Click(int cell) {
    if (mode_ == Mode::Exchange) {
        // In the exchange mask a click flips the cell's bit.
        PutExchBit(image, cell, GetExchBit(image, cell) ? 0 : 1);
    } else {
        const int state = cellState(cell);
        // A not-usable cell only beeps: it is not written and Changed is not set.
        if (state == MasterState::NotUsable) {
            ctx.session.prompter.beep();
            return;
        }
        // cycle is indexed by the current state and gives the state that cell becomes.
        const auto& cycle = mode_ == Mode::Master ? MasterClick : FlashClick;
        PutMaster(image, ch, cell, cycle[state]);
    }
    T_dummy->setState(cell, cellState(cell));
    ctx.setChanged();
}

void PageMatrix::I_Master_MouseDown(int row, const QPoint& globalPos) {
    // The row is kept for the menu action, which runs after the popup closes.
    menuRow_ = row;
    M_gruppeOn->setText(text(164));
    M_gruppeOff->setText(text(165));
    M_GruppeX->setText(text(166));
    // Only a master has an "off" state, so the flash pattern and exchange menus hide that entry.
    M_gruppeOff->setVisible(mode_ == Mode::Master);
    M_master->popup(globalPos);
}

void PageMatrix::runGroupCommand(GroupCommand command) {
    const GroupTarget target =
        mode_ == Mode::Exchange ? GroupTarget::ExchangeMask : GroupTarget::ChannelMatrix;
    // The command says whether it changed anything, and only then are the cells redrawn.
    if (command(image, target, ch, menuRow_)) showCells();
}

bool PageMatrix::T_dummy_KeyDown(const KeyPress& key) {
    switch (key.code) {
        // Master goes on to the realtime check box, the flash pattern to the description, and the
        // exchange mask back to the main window.
        case Vk::Enter:
            if (mode_ == Mode::Master)
                focusTo(Chk_masterRt);
            else if (mode_ == Mode::FlashPattern)
                enterToDescription()(key);
            else
                focusToMain();
            return true;
        // 'X' clears an exchange bit or marks a master cell as left alone.
        case 'X':
            if (mode_ == Mode::Exchange)
                typeExchangeBit(0);
            else
                typeState(MasterState::LeftAlone);
            return true;
        default:
            break;
    }
    // Any other digit, or a key that is not a digit, returns false.
    switch (key.digit()) {
        case 0:
            // Only a master switches a target off; elsewhere 0 just moves on.
            if (mode_ == Mode::Master)
                typeState(MasterState::Off);
            else
                moveRight();
            return true;
        case 1:
            if (mode_ == Mode::Exchange)
                typeExchangeBit(1);
            else
                typeState(MasterState::On);
            return true;
        default:
            return false;
    }
}

// The cursor moves right even after a beep, so typing continues through cells that can't be used.
void PageMatrix::typeState(int state) {
    const int cell = T_dummy->cursor();
    if (cellState(cell) == MasterState::NotUsable) {
        ctx.session.prompter.beep();
    } else {
        PutMaster(image, ch, cell, state);
        T_dummy->setState(cell, cellState(cell));
        ctx.setChanged();
    }
    moveRight();
}

// Exchange bits have no not-usable check; every cell can be set.
void PageMatrix::typeExchangeBit(int st) {
    const int cell = T_dummy->cursor();
    PutExchBit(image, cell, st);
    T_dummy->setState(cell, cellState(cell));
    ctx.setChanged();
    moveRight();
}

void PageMatrix::moveRight() {
    // moveCursor returns false at the last cell, which gives a beep.
    if (!T_dummy->moveCursor(Vk::Right)) ctx.session.prompter.beep();
}

void PageMatrix::Chk_masterRt_Click() {
    const std::uint8_t value = Chk_masterRt->isChecked() ? 1 : 0;
    // Only a real change writes the byte, sets Changed and asks for the grid to redraw.
    if (value != byte(RealtimeControl)) {
        byte(RealtimeControl) = value;
        ctx.setChanged();
        // The grid shows a master under realtime control with its own icon.
        emit ctx.channelTypeChanged(ch);
    }
    Cmd_viewRt->setEnabled(value != 0);
    // Turning realtime off also closes the overlay if it is open.
    if (value == 0) hideRealtime();
}

void PageMatrix::hideRealtime() {
    if (realtime_) realtime_->hide();
}

void PageMatrix::Cmd_viewRt_Click() {
    // A second click on the button closes an overlay that is already open.
    if (realtime_ && realtime_->isVisible()) {
        realtime_->hide();
        return;
    }
    PageRealtime& frame = overlay(realtime_, realtimeTwips());
    frame.Update_Realtime(1);
    // The overlay paints its own background, so it covers the matrix under it.
    frame.setAutoFillBackground(true);
    frame.show();
    frame.raise();
    frame.focusFirstSlot();
}

// The overlay starts one margin below the side column, which itself starts one margin down.
int PageMatrix::realtimeTop() const {
    return Margin + side_->sizeHint().height() + Margin;
}

QRect PageMatrix::realtimeTwips() const {
    // Over the lower part of the matrix, below the realtime controls.
    const int height = realtime_ ? realtime_->sizeHint().height() : 0;
    // The overlay is at least as wide as MasterWidthTwips, or the page if the page is wider;
    // before the overlay exists its height is 0.
    const int width = std::max(Twips::toPixels(MasterWidthTwips), this->width());
    // Pixel values are multiplied by Twips::PerPixel because overlay takes its rectangle in twips.
    return {0, realtimeTop() * Twips::PerPixel, width * Twips::PerPixel, height * Twips::PerPixel};
}

QSize PageMatrix::sizeHint() const {
    QSize hint = OptionsPage::sizeHint();
    // Only master mode with the overlay made grows the hint to fit it under the side controls.
    if (mode_ == Mode::Master && realtime_)
        hint.setHeight(std::max(hint.height(), realtimeTop() + realtime_->sizeHint().height()));
    return hint;
}

#pragma once

#include <array>

#include "editors/options_page.h"
#include "model/group_commands.h"

class CellMap;
class PageRealtime;
class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QVBoxLayout;

// Frame_MasterFunction_Setup: the 128-cell channel matrix. A master function (7) chooses
// which targets it switches on, off or leaves alone; an intruder siren (12) chooses the
// channels that flash during an alarm; the data-exchange mask marks the channels exchanged
// with other units. The keyboard box T_dummy is the map itself.
class PageMatrix : public OptionsPage {
    Q_OBJECT
  public:
    static constexpr char FrameName[] = "Frame_MasterFunction_Setup";
    static constexpr int MasterWidthTwips = 4935;
    static constexpr int FlashPatternWidthTwips = 2820;
    enum class Mode { Master, FlashPattern, Exchange };

    PageMatrix(OptionsContext& ctx, QWidget* parent);
    // The page of a master channel.
    void build() override;
    // Draws the matrix of the current channel: a master's targets, or a siren's flash pattern.
    void Update_Master_Matrix();
    // Draws the data-exchange mask.
    void Update_exchangeData();
    Mode mode() const { return mode_; }
    void focusMap();
    QSize sizeHint() const override;

  private:
    using GroupCommand = bool (*)(ConfigImage&, GroupTarget, int, int);
    int cellState(int cell) const;
    void showCells();
    void I_Master_Click(int cell);
    void I_Master_MouseDown(int row, const QPoint& globalPos);
    bool T_dummy_KeyDown(const KeyPress& key);
    // A state typed into the cursor cell; the cursor then moves right.
    void typeState(int state);
    void typeExchangeBit(int st);
    void moveRight();
    void runGroupCommand(GroupCommand command);
    void Chk_masterRt_Click();
    void Cmd_viewRt_Click();
    void hideRealtime();
    void setMasterPartsVisible(bool visible);
    // Where the trigger times of a master are shown: below the realtime controls.
    int realtimeTop() const;
    QRect realtimeTwips() const;

    CellMap* T_dummy;
    QVBoxLayout* side_;
    std::array<QLabel*, 4> I_Legend;
    std::array<QLabel*, 4> L_Master;
    QCheckBox* Chk_masterRt;
    QPushButton* Cmd_viewRt;
    QMenu* M_master;
    QAction* M_gruppeOn;
    QAction* M_gruppeOff;
    QAction* M_GruppeX;
    PageRealtime* realtime_ = nullptr;
    Mode mode_ = Mode::Master;
    int menuRow_ = 0;
};

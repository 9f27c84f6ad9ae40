/*
 * Edits the logic blocks of the configuration image: a row of framed block buttons, a grid with a
 * row of four boxes for each line, and a notes box bound to the block shown. Update_Logic_block
 * relabels the headings, marks the current block with a larger bold font and a black border, and
 * redraws every line from the image bytes. Every key in a line box goes to Box_KeyDown. Arrows and
 * Enter only move focus; any other key is interpreted by LogicEntry, the box is redrawn, and a
 * real change to the line's bytes sets Changed and refreshes which channels the logic uses.
 */
#include "editors/page_logic.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "editors/entry_field.h"
#include "editors/text_box.h"
#include "model/channel_text.h"
#include "model/logic_line.h"
#include "model/text_limits.h"

namespace {
// Help numbers handed to watch: one for the block buttons, one for each kind of box, and one for
// the notes.
constexpr int HelpBlock = 1740, HelpOutput = 1741, HelpInput = 1742, HelpOperation = 1743,
              HelpNotes = 1744;
// Headings: output, input 1, input 2, operation, notes, block.
constexpr int HeadingText[6] = {94, 91, 92, 93, 95, 90};
// Heading indexes both HeadingText and L_logic, so its order must match HeadingText; for example
// HBlock is 5 and takes HeadingText[5], 90.
enum Heading { HOutput, HInput1, HInput2, HOperation, HNotes, HBlock };
constexpr int BlockFontGrowth = 2;  // points the current block's button is larger

// One entry for each column of boxes: object name, watch tag, tooltip, help number and the heading
// over the column. Kinds is indexed by Box, so its order must follow Out, In1, Opr, In2.
struct BoxKind {
    const char* name;
    const char* tag;
    const char* tip;
    int help;
    Heading heading;
};
// By Box: output, input 1, operation, input 2.
constexpr BoxKind Kinds[] = {
    {"T_LogicOut", "OutPut", "A..P,XYZW 1..8", HelpOutput, HOutput},
    {"T_logicIn1", "Input", "A..P,XYZW 1..8 (+ - / \\ ) ", HelpInput, HInput1},
    {"T_logicOPR", "Operation", "And, Or, Xor ,<Sp>", HelpOperation, HOperation},
    {"T_logicIn2", "Input", "A..P,XYZW 1..8 (+ - / \\ ) ", HelpInput, HInput2},
};

// A plain QFrame draws its box line in the WindowText colour, so changing that palette entry
// recolours the border.
void setBorder(QFrame* shape, const QColor& colour) {
    QPalette p = shape->palette();
    p.setColor(QPalette::WindowText, colour);
    shape->setPalette(p);
}
}  // namespace

PageLogic::PageLogic(OptionsContext& context, QWidget* parent)
    : OptionsPage(context, QStringLiteral("Frame_Logic_Setup"), parent) {
    setProperty("m2080Tag", QStringLiteral("LogicSetup"));
    // There are six labels, one for each Heading value.
    for (int i = 0; i < int(L_logic.size()); ++i) {
        L_logic[i] = new QLabel(this);
        L_logic[i]->setObjectName(QStringLiteral("L_logic_%1").arg(i));
    }
    // Only the block heading is bold; the column and notes headings keep the page font.
    QFont heading = L_logic[HBlock]->font();
    heading.setBold(true);
    L_logic[HBlock]->setFont(heading);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(4);
    layout->addWidget(L_logic[HBlock]);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    // Each button sits inside its own framed QFrame, so Update_Logic_block can mark the current
    // block by the frame's border colour.
    for (int b = 0; b < Blocks; ++b) {
        Shape1[b] = new QFrame(this);
        Shape1[b]->setObjectName(QStringLiteral("Shape1_%1").arg(b));
        Shape1[b]->setFrameStyle(QFrame::Box | QFrame::Plain);
        Shape1[b]->setLineWidth(2);
        auto* inner = new QHBoxLayout(Shape1[b]);
        inner->setContentsMargins(2, 2, 2, 2);
        C_LogBlok[b] = new QToolButton(Shape1[b]);
        C_LogBlok[b]->setText(QString::number(b + 1));
        C_LogBlok[b]->setObjectName(QStringLiteral("C_LogBlok_%1").arg(b));
        C_LogBlok[b]->setFocusPolicy(Qt::StrongFocus);
        C_LogBlok[b]->setMinimumSize(30, 24);
        inner->addWidget(C_LogBlok[b]);
        buttons->addWidget(Shape1[b]);
        connect(C_LogBlok[b], &QToolButton::clicked, this, [this, b] { C_LogBlok_Click(b); });
        // Enter on a block button switches block just as a click does; any other key returns
        // false.
        watch(C_LogBlok[b], {}, HelpBlock, {.key = [this, b](const KeyPress& key) {
                  if (key.code != Vk::Enter) return false;
                  C_LogBlok_Click(b);
                  return true;
              }});
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    // Column 0 holds the line numbers, so box b sits in column 1+b, under the heading Kinds[b]
    // names; the output heading, for example, lands over column 1.
    for (int box = 0; box < BoxCount; ++box) {
        QLabel* head = L_logic[Kinds[box].heading];
        head->setAlignment(Qt::AlignCenter);
        grid->addWidget(head, 0, 1 + box);
        grid->setColumnStretch(1 + box, 1);
    }
    // Line j uses grid row 1+j, and its boxes get names such as "T_LogicOut_0" for the first
    // line's output.
    for (int j = 0; j < Lines; ++j) {
        auto* number = new QLabel(QStringLiteral("%1.").arg(j + 1), this);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(number, 1 + j, 0);
        for (int box = 0; box < BoxCount; ++box) {
            const BoxKind& kind = Kinds[box];
            auto* field = new EntryField(this);
            field->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(kind.name)).arg(j));
            field->setToolTip(QLatin1String(kind.tip));
            field->setAlignment(Qt::AlignCenter);
            field->setMinimumWidth(48);
            grid->addWidget(field, 1 + j, 1 + box);
            boxes_[j][box] = field;
        }
    }
    layout->addLayout(grid);

    layout->addWidget(L_logic[HNotes]);
    T_LogicDescription = new MultiLineBox(this);
    T_LogicDescription->setObjectName(QStringLiteral("T_LogicDescription"));
    T_LogicDescription->setFixedHeight(64);
    layout->addWidget(T_LogicDescription);
    // The TextBox reaches its text through a lambda that reads block() on every call, so after a
    // block switch it edits that block's LogicText with no rebinding.
    notes_ = new TextBox(ctx, T_LogicDescription, TextLimit::LogicText,
                         [this]() -> QString& { return image.LogicText[block()]; });

    // Every handler returns true, so Box_KeyDown receives every key in a box, including those it
    // ignores.
    for (int j = 0; j < Lines; ++j)
        for (int box = 0; box < BoxCount; ++box)
            watch(boxes_[j][box], QLatin1String(Kinds[box].tag), Kinds[box].help,
                  {.key = [this, j, box](const KeyPress& key) {
                      Box_KeyDown(j, Box(box), key);
                      return true;
                  }});
    watch(T_LogicDescription, QStringLiteral("BlockNotes"), HelpNotes,
          {.key =
               [this](const KeyPress& key) {
                   // Shift+Enter leaves the page; plain Enter and every other key return false and
                   // are left to the multi-line box.
                   if (key.code != Vk::Enter || !key.shift) return false;
                   focusToMain();
                   return true;
               },
           .leave = [this] { T_LogicDescription_LostFocus(); }});
}

// The page is redrawn before focus goes to the first line's output box.
void PageLogic::build() {
    Update_Logic_block();
    show();
    focusTo(boxes_[0][Out]);
}

void PageLogic::Update_Logic_block() {
    // The headings are read from the language texts on every update, so a language change shows
    // the next time the page is updated.
    for (int i = 0; i < int(L_logic.size()); ++i) L_logic[i]->setText(text(HeadingText[i]));
    for (int b = 0; b < Blocks; ++b) {
        // block() takes CurLogicBlock modulo Blocks, so any stored value marks exactly one button;
        // with eight blocks, a stored 10 marks block 2.
        const bool current = b == block();
        QFont font = this->font();
        font.setBold(current);
        // Every button starts from the page font, so the button that was current before goes back
        // to normal size.
        if (current) font.setPointSize(font.pointSize() + BlockFontGrowth);
        C_LogBlok[b]->setFont(font);
        setBorder(Shape1[b], current ? QColor(Qt::black) : PageColour::buttonFace());
    }
    for (int j = 0; j < Lines; ++j) showLine(j);
    // The notes are filled after the block is chosen, so the box shows the new block's text.
    notes_->fill();
}

void PageLogic::showLine(int j) {
    const LogicEntry::Line& l = line(j);
    const std::uint8_t mode = l[LogicLineByte::Mode];
    // A mode byte of 0 marks the line as unused: the operation box still shows operationName(0),
    // but the three channel boxes are cleared.
    boxes_[j][Opr]->setText(LogicEntry::operationName(mode));
    const bool used = mode != 0;
    // An output is formatted with mode and input 0. Inputs pass the line's mode and their input
    // number, because LogicChannel takes both.
    boxes_[j][Out]->setText(used ? LogicChannel(l[LogicLineByte::Output], 0, 0) : QString());
    boxes_[j][In1]->setText(used ? LogicChannel(l[LogicLineByte::Input1], mode, 1) : QString());
    boxes_[j][In2]->setText(used ? LogicChannel(l[LogicLineByte::Input2], mode, 2) : QString());
}

void PageLogic::C_LogBlok_Click(int Index) {
    // Switching block only changes CurLogicBlock; it does not call setChanged.
    image.CurLogicBlock = std::uint8_t(Index);
    Update_Logic_block();
    focusTo(boxes_[0][Out]);
}

void PageLogic::Box_KeyDown(int j, Box box, const KeyPress& key) {
    switch (key.code) {
        case Vk::Up:
            // Up and Down keep the column and stop at the first and last lines.
            if (j > 0) focusTo(boxes_[j - 1][box]);
            return;
        case Vk::Down:
            if (j < Lines - 1) focusTo(boxes_[j + 1][box]);
            return;
        case Vk::Enter:
            // Shift+Enter leaves the page. Plain Enter steps through Box order with box+1: output,
            // input 1, operation, input 2, then the next line's output. From the last line's input
            // 2 it goes to the notes.
            if (key.shift)
                focusToMain();
            else if (box != In2)
                focusTo(boxes_[j][box + 1]);
            else if (j < Lines - 1)
                focusTo(boxes_[j + 1][Out]);
            else
                focusTo(T_LogicDescription);
            return;
        default:
            break;
    }

    // l is a reference into the image, so LogicEntry edits the bytes in place; the copy made just
    // after allows the comparison at the end.
    LogicEntry::Line& l = line(j);
    const LogicEntry::Line before = l;
    switch (box) {
        case Out:
            // When OutputKey returns false the key means nothing here: no redraw and no Changed.
            if (!LogicEntry::OutputKey(l, key)) return;
            boxes_[j][Out]->setText(LogicChannel(l[LogicLineByte::Output], 0, 0));
            break;
        case In1:
        case In2: {
            const int input = box == In1 ? 1 : 2;
            if (!LogicEntry::InputKey(l, input, key)) return;
            const int ref = input == 1 ? LogicLineByte::Input1 : LogicLineByte::Input2;
            // An input is shown according to the line's current mode, which is why the mode byte
            // is passed along.
            boxes_[j][box]->setText(LogicChannel(l[ref], l[LogicLineByte::Mode], input));
            break;
        }
        case Opr:
            if (!LogicEntry::OperationKey(l, key)) return;
            // An operation key can change the mode, which changes how both inputs read or clears
            // all three channel boxes, so the whole line is redrawn.
            showLine(j);
            break;
        default:
            return;
    }
    // A key LogicEntry accepts but that leaves the bytes as they were sets neither Changed nor the
    // usage marks.
    if (l != before) {
        ctx.setChanged();
        refreshLogicUsed();
    }
}

void PageLogic::refreshLogicUsed() {
    // The old marks are copied before RefreshLogicUsed recomputes them, so each changed channel
    // can be found by comparing.
    const auto before = image.LogicUsed;
    RefreshLogicUsed(image);
    // Only channels whose mark changed emit channelTextChanged; others are not redrawn.
    for (int c = 0; c < ConfigImage::Channels; ++c)
        if (image.LogicUsed[c] != before[c]) emit ctx.channelTextChanged(c);
}

void PageLogic::T_LogicDescription_LostFocus() {
    notes_->leave();
}

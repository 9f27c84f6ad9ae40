/*
 * Prints the logic report. Each of ConfigImage::LogicBlocks blocks gets a numbered heading, column
 * heads, LinesPerBlock rows of output, first input, operation and second input, a description line
 * beside each row, and a closing bar. A block takes 0.8 + 0.9 + 8 × 0.75 + 0.8 = 8.5 lines. Pages
 * break only before a block, once line_ reaches PageLines. LogicDescriptionLines splits a block's
 * description into exactly one line per row.
 */
#include "model/channel_text.h"
#include "print/reports.h"

namespace {
using namespace ReportPage;

namespace Layout {
constexpr double BodyTop = 1134;
constexpr double PageLines = 27;  // a block starting here or lower goes on the next page
constexpr double Output = 1247.4;
constexpr double Input1 = 2097.9;
constexpr double Operation = 2835;
constexpr double Input2 = 3685.5;
constexpr double Description = 4819.5;
constexpr double BeforeHeading = 0.8;
constexpr double BeforeHeads = 0.9;
constexpr double PerLine = 0.75;
constexpr double BeforeBar = 0.8;
}  // namespace Layout

namespace Text {
constexpr int Title = 10;
constexpr int Block = 90;
constexpr int Input1 = 91;
constexpr int Input2 = 92;
constexpr int Function = 93;
constexpr int Output = 94;
constexpr int Description = 95;
}  // namespace Text

constexpr int DescriptionWidth = 55;  // characters of a description line
constexpr int LinesPerBlock = 8;
// Bits 2 and 3 of a row's fourth byte hold the operation: 0 marks the row unused, and 1 to 3 index
// the operation names.
constexpr int OperationMask = 12;
constexpr int OperationShift = 2;
constexpr char Unused[] = "  ---";

class LogicReport {
  public:
    explicit LogicReport(const ReportContext& ctx) : ctx_(ctx), c_(ctx.canvas) {}

    void run() {
        for (int b = 0; b < ConfigImage::LogicBlocks; ++b) {
            if (line_ >= Layout::PageLines) startPage();
            printBlock(b);
        }
    }

  private:
    double y() const { return Layout::BodyTop + LinePitch * line_; }

    void startPage() {
        if (page_ > 0) c_.newPage();
        ++page_;
        line_ = 0;
        PrintPageHeadder(ctx_, ReportTitle(ctx_, Text::Title), PageText(ctx_, page_));
    }

    void printBlock(int b) {
        // Always LinesPerBlock entries, so lines[j] exists for every row.
        const QStringList lines = LogicDescriptionLines(ctx_.image.LogicText[b], LinesPerBlock);
        line_ += Layout::BeforeHeading;
        SendToPrinter(c_, Layout::Output, y(), LargeSize, true,
                      ctx_.text(Text::Block) + QStringLiteral("  :") + NumberText(b + 1));
        line_ += Layout::BeforeHeads;
        const std::pair<double, int> heads[] = {{Layout::Output, Text::Output},
                                                {Layout::Input1, Text::Input1},
                                                {Layout::Operation, Text::Function},
                                                {Layout::Input2, Text::Input2},
                                                {Layout::Description, Text::Description}};
        for (const auto& [x, n] : heads) SendToPrinter(c_, x, y(), SmallSize, false, ctx_.text(n));
        for (int j = 0; j < LinesPerBlock; ++j) {
            line_ += Layout::PerLine;
            // Rows are stored flat, LinesPerBlock per block, so row 3 of block 2 is index 8 × 2 +
            // 3 = 19.
            const auto& row = ctx_.image.LogicLine[LinesPerBlock * b + j];
            // For example, row[3] = 8 gives (8 & 12) >> 2 = 2, which is "Or ". With operation 0
            // every cell, the operation included, prints "  ---".
            const int operation = (row[3] & OperationMask) >> OperationShift;
            static const char* const names[] = {"", "And", "Or ", "Xor"};
            QString cells[4];
            if (operation == 0) {
                for (QString& cell : cells) cell = QLatin1String(Unused);
            } else {
                cells[0] = LogicChannel(row[0], 0, 0) + QStringLiteral(" =");
                cells[1] = LogicChannel(row[1], row[3], 1);
                cells[2] = QLatin1String(names[operation]);
                cells[3] = LogicChannel(row[2], row[3], 2);
            }
            const double xs[] = {Layout::Output, Layout::Input1, Layout::Operation, Layout::Input2};
            for (int k = 0; k < 4; ++k) SendToPrinter(c_, xs[k], y(), SmallSize, true, cells[k]);
            SendToPrinter(c_, Layout::Description, y(), SmallSize, false, lines[j]);
        }
        line_ += Layout::BeforeBar;
        PrintBar(c_, y());
    }

    const ReportContext& ctx_;
    ReportCanvas& c_;
    double line_ = 37;  // past the page limit: the first block starts page 1
    int page_ = 0;
};
}  // namespace

QStringList LogicDescriptionLines(const QString& description, int count) {
    QStringList lines;
    QString rest = description;
    // Each pass appends exactly one line, so the result always has count lines; once the text runs
    // out the rest are empty.
    while (lines.size() < count) {
        // A line ends at its first CR LF, LF or CR, or after DescriptionWidth characters.
        qsizetype end = -1;
        // Index DescriptionWidth is checked too, so a break right after a full 55-character line
        // ends that line without adding an empty one.
        for (qsizetype i = 0; i < rest.size() && i <= DescriptionWidth; ++i) {
            if (rest[i] == QLatin1Char('\r') || rest[i] == QLatin1Char('\n')) {
                end = i;
                break;
            }
        }
        if (end < 0) {
            lines << rest.left(DescriptionWidth);
            rest = rest.mid(DescriptionWidth);
            continue;
        }
        lines << rest.left(end);
        // CR LF counts as one break, and so does a lone CR or LF; "A\r\nB" gives "A", "B", then
        // empty lines.
        const bool pair = rest[end] == QLatin1Char('\r') && end + 1 < rest.size() &&
                          rest[end + 1] == QLatin1Char('\n');
        rest = rest.mid(end + (pair ? 2 : 1));
    }
    return lines;
}

void PrintLogic(const ReportContext& ctx) {
    LogicReport(ctx).run();
}

/*
 * Lays out the Differences report on a ReportCanvas. Each page gets a header with the product name
 * and title plus the compared line. Next come the leftOut text and a blank line when there is any,
 * then every difference, wrapped by fitRows with continuation rows indented. put breaks pages per
 * row, so a wrapped difference may continue on the next page. PrintDifferences ends the canvas and
 * reports the outcome; PaintDifferences and WriteDifferencesPdf build the canvas and context for a
 * device or a PDF file.
 */
#include "print/differences_report.h"

#include "files/language_locale.h"
#include "files/more_texts.h"
#include "model/product.h"

namespace {
using namespace ReportPage;

namespace Layout {
constexpr double ComparedY = 1360.8;
constexpr double BodyTop = 1984.5;
constexpr int PageLines = 32;
constexpr double Indent = 567;  // continuation rows of a long line
}  // namespace Layout

// Splits t into rows that fit width, at spaces where it can; a word wider than a row is cut.
QStringList fitRows(ReportCanvas& c, const QString& t, double firstWidth, double nextWidth) {
    QStringList rows;
    QString rest = t;
    double width = firstWidth;
    // Shortens cut one character at a time until the prefix fits, never below one character, so
    // every pass consumes text. The last space within cut + 1 characters then moves the break
    // there, which lets a space right after the fitting part count. For example, "alpha beta
    // gamma" with 12 characters fitting gives cut 12 and a space at 10, so the row is "alpha beta"
    // and the rest "gamma".
    while (c.textWidth(SmallSize, false, rest) > width) {
        qsizetype cut = rest.size();
        while (cut > 1 && c.textWidth(SmallSize, false, rest.left(cut)) > width) --cut;
        const qsizetype space = rest.left(cut + 1).lastIndexOf(QLatin1Char(' '));
        if (space > 0) cut = space;
        rows << rest.left(cut);
        rest = rest.mid(cut).trimmed();
        width = nextWidth;
    }
    // Empty text still yields one empty row; a remainder emptied by trimming adds none.
    if (!rest.isEmpty() || rows.isEmpty()) rows << rest;
    return rows;
}

class DifferencesPrinter {
  public:
    DifferencesPrinter(const ReportContext& ctx, const DifferenceReport& report)
        : ctx_(ctx), c_(ctx.canvas), report_(report) {}

    void run() {
        startPage();
        if (!report_.leftOut.isEmpty()) {
            for (const auto& row : rowsOf(report_.leftOut)) put(row.first, row.second);
            ++line_;
        }
        // With no differences, the report prints the single no-differences text.
        const QStringList lines = report_.lines.isEmpty()
                                      ? QStringList{ctx_.texts.more(MoreText::NoDifferences)}
                                      : report_.lines;
        for (const QString& line : lines)
            for (const auto& row : rowsOf(line)) put(row.first, row.second);
    }

  private:
    using Row = std::pair<QString, double>;  // text and its left edge

    std::vector<Row> rowsOf(const QString& t) {
        // Continuation rows are narrower by Indent and start that far right of TextLeft.
        const double full = RightEdge - TextLeft;
        std::vector<Row> out;
        bool first = true;
        for (const QString& row : fitRows(c_, t, full, full - Layout::Indent)) {
            out.emplace_back(row, first ? TextLeft : TextLeft + Layout::Indent);
            first = false;
        }
        return out;
    }

    void put(const QString& text, double x) {
        // The page limit is checked before every row, not per difference.
        if (line_ >= Layout::PageLines) startPage();
        SendToPrinter(c_, x, Layout::BodyTop + LinePitch * line_, SmallSize, false, text);
        ++line_;
    }

    void startPage() {
        if (page_ > 0) c_.newPage();
        ++page_;
        PrintPageHeadder(ctx_,
                         QLatin1String(Product::Name) + QLatin1Char(' ') +
                             ctx_.texts.more(MoreText::Differences),
                         PageText(ctx_, page_));
        SendToPrinter(c_, TextLeft, Layout::ComparedY, SmallSize, true, report_.compared);
        line_ = 0;
    }

    const ReportContext& ctx_;
    ReportCanvas& c_;
    const DifferenceReport& report_;
    int page_ = 0;
    int line_ = 0;
};
}  // namespace

ReportResult PrintDifferences(const ReportContext& ctx, const DifferenceReport& report) {
    ctx.canvas.setFontName(QLatin1String(ReportPage::FontName));
    DifferencesPrinter(ctx, report).run();
    // Returns Printed only when the canvas ends without error.
    return ctx.canvas.end() ? ReportResult::Printed : ReportResult::Failed;
}

ReportResult PaintDifferences(QPagedPaintDevice& device, const ReportSource& source,
                              const DifferenceReport& report) {
    PainterCanvas canvas(device);
    // A device that could not be opened fails before anything is drawn.
    if (!canvas.isActive()) return ReportResult::Failed;
    const ReportContext ctx{canvas, source.image, source.texts, source.now,
                            LanguageLocale(source.texts)};
    return PrintDifferences(ctx, report);
}

PdfResult WriteDifferencesPdf(const ReportSource& source, const DifferenceReport& report,
                              const QString& path) {
    return WritePdf(source.texts.more(MoreText::Differences), path, [&](QPagedPaintDevice& device) {
        return PaintDifferences(device, source, report);
    });
}

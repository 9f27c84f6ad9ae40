#pragma once

#include <QDateTime>
#include <QLocale>
#include <QTest>
#include <memory>

#include "files/language.h"
#include "print/recording_canvas.h"
#include "print/report_icons.h"
#include "print/reports.h"
#include "support/test_env.h"

// A report run on a recording canvas. Language text n reads "Tn", so a test sees which
// text went where; the clock is fixed.
struct ReportRun {
    std::unique_ptr<ConfigImage> image = newImage();
    LanguageTable texts;
    RecordingCanvas canvas;
    QLocale locale{QLocale::English};

    ReportRun() {
        for (int n = 0; n <= LanguageTable::MaxText; ++n)
            texts.LangText[n] = QStringLiteral("T%1").arg(n);
    }

    ReportResult run(ReportKind kind) {
        const ReportContext ctx{canvas, *image, texts, QDateTime(QDate(2026, 3, 9), QTime(14, 5)),
                                locale};
        return PrintReport(kind, ctx);
    }

    // The row top of body line r of a report whose body starts at top.
    static double row(double top, double r) { return top + 396.9 * r; }
    // Where a text of that size sits on a row with a 20-pixel icon.
    static double onIconRow(double rowTop, int points) {
        return rowTop + 300 - RecordingCanvas::heightOf(points);
    }

    // The recorded texts whose text starts with prefix, in drawing order.
    std::vector<RecordingCanvas::Op> textsStartingWith(const QString& prefix) const {
        std::vector<RecordingCanvas::Op> out;
        for (const auto& op : canvas.all(RecordingCanvas::Kind::Text))
            if (op.text.startsWith(prefix)) out.push_back(op);
        return out;
    }
    int count(const QString& text) const { return int(canvas.texts().count(text)); }
};

// Positions are computed from decimal twips: compare to a hundredth.
inline bool near(double a, double b) {
    return std::abs(a - b) < 0.01;
}

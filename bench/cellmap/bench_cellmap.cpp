// Times a full redraw of the 128-cell channel matrix with the real cell pictures, as a held
// arrow key or a group command causes it, and prints the median and the worst of the runs.
//
// usage: bench_cellmap [--runs N]      (default 200; runs offscreen without a display)
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "common/bench_run.h"
#include "editors/cell_map.h"

namespace {
constexpr int Cells = 128, Columns = 8, States = 4, CellPixels = 15;
constexpr double TargetMs = 5.0;

std::vector<QIcon> pictures(int first) {
    std::vector<QIcon> out;
    for (int s = 0; s < States; ++s) {
        const QString path = QStringLiteral(":/icons/matrix/%1.svg").arg(first + s);
        out.emplace_back(path);
        if (out.back().pixmap(CellPixels).isNull()) {
            std::fprintf(stderr, "cannot draw %s\n", qPrintable(path));
            std::exit(1);
        }
    }
    return out;
}
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(icons);
    const int runs = Bench::Runs(app.arguments(), 200);

    CellMap map(Cells, Columns, QSize(CellPixels, CellPixels));
    map.setPictures(pictures(0), pictures(States));
    QStringList rows, columns;
    for (char c = 'A'; c <= 'P'; ++c) rows << QString(QLatin1Char(c));
    for (int i = 1; i <= Columns; ++i) columns << QString::number(i);
    map.setRowLabels(rows);
    map.setColumnLabels(columns);
    map.resize(map.sizeHint());
    for (int c = 0; c < Cells; ++c) map.setState(c, c % States);

    const qreal ratio = app.devicePixelRatio();
    QImage target(map.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(ratio);
    std::vector<double> ms;
    for (int run = 0; run <= runs; ++run) {
        map.setCursor(run % Cells);  // every redraw has the cursor somewhere else
        QElapsedTimer clock;
        clock.start();
        QPainter painter(&target);
        map.render(&painter);
        painter.end();
        if (run > 0) ms.push_back(double(clock.nsecsElapsed()) / 1e6);  // run 0 fills caches
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    std::printf("full redraw of %d cells, %d runs at pixel ratio %.1f\n", Cells, runs, ratio);
    std::printf("  median %.3f ms   min %.3f ms   max %.3f ms   (target: under %.1f ms)\n", median,
                ms.front(), ms.back(), TargetMs);
    return 0;
}

#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "print/report_canvas.h"

// A canvas that keeps what a report drew, for checking texts and positions. Text sizes come
// from a simple fixed rule, so positions do not depend on the fonts installed.
class RecordingCanvas : public ReportCanvas {
  public:
    enum class Kind { Text, Rect, Icon, NewPage, End };
    struct Op {
        Kind kind = Kind::Text;
        int page = 1;
        double x = 0, y = 0, x2 = 0, y2 = 0;
        int points = 0;
        bool bold = false;
        QString text;
        int picno = -1;
    };
    // An operation of kind on the current page.
    Op op(Kind kind) const;

    // The widths and heights the rule gives: 0.5 em per character, 1.15 em high.
    static double widthOf(int points, const QString& text);
    static double heightOf(int points);

    void setFontName(const QString& name) override { fontName = name; }
    void text(double x, double y, int points, bool bold, const QString& text) override;
    double textWidth(int points, bool bold, const QString& text) override;
    double textHeight(int points, bool bold, const QString& text) override;
    void fillRect(double x1, double y1, double x2, double y2) override;
    void icon(double x, double y, int picno) override;
    void newPage() override;
    bool end() override;

    // The recorded operations of one kind, in drawing order.
    std::vector<Op> all(Kind kind) const;
    // Every text in drawing order.
    QStringList texts() const;
    // The first text equal to t, or nullptr.
    const Op* findText(const QString& t) const;

    QString fontName;
    std::vector<Op> ops;
    int page = 1;
};

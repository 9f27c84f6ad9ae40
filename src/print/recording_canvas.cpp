/*
 * Records each drawing call as an Op tagged with the current page, so a report can be checked
 * without a device. Text sizes follow a fixed rule of EmWidth per character and EmHeight per line,
 * scaled by the point size and TwipsPerPoint. newPage records the break before incrementing page,
 * so the NewPage op carries the page it ends. end always succeeds.
 */
#include "print/recording_canvas.h"

#include <QStringList>

namespace {
constexpr double EmWidth = 0.5;
constexpr double EmHeight = 1.15;
}  // namespace

RecordingCanvas::Op RecordingCanvas::op(Kind kind) const {
    Op o;
    o.kind = kind;
    o.page = page;
    return o;
}

double RecordingCanvas::widthOf(int points, const QString& text) {
    // For example, 9 points and "abcd" give 0.5 × 9 × TwipsPerPoint × 4 = 18 × TwipsPerPoint,
    // whatever the characters.
    return EmWidth * points * TwipsPerPoint * text.size();
}

double RecordingCanvas::heightOf(int points) {
    return EmHeight * points * TwipsPerPoint;
}

void RecordingCanvas::text(double x, double y, int points, bool bold, const QString& text) {
    Op op = this->op(Kind::Text);
    op.x = x;
    op.y = y;
    op.points = points;
    op.bold = bold;
    op.text = text;
    ops.push_back(op);
}

double RecordingCanvas::textWidth(int points, bool, const QString& text) {
    return widthOf(points, text);
}

double RecordingCanvas::textHeight(int points, bool, const QString&) {
    return heightOf(points);
}

void RecordingCanvas::fillRect(double x1, double y1, double x2, double y2) {
    Op op = this->op(Kind::Rect);
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    ops.push_back(op);
}

void RecordingCanvas::icon(double x, double y, int picno) {
    Op op = this->op(Kind::Icon);
    op.x = x;
    op.y = y;
    op.picno = picno;
    ops.push_back(op);
}

void RecordingCanvas::newPage() {
    ops.push_back(op(Kind::NewPage));
    ++page;
}

bool RecordingCanvas::end() {
    ops.push_back(op(Kind::End));
    return true;
}

std::vector<RecordingCanvas::Op> RecordingCanvas::all(Kind kind) const {
    std::vector<Op> out;
    for (const Op& op : ops)
        if (op.kind == kind) out.push_back(op);
    return out;
}

QStringList RecordingCanvas::texts() const {
    QStringList out;
    for (const Op& op : ops)
        if (op.kind == Kind::Text) out << op.text;
    return out;
}

const RecordingCanvas::Op* RecordingCanvas::findText(const QString& t) const {
    // Returns the first match in drawing order, as a pointer into ops that stays valid only until
    // ops changes.
    for (const Op& op : ops)
        if (op.kind == Kind::Text && op.text == t) return &op;
    return nullptr;
}

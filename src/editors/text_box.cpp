#include "editors/text_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QValidator>
#include <algorithm>

#include "editors/entry_rules.h"
#include "editors/options_context.h"
#include "model/cp1252.h"

namespace {
const QString StoredBreak = QStringLiteral("\r\n");
constexpr QChar ShownBreak = u'\n';

// Every line-break form (CR LF, CR, LF) as LF.
QString withLf(QString text) {
    text.replace(StoredBreak, QString(ShownBreak));
    text.replace(u'\r', ShownBreak);
    return text;
}

int storedLength(const QString& shown, bool multiLine) {
    return int(multiLine ? shown.size() + shown.count(ShownBreak) : shown.size());
}

bool isControl(QChar c) {
    return c.category() == QChar::Other_Control;
}

// Control characters of a shown text other than the line breaks of a multi-line box.
int controlsIn(const QString& shown, bool multiLine) {
    return int(std::count_if(shown.begin(), shown.end(), [multiLine](QChar c) {
        return isControl(c) && !(multiLine && c == ShownBreak);
    }));
}

// The one-line box runs every edit through this (typed, pasted, dropped, composed); QLineEdit
// takes a refused edit back and reports it with inputRejected.
class RuleValidator : public QValidator {
  public:
    RuleValidator(const TextRule& rule, QObject* parent) : QValidator(parent), rule_(rule) {}
    State validate(QString& input, int&) const override {
        return rule_.accepts(input) ? Acceptable : Invalid;
    }

  private:
    const TextRule& rule_;
};
}  // namespace

bool TextRule::accepts(const QString& shown) const {
    return storedLength(shown, multiLine) <= room && Cp1252::canStore(shown) &&
           controlsIn(shown, multiLine) <= controls;
}

MultiLineBox::MultiLineBox(QWidget* parent) : QPlainTextEdit(parent) {
    // Tab moves on to the next field, as from every other box.
    setTabChangesFocus(true);
}

QString MultiLineBox::shownText() const {
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, ShownBreak);
    text.replace(QChar::LineSeparator, ShownBreak);
    return text;
}

bool MultiLineBox::takes(const QString& inserted) const {
    const QTextCursor cursor = textCursor();
    QString text = shownText();
    text.replace(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(),
                 inserted);
    return !accepts || accepts(text);
}

void MultiLineBox::keyPressEvent(QKeyEvent* event) {
    QString inserted;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        inserted = ShownBreak;
    else if (!event->text().isEmpty() && !isControl(event->text().at(0)))
        inserted = event->text();  // a character beyond 16 bits comes as a surrogate pair
    if (!inserted.isEmpty() && !takes(inserted)) {
        event->accept();
        emit refused();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineBox::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty() && !takes(withLf(event->commitString()))) {
        emit refused();
        QInputMethodEvent ended;  // ends the composition without its text
        QPlainTextEdit::inputMethodEvent(&ended);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

// Paste and drop both end here.
void MultiLineBox::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) return;
    const QString text = withLf(source->text());
    if (!takes(text)) {
        emit refused();
        return;
    }
    insertPlainText(text);
    ensureCursorVisible();
}

TextBox::TextBox(OptionsContext& ctx, QWidget* box, int limit, bool multiLine, Stored stored)
    : QObject(box), ctx_(ctx), stored_(std::move(stored)) {
    rule_.limit = limit;
    rule_.multiLine = multiLine;
    rule_.room = limit;
}

TextBox::TextBox(OptionsContext& ctx, QLineEdit* box, int limit, Stored stored)
    : TextBox(ctx, box, limit, false, std::move(stored)) {
    line_ = box;
    box->setValidator(new RuleValidator(rule_, this));
    connect(box, &QLineEdit::inputRejected, this, &TextBox::refuse);
    connect(box, &QLineEdit::textEdited, this, &TextBox::store);
}

TextBox::TextBox(OptionsContext& ctx, MultiLineBox* box, int limit, Stored stored)
    : TextBox(ctx, box, limit, true, std::move(stored)) {
    lines_ = box;
    box->accepts = [this](const QString& shown) { return rule_.accepts(shown); };
    connect(box, &MultiLineBox::refused, this, &TextBox::refuse);
    connect(box, &QPlainTextEdit::textChanged, this, [this] { store(lines_->shownText()); });
}

void TextBox::fill() {
    const QString& stored = stored_();
    const QString shown = rule_.multiLine ? withLf(stored) : stored;
    rule_.room = std::max(rule_.limit, storedLength(shown, rule_.multiLine));
    rule_.controls = controlsIn(shown, rule_.multiLine);
    if (line_) {
        const QSignalBlocker quiet(line_);
        line_->setText(shown);
    } else {
        const QSignalBlocker quiet(lines_);
        lines_->setPlainText(shown);
    }
}

void TextBox::leave() {
    // The stored text is cleaned, not the box's: a loaded text may be longer than the limit.
    QString& stored = stored_();
    const QString cleaned = Entry::StripQuotes(stored);
    const bool changed = cleaned != stored;
    if (changed) {
        stored = cleaned;
        ctx_.setChanged();
    }
    // Filling again also gives a shortened loaded text its new, smaller room.
    if (changed || rule_.room > rule_.limit) fill();
}

void TextBox::store(const QString& shown) {
    QString text = shown;
    if (rule_.multiLine) text.replace(ShownBreak, StoredBreak);
    QString& stored = stored_();
    if (text == stored) return;
    stored = text;
    ctx_.setChanged();
    emit edited();
}

void TextBox::refuse() {
    ctx_.session.prompter.beep();
}

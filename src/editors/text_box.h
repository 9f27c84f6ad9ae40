#pragma once

#include <QObject>
#include <QPlainTextEdit>
#include <QString>
#include <functional>

class OptionsContext;
class QLineEdit;

// What a free-text box takes: characters the configuration file stores, no control character
// but the line breaks of a multi-line box, and a text no longer than the room. The room is the
// limit, or the stored text's own length when that is longer (a loaded text is shown whole and
// may shrink); the control characters a loaded text had may stay too. The rule stays the same
// while the box shows one filling, so an undo never reaches a text it refuses.
struct TextRule {
    int limit = 0;
    bool multiLine = false;
    int room = 0;
    int controls = 0;

    bool accepts(const QString& shown) const;
};

// The multi-line box: shows line breaks as LF. Typed, pasted and dropped text is checked
// before it goes in; what the check refuses goes nowhere and the box reports it.
class MultiLineBox : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit MultiLineBox(QWidget* parent = nullptr);
    // The text with LF line breaks (no character replaced, unlike toPlainText).
    QString shownText() const;
    // Set by the TextBox bound to the box.
    std::function<bool(const QString& shown)> accepts;

  signals:
    void refused();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    // True when the text with the selection replaced by inserted is accepted.
    bool takes(const QString& inserted) const;
};

// Binds a free-text box of a page to its text in the image. Filling shows the stored text whole
// and changes nothing; every accepted edit is stored at once, sets Changed and emits edited;
// a refused character or a text beyond the limit beeps and stores nothing; leaving the box
// cleans the quotes of the stored text. The page calls fill() when it builds and leave() from
// lostFocus.
class TextBox : public QObject {
    Q_OBJECT
  public:
    // The text the box edits, looked up at each use (the page's channel or block may move).
    using Stored = std::function<QString&()>;

    TextBox(OptionsContext& ctx, QLineEdit* box, int limit, Stored stored);
    // A multi-line box shows LF and stores CR LF; a line break counts 2 towards the limit.
    TextBox(OptionsContext& ctx, MultiLineBox* box, int limit, Stored stored);

    void fill();
    // Every double quote of the stored text becomes an apostrophe (the file keeps texts
    // between double quotes); the box shows the stored text again.
    void leave();

  signals:
    // An edit was stored; the page reacts (a grid tooltip, ...).
    void edited();

  private:
    TextBox(OptionsContext& ctx, QWidget* box, int limit, bool multiLine, Stored stored);
    void store(const QString& shown);
    void refuse();

    OptionsContext& ctx_;
    QLineEdit* line_ = nullptr;
    MultiLineBox* lines_ = nullptr;
    Stored stored_;
    TextRule rule_;
};

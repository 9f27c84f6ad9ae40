#pragma once

#include <QFrame>
#include <QString>
#include <functional>

#include "editors/key_codes.h"
#include "editors/options_context.h"
#include "model/twips.h"

// What one field does with the focus and the keys; each part may be left empty.
struct FieldHandlers {
    // True when the key was used: it then goes no further. Entry fields hand every key here.
    std::function<bool(const KeyPress&)> key = {};
    std::function<void()> focus = {};
    std::function<void()> leave = {};
};

// One page frame of the options window. The window makes a page the first time it is needed
// and asks it to build itself from the image whenever it is shown.
class OptionsPage : public QFrame {
    Q_OBJECT
  public:
    OptionsPage(OptionsContext& ctx, const QString& frameName, QWidget* parent);

    // Fills every field from the image without running a change handler.
    virtual void build() = 0;
    // Focus and the window's own keys (Ctrl, Alt, F1) for every focusable child that was not
    // given handlers with watch().
    void watchRemaining();
    // The channel the page was last built for; handlers write there even when the main window
    // has moved on to another channel before a box is left.
    int channel() const { return ch; }

  protected:
    // A field of the page: its tag and help number for F1, and its handlers.
    void watch(QWidget* field, const QString& tag, int help, FieldHandlers handlers = {});
    // A key handler for fields whose only key is Enter: the focus goes to next, or back to the
    // main window when next is null or cannot take it.
    std::function<bool(const KeyPress&)> enterTo(QWidget* next);
    // The same for the last field of a channel page: Enter goes on to the description box.
    std::function<bool(const KeyPress&)> enterToDescription();
    // Another page's frame shown in front of this one (a frame inside a frame), made the first
    // time it is asked for and placed at its position in twips.
    template <class Page>
    Page& overlay(Page*& slot, const QRect& twips) {
        if (!slot) {
            slot = new Page(ctx, this);
            slot->watchRemaining();
            slot->hide();
        }
        slot->setGeometry(Twips::toPixels(twips.x()), Twips::toPixels(twips.y()),
                          Twips::toPixels(twips.width()), Twips::toPixels(twips.height()));
        return *slot;
    }

    QString text(int n) const { return ctx.text(n); }
    void focusTo(QWidget* field);
    void focusToMain() { emit ctx.focusToMain(); }
    // Builds the page for the current channel: remembers it as the page's channel.
    void takeCurrentChannel() { ch = image.CurChannel & 127; }
    std::uint8_t& byte(int i) { return image.ChannelData[ch][i]; }
    // An option button of the page gives its channel another type code of the page's family:
    // the type the grid keeps, the grid cell's icon and tooltip and the caption follow at once,
    // and Changed is set. False, and nothing done, when the channel has that type already.
    bool takeType(std::uint8_t type);

    OptionsContext& ctx;
    ConfigImage& image;
    int ch = 0;
};

// Background colours of the pages.
namespace PageColour {
QColor window();
QColor buttonFace();
}  // namespace PageColour
// Sets the background of a box (window colour, button face, the focus colours of some pages).
void SetBackground(QWidget* field, const QColor& colour);

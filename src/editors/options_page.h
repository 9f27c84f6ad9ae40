#pragma once

#include <QFrame>
#include <QString>

#include "editors/key_codes.h"
#include "editors/options_context.h"

// One page frame of the options window. The window hides every frame, then asks the page of
// the page key or of the current channel's type to build itself from the image.
class OptionsPage : public QFrame {
    Q_OBJECT
  public:
    OptionsPage(OptionsContext& ctx, const QString& frameName, QWidget* parent);

    // Fills every field from the image without running a change handler, and shows the page.
    virtual void build() = 0;
    // Routes focus and keys of every focusable child that was not registered with watch().
    void watchRemaining();
    // The channel the page was last built for; handlers write there even when the main window
    // has moved on to another channel before a box is left.
    int channel() const { return ch; }

  protected:
    // A field of the page: its tag and help number for F1; its focus changes and keys reach
    // gotFocus, lostFocus and keyDown. Entry fields hand every key to keyDown.
    void watch(QWidget* field, const QString& tag = {}, int help = 0);
    virtual void gotFocus(QWidget*) {}
    virtual void lostFocus(QWidget*) {}
    // True when the key was used (it then does not reach the control).
    virtual bool keyDown(QWidget*, const KeyPress&) { return false; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    QString text(int n) const { return ctx.text(n); }
    void focusTo(QWidget* field);
    void focusToMain() { emit ctx.focusToMain(); }
    // Builds the page for the current channel: remembers it as the page's channel.
    void takeCurrentChannel() { ch = image.CurChannel & 127; }
    std::uint8_t& byte(int i) { return image.ChannelData[ch][i]; }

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

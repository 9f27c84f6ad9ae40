#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "editors/key_codes.h"
#include "editors/page_key.h"
#include "files/session.h"

class QLineEdit;
class QWidget;
class PageDescription;

// What F1 explains: the field the user is in (or was in before a message box took over).
struct HelpTopic {
    QString tag;
    int help = 0;
};

// What every setup page shares: the session, the entry state of the options window, the
// entry routines that write a box and the image together, and the way back to the main
// window. The options window owns one and forwards its signals.
class OptionsContext : public QObject {
    Q_OBJECT
  public:
    OptionsContext(Session& session, QWidget* form);

    Session& session;
    ConfigImage& image;
    QString text(int n) const { return session.texts.text(n); }

    // Set when a field gets the focus: the first digit then replaces the value.
    bool FirstKeystroke = false;
    HelpTopic helpTopic;
    // Set while the options window is destroyed.
    bool closing = false;
    // The focused field stays the focused field while a message box is over the window.
    bool focusKeptForDialog = false;

    // The tag and help number a field gives to the help topic when it gets the focus.
    static void setHelp(QWidget* field, const QString& tag, int help);
    static HelpTopic helpOf(const QWidget* field);

    void Object_focus(QWidget* obj);
    // Packed BCD in two digits; the box shows the digits. Sets Changed.
    int Object_NumIn(QLineEdit* obj, int Oldval, int Minval, int MaxVal, int Keyval);
    // Decimal up to three digits, shown with the mask. Sets Changed.
    int Object_NumInDec(QLineEdit* obj, int Oldval, int MaxVal, int Keyval, const QString& Maske);
    // Decimal straight into byte idx of the channel's parameter block, shown "000".
    void Object_NummaxRangeIn(QLineEdit* obj, int channel, int idx, int TasteTryk, int Maxrange);
    // Channel reference straight into byte idx of the channel's parameter block.
    void Object_ChannelIn(QLineEdit* obj, int channel, int idx, int TasteTryk);
    // The same, also accepting the pseudo-channels X, Y, Z and W.
    void Object_DisableChannelInput(QLineEdit* obj, int channel, int idx, int TasteTryk);
    // The seconds count in bytes of1 + 1 .. of1 + 3 of the channel as hours, minutes, seconds.
    void SekToTimer(int channel, int of1, QLineEdit* hours, QLineEdit* minutes, QLineEdit* seconds);

    void setChanged() { image.Changed = true; }
    void setCaption(const QString& caption);
    // The caption of a channel's page: its address and its type's name.
    void setChannelCaption(int ch);
    // F1: the help text of the help topic.
    void ShowHelp();
    // The options window sees every key first: Ctrl or Alt send the focus to the main window,
    // F1 shows the help. True when the key was used here.
    bool formKeyDown(const KeyPress& key);

    // The description area below every channel page; null until a channel page was shown.
    PageDescription* description() const { return description_; }
    void setDescription(PageDescription* description) { description_ = description; }

  signals:
    void channelTypeChanged(int ch);
    void channelTextChanged(int ch);
    void gridRefreshNeeded();
    void focusToMain();
    void editMenuRefreshNeeded();
    void languageChanged(int lang);
    // A page asks the options window to show another page (the language page's Ok).
    void pageRequested(PageKey key);

  private:
    QWidget* form_;
    PageDescription* description_ = nullptr;
};

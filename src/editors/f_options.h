#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "editors/page_key.h"
#include "files/session.h"

class OptionsPage;
class QVBoxLayout;

// F_options lives as long as the main window and is never modal, so the user can keep it
// open beside the grid while moving from channel to channel. It knows the main window only
// through its signals.
class F_options : public QWidget {
    Q_OBJECT
  public:
    explicit F_options(Session& session, QWidget* parent = nullptr);
    ~F_options() override;

    void setPageKey(PageKey key);
    PageKey pageKey() const;
    // The page shown now; null where the window shows no page of its own.
    OptionsPage* currentPage() const;
    // Rebuilds the page from the image and the texts.
    void Update_Option_Form_elements();
    // Opening a counter (26), bus time (30) or multiplexer (31) channel: the main settings
    // page with the focus on that type's combo box.
    void focusMainSettingsCombo(int type);

  signals:
    void channelTypeChanged(int ch);  // redraw the cell: icon, visibility, tooltip
    void channelTextChanged(int ch);  // rebuild the cell's tooltip
    void gridRefreshNeeded();         // Update_Form_Elements of the main window
    void focusToMain();               // a page ends editing
    void editMenuRefreshNeeded();     // Edit items depend on settings bytes 13 and 51
    void languageChanged(int lang);   // the language page installed new texts

  protected:
    // Activation rebuilds the page, and the About page gives the focus straight back.
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> d;
    QVBoxLayout* layout_ = nullptr;
};

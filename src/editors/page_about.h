#pragma once

#include "editors/options_page.h"

class QLabel;

// "omkring": the product picture, the version and the distributor's contact lines.
class PageAbout : public OptionsPage {
    Q_OBJECT
  public:
    PageAbout(OptionsContext& ctx, QWidget* parent);
    void build() override;

    static QString contactLines();

  private:
    QLabel* picture_;
    QLabel* contact_;
    QLabel* version_;
    // Read at the first showing; the page is rebuilt on every activation of the window.
    bool pictureShown_ = false;
};

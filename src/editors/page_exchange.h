#pragma once

#include "editors/page_matrix.h"

// The data-exchange mask page (Edit > Exchange): the channel matrix in its exchange mode.
class PageExchange : public PageMatrix {
    Q_OBJECT
  public:
    using PageMatrix::PageMatrix;
    void build() override;
};

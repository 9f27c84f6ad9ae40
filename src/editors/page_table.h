#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "editors/page_key.h"

class OptionsContext;
class OptionsPage;
class QWidget;

// Every setup page is one class derived from OptionsPage and one row below. The options window
// makes a row's page the first time it is shown, so its start cost does not grow with the
// number of pages.
using PageMaker = OptionsPage* (*)(OptionsContext&, QWidget*);

template <class Page>
OptionsPage* MakePage(OptionsContext& ctx, QWidget* parent) {
    return new Page(ctx, parent);
}

// The module-wide pages. A key whose page is not built yet (make = nullptr) still gets its
// caption and an empty window.
struct KeyPageRow {
    PageKey key;
    int captionText;      // language text of the caption
    int captionText2;     // a second text after a blank, or -1
    const char* product;  // fixed text after a blank, or nullptr
    PageMaker make;
};
const std::vector<KeyPageRow>& KeyPageTable();

// The page of a channel by its type code. Codes in no row show the description area alone.
struct TypePageRow {
    std::vector<std::uint8_t> codes;
    PageMaker make;
};
const std::vector<TypePageRow>& TypePageTable();

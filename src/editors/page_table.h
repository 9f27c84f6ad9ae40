#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class OptionsContext;
class OptionsPage;
class QWidget;

// Every setup page is one class derived from OptionsPage (its frame) and one row below. The
// options window makes one of each at start, hides them all before every rebuild and asks the
// row's page to build itself; a page that shows a second frame finds it with
// OptionsContext::frame (the description area is PageDescription::of).
using PageMaker = OptionsPage* (*)(OptionsContext&, QWidget*);

template <class Page>
OptionsPage* MakePage(OptionsContext& ctx, QWidget* parent) {
    return new Page(ctx, parent);
}

// The pages of the fixed page keys, in the order the keys are compared. A key whose page is not
// built yet (make = nullptr) still gets its caption and an empty window.
struct KeyPageRow {
    const char* key;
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

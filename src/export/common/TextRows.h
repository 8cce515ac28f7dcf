#pragma once

#include "engine/page/Page.h"

#include <vector>

namespace vq {

// The texts of a page gathered into printed lines: texts whose tops lie within half a line
// of each other share a row. Rows run top to bottom, texts in a row left to right. Formats
// that lay text on a grid (plain text, spreadsheets) read pages through this.
struct TextRow
{
    double top = 0;                      // tenths of a millimetre, the row's first text
    std::vector<const PageText *> texts; // point into the page, which must outlive the row
};

std::vector<TextRow> textRows(const Page &page);

// The horizontal extent (tenths of a millimetre) the text takes in its box when its width,
// in the same unit, is `width`: where its alignment puts it.
double alignedLeft(const PageText &text, double width);

} // namespace vq

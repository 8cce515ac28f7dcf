#pragma once

#include "engine/ReportEnums.h"
#include "engine/TextWidths.h"

#include <QColor>
#include <QRectF>
#include <QStringList>

#include <memory>

namespace vq {

class PrintContext;
class TVQFrame;

// How a text element's lines look on a page.
struct TextLook
{
    // The font (sized in points) and the widths of its texts; required.
    std::shared_ptr<TextWidths> widths;
    QColor color = Qt::black;
    QColor background; // invalid: transparent
    TextAlignment alignment = TextAlignment::taLeftJustify;
    const TVQFrame *frame = nullptr; // not owned; lives as long as its element
    double frameScale = 1.0;         // tenths of a millimetre per frame pixel
};

// Prints lines from the top of `rect` (tenths of a millimetre on the page), one line height
// apart, aligned across it and cut to it, over the background and under the frame.
//
// With `stretch` the box grows to hold every line. Lines that would pass the context's
// bottom limit are left for the next column or page, where they print from the band's top in
// a box of their own (background and frame again); a context that cannot continue cuts them.
// A continuation at the top of a column always prints at least one line, so it ends.
void printTextLines(PrintContext &context, QRectF rect, const QStringList &lines,
                    const TextLook &look, bool stretch);

} // namespace vq

/*
 * Lays text lines out as page items. printTextLines grows the box when stretching, works out how
 * many lines fit above the context's bottom limit, prints them through emitBox and leaves the rest
 * as a continuation that prints from the next context's origin. emitBox draws the background, one
 * PageText per non-empty line and then the frame, and extends the context's bottom to the box.
 */
#include "engine/PrintedText.h"

#include "engine/PrintContext.h"
#include "engine/TVQFrame.h"

#include <algorithm>

namespace vq {

namespace {

// Left justify, and any value not named here, falls back to Qt::AlignLeft.
Qt::Alignment qtAlignment(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::taRightJustify:
        return Qt::AlignRight;
    case TextAlignment::taCenter:
        return Qt::AlignHCenter;
    case TextAlignment::taLeftJustify:
        break;
    }
    return Qt::AlignLeft;
}

void emitBox(PrintContext &context, const QRectF &box, const QStringList &lines,
             const TextLook &look, double lineHeight)
{
    Page &page = context.page();
    if (look.background.isValid() && box.height() > 0)
        page.add(PageRect{box, Qt::NoPen, QBrush(look.background)});
    double y = box.top();
    for (const QString &line : lines) {
        if (y >= box.bottom())
            break; // lines below the box would only be cut away
        // An empty line adds no item but still takes up its line height.
        if (line.isEmpty()) {
            y += lineHeight;
            continue;
        }
        // Text widths are in hundredths of a millimetre and boxes in tenths, hence the scale in
        // the check below: a box 500 tenths wide holds a line up to 5000 wide.
        const QRectF lineBox(box.left(), y, box.width(), lineHeight);
        // A line inside its box needs no clip, which outputs pay for (PDF: a state per line).
        const bool inside = lineBox.bottom() <= box.bottom()
                            && look.widths->width(line) <= box.width() * printfonts::kMeasureScale;
        page.add(PageText{lineBox, inside ? QRectF() : box, line, look.widths->font(), look.color,
                          qtAlignment(look.alignment)});
        y += lineHeight;
    }
    if (look.frame)
        look.frame->print(page, box, look.frameScale);
    context.extendTo(box.bottom());
}

} // namespace

void printTextLines(PrintContext &context, QRectF rect, const QStringList &lines,
                    const TextLook &look, bool stretch)
{
    // TextWidths heights are in hundredths; dividing by kMeasureScale gives tenths.
    const double lineHeight = look.widths->height() / printfonts::kMeasureScale;
    if (stretch)
        rect.setHeight(std::max(rect.height(), lines.size() * lineHeight));
    const double limit = context.bottomLimit();
    // A zero line height also takes this path, so the division below never runs with it.
    if (rect.bottom() <= limit || lineHeight <= 0) {
        emitBox(context, rect, lines, look, lineHeight);
        return;
    }
    if (!stretch || !context.canContinue()) {
        // Cut at the limit: what runs past the page would cover the page footer.
        rect.setBottom(std::max(rect.top(), limit));
        emitBox(context, rect, lines, look, lineHeight);
        return;
    }
    // Example: with limit 2800, top 2700 and line height 45, 2 lines fit, and the first part
    // reaches down to 2800, the larger of the limit and 2790.
    qsizetype fit = std::max<qsizetype>(0, qsizetype((limit - rect.top()) / lineHeight));
    if (fit == 0 && context.atColumnTop())
        fit = 1;
    fit = std::min(fit, lines.size());
    if (fit > 0) {
        QRectF part = rect;
        part.setBottom(std::max(limit, rect.top() + fit * lineHeight));
        emitBox(context, part, lines.mid(0, fit), look, lineHeight);
    }
    const QStringList rest = lines.mid(fit);
    if (rest.isEmpty())
        return;
    // The continuation keeps its offset from the band's left edge and its width, and starts at
    // height 0 so that stretch sizes it to its lines.
    const double dx = rect.left() - context.origin().x();
    const double width = rect.width();
    context.continueLater([rest, dx, width, look](PrintContext &next) {
        const QRectF box(next.origin().x() + dx, next.origin().y(), width, 0);
        printTextLines(next, box, rest, look, true);
    });
}

} // namespace vq

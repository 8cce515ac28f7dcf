/*
 * Draws an encoded barcode with a QPainter in pixel coordinates for any of the four rotations.
 * drawSymbol removes a 10-pixel margin and reserves room for the text row, the outside EAN/UPC
 * digits and the add-on. drawBars then walks the encoder's symbols as bar and space elements along
 * the rotation's direction, and fillBar paints each bar. drawTexts places the working text in
 * style-specific pieces around the bars that were actually drawn, and drawAddOn draws the add-on
 * at the far end. The drawer keeps references to the painter, barcode and encoder, so they must
 * outlive it.
 */
#include "barcode/BarcodeDrawer.h"

#include "barcode/BarcodeEncoder.h"
#include "barcode/TZuzeBarcode.h"

#include <QFontMetrics>
#include <QPainter>

namespace vq {
namespace barcode {

namespace {

// Pixels a line from `from` toward `to` covers, as [first, last + 1): never its end point.
std::pair<int, int> lineSpan(int from, int to)
{
    // Examples: lineSpan(3, 7) gives [3, 7), covering pixels 3 to 6; lineSpan(7, 3) gives [4, 8),
    // covering pixels 4 to 7; equal ends give an empty span.
    if (to > from)
        return {from, to};
    if (to < from)
        return {to + 1, from + 1};
    return {from, from};
}

} // namespace

BarcodeDrawer::BarcodeDrawer(QPainter &painter, const TZuzeBarcode &barcode,
                             const BarcodeEncoder &encoder, const BarcodeMetrics &metrics)
    : m_painter(painter), m_barcode(barcode), m_encoder(encoder), m_metrics(metrics)
{
}

void BarcodeDrawer::drawSymbol(const BarRect &r)
{
    const bool showText = m_barcode.options().testFlag(boShowText);
    const BarRect r1 = r.shrunk(10);
    // a is room along the bars for a digit printed outside them (one digit width plus one gap),
    // used only for EAN/UPC with text; otherwise it is 0.
    const int a =
        showText && isEanUpc(m_barcode.style()) ? m_metrics.digitWidth + m_metrics.moduleGap : 0;
    const int h = m_painter.fontMetrics().height();

    BarRect r2 = r1;
    // The text row of height h comes off the text side (bottom for br0, right for br90, top for
    // br180, left for br270), and a comes off both ends along the bars.
    if (showText) {
        switch (m_barcode.rotation()) {
        case br0:
            r2 = {r1.left + a, r1.top, r1.right - a, r1.bottom - h};
            break;
        case br90:
            r2 = {r1.left, r1.top + a, r1.right - h, r1.bottom - a};
            break;
        case br180:
            r2 = {r1.left + a, r1.top + h, r1.right - a, r1.bottom};
            break;
        case br270:
            r2 = {r1.left + h, r1.top + a, r1.right, r1.bottom - a};
            break;
        }
    }
    // r3 keeps the bar area before the add-on space is removed, so drawAddOn can place the add-on
    // at its far end.
    const BarRect r3 = r2;
    if (m_metrics.addOnWidth != 0) {
        // Room for the add-on plus one digit width comes off the end the bars run toward.
        const int pull = m_metrics.addOnWidth + m_metrics.digitWidth;
        switch (m_barcode.rotation()) {
        case br0:
            r2.right -= pull;
            break;
        case br90:
            r2.top += pull;
            break;
        case br180:
            r2.left += pull;
            break;
        case br270:
            r2.bottom -= pull;
            break;
        }
    }
    // r2 now becomes the area the bars actually covered, so the text is centred on the drawn bars
    // rather than on the reserved area.
    r2 = drawBars(r2, m_encoder.symbols());
    if (showText)
        drawTexts(r1, r2);
    if (m_metrics.addOnWidth != 0)
        drawAddOn(r3, h);
}

BarRect BarcodeDrawer::drawBars(const BarRect &r, const BarcodeSequence &sequence)
{
    const TBarcodeRotation rotation = m_barcode.rotation();
    // br0 and br270 advance in positive coordinates from the left or top; br90 and br180 run
    // backward from the bottom or right with step -1.
    int cursor = 0;
    int step = 1;
    switch (rotation) {
    case br0:
        cursor = r.left;
        break;
    case br90:
        cursor = r.bottom;
        step = -1;
        break;
    case br180:
        cursor = r.right;
        step = -1;
        break;
    case br270:
        cursor = r.top;
        break;
    }
    for (const Element &e : elements(sequence)) {
        const int length = e.modules * m_metrics.moduleWidth;
        if (e.bar)
            fillBar(cursor, length, r, extension(e));
        // Bars and spaces both move the cursor by modules times module width; for example, 3
        // modules at width 2 advance 6 pixels.
        cursor += step * length;
    }
    BarRect result = r;
    switch (rotation) {
    case br0:
        // The far edge becomes the cursor, the first pixel past the last element in the direction
        // of travel.
        result.right = cursor;
        break;
    case br90:
        result.top = cursor;
        break;
    case br180:
        result.left = cursor;
        break;
    case br270:
        result.bottom = cursor;
        break;
    }
    return result;
}

std::vector<BarcodeDrawer::Element> BarcodeDrawer::elements(const BarcodeSequence &sequence) const
{
    std::vector<Element> out;
    const auto addEntry = [&out](const TBarcodeSymbol &s) {
        for (int k = 0; k < s.count; ++k)
            out.push_back({s.widths[k], k % 2 == 0, s.isGuard()});
    };
    const bool interleaved = m_barcode.style() == bsCode25Interleaved;
    for (size_t i = 0; i < sequence.size(); ++i) {
        const TBarcodeSymbol *s = sequence[i].symbol;
        // A null symbol ends the element list, so any entries after it are not drawn.
        if (!s)
            break;
        if (!interleaved || s->isGuard()) {
            addEntry(*s);
            continue;
        }
        // A digit pair: the first digit's widths are the bars, the second's the spaces.
        const TBarcodeSymbol *partner = i + 1 < sequence.size() ? sequence[i + 1].symbol : nullptr;
        // An unpaired last digit, or a digit followed by a guard, stops the list there.
        if (!partner || partner->isGuard())
            break;
        for (int k = 0; k < s->count; ++k) {
            out.push_back({s->widths[k], true, false});
            out.push_back({partner->widths[k], false, false});
        }
        // Skips the partner, whose widths were already used as spaces.
        ++i;
    }
    return out;
}

int BarcodeDrawer::extension(const Element &e) const
{
    // Only EAN/UPC bars change length.
    if (!isEanUpc(m_barcode.style()))
        return 0;
    const int ext = m_metrics.guardExt;
    // Example with guardExt 5: with text, guard bars reach 10 pixels into the text row and data
    // bars stop at its edge; without text, guards reach 5 pixels further and data bars are 5
    // pixels shorter.
    if (m_barcode.options().testFlag(boShowText))
        return e.guard ? 2 * ext : 0;
    return e.guard ? ext : -ext;
}

void BarcodeDrawer::fillBar(int along, int thickness, const BarRect &r, int ext)
{
    // The extension always moves the text-side edge: bottom for br0, right for br90, top for
    // br180, left for br270.
    QRect area;
    switch (m_barcode.rotation()) {
    case br0: {
        const auto [top, bottom] = lineSpan(r.top, r.bottom + ext);
        area = QRect(along, top, thickness, bottom - top);
        break;
    }
    case br90: {
        const auto [left, right] = lineSpan(r.left, r.right + ext);
        // For the backward rotations the bar covers along minus thickness plus one through along,
        // so it ends on the cursor pixel.
        area = QRect(left, along - thickness + 1, right - left, thickness);
        break;
    }
    case br180: {
        const auto [top, bottom] = lineSpan(r.top - ext, r.bottom);
        area = QRect(along - thickness + 1, top, thickness, bottom - top);
        break;
    }
    case br270: {
        const auto [left, right] = lineSpan(r.left - ext, r.right);
        area = QRect(left, along, right - left, thickness);
        break;
    }
    }
    // An area with no width or height, for example when the extension brings the far edge back to
    // the near edge, paints nothing.
    if (area.width() > 0 && area.height() > 0)
        m_painter.fillRect(area, m_barcode.colorBar());
}

int BarcodeDrawer::entryWidth(const QString &key) const
{
    const TBarcodeSymbol *s = m_encoder.table().findByKey(key);
    // Returns the pixel width of the table entry for key, or 0 when the table has none, so a
    // missing SS or CC entry shifts nothing.
    return s ? s->modules() * m_metrics.moduleWidth : 0;
}

int BarcodeDrawer::textWidth(const QString &text) const
{
    return m_painter.fontMetrics().horizontalAdvance(text);
}

void BarcodeDrawer::drawTexts(const BarRect &r1, const BarRect &r2)
{
    const TBarcodeRotation rotation = m_barcode.rotation();
    const QString &text = m_encoder.workText();
    const int g = m_metrics.moduleGap;
    // mx and my are the midpoints of the drawn bars, which separate the left-half and right-half
    // digit groups.
    const int mx = r2.left + (r2.right - r2.left) / 2;
    const int my = r2.top + (r2.bottom - r2.top) / 2;
    const int ss = entryWidth(QStringLiteral("SS"));
    const int cc = entryWidth(QStringLiteral("CC"));
    // The text side of the bars, across the run.
    const int cross = rotation == br0     ? r2.bottom
                      : rotation == br90  ? r2.right
                      : rotation == br180 ? r2.top
                                          : r2.left;
    // place measures the piece and asks the given lambda for its position along the bars; cross
    // fixes the other coordinate, which is swapped for the vertical rotations.
    const auto place = [&](const QString &piece, auto along) {
        const int w = textWidth(piece);
        const int p = along(w);
        if (rotation == br0 || rotation == br180)
            textOut(p, cross, piece);
        else
            textOut(cross, p, piece);
    };
    // leading puts a digit one gap before the first bar; in br90 and br180 that side has larger
    // coordinates, so the width is added.
    const auto leading = [&](int w) {
        switch (rotation) {
        case br0:
            return r2.left - w - g;
        case br90:
            return r2.bottom + w + g;
        case br180:
            return r2.right + w + g;
        default:
            return r2.top - w - g;
        }
    };
    const auto trailing = [&](int w) {
        switch (rotation) {
        case br0:
            return r2.right + g;
        case br90:
            return r2.top - w + g;
        case br180:
            return r2.left - g;
        default:
            return r2.bottom + g;
        }
    };
    const auto leftHalf = [&](int w) {
        switch (rotation) {
        case br0:
            // Example for br0 with r2.left 100, ss 6, mx 150 and w 30: 106 + (150 - 106 - 30) / 2
            // = 113, centring the piece between the start entry and the middle.
            return r2.left + ss + (mx - (r2.left + ss) - w) / 2;
        case br90:
            return r2.bottom - (r2.bottom - my - w) / 2;
        case br180:
            return r2.right - (r2.right - mx - w) / 2 - ss;
        default:
            return r2.top + (my - r2.top - w) / 2 + ss;
        }
    };
    const auto rightHalf = [&](int w) {
        switch (rotation) {
        case br0:
            return mx + (r2.right - mx - w) / 2;
        case br90:
            return my - (my - r2.top - w) / 2;
        case br180:
            return mx - (mx - r2.left - w) / 2;
        default:
            return my + (r2.bottom - my - w) / 2;
        }
    };
    // UPC-E text is centred in the span left between the SS entry at the start and the CC entry at
    // the end.
    const auto upcE = [&](int w) {
        switch (rotation) {
        case br0:
            return r2.left + ss + (r2.right - r2.left - ss - cc - w) / 2;
        case br90:
            return r2.bottom - (r2.bottom - r2.top - ss - cc - w) / 2 - ss;
        case br180:
            return r2.right - (r2.right - r2.left - ss - cc - w) / 2 - ss;
        default:
            return r2.top + (r2.bottom - r2.top - ss - cc - w) / 2 + ss;
        }
    };
    // Other styles follow the barcode's alignment; except for br0, the ends come from r1 (inside
    // the margin) rather than from the drawn bars.
    const auto aligned = [&](int w) {
        switch (m_barcode.alignment()) {
        case TextAlignment::taLeftJustify:
            return rotation == br0     ? r2.left
                   : rotation == br90  ? r1.bottom
                   : rotation == br180 ? r1.right
                                       : r1.top;
        case TextAlignment::taRightJustify:
            return rotation == br0     ? r2.right - w
                   : rotation == br90  ? r1.top + w
                   : rotation == br180 ? r1.left + w
                                       : r1.bottom - w;
        default:
            return rotation == br0     ? r2.left + (r2.right - r2.left - w) / 2
                   : rotation == br90  ? r1.bottom - (r1.bottom - r1.top - w) / 2
                   : rotation == br180 ? r1.right - (r1.right - r1.left - w) / 2
                                       : r1.top + (r1.bottom - r1.top - w) / 2;
        }
    };

    // Digit groups: EAN-8 is 4 and 4; EAN-13 is one leading digit, then 6 and 6; UPC-A is one
    // leading digit, 5 and 5, then one trailing digit. mid() yields shorter pieces when the text
    // is short.
    switch (m_barcode.style()) {
    case bsEAN8:
        place(text.mid(0, 4), leftHalf);
        place(text.mid(4, 4), rightHalf);
        break;
    case bsEAN13:
        place(text.mid(0, 1), leading);
        place(text.mid(1, 6), leftHalf);
        place(text.mid(7, 6), rightHalf);
        break;
    case bsUPCA:
        place(text.mid(0, 1), leading);
        place(text.mid(1, 5), leftHalf);
        place(text.mid(6, 5), rightHalf);
        place(text.mid(11, 1), trailing);
        break;
    case bsUPCE:
        place(text, upcE);
        break;
    default:
        place(text, aligned);
        break;
    }
}

void BarcodeDrawer::drawAddOn(BarRect a, int textHeight)
{
    const bool showText = m_barcode.options().testFlag(boShowText);
    const int e = m_metrics.guardExt;
    const int g = m_metrics.moduleGap;
    const int width = m_metrics.addOnWidth;
    // On the text side, the add-on's bars reach 2 * guardExt with text or guardExt plus a gap
    // without; the opposite edge moves inward by the text height to make room for the add-on
    // digits.
    const int farExt = showText ? 2 * e : e + g;
    switch (m_barcode.rotation()) {
    case br0:
        // The add-on takes the last addOnWidth pixels at the far end of r3, one gap less for br90
        // and br180.
        a.left = a.right - width;
        a.top += textHeight;
        a.bottom += farExt;
        break;
    case br90:
        a.bottom = a.top + width - g;
        a.left += textHeight;
        a.right += farExt;
        break;
    case br180:
        a.right = a.left + width - g;
        a.bottom -= textHeight;
        a.top -= farExt;
        break;
    case br270:
        a.top = a.bottom - width;
        a.right -= textHeight;
        a.left -= farExt;
        break;
    }
    drawBars(a, m_encoder.addOnSymbols());
    if (!showText)
        return;
    // The add-on digits are centred across its width, one text height beyond the edge the bars
    // were moved in from.
    const QString text = m_barcode.addOn();
    const int w = textWidth(text);
    switch (m_barcode.rotation()) {
    case br0:
        textOut(a.left + (a.right - a.left - w) / 2, a.top - textHeight, text);
        break;
    case br90:
        textOut(a.left - textHeight, a.bottom - (a.bottom - a.top - w) / 2, text);
        break;
    case br180:
        textOut(a.right - (a.right - a.left - w) / 2, a.bottom + textHeight, text);
        break;
    case br270:
        textOut(a.right + textHeight, a.top + (a.bottom - a.top - w) / 2, text);
        break;
    }
}

void BarcodeDrawer::textOut(int x, int y, const QString &text)
{
    const QFontMetrics metrics = m_painter.fontMetrics();
    // Indexed by rotation, so the four entries follow br0, br90, br180, br270.
    static constexpr qreal angles[] = {0, -90, 180, 90}; // reading up, upside down, down
    m_painter.save();
    m_painter.translate(x, y);
    // The translation and rotation let the cell and the text be drawn in the text's own
    // coordinates; save and restore give the caller back its transform and pen.
    m_painter.rotate(angles[m_barcode.rotation()]);
    m_painter.fillRect(QRect(0, 0, metrics.horizontalAdvance(text), metrics.height()),
                       m_barcode.colorBK());
    m_painter.setPen(m_barcode.fontColor());
    // The baseline sits one ascent below the cell top, so (x, y) is the cell's corner rather than
    // the baseline.
    m_painter.drawText(0, metrics.ascent(), text);
    m_painter.restore();
}

} // namespace barcode
} // namespace vq

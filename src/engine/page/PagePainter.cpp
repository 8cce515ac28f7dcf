/*
 * Draws a page's items with a QPainter in their stored order, after scaling the painter from page
 * units to device pixels. A visitor picks the drawing call for each item kind. Text, pictures and
 * paths are cut to their clip when it is non-empty; lines, rectangles and ellipses are never cut.
 * Fonts are resized so that the device's dpi and the page scale cancel out.
 */
#include "engine/page/PagePainter.h"

#include <QPaintDevice>
#include <QPainter>

namespace vq {
namespace {

// The painter is scaled to page units, and Qt sizes point fonts by the device's logical dots
// per inch before that scale applies: undo it so a 10 pt font stays 10 pt on paper.
QFont unitFont(const QFont &font, const QPaintDevice *device)
{
    QFont result = font;
    // With no device, 96 dpi is assumed. For example, 10 pt at 96 dpi is set to 10 × 254 / 96 ≈
    // 26.46 pt; Qt turns that into about 35.3 pixels, which under the scale are 35.3 tenths,
    // exactly 10 pt on paper.
    const double dpi = device ? device->logicalDpiY() : 96.0;
    // Fonts sized in pixels report a point size of −1 and are left unchanged.
    if (font.pointSizeF() > 0)
        result.setPointSizeF(font.pointSizeF() * kPageUnitsPerInch / dpi);
    return result;
}

// Items cut to an area keep whatever clip the caller set, narrowed.
template <typename Draw>
void drawClipped(QPainter &painter, const QRectF &clip, Draw draw)
{
    // An empty clip means the item is not cut, so the painter's state is not saved.
    if (clip.isEmpty()) {
        draw();
        return;
    }
    painter.save();
    painter.setClipRect(clip, Qt::IntersectClip);
    draw();
    painter.restore();
}

struct ItemPainter
{
    QPainter &painter;

    void operator()(const PageText &item) const
    {
        drawClipped(painter, item.clip, [&] {
            painter.setFont(unitFont(item.font, painter.device()));
            painter.setPen(item.color);
            // Only the horizontal alignment is kept, and the text is always placed at the box's
            // top; TextDontClip makes the clip rectangle the only thing that cuts the text.
            const Qt::Alignment horizontal = item.alignment & Qt::AlignHorizontal_Mask;
            painter.drawText(item.box, int(horizontal | Qt::AlignTop | Qt::TextDontClip),
                             item.text);
        });
    }
    void operator()(const PageLine &item) const
    {
        painter.setPen(item.pen);
        painter.drawLine(item.from, item.to);
    }
    void operator()(const PageRect &item) const
    {
        painter.setPen(item.pen);
        painter.setBrush(item.brush);
        if (item.radius > 0)
            painter.drawRoundedRect(item.rect, item.radius, item.radius);
        else
            painter.drawRect(item.rect);
    }
    void operator()(const PageEllipse &item) const
    {
        painter.setPen(item.pen);
        painter.setBrush(item.brush);
        painter.drawEllipse(item.rect);
    }
    void operator()(const PagePicture &item) const
    {
        drawClipped(painter, item.clip, [&] { painter.drawImage(item.rect, item.image); });
    }
    void operator()(const PagePath &item) const
    {
        drawClipped(painter, item.clip, [&] {
            painter.setPen(item.pen);
            painter.setBrush(item.brush);
            painter.drawPath(item.path);
        });
    }
};

} // namespace

void paintPage(const Page &page, QPainter &painter, double scale)
{
    // Saving and restoring keeps the scale and render hints from leaking into the caller's
    // painter.
    painter.save();
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const ItemPainter paint{painter};
    for (const PageItem &item : page.items())
        std::visit(paint, item);
    painter.restore();
}

} // namespace vq

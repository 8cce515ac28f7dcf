/*
 * Draws the chosen sides of a frame in two ways: paint strokes them with a screen painter, and
 * print adds them to a page as line items. Both do nothing when no side is chosen, the style is
 * clear or the width is not positive. Both inset each line by half the pen width, so the stroke
 * lies inside the given rectangle. The class info publishes Color, the four sides, Style (default
 * solid) and Width (default 1).
 */
#include "engine/TVQFrame.h"

#include "engine/page/Page.h"

#include <QPainter>

namespace vq {

const ClassInfo &TVQFrame::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TVQFrame"), nullptr, {},
                                {published(QStringLiteral("Color"), PropertyKind::Color,
                                           &TVQFrame::color, &TVQFrame::setColor),
                                 published(QStringLiteral("DrawTop"), PropertyKind::Boolean,
                                           &TVQFrame::drawTop, &TVQFrame::setDrawTop),
                                 published(QStringLiteral("DrawBottom"), PropertyKind::Boolean,
                                           &TVQFrame::drawBottom, &TVQFrame::setDrawBottom),
                                 published(QStringLiteral("DrawLeft"), PropertyKind::Boolean,
                                           &TVQFrame::drawLeft, &TVQFrame::setDrawLeft),
                                 published(QStringLiteral("DrawRight"), PropertyKind::Boolean,
                                           &TVQFrame::drawRight, &TVQFrame::setDrawRight),
                                 published(QStringLiteral("Style"), PropertyKind::Enumeration,
                                           &TVQFrame::style, &TVQFrame::setStyle)
                                     .withEnum(penStyleEnum())
                                     .withDefault(int(PenStyle::psSolid)),
                                 published(QStringLiteral("Width"), PropertyKind::Integer,
                                           &TVQFrame::width, &TVQFrame::setWidth)
                                     .withDefault(1)});
    return info;
}

void TVQFrame::paint(QPainter &painter, const QRectF &rect, double scale) const
{
    // A clear style or a non-positive width draws nothing, even when sides are chosen.
    if (!drawsAnySide() || m_style == PenStyle::psClear || m_width <= 0)
        return;
    // On screen the pen is never thinner than one unit, so width 1 at 50 % zoom (0.5) still draws
    // at 1.
    const double w = std::max(1.0, m_width * scale);
    QPen pen(toQColor(m_color), w, toQtPenStyle(m_style));
    // Square caps extend each line by half its width past its ends, so adjoining sides meet at the
    // corners.
    pen.setCapStyle(Qt::SquareCap);
    // The painter state is saved and later restored, so the caller's pen and brush are unchanged
    // afterwards.
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Lines run along the inside of the rectangle so that the whole width stays visible.
    const double half = w / 2.0;
    // With w = 3 over the rectangle 0,0–100,50, the lines run on 1.5,1.5–98.5,48.5, so each 3-unit
    // stroke exactly fills the border.
    const QRectF r = rect.adjusted(half, half, -half, -half);
    if (m_drawTop)
        painter.drawLine(r.topLeft(), r.topRight());
    if (m_drawBottom)
        painter.drawLine(r.bottomLeft(), r.bottomRight());
    if (m_drawLeft)
        painter.drawLine(r.topLeft(), r.bottomLeft());
    if (m_drawRight)
        painter.drawLine(r.topRight(), r.bottomRight());
    painter.restore();
}

void TVQFrame::print(Page &page, const QRectF &rect, double scale) const
{
    if (!drawsAnySide() || m_style == PenStyle::psClear || m_width <= 0)
        return;
    // Unlike paint, there is no one-unit minimum here: the printed width is exactly the frame
    // width times scale.
    const double w = m_width * scale;
    QPen pen(toQColor(m_color), w, toQtPenStyle(m_style));
    pen.setCapStyle(Qt::SquareCap);
    const double half = w / 2.0;
    const QRectF r = rect.adjusted(half, half, -half, -half);
    if (m_drawTop)
        page.add(PageLine{r.topLeft(), r.topRight(), pen});
    if (m_drawBottom)
        page.add(PageLine{r.bottomLeft(), r.bottomRight(), pen});
    if (m_drawLeft)
        page.add(PageLine{r.topLeft(), r.bottomLeft(), pen});
    if (m_drawRight)
        page.add(PageLine{r.topRight(), r.bottomRight(), pen});
}

} // namespace vq

/*
 * Paints a grey dashed outline inside rect and, when text can be measured, the caption
 * word-wrapped and centred within it; an invalid rect paints nothing.
 */
#include "engine/DesignPlaceholder.h"

#include "engine/TextLayout.h"

#include <QPainter>

namespace vq {

void paintDesignPlaceholder(QPainter &painter, const QRect &rect, const QString &caption,
                            const QFont &font)
{
    if (!rect.isValid())
        return;
    // save() and restore() keep the pen, brush, font and clip set here from reaching the caller's
    // painter.
    painter.save();
    painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws the rectangle's right and bottom edges one pixel out, so shrinking by
    // one keeps the outline inside rect.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    if (!caption.isEmpty() && canMeasureText()) {
        // The clip keeps a caption longer than the box from spilling past the outline.
        painter.setClipRect(rect, Qt::IntersectClip);
        painter.setFont(font);
        painter.setPen(Qt::darkGray);
        painter.drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, caption);
    }
    painter.restore();
}

} // namespace vq

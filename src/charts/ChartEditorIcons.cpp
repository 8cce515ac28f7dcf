/*
 * Paints the chart editor's speed-bar glyphs with QPainter into a transparent pixmap. The painter
 * is scaled so each glyph is written once in 24-unit coordinates and comes out at the requested
 * pixel size. Every glyph starts with a dark ink pen 1.2 units wide, and the item index selects
 * the glyph. Any index without its own case draws the copy glyph.
 */
#include "charts/ChartEditorIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace vq {

namespace {

const QColor kInk(40, 40, 40);
const QColor kBlue(30, 80, 170);
const QColor kRed(200, 40, 40);

void arrow(QPainter &p)
{
    QPainterPath path;
    path.moveTo(7, 3);
    path.lineTo(7, 19);
    path.lineTo(11, 15);
    path.lineTo(14, 21);
    path.lineTo(16, 20);
    path.lineTo(13, 14);
    path.lineTo(18, 14);
    path.closeSubpath();
    // Filling white before outlining keeps the arrow readable on a dark background.
    p.fillPath(path, Qt::white);
    p.drawPath(path);
}

void bars(QPainter &p, QRectF r)
{
    // Three bottom-aligned bars each take a third of the width less a one-unit gap, at half, full
    // and 0.7 of the height. Example: r 16 wide gives w of about 5.33 and bars about 4.33 wide.
    const qreal w = r.width() / 3;
    p.fillRect(QRectF(r.left(), r.bottom() - r.height() * 0.5, w - 1, r.height() * 0.5), kRed);
    p.fillRect(QRectF(r.left() + w, r.top(), w - 1, r.height()), kBlue);
    p.fillRect(QRectF(r.left() + 2 * w, r.bottom() - r.height() * 0.7, w - 1, r.height() * 0.7),
               kRed);
}

void draw(int item, QPainter &p)
{
    switch (item) {
    case 0: // normal
        arrow(p);
        break;
    case 1: // rotate
        // Arc angles are in sixteenths of a degree: the arc starts at 30° and spans 300°, leaving
        // a 60° gap where the two arrowhead lines sit.
        p.drawArc(QRectF(4, 4, 16, 16), 30 * 16, 300 * 16);
        p.drawLine(QPointF(18, 4), QPointF(18, 10));
        p.drawLine(QPointF(18, 10), QPointF(12, 10));
        break;
    case 2: // move
        p.drawLine(QPointF(12, 3), QPointF(12, 21));
        p.drawLine(QPointF(3, 12), QPointF(21, 12));
        for (const QPointF &tip :
             {QPointF(12, 3), QPointF(12, 21), QPointF(3, 12), QPointF(21, 12)})
            p.drawEllipse(tip, 1.5, 1.5);
        break;
    case 3: // depth
        p.drawRect(QRectF(4, 8, 11, 11));
        p.drawLine(QPointF(4, 8), QPointF(9, 3));
        p.drawLine(QPointF(15, 8), QPointF(20, 3));
        p.drawLine(QPointF(15, 19), QPointF(20, 14));
        p.drawLine(QPointF(9, 3), QPointF(20, 3));
        p.drawLine(QPointF(20, 3), QPointF(20, 14));
        break;
    case 4: // zoom
        p.drawEllipse(QRectF(4, 4, 11, 11));
        // The thicker pen draws the handle and stays on this painter, which is discarded once the
        // glyph is done.
        p.setPen(QPen(kInk, 2.5));
        p.drawLine(QPointF(14, 14), QPointF(20, 20));
        break;
    case 5: // editor
        bars(p, QRectF(4, 5, 16, 15));
        p.drawLine(QPointF(3, 20), QPointF(21, 20));
        break;
    case 6: // print
        p.drawRect(QRectF(3, 10, 18, 8));
        p.drawRect(QRectF(7, 4, 10, 6));
        // The paper is filled white before it is outlined, so it hides the printer body's lines
        // behind it.
        p.fillRect(QRectF(7, 15, 10, 6), Qt::white);
        p.drawRect(QRectF(7, 15, 10, 6));
        break;
    // Index 7 and every other unmatched value, negatives included, land here.
    default: // copy
        p.fillRect(QRectF(4, 3, 11, 13), Qt::white);
        p.drawRect(QRectF(4, 3, 11, 13));
        p.fillRect(QRectF(9, 8, 11, 13), Qt::white);
        p.drawRect(QRectF(9, 8, 11, 13));
        break;
    }
}

} // namespace

QIcon chartEditorIcon(int speedItem, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Example: size 21 gives a factor of 0.875, so coordinate 24 maps to 21 px.
    p.scale(size / 24.0, size / 24.0);
    p.setPen(QPen(kInk, 1.2));
    draw(speedItem, p);
    return QIcon(pixmap);
}

} // namespace vq

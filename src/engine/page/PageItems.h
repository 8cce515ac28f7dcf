#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <variant>

namespace vq {

// What a printed page is made of. Every coordinate and length (pen widths included) is in
// tenths of a millimetre from the top left corner of the sheet; fonts carry their size in
// points. Pens and brushes are QtGui values, so an item can be painted as it is once the
// painter is scaled to the unit (see PagePainter).

// One line of text, laid out when the page was made: it is drawn inside `box` with the
// horizontal alignment of `alignment` (left, right or centre; the baseline sits at the box's
// top plus the font's ascent) and cut to `clip`, the printing element's area.
struct PageText
{
    QRectF box;
    QRectF clip;
    QString text;
    QFont font;
    QColor color = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft;
};

struct PageLine
{
    QPointF from;
    QPointF to;
    QPen pen;
};

struct PageRect
{
    QRectF rect;
    QPen pen = Qt::NoPen;
    QBrush brush = Qt::NoBrush;
    double radius = 0; // rounded corners, 0 for square ones
};

struct PageEllipse
{
    QRectF rect;
    QPen pen = Qt::NoPen;
    QBrush brush = Qt::NoBrush;
};

// A picture drawn into `rect` (already placed: stretched, centred or cut as its element
// asked), cut to `clip`.
struct PagePicture
{
    QRectF rect;
    QRectF clip;
    QImage image;
};

// Anything else vector (chart shapes, barcode bars, polygons), filled and stroked.
struct PagePath
{
    QPainterPath path;
    QPen pen = Qt::NoPen;
    QBrush brush = Qt::NoBrush;
    QRectF clip; // empty: not cut
};

using PageItem = std::variant<PageText, PageLine, PageRect, PageEllipse, PagePicture, PagePath>;

} // namespace vq

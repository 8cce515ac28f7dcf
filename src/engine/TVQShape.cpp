/*
 * Implements the shape element: a rectangle, an ellipse or one of four line layouts, drawn with
 * its pen and brush. paintContent draws it on the design surface at the zoom scale. print adds the
 * same geometry to the page model at the print scale, then adds the frame and extends the context.
 * Both inset the geometry by half the pen width, so thick strokes stay inside the element's
 * rectangle.
 */
#include "engine/TVQShape.h"

#include "engine/PrintContext.h"

#include <QPainter>

namespace vq {

namespace {
// The default side in pixels, used for the new shape's size and as the Width and Height defaults,
// so both agree.
constexpr int kDefaultSide = 65;
}

TVQShape::TVQShape(Component *owner) : TVQPrintable(owner)
{
    // Any change to the pen or brush repaints the shape.
    m_brush.setOnChange([this] { invalidate(); });
    m_pen.setOnChange([this] { invalidate(); });
    // Keeps the inherited position and replaces the 10 by 10 size set by TVQPrintable.
    setBounds(left(), top(), kDefaultSide, kDefaultSide);
}

const ClassInfo &TVQShape::staticClassInfo()
{
    // Width and Height are published again here so they carry the shape's own default.
    static const ClassInfo info(QStringLiteral("TVQShape"), &TVQPrintable::staticClassInfo(),
                                createOwned<TVQShape>,
                                {published(QStringLiteral("Width"), PropertyKind::Integer,
                                           &Control::width, &Control::setWidth)
                                     .withDefault(kDefaultSide),
                                 published(QStringLiteral("Height"), PropertyKind::Integer,
                                           &Control::height, &Control::setHeight)
                                     .withDefault(kDefaultSide),
                                 publishedObject(QStringLiteral("Brush"), &TVQShape::brush),
                                 publishedObject(QStringLiteral("Pen"), &TVQShape::pen),
                                 published(QStringLiteral("Shape"), PropertyKind::Enumeration,
                                           &TVQShape::shape, &TVQShape::setShape)
                                     .withEnum(shapeKindEnum())});
    return info;
}

void TVQShape::setShape(ShapeKind value)
{
    // An unchanged kind returns early, without a repaint.
    if (value == m_shape)
        return;
    m_shape = value;
    invalidate();
}

void TVQShape::paintContent(QPainter &painter) const
{
    const QRect client = clientRect();
    if (!client.isValid())
        return;
    const QPen pen = m_pen.toQPen(zoomScale());
    // A clear pen takes no room; otherwise the stroke is centred on the path. Example: a 4-pixel
    // pen on a 65 by 65 client draws the rectangle from 2 to 63.
    const double half = m_pen.style() == PenStyle::psClear ? 0.0 : pen.widthF() / 2.0;
    const QRectF r = QRectF(client).adjusted(half, half, -half, -half);
    painter.save();
    // Only the circle is drawn antialiased; the other kinds are made of horizontal and vertical
    // lines.
    painter.setRenderHint(QPainter::Antialiasing, m_shape == ShapeKind::vqsCircle);
    painter.setPen(pen);
    painter.setBrush(m_brush.toQtBrush());
    switch (m_shape) {
    case ShapeKind::vqsRectangle:
        painter.drawRect(r);
        break;
    case ShapeKind::vqsCircle:
        painter.drawEllipse(r);
        break;
    case ShapeKind::vqsVertLine:
        // The single lines run through the centre of the inset rectangle, so their length is also
        // shortened by the inset.
        painter.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
        break;
    case ShapeKind::vqsHorLine:
        painter.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        break;
    case ShapeKind::vqsTopAndBottom:
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        break;
    case ShapeKind::vqsRightAndLeft:
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.drawLine(r.topRight(), r.bottomRight());
        break;
    }
    painter.restore();
}

void TVQShape::print(PrintContext &context)
{
    const QRectF rect = pageRect(context);
    // A clear pen becomes NoPen, so no outline is added to the page.
    const QPen pen =
        m_pen.style() == PenStyle::psClear ? QPen(Qt::NoPen) : m_pen.toQPen(printScale());
    // The inset tests the converted pen, so any pen that converts to NoPen also takes no inset.
    const double half = pen.style() == Qt::NoPen ? 0.0 : pen.widthF() / 2.0;
    const QRectF r = rect.adjusted(half, half, -half, -half);
    Page &page = context.page();
    switch (m_shape) {
    case ShapeKind::vqsRectangle:
        page.add(PageRect{r, pen, m_brush.toQtBrush()});
        break;
    case ShapeKind::vqsCircle:
        page.add(PageEllipse{r, pen, m_brush.toQtBrush()});
        break;
    case ShapeKind::vqsVertLine:
        page.add(
            PageLine{QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()), pen});
        break;
    case ShapeKind::vqsHorLine:
        page.add(
            PageLine{QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()), pen});
        break;
    case ShapeKind::vqsTopAndBottom:
        page.add(PageLine{r.topLeft(), r.topRight(), pen});
        page.add(PageLine{r.bottomLeft(), r.bottomRight(), pen});
        break;
    case ShapeKind::vqsRightAndLeft:
        page.add(PageLine{r.topLeft(), r.bottomLeft(), pen});
        page.add(PageLine{r.topRight(), r.bottomRight(), pen});
        break;
    }
    // The frame uses the full rectangle without the inset and is added after the shape, at the
    // same print scale.
    constFrame()->print(page, rect, printScale());
    // As in TVQPrintable::print, the context is extended to the rectangle's bottom.
    context.extendTo(rect.bottom());
}

} // namespace vq

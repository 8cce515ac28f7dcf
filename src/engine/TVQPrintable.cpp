/*
 * Implements the base printable element: its published Enabled, Frame and Size properties and the
 * default print behaviour. The default print only draws the element's frame at its page rectangle
 * and extends the context's used area to the rectangle's bottom. beginPrint and endPrint do
 * nothing here, so subclasses override only the steps they need.
 */
#include "engine/TVQPrintable.h"

#include "engine/CommonProperties.h"
#include "engine/PrintContext.h"
#include "engine/page/Page.h"

namespace vq {

TVQPrintable::TVQPrintable(Component *owner) : TVQElement(owner, TVQSize::Kind::Printable)
{
    setColor(colors::clWhite);
    setBounds(0, 0, 10, 10);
}

const ClassInfo &TVQPrintable::staticClassInfo()
{
    static const ClassInfo info(
        QStringLiteral("TVQPrintable"), &TVQElement::staticClassInfo(), {},
        {enabledProperty(), publishedObject(QStringLiteral("Frame"), &TVQElement::frame),
         publishedObject(QStringLiteral("Size"), &TVQElement::size)});
    return info;
}

void TVQPrintable::beginPrint(PrintSetup &) {}

void TVQPrintable::print(PrintContext &context)
{
    // The rectangle is the Size values offset by the context's origin, and it is the same for the
    // frame and for the extent.
    const QRectF rect = pageRect(context);
    constFrame()->print(context.page(), rect, printScale());
    context.extendTo(rect.bottom());
}

void TVQPrintable::endPrint() {}

QRectF TVQPrintable::pageRect(const PrintContext &context) const
{
    const TVQSize &s = *constSize();
    return QRectF(context.origin() + QPointF(s.left(), s.top()), QSizeF(s.width(), s.height()));
}

double TVQPrintable::printScale() const
{
    // kPageUnitsPerInch over the report's pixel density turns widths stored in pixels into page
    // units.
    return kPageUnitsPerInch / pixelsPerInch();
}

} // namespace vq

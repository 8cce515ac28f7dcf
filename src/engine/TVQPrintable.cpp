#include "engine/TVQPrintable.h"

#include "engine/CommonProperties.h"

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

} // namespace vq

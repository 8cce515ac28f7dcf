/*
 * Keeps an element's height, width and, for a printable, its left and top in tenths of a
 * millimetre, and converts them to and from the report's units and to and from pixel bounds. The
 * kind decides everything about position: a band publishes only Height and Width, its Values list
 * has two entries, and its left and top are neither set from units nor taken from pixels. The unit
 * setters convert first and drop a value whose length cannot be stored. setFromPixels and the
 * Values setter assign the fields directly and then call changed() once.
 */
#include "engine/TVQSize.h"

#include "engine/ReportUnits.h"
#include "engine/StoredLengths.h"

namespace vq {

// A resolution of zero or below falls back to 96 pixels per inch, the same rule setPixelsPerInch
// applies.
TVQSize::TVQSize(Kind kind, int pixelsPerInch)
    : m_kind(kind), m_pixelsPerInch(pixelsPerInch > 0 ? pixelsPerInch : 96)
{
}

const ClassInfo &TVQSize::bandClassInfo()
{
    // Built once on the first call and shared by every band size; the getters and setters convert
    // through units() on each call, so a change of the report's unit shows at once.
    static const ClassInfo info(QStringLiteral("TVQBandSize"), nullptr, {},
                                {published(QStringLiteral("Height"), PropertyKind::Float,
                                           &TVQSize::heightInUnits, &TVQSize::setHeightInUnits)
                                     .notStored(),
                                 published(QStringLiteral("Width"), PropertyKind::Float,
                                           &TVQSize::widthInUnits, &TVQSize::setWidthInUnits)
                                     .notStored()});
    return info;
}

const ClassInfo &TVQSize::printableClassInfo()
{
    static const ClassInfo info(QStringLiteral("TVQPrintableSize"), nullptr, {},
                                {published(QStringLiteral("Height"), PropertyKind::Float,
                                           &TVQSize::heightInUnits, &TVQSize::setHeightInUnits)
                                     .notStored(),
                                 published(QStringLiteral("Left"), PropertyKind::Float,
                                           &TVQSize::leftInUnits, &TVQSize::setLeftInUnits)
                                     .notStored(),
                                 published(QStringLiteral("Top"), PropertyKind::Float,
                                           &TVQSize::topInUnits, &TVQSize::setTopInUnits)
                                     .notStored(),
                                 published(QStringLiteral("Width"), PropertyKind::Float,
                                           &TVQSize::widthInUnits, &TVQSize::setWidthInUnits)
                                     .notStored()});
    return info;
}

const ClassInfo &TVQSize::classInfo() const
{
    // The class info is chosen per object by its kind, so one type publishes four properties for a
    // printable and two for a band.
    return hasPosition() ? printableClassInfo() : bandClassInfo();
}

QList<DefinedProperty> TVQSize::definedProperties()
{
    return {{QStringLiteral("Values"),
             [this] {
                 // The setter below depends on this order: height is first and width last in both
                 // kinds, so first() and last() serve either length.
                 return hasPosition() ? lengthList({m_height, m_left, m_top, m_width})
                                      : lengthList({m_height, m_width});
             },
             [this](const QVariant &value) {
                 // A throw here leaves every field unchanged, because all assignments come after
                 // this call.
                 const QList<double> v =
                     lengthsFromList(value, hasPosition() ? 4 : 2, QStringLiteral("Size"));
                 if (hasPosition()) {
                     m_left = v.at(1);
                     m_top = v.at(2);
                 }
                 m_height = v.first();
                 m_width = v.last();
                 // Called once for the whole list, whether or not any value actually differed.
                 changed();
             },
             [] { return true; }}};
}

double TVQSize::inUnits(double tenths, Qt::Orientation direction) const
{
    // Each caller passes its own direction: height and top convert vertically, left and width
    // horizontally.
    return unitsFromTenths(tenths, units(), m_pixelsPerInch, direction);
}

double TVQSize::fromUnits(double value, Qt::Orientation direction) const
{
    return tenthsFromUnits(value, units(), m_pixelsPerInch, direction);
}

double TVQSize::heightInUnits() const
{
    return inUnits(m_height, Qt::Vertical);
}
double TVQSize::leftInUnits() const
{
    return inUnits(m_left, Qt::Horizontal);
}
double TVQSize::topInUnits() const
{
    return inUnits(m_top, Qt::Vertical);
}
double TVQSize::widthInUnits() const
{
    return inUnits(m_width, Qt::Horizontal);
}

void TVQSize::setHeightInUnits(double value)
{
    // The value is converted once to check it and again to store it; a value that is not a
    // storable length is dropped silently and the old height stays.
    if (isStorableLength(fromUnits(value, Qt::Vertical)))
        setHeight(fromUnits(value, Qt::Vertical));
}

void TVQSize::setLeftInUnits(double value)
{
    // A band ignores this call, so its left changes only through setLeft.
    if (hasPosition() && isStorableLength(fromUnits(value, Qt::Horizontal)))
        setLeft(fromUnits(value, Qt::Horizontal));
}

void TVQSize::setTopInUnits(double value)
{
    if (hasPosition() && isStorableLength(fromUnits(value, Qt::Vertical)))
        setTop(fromUnits(value, Qt::Vertical));
}

void TVQSize::setWidthInUnits(double value)
{
    if (isStorableLength(fromUnits(value, Qt::Horizontal)))
        setWidth(fromUnits(value, Qt::Horizontal));
}

int TVQSize::toPixels(double tenths) const
{
    // Pixel conversions use the zoom while the unit conversions do not, so pixel bounds follow the
    // shown zoom and the stored tenths stay the same.
    return pixelsFromTenths(tenths, m_pixelsPerInch, m_zoom);
}

double TVQSize::toTenths(int pixels) const
{
    return tenthsFromPixels(pixels, m_pixelsPerInch, m_zoom);
}

QRect TVQSize::pixelRect() const
{
    // A band's rectangle always starts at 0,0, whatever left and top it has stored.
    return QRect(hasPosition() ? toPixels(m_left) : 0, hasPosition() ? toPixels(m_top) : 0,
                 toPixels(m_width), toPixels(m_height));
}

void TVQSize::setFromPixels(const QRect &bounds)
{
    const double height = toTenths(bounds.height());
    const double width = toTenths(bounds.width());
    // A band keeps its stored left and top, so they compare equal below and only a height or width
    // change counts.
    const double left = hasPosition() ? toTenths(bounds.left()) : m_left;
    const double top = hasPosition() ? toTenths(bounds.top()) : m_top;
    // Doubles are compared exactly: bounds that convert back to the same tenths give no change
    // notice.
    if (height == m_height && width == m_width && left == m_left && top == m_top)
        return;
    m_height = height;
    m_width = width;
    m_left = left;
    m_top = top;
    changed();
}

} // namespace vq

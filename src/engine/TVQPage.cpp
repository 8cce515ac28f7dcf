/*
 * Implements the report page: its published properties, the packed Values list that stores every
 * length, and the setters that keep lengths, paper size and columns consistent. The inspector
 * reads and writes each length through the InUnits accessors, which convert between tenths of a
 * millimetre and the report's units. Those entries are marked not stored, so the lengths persist
 * only through Values. Single setters go through assignValue or assignLength, while setPaperSize
 * and the Values setter call changed() themselves.
 */
#include "engine/TVQPage.h"

#include "engine/PaperSizes.h"
#include "engine/ReportUnits.h"
#include "engine/StoredLengths.h"

namespace vq {

// A density of zero or less falls back to 96 pixels per inch, so the unit conversions always get a
// positive density.
TVQPage::TVQPage(int pixelsPerInch) : m_pixelsPerInch(pixelsPerInch > 0 ? pixelsPerInch : 96) {}

const ClassInfo &TVQPage::staticClassInfo()
{
    using P = TVQPage;
    static const ClassInfo info(
        QStringLiteral("TVQPage"), nullptr, {},
        {published(QStringLiteral("Columns"), PropertyKind::Integer, &P::columns, &P::setColumns),
         published(QStringLiteral("Orientation"), PropertyKind::Enumeration, &P::orientation,
                   &P::setOrientation)
             .withEnum(pageOrientationEnum()),
         published(QStringLiteral("PaperSize"), PropertyKind::Enumeration, &P::paperSize,
                   &P::setPaperSize)
             .withEnum(paperSizeEnum()),
         published(QStringLiteral("Ruler"), PropertyKind::Boolean, &P::ruler, &P::setRuler)
             .withDefault(true),
         published(QStringLiteral("BottomMargin"), PropertyKind::Float, &P::bottomMarginInUnits,
                   &P::setBottomMarginInUnits)
             .notStored(),
         published(QStringLiteral("Length"), PropertyKind::Float, &P::lengthInUnits,
                   &P::setLengthInUnits)
             .notStored(),
         published(QStringLiteral("TopMargin"), PropertyKind::Float, &P::topMarginInUnits,
                   &P::setTopMarginInUnits)
             .notStored(),
         published(QStringLiteral("Width"), PropertyKind::Float, &P::widthInUnits,
                   &P::setWidthInUnits)
             .notStored(),
         published(QStringLiteral("LeftMargin"), PropertyKind::Float, &P::leftMarginInUnits,
                   &P::setLeftMarginInUnits)
             .notStored(),
         published(QStringLiteral("RightMargin"), PropertyKind::Float, &P::rightMarginInUnits,
                   &P::setRightMarginInUnits)
             .notStored(),
         published(QStringLiteral("ColumnSpace"), PropertyKind::Float, &P::columnSpaceInUnits,
                   &P::setColumnSpaceInUnits)
             .notStored()});
    return info;
}

// Values is always stored, because its predicate returns true, and lists the seven lengths in
// member order. The setter replaces all seven at once, without assignLength or the Custom check.
QList<DefinedProperty> TVQPage::definedProperties()
{
    return {{QStringLiteral("Values"),
             [this] {
                 return lengthList({m_bottomMargin, m_length, m_topMargin, m_width, m_leftMargin,
                                    m_rightMargin, m_columnSpace});
             },
             [this](const QVariant &value) {
                 // The stored paper lengths are taken as they are, whatever the paper size.
                 const QList<double> v = lengthsFromList(value, 7, QStringLiteral("Page"));
                 m_bottomMargin = v[0];
                 m_length = v[1];
                 m_topMargin = v[2];
                 m_width = v[3];
                 m_leftMargin = v[4];
                 m_rightMargin = v[5];
                 m_columnSpace = v[6];
                 // One notification after all seven fields are set, so listeners see the whole new
                 // page at once rather than seven partial states.
                 changed();
             },
             [] { return true; }}};
}

void TVQPage::setColumns(int value)
{
    // Example: 0 or -3 becomes 1, which keeps the divisor in columnWidth positive.
    assignValue(m_columns, std::max(1, value));
}

void TVQPage::setPaperSize(PaperSize value)
{
    if (value == m_paperSize)
        return;
    m_paperSize = value;
    // When the table gives an empty size, the current width and length are kept. Either way
    // changed() is called, because the paper kind itself has changed.
    const QSizeF paper = paperSizeTenths(value);
    if (!paper.isEmpty()) {
        m_width = paper.width();
        m_length = paper.height();
    }
    changed();
}

void TVQPage::setLength(double tenths)
{
    // Outside Custom, width and length come from the paper kind, so edits are dropped. Inside
    // Custom, assignLength can still refuse the value.
    if (m_paperSize == PaperSize::Custom)
        assignLength(m_length, tenths);
}

void TVQPage::setWidth(double tenths)
{
    if (m_paperSize == PaperSize::Custom)
        assignLength(m_width, tenths);
}

double TVQPage::pageWidth() const
{
    // Landscape swaps the portrait sides: A4, stored as 2100 by 2970 tenths, prints 2970 wide and
    // 2100 long.
    return m_orientation == PageOrientation::poLandscape ? m_length : m_width;
}

double TVQPage::pageLength() const
{
    return m_orientation == PageOrientation::poLandscape ? m_width : m_length;
}

double TVQPage::columnWidth() const
{
    // Example: A4 portrait with 100-tenth margins, 2 columns and a 50-tenth space gives (2100 -
    // 100 - 100 - 50) / 2 = 925 tenths per column.
    return (pageWidth() - m_leftMargin - m_rightMargin - m_columnSpace * (m_columns - 1))
           / m_columns;
}

double TVQPage::inUnits(double tenths, Qt::Orientation direction) const
{
    // With no units source set, millimetres are assumed. The report sets the source, so the page
    // follows its Units property.
    return unitsFromTenths(tenths, m_units ? m_units() : ReportUnit::MM, m_pixelsPerInch,
                           direction);
}

double TVQPage::fromUnits(double value, Qt::Orientation direction) const
{
    return tenthsFromUnits(value, m_units ? m_units() : ReportUnit::MM, m_pixelsPerInch, direction);
}

void TVQPage::assignLength(double &member, double tenths)
{
    // A length that fails isStorableLength is dropped: the member keeps its old value and
    // assignValue is not reached.
    if (isStorableLength(tenths))
        assignValue(member, tenths);
}

} // namespace vq

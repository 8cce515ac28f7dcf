/*
 * Describes a pen's published properties and turns a stored pen into a QPen for painting. The
 * enumeration tables give the file identifiers for PenStyle and PenMode, with each index equal to
 * the enumerator's value. staticClassInfo ties those tables and the defaults to Pen's getters and
 * setters. assign copies all four fields but notifies only once, and only when something differs.
 */
#include "kernel/Pen.h"

namespace vq {

const EnumInfo &penStyleEnum()
{
    static const EnumInfo info{
        QStringLiteral("TPenStyle"),
        {QStringLiteral("psSolid"), QStringLiteral("psDash"), QStringLiteral("psDot"),
         QStringLiteral("psDashDot"), QStringLiteral("psDashDotDot"), QStringLiteral("psClear"),
         QStringLiteral("psInsideFrame")}};
    return info;
}

const EnumInfo &penModeEnum()
{
    static const EnumInfo info{
        QStringLiteral("TPenMode"),
        {QStringLiteral("pmBlack"), QStringLiteral("pmWhite"), QStringLiteral("pmNop"),
         QStringLiteral("pmNot"), QStringLiteral("pmCopy"), QStringLiteral("pmNotCopy"),
         QStringLiteral("pmMergePenNot"), QStringLiteral("pmMaskPenNot"),
         QStringLiteral("pmMergeNotPen"), QStringLiteral("pmMaskNotPen"), QStringLiteral("pmMerge"),
         QStringLiteral("pmNotMerge"), QStringLiteral("pmMask"), QStringLiteral("pmNotMask"),
         QStringLiteral("pmXor"), QStringLiteral("pmNotXor")}};
    return info;
}

// Maps a PenStyle to a Qt line style. psInsideFrame draws as a solid line, and psClear yields
// Qt::NoPen.
Qt::PenStyle toQtPenStyle(PenStyle style)
{
    switch (style) {
    case PenStyle::psDash:
        return Qt::DashLine;
    case PenStyle::psDot:
        return Qt::DotLine;
    case PenStyle::psDashDot:
        return Qt::DashDotLine;
    case PenStyle::psDashDotDot:
        return Qt::DashDotDotLine;
    case PenStyle::psClear:
        return Qt::NoPen;
    case PenStyle::psSolid:
    case PenStyle::psInsideFrame:
        break;
    }
    return Qt::SolidLine;
}

const ClassInfo &Pen::staticClassInfo()
{
    static const ClassInfo info(
        QStringLiteral("TPen"), nullptr, {},
        {published(QStringLiteral("Color"), PropertyKind::Color, &Pen::color, &Pen::setColor)
             .withDefault(colors::clBlack),
         published(QStringLiteral("Mode"), PropertyKind::Enumeration, &Pen::mode, &Pen::setMode)
             .withEnum(penModeEnum())
             .withDefault(int(PenMode::pmCopy)),
         published(QStringLiteral("Style"), PropertyKind::Enumeration, &Pen::style, &Pen::setStyle)
             .withEnum(penStyleEnum())
             .withDefault(int(PenStyle::psSolid)),
         published(QStringLiteral("Width"), PropertyKind::Integer, &Pen::width, &Pen::setWidth)
             .withDefault(1)});
    return info;
}

void Pen::assign(const Pen &other)
{
    // Compares field by field, so copying an equal pen fires no change notice.
    if (m_color == other.m_color && m_mode == other.m_mode && m_style == other.m_style
        && m_width == other.m_width)
        return;
    m_color = other.m_color;
    m_mode = other.m_mode;
    m_style = other.m_style;
    m_width = other.m_width;
    changed();
}

QPen Pen::toQPen(double widthScale) const
{
    QPen pen(toQColor(m_color));
    pen.setStyle(toQtPenStyle(m_style));
    // Scales the stored width, and any result below one device pixel becomes one. Example: width 1
    // at scale 0.5 gives 1.0, width 3 at scale 2.5 gives 7.5.
    pen.setWidthF(std::max(1.0, m_width * widthScale));
    // Mitre joins and square caps keep line ends and corners square.
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

} // namespace vq

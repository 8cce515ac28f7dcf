/*
 * Describes a brush to the reflection system and turns its colour and style into a QBrush for
 * painting. The ClassInfo publishes Color and Style with defaults equal to the field initialisers
 * in the header. assign() copies both fields and signals one change.
 */
#include "kernel/Brush.h"

namespace vq {

const EnumInfo &brushStyleEnum()
{
    static const EnumInfo info{
        QStringLiteral("TBrushStyle"),
        {QStringLiteral("bsSolid"), QStringLiteral("bsClear"), QStringLiteral("bsHorizontal"),
         QStringLiteral("bsVertical"), QStringLiteral("bsFDiagonal"), QStringLiteral("bsBDiagonal"),
         QStringLiteral("bsCross"), QStringLiteral("bsDiagCross")}};
    return info;
}

const ClassInfo &Brush::staticClassInfo()
{
    // TBrush has no parent class and an empty factory, so it lists only Color and Style, and the
    // default for Style is stored as the enumerator's int value.
    static const ClassInfo info(
        QStringLiteral("TBrush"), nullptr, {},
        {published(QStringLiteral("Color"), PropertyKind::Color, &Brush::color, &Brush::setColor)
             .withDefault(colors::clWhite),
         published(QStringLiteral("Style"), PropertyKind::Enumeration, &Brush::style,
                   &Brush::setStyle)
             .withEnum(brushStyleEnum())
             .withDefault(int(BrushStyle::bsSolid))});
    return info;
}

void Brush::assign(const Brush &other)
{
    // Returns early when nothing differs, so changed() fires only on a real change and fires once
    // even when both fields change.
    if (m_color == other.m_color && m_style == other.m_style)
        return;
    m_color = other.m_color;
    m_style = other.m_style;
    changed();
}

QBrush Brush::toQtBrush() const
{
    const QColor c = toQColor(m_color);
    switch (m_style) {
    case BrushStyle::bsSolid:
        return QBrush(c, Qt::SolidPattern);
    case BrushStyle::bsClear:
        // A clear brush ignores the colour entirely.
        return QBrush(Qt::NoBrush);
    case BrushStyle::bsHorizontal:
        return QBrush(c, Qt::HorPattern);
    case BrushStyle::bsVertical:
        return QBrush(c, Qt::VerPattern);
    case BrushStyle::bsFDiagonal:
        return QBrush(c, Qt::FDiagPattern);
    case BrushStyle::bsBDiagonal:
        return QBrush(c, Qt::BDiagPattern);
    case BrushStyle::bsCross:
        return QBrush(c, Qt::CrossPattern);
    case BrushStyle::bsDiagCross:
        return QBrush(c, Qt::DiagCrossPattern);
    }
    // Reached only when m_style holds a value outside the enumerators, for example one cast from
    // an out-of-range int; the QBrush(QColor) constructor gives a solid fill of the colour.
    return QBrush(c);
}

} // namespace vq

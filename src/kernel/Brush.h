/*
 * Declares the brush style enumeration and its reflection, and Brush, a persistent fill with a
 * colour and a style.
 */
#pragma once

#include "kernel/Colors.h"
#include "kernel/Persistent.h"

#include <QBrush>

namespace vq {

// Listed in the same order as the identifiers in brushStyleEnum(), which the Style property uses
// as its enumeration.
enum class BrushStyle {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};

const EnumInfo &brushStyleEnum();

// A fill: colour and pattern.
class Brush : public Persistent
{
public:
    Brush() = default;

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    void assign(const Brush &other);

    ColorValue color() const { return m_color; }
    void setColor(ColorValue value) { assignValue(m_color, value); }
    BrushStyle style() const { return m_style; }
    void setStyle(BrushStyle value) { assignValue(m_style, value); }

    QBrush toQtBrush() const;

private:
    // These initial values match the withDefault values published in Brush::staticClassInfo().
    ColorValue m_color = colors::clWhite;
    BrushStyle m_style = BrushStyle::bsSolid;
};

} // namespace vq

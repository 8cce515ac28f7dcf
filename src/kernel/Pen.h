/*
 * Declares the pen model: the style and mode enumerations, their identifier tables, and Pen, a
 * Persistent whose setters store through assignValue. A setter fires the owner's change handler
 * only when the value actually differs. The field defaults below match the defaults that
 * staticClassInfo declares for Color, Mode, Style and Width. Any reordering of an enumeration must
 * be made in its identifier table too.
 */
#pragma once

#include "kernel/Colors.h"
#include "kernel/Persistent.h"

#include <QPen>

namespace vq {

// The order matches penStyleEnum, since a stored value is the enumerator's index.
enum class PenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
// Sixteen modes, in the same order as penModeEnum's identifiers.
enum class PenMode {
    pmBlack,
    pmWhite,
    pmNop,
    pmNot,
    pmCopy,
    pmNotCopy,
    pmMergePenNot,
    pmMaskPenNot,
    pmMergeNotPen,
    pmMaskNotPen,
    pmMerge,
    pmNotMerge,
    pmMask,
    pmNotMask,
    pmXor,
    pmNotXor
};

const EnumInfo &penStyleEnum();
const EnumInfo &penModeEnum();
Qt::PenStyle toQtPenStyle(PenStyle style);

// A pen: colour, mode, style and width in pixels.
class Pen : public Persistent
{
public:
    Pen() = default;

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    void assign(const Pen &other);

    ColorValue color() const { return m_color; }
    void setColor(ColorValue value) { assignValue(m_color, value); }
    PenMode mode() const { return m_mode; }
    void setMode(PenMode value) { assignValue(m_mode, value); }
    PenStyle style() const { return m_style; }
    void setStyle(PenStyle value) { assignValue(m_style, value); }
    int width() const { return m_width; }
    void setWidth(int value) { assignValue(m_width, value); }

    // widthScale turns the stored pixel width into device pixels.
    QPen toQPen(double widthScale = 1.0) const;

private:
    ColorValue m_color = colors::clBlack;
    PenMode m_mode = PenMode::pmCopy;
    PenStyle m_style = PenStyle::psSolid;
    // Width is in pixels; toQPen scales it to device pixels.
    int m_width = 1;
};

} // namespace vq

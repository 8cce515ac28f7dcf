#pragma once

#include "kernel/Colors.h"
#include "kernel/Pen.h"
#include "kernel/Persistent.h"

#include <QRect>

class QPainter;

namespace vq {

class Page;

// The lines an element draws along its sides (Frame.* entries of the report, bands and
// printables). A new frame is black, solid, one pixel wide and draws no side.
class TVQFrame : public Persistent
{
public:
    TVQFrame() = default;

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    ColorValue color() const { return m_color; }
    void setColor(ColorValue value) { assignValue(m_color, value); }
    bool drawTop() const { return m_drawTop; }
    void setDrawTop(bool value) { assignValue(m_drawTop, value); }
    bool drawBottom() const { return m_drawBottom; }
    void setDrawBottom(bool value) { assignValue(m_drawBottom, value); }
    bool drawLeft() const { return m_drawLeft; }
    void setDrawLeft(bool value) { assignValue(m_drawLeft, value); }
    bool drawRight() const { return m_drawRight; }
    void setDrawRight(bool value) { assignValue(m_drawRight, value); }
    PenStyle style() const { return m_style; }
    void setStyle(PenStyle value) { assignValue(m_style, value); }
    // Pixels at 100 % zoom.
    int width() const { return m_width; }
    void setWidth(int value) { assignValue(m_width, value); }

    bool drawsAnySide() const { return m_drawTop || m_drawBottom || m_drawLeft || m_drawRight; }

    // Draws the chosen sides inside `rect`; `scale` turns frame pixels into painter units.
    void paint(QPainter &painter, const QRectF &rect, double scale = 1.0) const;
    // Adds the chosen sides inside `rect` (tenths of a millimetre) to a printed page; `scale`
    // turns frame pixels into tenths.
    void print(Page &page, const QRectF &rect, double scale) const;

private:
    ColorValue m_color = colors::clBlack;
    bool m_drawTop = false;
    bool m_drawBottom = false;
    bool m_drawLeft = false;
    bool m_drawRight = false;
    PenStyle m_style = PenStyle::psSolid;
    int m_width = 1;
};

} // namespace vq

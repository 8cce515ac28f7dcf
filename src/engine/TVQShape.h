#pragma once

#include "engine/ReportEnums.h"
#include "engine/TVQPrintable.h"
#include "kernel/Brush.h"
#include "kernel/Pen.h"

namespace vq {

// A shape: a rectangle, a circle or lines along or across its rectangle, drawn with its pen
// and filled with its brush. A new shape is a 65 by 65 pixel rectangle, and its record leaves
// out a width or height of 65.
class TVQShape : public TVQPrintable
{
    Q_OBJECT

public:
    explicit TVQShape(Component *owner = nullptr);

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    Brush *brush() { return &m_brush; }
    const Brush *constBrush() const { return &m_brush; }
    Pen *pen() { return &m_pen; }
    const Pen *constPen() const { return &m_pen; }
    ShapeKind shape() const { return m_shape; }
    void setShape(ShapeKind value);

    // Its shape in page units, the pen width scaled from pixels.
    void print(PrintContext &context) override;

protected:
    void paintContent(QPainter &painter) const override;

private:
    Brush m_brush;
    Pen m_pen;
    ShapeKind m_shape = ShapeKind::vqsRectangle;
};

} // namespace vq

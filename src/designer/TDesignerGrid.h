#pragma once

#include "kernel/Colors.h"
#include "kernel/Persistent.h"

namespace vq {

// The design surface's grid: steps in pixels (2 to 32; values outside are clamped), whether
// the dots show, and their colour. Every change of a value notifies the owner's handler.
class TDesignerGrid : public Persistent
{
public:
    static constexpr int minStep = 2;
    static constexpr int maxStep = 32;

    TDesignerGrid() = default;

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    int xStep() const { return m_xStep; }
    void setXStep(int value);
    int yStep() const { return m_yStep; }
    void setYStep(int value);
    bool isVisible() const { return m_visible; }
    void setVisible(bool value);
    ColorValue color() const { return m_color; }
    void setColor(ColorValue value);

    // Copies the four values.
    void assign(const TDesignerGrid &other);

private:
    int m_xStep = 8;
    int m_yStep = 8;
    bool m_visible = true;
    ColorValue m_color = colors::clBlack;
};

} // namespace vq

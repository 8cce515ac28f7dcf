#pragma once

#include "kernel/Colors.h"
#include "kernel/Persistent.h"

namespace vq {

// A wall of the inner chart (BackWall, BottomWall, LeftWall): its colour and whether it shows.
class ChartWall : public Persistent
{
public:
    ChartWall() = default;

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    ColorValue color() const { return m_color; }
    void setColor(ColorValue value) { assignValue(m_color, value); }
    bool isVisible() const { return m_visible; }
    void setVisible(bool value) { assignValue(m_visible, value); }

private:
    ColorValue m_color = colors::clWhite;
    bool m_visible = true;
};

} // namespace vq

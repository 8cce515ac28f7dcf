/*
 * Holds a chart's background gradient settings as plain members with getter and setter pairs;
 * every setter goes through Persistent's assignValue, and classInfo returns the table published in
 * the source file.
 */
#pragma once

#include "engine/ReportEnums.h"
#include "kernel/Colors.h"
#include "kernel/Persistent.h"

namespace vq {

// The inner chart's background gradient; off on a new chart.
class ChartGradient : public Persistent
{
public:
    ChartGradient() = default;

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    GradientDirection direction() const { return m_direction; }
    void setDirection(GradientDirection value) { assignValue(m_direction, value); }
    ColorValue endColor() const { return m_endColor; }
    void setEndColor(ColorValue value) { assignValue(m_endColor, value); }
    ColorValue startColor() const { return m_startColor; }
    void setStartColor(ColorValue value) { assignValue(m_startColor, value); }
    bool isVisible() const { return m_visible; }
    void setVisible(bool value) { assignValue(m_visible, value); }

private:
    // Must match the published defaults: top to bottom, white to yellow, not visible.
    GradientDirection m_direction = GradientDirection::gdTopBottom;
    ColorValue m_endColor = colors::clYellow;
    ColorValue m_startColor = colors::clWhite;
    bool m_visible = false;
};

} // namespace vq

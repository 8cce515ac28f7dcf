/*
 * Holds a chart legend's alignment and visibility, each set through Persistent's assignValue and
 * published by classInfo.
 */
#pragma once

#include "engine/ReportEnums.h"
#include "kernel/Persistent.h"

namespace vq {

// The inner chart's legend: where it stands and whether it shows.
class ChartLegend : public Persistent
{
public:
    ChartLegend() = default;

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    LegendAlignment alignment() const { return m_alignment; }
    void setAlignment(LegendAlignment value) { assignValue(m_alignment, value); }
    bool isVisible() const { return m_visible; }
    void setVisible(bool value) { assignValue(m_visible, value); }

private:
    // Must match the published defaults: laRight and visible.
    LegendAlignment m_alignment = LegendAlignment::laRight;
    bool m_visible = true;
};

} // namespace vq

#pragma once

#include "kernel/EnumInfo.h"
#include "kernel/Persistent.h"

namespace vq {

// What the marks beside a series' points show.
enum class SeriesMarksStyle { msValue, msPercent, msLabel, msLabelValue, msLabelPercent };
const EnumInfo &seriesMarksStyleEnum();

// The marks of a chart series (Marks.*): a small text beside each point, hidden on a new
// series.
class ChartSeriesMarks : public Persistent
{
public:
    ChartSeriesMarks() = default;

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    SeriesMarksStyle style() const { return m_style; }
    void setStyle(SeriesMarksStyle value) { assignValue(m_style, value); }
    bool isVisible() const { return m_visible; }
    void setVisible(bool value) { assignValue(m_visible, value); }

private:
    SeriesMarksStyle m_style = SeriesMarksStyle::msValue;
    bool m_visible = false;
};

} // namespace vq

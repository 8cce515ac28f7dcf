/*
 * Holds one chart axis's settings as plain members with getter and setter pairs; every setter goes
 * through Persistent's assignValue, and classInfo returns the table published in the source file.
 */
#pragma once

#include "kernel/Persistent.h"

namespace vq {

// An axis of the inner chart: shown or not, automatic or fixed range, inverted or not.
class ChartAxis : public Persistent
{
public:
    ChartAxis() = default;

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    bool isAutomatic() const { return m_automatic; }
    void setAutomatic(bool value) { assignValue(m_automatic, value); }
    bool isInverted() const { return m_inverted; }
    void setInverted(bool value) { assignValue(m_inverted, value); }
    double maximum() const { return m_maximum; }
    void setMaximum(double value) { assignValue(m_maximum, value); }
    double minimum() const { return m_minimum; }
    void setMinimum(double value) { assignValue(m_minimum, value); }
    bool isVisible() const { return m_visible; }
    void setVisible(bool value) { assignValue(m_visible, value); }

private:
    bool m_automatic = true;
    bool m_inverted = false;
    // Both bounds start at 0, and neither has a published default to match.
    double m_maximum = 0;
    double m_minimum = 0;
    bool m_visible = true;
};

} // namespace vq

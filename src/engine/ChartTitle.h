#pragma once

#include "engine/ReportEnums.h"
#include "kernel/Persistent.h"
#include "kernel/StringList.h"

namespace vq {

// A title or foot of the inner chart: its lines, their alignment and whether it shows.
class ChartTitle : public Persistent
{
public:
    ChartTitle();

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    TextAlignment alignment() const { return m_alignment; }
    void setAlignment(TextAlignment value) { assignValue(m_alignment, value); }
    StringList *text() { return &m_text; }
    const StringList *constText() const { return &m_text; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool value) { assignValue(m_visible, value); }

private:
    TextAlignment m_alignment = TextAlignment::taCenter;
    StringList m_text;
    bool m_visible = true;
};

} // namespace vq

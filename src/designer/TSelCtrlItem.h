#pragma once

#include "designer/DesignTypes.h"
#include "kernel/Colors.h"

#include <QRect>

namespace vq {

class Control;
class TDesigner;

// One selected element and its eight grab handles. Handles are drawn squares, not windows:
// their geometry is worked out from the element's current bounds whenever it is needed, so
// they follow the element without being told.
class TSelCtrlItem
{
public:
    static constexpr int handleCount = 8;
    static constexpr int handleSize = 5;

    struct Colors
    {
        ColorValue border;
        ColorValue fill;
    };

    explicit TSelCtrlItem(Control *element) : m_element(element) {}

    Control *element() const { return m_element; }
    THandleMode mode() const { return m_mode; }
    void setMode(THandleMode mode) { m_mode = mode; }
    // The handle pressed last (0 top-left, clockwise to 7 left-middle).
    int pressedHandle() const { return m_pressedHandle; }
    void setPressedHandle(int index) { m_pressedHandle = index; }

    // Handle `index` as a 5 by 5 square in the element's parent's client coordinates.
    QRect handleRect(int index) const;
    bool isHandleVisible(int index) const;
    // Border and fill of the handles; lock colours only while the surface has the focus.
    Colors colors(const TDesigner &designer, bool surfaceFocused) const;
    Qt::CursorShape cursor(int index) const;

private:
    Control *m_element;
    THandleMode m_mode = hmNone;
    int m_pressedHandle = -1;
};

} // namespace vq

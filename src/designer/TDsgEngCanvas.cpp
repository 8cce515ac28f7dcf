/*
 * Keeps the drag feedback shapes, where drawing a shape that is already present removes it.
 */
#include "designer/TDsgEngCanvas.h"

#include <algorithm>

namespace vq {

TDsgEngCanvas::Shape TDsgEngCanvas::drawOutlineA(int left, int top, int right, int bottom)
{
    // Example: left 10, top 20, right 50, bottom 60 gives corners (11,21) and (49,59).
    return toggle({QRect(QPoint(left + 1, top + 1), QPoint(right - 1, bottom - 1)), OutlineA});
}

TDsgEngCanvas::Shape TDsgEngCanvas::drawOutlineB(QPoint from, QPoint to)
{
    const QPoint topLeft(std::min(from.x(), to.x()), std::min(from.y(), to.y()));
    const QPoint bottomRight(std::max(from.x(), to.x()), std::max(from.y(), to.y()));
    return toggle({QRect(topLeft, bottomRight), OutlineB});
}

TDsgEngCanvas::Shape TDsgEngCanvas::toggle(Shape shape)
{
    if (!m_shapes.removeOne(shape))
        m_shapes.append(shape);
    return shape;
}

} // namespace vq

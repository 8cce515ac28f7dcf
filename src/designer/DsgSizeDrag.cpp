/*
 * Sizes one element from one of its handles. begin captures the original bounds and the start
 * point. Each step sets the offset as a plain difference of surface points, which is the same in
 * the parent's coordinates. newRect moves only the edges that the handle owns, and the outline,
 * the hint and the committed bounds are all taken from it. A commit that changes the rectangle
 * sets it, invalidates the element and reports the change with modified().
 */
#include "designer/DsgSizeDrag.h"

#include "designer/TDesigner.h"
#include "designer/TDsgEngine.h"
#include "kernel/Control.h"

#include <algorithm>

namespace vq {

QRect DsgSizeDrag::newRect() const
{
    int left = m_bounds.x();
    int top = m_bounds.y();
    int right = left + m_bounds.width();
    int bottom = top + m_bounds.height();
    const int dx = m_offset.x();
    const int dy = m_offset.y();
    // Handles run clockwise from the top-left: 0 top-left, 1 top, 2 top-right, 3 right, 4
    // bottom-right, 5 bottom, 6 bottom-left, 7 left. Example: bounds (10, 10, 40×20), handle 4,
    // offset (5, -30) give right 55 and bottom 0. The top and bottom are then swapped, giving (10,
    // 0, 45×10).
    if (m_handle == 0 || m_handle == 6 || m_handle == 7)
        left += dx;
    if (m_handle == 0 || m_handle == 1 || m_handle == 2)
        top += dy;
    if (m_handle == 2 || m_handle == 3 || m_handle == 4)
        right += dx;
    if (m_handle == 4 || m_handle == 5 || m_handle == 6)
        bottom += dy;
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    return QRect(left, top, right - left, bottom - top);
}

void DsgSizeDrag::begin(QPoint start)
{
    m_bounds = m_element->boundsRect();
    m_start = start;
    m_offset = QPoint(0, 0);
    drawOutline();
    showHint();
}

void DsgSizeDrag::step(QPoint point)
{
    m_engine.hint().hide();
    drawOutline();
    m_offset = point - m_start;
    drawOutline();
    showHint();
}

void DsgSizeDrag::end(bool commit)
{
    m_engine.hint().hide();
    drawOutline();
    const QRect r = newRect();
    // A cancel, or a rectangle equal to the current bounds, leaves the element untouched and does
    // not call modified().
    if (!commit || r == m_element->boundsRect())
        return;
    m_element->setBounds(r);
    m_element->invalidate();
    m_engine.modified();
}

void DsgSizeDrag::drawOutline()
{
    const QRect r = newRect();
    m_engine.drawOutlineA(r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
}

void DsgSizeDrag::showHint()
{
    if (m_engine.designer().hints() & dhSize) {
        const QRect r = newRect();
        m_engine.showDragHint(QStringLiteral("%1 x %2").arg(r.width()).arg(r.height()));
    }
}

} // namespace vq

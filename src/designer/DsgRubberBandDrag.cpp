/*
 * Keeps a rubber-band rectangle in the container's client coordinates. The rectangle runs from the
 * press point to the current point and is redrawn around each step. On commit, every selectable
 * child whose bounds touch the normalised rectangle is added to the selection.
 */
#include "designer/DsgRubberBandDrag.h"

#include "designer/TDsgEngine.h"
#include "kernel/Control.h"

#include <algorithm>

namespace vq {

void DsgRubberBandDrag::begin(QPoint start)
{
    // The surface point is converted once, so later steps compare points in the same container
    // coordinates.
    m_start = start - m_engine.clientOrigin(m_container);
    m_current = m_start;
    m_engine.drawOutlineB(m_start, m_current);
}

void DsgRubberBandDrag::step(QPoint point)
{
    m_engine.drawOutlineB(m_start, m_current);
    m_current = point - m_engine.clientOrigin(m_container);
    m_engine.drawOutlineB(m_start, m_current);
}

void DsgRubberBandDrag::end(bool commit)
{
    m_engine.drawOutlineB(m_start, m_current);
    if (!commit)
        return;
    // Normalising lets the band be dragged in any direction: start (50, 40) and current (10, 60)
    // give left 10, right 50, top 40, bottom 60.
    const int left = std::min(m_start.x(), m_current.x());
    const int right = std::max(m_start.x(), m_current.x());
    const int top = std::min(m_start.y(), m_current.y());
    const int bottom = std::max(m_start.y(), m_current.y());
    TSelCtrls &selection = m_engine.selection();
    withinUpdate(selection, [&] {
        for (Control *child : m_container->controls()) {
            const QRect b = child->boundsRect();
            // Touching edges count.
            const bool touches = b.x() <= right && b.x() + b.width() >= left && b.y() <= bottom
                                 && b.y() + b.height() >= top;
            if (touches && m_engine.isSelectable(child))
                m_engine.add(child);
        }
        // The press selected the root before the band started, so a count above one means at least
        // one child was added and the root is dropped. If nothing was touched, the root stays
        // selected alone.
        if (selection.count() > 1)
            m_engine.remove(m_engine.root());
    });
}

} // namespace vq

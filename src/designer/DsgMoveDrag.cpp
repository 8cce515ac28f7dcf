/*
 * Moves the selected elements as a group by a single offset. begin records each selected element's
 * bounds and the smallest left and top. step recomputes the offset from the start point, both in
 * the parent's client coordinates, and redraws the outlines around the change. end applies the
 * offset to the movable elements only on a commit with a non-zero offset.
 */
#include "designer/DsgMoveDrag.h"

#include "designer/TDesigner.h"
#include "designer/TDsgEngine.h"
#include "kernel/Control.h"

#include <algorithm>
#include <climits>

namespace vq {

QPoint DsgMoveDrag::toParent(QPoint surfacePoint) const
{
    return surfacePoint - m_engine.clientOrigin(m_parent);
}

void DsgMoveDrag::begin(QPoint start)
{
    const TSelCtrls &selection = m_engine.selection();
    // The minimum covers locked elements too, and the hint shows the group's new top-left. An
    // empty selection falls back to 0, 0.
    m_minLeft = INT_MAX;
    m_minTop = INT_MAX;
    for (int i = 0; i < selection.count(); ++i) {
        Control *element = selection.element(i);
        const QRect bounds = element->boundsRect();
        // Locked elements are recorded but never outlined or moved.
        m_records.append({element, bounds, !(designLock(element) & dlMove)});
        m_minLeft = std::min(m_minLeft, bounds.x());
        m_minTop = std::min(m_minTop, bounds.y());
    }
    if (m_records.isEmpty())
        m_minLeft = m_minTop = 0;
    // Example: start (100, 50) with the parent's client origin at (20, 10) becomes (80, 40); a
    // later point (95, 60) becomes (75, 50), giving offset (-5, 10).
    m_start = toParent(start);
    m_offset = QPoint(0, 0);
    drawOutlines();
    showHint();
}

void DsgMoveDrag::step(QPoint point)
{
    m_engine.hint().hide();
    // Outlines are drawn with the old offset before it changes and again with the new one, pairing
    // each call with the previous one.
    drawOutlines();
    m_offset = toParent(point) - m_start;
    drawOutlines();
    showHint();
}

void DsgMoveDrag::end(bool commit)
{
    m_engine.hint().hide();
    drawOutlines();
    // A cancel or an unmoved drag changes nothing and does not call modified().
    if (!commit || m_offset.isNull())
        return;
    for (const Record &record : std::as_const(m_records))
        if (record.movable)
            record.element->setBounds(record.bounds.translated(m_offset));
    m_engine.modified();
}

void DsgMoveDrag::drawOutlines()
{
    for (const Record &record : std::as_const(m_records)) {
        if (!record.movable)
            continue;
        const QRect r = record.bounds.translated(m_offset);
        m_engine.drawOutlineA(r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
    }
}

void DsgMoveDrag::showHint()
{
    if (m_engine.designer().hints() & dhMove)
        m_engine.showDragHint(
            QStringLiteral("%1, %2").arg(m_minLeft + m_offset.x()).arg(m_minTop + m_offset.y()));
}

} // namespace vq

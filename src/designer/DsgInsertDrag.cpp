/*
 * Drags out a rectangle in the container's client coordinates and inserts an element of the class
 * there on commit. step erases the previous outline by drawing it again, draws the new one, and
 * optionally shows its size as a hint. end erases the outline and, on commit, creates, names,
 * positions, parents and selects the component. It then raises onComponentInserted.
 */
#include "designer/DsgInsertDrag.h"

#include "designer/DsgNaming.h"
#include "designer/TDesigner.h"
#include "designer/TDsgEngine.h"
#include "kernel/ClassInfo.h"
#include "kernel/Control.h"
#include "kernel/VortiqError.h"

#include <cstdlib>

namespace vq {

QRect DsgInsertDrag::rect() const
{
    const int dx = m_offset.x();
    const int dy = m_offset.y();
    // The rectangle is normalised. A start of (10, 10) with offset (-4, 6) gives x 6, y 10, width
    // 5 and height 7.
    return QRect(std::min(m_start.x(), m_start.x() + dx), std::min(m_start.y(), m_start.y() + dy),
                 std::abs(dx) + 1, std::abs(dy) + 1);
}

void DsgInsertDrag::begin(QPoint start)
{
    m_start = start - m_engine.clientOrigin(m_container);
    m_offset = QPoint(0, 0);
}

void DsgInsertDrag::step(QPoint point)
{
    m_offset = point - m_engine.clientOrigin(m_container) - m_start;
    m_engine.hint().hide();
    if (m_outlineDrawn)
        m_engine.drawOutlineA(m_drawn.x(), m_drawn.y(), m_drawn.x() + m_drawn.width(),
                              m_drawn.y() + m_drawn.height());
    m_drawn = rect();
    m_engine.drawOutlineA(m_drawn.x(), m_drawn.y(), m_drawn.x() + m_drawn.width(),
                          m_drawn.y() + m_drawn.height());
    m_outlineDrawn = true;
    if (m_engine.designer().hints() & dhInsert)
        m_engine.showDragHint(QStringLiteral("%1 x %2").arg(m_drawn.width()).arg(m_drawn.height()));
}

void DsgInsertDrag::end(bool commit)
{
    m_engine.hint().hide();
    if (m_outlineDrawn) {
        m_engine.drawOutlineA(m_drawn.x(), m_drawn.y(), m_drawn.x() + m_drawn.width(),
                              m_drawn.y() + m_drawn.height());
        m_outlineDrawn = false;
    }
    if (commit)
        insert();
}

void DsgInsertDrag::insert()
{
    TDesigner &designer = m_engine.designer();
    if (!m_class->factory())
        throw VortiqError(
            QStringLiteral("A classe %1 não pode ser criada.").arg(m_class->className()));
    const QRect r = rect();
    // The factory receives the designed root.
    Component *component = m_class->factory()(m_engine.root());
    if (!component)
        throw VortiqError(
            QStringLiteral("A classe %1 não pode ser criada.").arg(m_class->className()));
    // If naming, placing or selecting throws, the new component is freed and the error rethrown,
    // so nothing half-inserted remains.
    try {
        component->setName(DsgNaming(m_engine).uniqueName(m_class->className()));
        auto *control = dynamic_cast<Control *>(component);
        if (control) {
            // A plain click yields a 1 by 1 rectangle, so only the position is used and the
            // class's own size stays.
            if (r.width() > 1 || r.height() > 1)
                control->setBounds(r);
            else
                control->setBounds(r.x(), r.y(), control->width(), control->height());
            control->setParentControl(m_container);
        }
        m_engine.selectOnly(control);
        if (!control)
            m_engine.add(component); // refused: it is not visual
    } catch (...) {
        delete component;
        throw;
    }
    // The event and the modified notice come only after the insertion succeeds.
    if (designer.onComponentInserted)
        designer.onComponentInserted(&designer);
    m_engine.modified();
}

} // namespace vq

/*
 * Maps designer keys to actions. Tab and Backtab cycle the selection through the root's owned
 * components. Escape cancels a drag or selects the current element's parent side. Delete deletes
 * the selection. Arrows move or size the selection with Ctrl or Shift, and with no modifier select
 * the nearest sibling in that direction.
 */
#include "designer/DsgKeyHandler.h"

#include "designer/DsgDeletion.h"
#include "designer/NearestInDirection.h"
#include "designer/TDsgEngine.h"
#include "kernel/Control.h"

#include <algorithm>

namespace vq {

void DsgKeyHandler::keyDown(int key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
    case Qt::Key_Tab:
        // Shift+Tab may arrive as Key_Tab with Shift or as Key_Backtab, so both go backwards.
        cycle(modifiers & Qt::ShiftModifier);
        break;
    case Qt::Key_Backtab:
        cycle(true);
        break;
    case Qt::Key_Escape:
        escape();
        break;
    case Qt::Key_Left:
        arrow(-1, 0, modifiers);
        break;
    case Qt::Key_Up:
        arrow(0, -1, modifiers);
        break;
    case Qt::Key_Right:
        arrow(1, 0, modifiers);
        break;
    case Qt::Key_Down:
        arrow(0, 1, modifiers);
        break;
    case Qt::Key_Delete:
        DsgDeletion(m_engine).deleteSelection();
        break;
    default:
        break;
    }
}

void DsgKeyHandler::cycle(bool backwards)
{
    m_engine.cancelDrag();
    Control *current = m_engine.selection().current();
    Control *root = m_engine.root();
    if (!current || current == root)
        return;
    const QList<Component *> &owned = root->components();
    const int n = int(owned.size());
    const int from = current->componentIndex();
    for (int step = 1; step < n; ++step) {
        // The double modulo wraps negative indices. With n 5, from 1 and going backwards by 3, (-2
        // % 5 + 5) % 5 is 3. Each other component is tried once, and the selection is unchanged
        // when none qualifies.
        const int index = ((backwards ? from - step : from + step) % n + n) % n;
        auto *candidate = dynamic_cast<Control *>(owned.at(index));
        // Controls without a parent control are skipped.
        if (candidate && m_engine.isSelectable(candidate) && candidate->parentControl()) {
            m_engine.selectOnly(candidate);
            return;
        }
    }
}

void DsgKeyHandler::escape()
{
    if (m_engine.isDragging()) {
        m_engine.cancelDrag();
        return;
    }
    Control *current = m_engine.selection().current();
    Control *parent = current ? m_engine.nearestSelectable(current->parentControl()) : nullptr;
    // Falls back to the root when nothing is current or no selectable element is found from the
    // parent.
    m_engine.selectOnly(parent ? parent : m_engine.root());
}

void DsgKeyHandler::arrow(int dx, int dy, Qt::KeyboardModifiers modifiers)
{
    if (m_engine.selection().count() == 0)
        return;
    m_engine.cancelDrag();
    // Arrows never move, size or navigate from the root.
    if (m_engine.selection().current() == m_engine.root())
        return;
    // Shift wins over Ctrl, so Shift+Ctrl sizes. Any other modifier, such as Alt alone, does
    // nothing.
    if (modifiers & Qt::ShiftModifier)
        nudge(dx, dy, true);
    else if (modifiers & Qt::ControlModifier)
        nudge(dx, dy, false);
    else if (modifiers == Qt::NoModifier)
        navigate(dx < 0   ? Qt::Key_Left
                 : dx > 0 ? Qt::Key_Right
                 : dy < 0 ? Qt::Key_Up
                          : Qt::Key_Down);
}

void DsgKeyHandler::nudge(int dx, int dy, bool size)
{
    TSelCtrls &selection = m_engine.selection();
    const TDesignLock refused = size ? dlSize : dlMove;
    bool changed = false;
    withinUpdate(selection, [&] {
        m_engine.keepSiblingsOf(selection.current()->parentControl());
        // Removal runs backwards so indices still to be checked do not shift. Elements locked
        // against this change leave the selection and stay untouched.
        for (int i = selection.count() - 1; i >= 0; --i)
            if (designLock(selection.element(i)) & refused)
                m_engine.remove(selection.element(i));
        const QList<Control *> elements = selection.elements();
        for (Control *e : elements) {
            const QRect b = e->boundsRect();
            if (size)
                e->setBounds(b.x(), b.y(), std::max(b.width() + dx, 0),
                             std::max(b.height() + dy, 0));
            else
                e->setBounds(b.x() + dx, b.y() + dy, b.width(), b.height());
        }
        // modified is reported only when at least one element was changed.
        changed = !elements.isEmpty();
    });
    if (changed)
        m_engine.modified();
}

void DsgKeyHandler::navigate(int key)
{
    Control *current = m_engine.selection().current();
    Control *parent = current->parentControl();
    if (!parent)
        return;
    // candidates and rects are filled in step, so the index nearestInDirection returns maps back
    // to a control.
    QList<Control *> candidates;
    QList<QRect> rects;
    for (Control *child : parent->controls()) {
        if (child != current && m_engine.isSelectable(child)) {
            candidates.append(child);
            rects.append(child->boundsRect());
        }
    }
    const ArrowDirection direction = key == Qt::Key_Left    ? ArrowDirection::Left
                                     : key == Qt::Key_Right ? ArrowDirection::Right
                                     : key == Qt::Key_Up    ? ArrowDirection::Up
                                                            : ArrowDirection::Down;
    const int best = nearestInDirection(current->boundsRect(), rects, direction);
    // A negative result means no sibling lies that way, and the selection stays.
    if (best >= 0)
        m_engine.selectOnly(candidates.at(best));
}

} // namespace vq

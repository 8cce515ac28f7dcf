/*
 * Turns mouse presses, moves and releases on the surface into selection changes and drags, all
 * carried out through the engine. A left press first offers an insertion through the
 * onComponentInserting hook. Otherwise Shift toggles the element, Ctrl or a click on the root
 * selects the root and starts a rubber band, and any other press selects and, with the left
 * button, starts a move drag. Each drag goes to the engine's startDrag, and the engine then gets
 * dragTo on each move and endDrag on the left release. With no drag running, a move only updates
 * the hover hint. The last hinted element is remembered so the hint is rebuilt only when the
 * element changes.
 */
#include "designer/DsgMouseProcessor.h"

#include "designer/DsgInsertDrag.h"
#include "designer/DsgMoveDrag.h"
#include "designer/DsgRubberBandDrag.h"
#include "designer/DsgSizeDrag.h"
#include "designer/TDesigner.h"
#include "designer/TDsgEngine.h"
#include "kernel/Control.h"

namespace vq {

void DsgMouseProcessor::sizingRequest(Control *element, int handle)
{
    // An element locked against sizing ignores the request, so no drag starts and the selection is
    // left as it was.
    if (designLock(element) & dlSize)
        return;
    m_engine.showHandles(false);
    m_engine.selectOnly(element);
    TDsgEngine::DragFlags flags;
    flags.snap = true;
    // Per DsgSizeDrag::newRect, handles 1 and 5 move only the top or bottom edge, so horizontal
    // motion is locked; 3 and 7 move only the right or left edge, so vertical motion is locked.
    flags.lockHorizontal = handle == 1 || handle == 5;
    flags.lockVertical = handle == 3 || handle == 7;
    Control *parent = element->parentControl();
    // No position comes with the request, so the drag starts from the engine's last mouse position
    // and works in the parent's coordinates.
    m_engine.startDrag(std::make_unique<DsgSizeDrag>(m_engine, element, handle), parent, flags,
                       m_engine.lastMousePosition());
}

void DsgMouseProcessor::press(Qt::MouseButton button, const TShiftState &shift, Control *target,
                              QPoint pos)
{
    // Presses outside the root and presses with any button other than left or right do nothing.
    if (!target || (button != Qt::LeftButton && button != Qt::RightButton))
        return;
    TDesigner &designer = m_engine.designer();
    Control *root = m_engine.root();
    TSelCtrls &selection = m_engine.selection();
    const bool left = button == Qt::LeftButton;

    if (left) {
        Control *container = m_engine.acceptingContainer(target);
        // An insertion needs an accepting container that is not insert-locked and a hook that is
        // set. If the hook leaves componentClass null, the press falls through to ordinary
        // selection.
        if (container && !(designLock(container) & dlInsert) && designer.onComponentInserting) {
            const ClassInfo *componentClass = nullptr;
            designer.onComponentInserting(&designer, componentClass);
            if (componentClass) {
                TDsgEngine::DragFlags flags;
                flags.snap = true;
                flags.snapStart = true;
                m_engine.startDrag(
                    std::make_unique<DsgInsertDrag>(m_engine, container, componentClass), container,
                    flags, pos);
                return;
            }
        }
    }

    // Shift toggles s. The root is never added next to other elements, and an emptied selection
    // gets the root back, so the selection is never left empty.
    if (shift.keys & Qt::ShiftModifier) {
        Control *s = m_engine.nearestSelectable(target);
        if (!s)
            return;
        withinUpdate(selection, [&] {
            if (selection.contains(s))
                m_engine.remove(s);
            else if (!(s == root && selection.count() > 0))
                m_engine.add(s);
            if (selection.count() == 0)
                m_engine.add(root);
        });
        return;
    }

    // Only the left button goes on to a rubber band, in the container that accepts the target.
    if (target == root || (shift.keys & Qt::ControlModifier)) {
        m_engine.selectOnly(root);
        if (left)
            if (Control *container = m_engine.acceptingContainer(target))
                m_engine.startDrag(std::make_unique<DsgRubberBandDrag>(m_engine, container),
                                   container, {}, pos);
        return;
    }

    Control *s = m_engine.nearestSelectable(target);
    if (!s)
        return;
    QList<Control *> list;
    // Pressing an element that is already selected keeps the group selected and drags it;
    // keepSiblingsOf runs first, so the list is read after the engine has adjusted the selection.
    if (selection.contains(s)) {
        if (s == root)
            m_engine.selectOnly(root);
        else
            m_engine.keepSiblingsOf(s->parentControl());
        list = selection.elements();
    } else {
        list = {s};
    }
    // Only an unlocked s starts a move. Locked elements are dropped from the list before it
    // becomes the selection, so they are neither selected nor moved.
    if (left && !(designLock(s) & dlMove)) {
        list.removeIf([](const Control *c) { return designLock(c) & dlMove; });
        m_engine.showHandles(false);
        m_engine.setTo(list);
        // The root's parent is the surface itself.
        Control *parent = s == root ? nullptr : s->parentControl();
        TDsgEngine::DragFlags flags;
        flags.snap = true;
        m_engine.startDrag(std::make_unique<DsgMoveDrag>(m_engine, parent), parent, flags, pos);
    } else {
        // A right press, or a press on a move-locked element, only selects.
        m_engine.setTo(list);
    }
}

void DsgMouseProcessor::release(Qt::MouseButton button)
{
    // Only a left release ends a drag, and always as a commit.
    if (button == Qt::LeftButton && m_engine.isDragging())
        m_engine.endDrag(true);
}

void DsgMouseProcessor::move(Control *target, QPoint pos)
{
    if (m_engine.isDragging())
        m_engine.dragTo(pos);
    else
        hover(target);
}

void DsgMouseProcessor::hover(Control *target)
{
    TDsgEngHint &hint = m_engine.hint();
    if (!target) {
        // The surface outside the root.
        hint.hide();
        m_engine.setLastHinted(nullptr);
        return;
    }
    Control *n = m_engine.nearestSelectable(target);
    if (!n)
        return;
    // The root never gets a hint. Other elements are rebuilt only on a change, so repeated moves
    // over one element do not show it again.
    if (n == m_engine.root()) {
        hint.hide();
    } else if (n != m_engine.lastHinted()) {
        TDesigner &designer = m_engine.designer();
        if (designer.hints() & dhComponent) {
            // Default text is "name: class name", for example "Button1: TButton".
            QString text = QStringLiteral("%1: %2").arg(n->name(), n->classInfo().className());
            if (designer.onComponentHint)
                designer.onComponentHint(&designer, n, text);
            // onComponentHint may clear the text to suppress the hint for this element.
            if (text.isEmpty()) {
                hint.hide();
            } else {
                TDsgEngHint::Request request;
                request.element = n;
                // Set when a hint is already showing, so moving from one element to the next shows
                // the new hint at once.
                request.immediate = hint.isVisible();
                request.timedHide = true;
                request.inputHide = true;
                hint.show(text, request);
            }
        } else {
            hint.hide();
        }
    }
    m_engine.setLastHinted(n);
}

} // namespace vq

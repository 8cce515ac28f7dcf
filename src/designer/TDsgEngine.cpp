/*
 * Runs the design surface for one designer and one root element. attach() moves the root to the
 * surface origin and puts it in design state; detach() undoes both unless the root is being
 * destroyed. Selection edits go through add() and remove(), and the bulk operations wrap them in
 * an update bracket, so TSelCtrls reports at most one change per call to selectionChanged().
 * Geometry helpers convert surface pixels to element coordinates through the root's origin less
 * the scroll position. A drag runs startDrag(), then dragTo() per move, then endDrag() or
 * cancelDrag(); the drag object, canvas, confinement and capture flag exist only between start and
 * finish.
 */
#include "designer/TDsgEngine.h"

#include "designer/DsgInputRouter.h"
#include "designer/EDesigner.h"
#include "designer/TDesignPanel.h"
#include "designer/TDesignPanelForm.h"
#include "designer/TDesigner.h"
#include "kernel/Control.h"

#include <QMenu>
#include <QSet>

#include <algorithm>

namespace vq {

TDsgEngine::TDsgEngine(TDesigner &designer, Control &root, TDesignPanel &panel)
    : m_designer(designer), m_root(&root), m_panel(&panel)
{
    // Every reported change ends here, whether it is reported at once or held back until a bracket
    // closes.
    m_selection.setOnChange([this] { selectionChanged(); });
    // Both lambdas are evaluated when the hint asks, so they see the mouse position current at
    // that moment rather than at construction.
    m_hint =
        std::make_unique<TDsgEngHint>([this] { return cursorScreenPosition(); },
                                      [this] { return nearestSelectable(controlAt(m_lastMouse)); });
    m_hint->setPauses(designer.hintPause(), designer.hintHidePause());
}

TDsgEngine::~TDsgEngine()
{
    // Only an attached engine has anything to undo.
    if (m_attached)
        detach();
}

TDesignPanelForm *TDsgEngine::surface() const
{
    return m_panel->surface();
}

void TDsgEngine::attach()
{
    m_panel->setEngine(this);
    // The root is drawn at (0, 0) whatever its Left and Top are. A root at (120, 40) shows at the
    // surface corner and returns to (120, 40) on detach().
    m_savedRootPosition = m_root->boundsRect().topLeft();
    m_root->setBounds(0, 0, m_root->width(), m_root->height());
    // Each invalidation of the root repaints the surface and refits the scroll range to the root's
    // size.
    m_rootConnection = connect(m_root, &Control::invalidated, this, &TDsgEngine::updateSurface);
    m_root->setDesigning(true);
    m_selection.setRoot(m_root);
    // Handle colours depend on this flag, which starts out matching the surface's focus.
    m_selection.setActive(surface()->hasFocus());
    m_selection.setHandlesShown(true);
    m_attached = true;
    m_panel->updateScrollRange();
    surface()->update();
}

void TDsgEngine::detach()
{
    if (!m_attached)
        return;
    // Cleared before anything else, so a re-entrant detach() raised by a handler below returns at
    // the guard.
    m_attached = false;
    // cancelDrag() ends in finishDrag(), which shows the handles again, so they are hidden after
    // it.
    cancelDrag();
    showHandles(false);
    clearSelection();
    m_selection.setRoot(nullptr);
    m_hint->hide();
    disconnect(m_rootConnection);
    // A root that is being destroyed is left as it is.
    if (!m_root->isDestroying()) {
        m_root->setDesigning(false);
        m_root->setBounds(m_savedRootPosition.x(), m_savedRootPosition.y(), m_root->width(),
                          m_root->height());
    }
    m_panel->setEngine(nullptr);
}

bool TDsgEngine::isSelectable(const Component *component) const
{
    // The root is always selectable. Any other component must be in design state and owned by the
    // root; nullptr is never selectable.
    return component == m_root
           || (component && component->isDesigning() && component->owner() == m_root);
}

Control *TDsgEngine::nearestSelectable(Control *control) const
{
    Control *found = nullptr;
    // Example: a part inside a chart that takes no controls is selectable, but its parent does not
    // accept controls, so the climb continues to the chart. The chart's parent accepts controls,
    // so the chart is returned. If no such parent is met, the highest selectable control found is
    // returned.
    for (Control *c = control; c; c = c->parentControl()) {
        if (!isSelectable(c))
            continue;
        found = c;
        // A control inside an element that takes no controls is a part of that element (a
        // chart's drawing): a click means the element, so Delete takes it whole.
        const Control *parent = c->parentControl();
        if (!parent || parent->acceptsControls())
            return c;
    }
    return found;
}

Control *TDsgEngine::acceptingContainer(Control *control) const
{
    // Returns the control itself or its first ancestor that accepts controls, or nullptr when none
    // does.
    for (Control *c = control; c; c = c->parentControl())
        if (c->acceptsControls())
            return c;
    return nullptr;
}

int TDsgEngine::add(Component *component)
{
    auto *element = dynamic_cast<Control *>(component);
    // A null component is reported with an empty name.
    if (!element)
        throw EDesigner::notVisual(component ? component->name() : QString());
    // An element that is already selected keeps its place, and no change is reported.
    if (m_selection.contains(element))
        return m_selection.indexOf(element);
    if (!isSelectable(element))
        throw EDesigner::notSelectable(element->name());
    // The designer is registered with every selected element except the root; remove() unregisters
    // it.
    if (element != m_root)
        element->addFreeNotification(&m_designer);
    // The new item is last, so it becomes the current element.
    return m_selection.append(element);
}

void TDsgEngine::remove(Control *element)
{
    const int index = m_selection.indexOf(element);
    if (index < 0)
        return;
    // An element that is being destroyed is not asked to unregister.
    if (element != m_root && !element->isDestroying())
        element->removeFreeNotification(&m_designer);
    m_selection.removeAt(index);
}

void TDsgEngine::selectOnly(Control *element)
{
    withinUpdate(m_selection, [&] {
        // A selected element is kept in place instead of being removed and re-added. Example: for
        // [A, B, C] and B (index 1), C is removed because the count exceeds 2, then A is removed,
        // leaving [B]. For an unselected element or nullptr the index is -1, so every item goes.
        // Then nullptr leaves the selection empty, and any other element is added.
        const int index = element ? m_selection.indexOf(element) : -1;
        // Removing from the back keeps the shifting of the list to a minimum.
        while (m_selection.count() > std::max(index + 1, 0))
            remove(m_selection.element(m_selection.count() - 1));
        for (int i = index - 1; i >= 0; --i)
            remove(m_selection.element(i));
        if (m_selection.count() == 0 && element)
            add(element);
    });
}

void TDsgEngine::setTo(const QList<Control *> &list)
{
    // Unwanted items are removed first, then the missing ones are added in list order. Kept items
    // keep their old order, so the current element need not be the list's last. A duplicate in the
    // list is added once. If add() throws, the changes made so far are still reported.
    const QSet<Control *> wanted(list.begin(), list.end());
    withinUpdate(m_selection, [&] {
        for (int i = m_selection.count() - 1; i >= 0; --i)
            if (!wanted.contains(m_selection.element(i)))
                remove(m_selection.element(i));
        for (Control *element : list)
            if (!m_selection.contains(element))
                add(element);
    });
}

void TDsgEngine::keepSiblingsOf(const Control *container)
{
    withinUpdate(m_selection, [&] {
        for (int i = m_selection.count() - 1; i >= 0; --i) {
            // The root is removed even when `container` is nullptr.
            Control *element = m_selection.element(i);
            // The root's parent is the surface, never a container.
            if (element == m_root || element->parentControl() != container)
                remove(element);
        }
    });
}

void TDsgEngine::clearSelection()
{
    withinUpdate(m_selection, [&] {
        for (int i = m_selection.count() - 1; i >= 0; --i)
            remove(m_selection.element(i));
    });
}

void TDsgEngine::componentDestroyed(Component *component)
{
    // Items are dropped without unregistering and without a bracket. add() never stores an element
    // twice, so the first match is the only one.
    for (int i = m_selection.count() - 1; i >= 0; --i) {
        if (static_cast<Component *>(m_selection.element(i)) == component) {
            m_selection.removeAt(i);
            return;
        }
    }
}

void TDsgEngine::showHandles(bool shown)
{
    m_selection.setHandlesShown(shown);
    refreshHandles();
}

void TDsgEngine::refreshHandles()
{
    surface()->update();
}

void TDsgEngine::modified()
{
    refreshHandles();
    if (m_designer.onChange)
        m_designer.onChange(&m_designer);
}

void TDsgEngine::selectionChanged()
{
    // The modes come first, because a change in count switches items between single and multi
    // handles.
    m_selection.recomputeModes();
    refreshHandles();
    if (m_designer.onChangeSelection)
        m_designer.onChangeSelection(&m_designer);
}

void TDsgEngine::updateSurface()
{
    surface()->update();
    m_panel->updateScrollRange();
}

QPoint TDsgEngine::scrollPosition() const
{
    return m_panel->scrollPosition();
}

QPoint TDsgEngine::clientOrigin(const Control *control) const
{
    if (!control)
        return QPoint(0, 0);
    // Example: a root at (0, 0) with scroll (30, 50) has origin (-30, -50). A child at (10, 20)
    // inside the root then starts at (-20, -30).
    const QPoint rootOrigin = m_root->boundsRect().topLeft() - scrollPosition();
    if (control == m_root)
        return rootOrigin;
    return rootOrigin + control->mapToAncestor(QPoint(0, 0), m_root);
}

QRect TDsgEngine::clientRectOnSurface(const Control *control) const
{
    // nullptr stands for the whole surface.
    if (!control)
        return surface()->rect();
    return QRect(clientOrigin(control), control->boundsRect().size());
}

QRect TDsgEngine::visibleClientRect(const Control *control) const
{
    QRect visible = surface()->rect();
    // Intersecting with each ancestor up to the root leaves only the part its parents do not clip.
    // A control that is scrolled out gives an empty rectangle.
    for (const Control *c = control; c; c = c->parentControl()) {
        visible &= clientRectOnSurface(c);
        if (c == m_root)
            break;
    }
    return visible;
}

Control *TDsgEngine::controlAt(QPoint surfacePoint) const
{
    if (!m_root->isVisible())
        return nullptr;
    // The point is converted to root client coordinates before the root's client rectangle is
    // tested.
    const QPoint point = surfacePoint - clientOrigin(m_root);
    if (!m_root->clientRect().contains(point))
        return nullptr;
    return controlAt(m_root, point);
}

Control *TDsgEngine::controlAt(Control *control, QPoint point) const
{
    const QList<Control *> &children = control->controls();
    // The last child is on top, so the search runs backwards. Each match recurses with the point
    // shifted into the child's coordinates, which yields the deepest visible control.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Control *child = *it;
        if (child->isVisible() && child->boundsRect().contains(point))
            return controlAt(child, point - child->boundsRect().topLeft());
    }
    return control;
}

QRect TDsgEngine::handleRectOnSurface(int item, int handle) const
{
    const TSelCtrlItem &selected = m_selection.item(item);
    // Handle rectangles are in the parent's client coordinates, so they are shifted by the
    // parent's surface origin.
    return selected.handleRect(handle).translated(
        clientOrigin(selected.element()->parentControl()));
}

TDsgEngine::HandleHit TDsgEngine::handleAt(QPoint surfacePoint) const
{
    // The search starts from the current item. The root's item has no parent control and is
    // skipped, as are items without handles. A point clipped away by the parent cannot hit that
    // item's handles.
    for (int i = m_selection.count() - 1; i >= 0; --i) {
        const TSelCtrlItem &item = m_selection.item(i);
        const Control *parent = item.element()->parentControl();
        if (item.mode() == hmNone || !parent)
            continue;
        const QRect clip = visibleClientRect(parent);
        if (!clip.contains(surfacePoint))
            continue;
        for (int h = TSelCtrlItem::handleCount - 1; h >= 0; --h)
            if (item.isHandleVisible(h) && handleRectOnSurface(i, h).contains(surfacePoint))
                return {i, h};
    }
    // A miss returns item -1, which isValid() reports as false.
    return {};
}

QPoint TDsgEngine::toRoot(QPoint surfacePoint) const
{
    return surfacePoint - clientOrigin(m_root);
}

void TDsgEngine::startDrag(std::unique_ptr<DsgDrag> drag, Control *container, DragFlags flags,
                           QPoint cursor)
{
    m_hint->hide();
    // repaint() paints at once, before the drag feedback begins.
    surface()->repaint();
    m_canvas = std::make_unique<TDsgEngCanvas>(container);
    QPoint start = cursor;
    if (flags.snapStart && m_designer.snapToGrid()) {
        // Onto the grid of the scrolled content.
        const QPoint scroll = scrollPosition();
        const int xStep = m_designer.grid()->xStep();
        const int yStep = m_designer.grid()->yStep();
        // Snapping happens in content coordinates, with truncating division. Example: scroll (0,
        // 7), cursor (13, 10) and steps of 8 give x = 13 / 8 * 8 = 8 and y = 17 / 8 * 8 - 7 = 9.
        start = QPoint((scroll.x() + start.x()) / xStep * xStep - scroll.x(),
                       (scroll.y() + start.y()) / yStep * yStep - scroll.y());
    }
    // Qt's implicit grab while the button is held keeps every mouse event on the surface.
    m_captured = true;
    const QRect confinement = clientRectOnSurface(container) & surface()->rect();
    // When the container does not overlap the surface, the cursor is not confined.
    m_confinement = confinement.isEmpty() ? std::nullopt : std::optional<QRect>(confinement);
    m_dragFlags = flags;
    m_dragStart = start;
    m_dragLast = start;
    m_drag = std::move(drag);
    // If begin() fails, the drag is dropped before finishDrag(), so m_dragging stays false and the
    // drag state is rolled back.
    try {
        m_drag->begin(start);
    } catch (...) {
        m_drag.reset();
        finishDrag();
        throw;
    }
    m_dragging = true;
}

QPoint TDsgEngine::quantise(QPoint point) const
{
    const bool snap = m_dragFlags.snap && m_designer.snapToGrid();
    // A locked axis stays at the drag's start. A snapped axis moves by whole grid steps from the
    // start; otherwise the value passes through.
    const auto axis = [snap](int start, int value, int step, bool locked) {
        if (locked)
            return start;
        if (snap)
            return start + step * divRoundHalfEven(value - start, step);
        return value;
    };
    return QPoint(
        axis(m_dragStart.x(), point.x(), m_designer.grid()->xStep(), m_dragFlags.lockHorizontal),
        axis(m_dragStart.y(), point.y(), m_designer.grid()->yStep(), m_dragFlags.lockVertical));
}

void TDsgEngine::dragTo(QPoint cursor)
{
    if (!m_dragging || !m_drag)
        return;
    if (m_confinement) {
        // QRect's right() and bottom() are inclusive, so the cursor stays on the confinement's
        // last pixel row and column.
        cursor.setX(std::clamp(cursor.x(), m_confinement->left(), m_confinement->right()));
        cursor.setY(std::clamp(cursor.y(), m_confinement->top(), m_confinement->bottom()));
    }
    const QPoint point = quantise(cursor);
    // Moves that quantise to the last point are dropped, so movement within one grid step makes no
    // step() call.
    if (point == m_dragLast)
        return;
    try {
        // If a step fails, the whole drag is cancelled before the error propagates.
        m_drag->step(point);
    } catch (...) {
        cancelDrag();
        throw;
    }
    m_dragLast = point;
}

void TDsgEngine::endDrag(bool commit)
{
    if (!m_dragging || !m_drag)
        return;
    // Taken first, so a handler that cancels during the commit finds no drag.
    std::unique_ptr<DsgDrag> drag = std::move(m_drag);
    // finishDrag() runs whether end() succeeds or throws.
    try {
        drag->end(commit);
    } catch (...) {
        finishDrag();
        throw;
    }
    finishDrag();
}

void TDsgEngine::cancelDrag()
{
    endDrag(false);
}

void TDsgEngine::finishDrag()
{
    m_captured = false;
    m_confinement.reset();
    // Each shape's area is invalidated so the feedback is erased before the canvas goes.
    if (m_canvas)
        for (const TDsgEngCanvas::Shape &shape : m_canvas->shapes())
            updateFeedback(shape);
    m_canvas.reset();
    m_dragging = false;
    showHandles(true);
}

void TDsgEngine::drawOutlineA(int left, int top, int right, int bottom)
{
    // Outline requests are ignored when no drag is running.
    if (m_canvas)
        updateFeedback(m_canvas->drawOutlineA(left, top, right, bottom));
}

void TDsgEngine::drawOutlineB(QPoint from, QPoint to)
{
    if (m_canvas)
        updateFeedback(m_canvas->drawOutlineB(from, to));
}

void TDsgEngine::updateFeedback(const TDsgEngCanvas::Shape &shape)
{
    const QPoint origin = clientOrigin(m_canvas ? m_canvas->container() : nullptr);
    // Shapes are in container coordinates. Each repaint area is widened by 2 pixels on every side.
    surface()->update(shape.rect.translated(origin).adjusted(-2, -2, 2, 2));
}

void TDsgEngine::showDragHint(const QString &text)
{
    m_hint->show(text, {});
}

bool TDsgEngine::route(QEvent *event)
{
    // A new router is built for each event.
    return DsgInputRouter(*this).route(event);
}

QPoint TDsgEngine::cursorScreenPosition() const
{
    return surface()->mapToGlobal(m_lastMouse);
}

void TDsgEngine::openContextMenu(QPoint screenPoint)
{
    // A running drag is cancelled before the menu opens. The handler can set `handled` to keep the
    // designer's menu closed.
    cancelDrag();
    bool handled = false;
    if (m_designer.onContextPopup)
        m_designer.onContextPopup(&m_designer, screenPoint, handled);
    QMenu *menu = m_designer.popupMenu();
    if (handled || !menu)
        return;
    // With a single non-root element selected and componentContextPopup set, the menu opens at the
    // element's top-right corner. Otherwise it opens at the surface's top-left.
    if (screenPoint == QPoint(-1, -1)) {
        Control *current = m_selection.current();
        if (m_designer.componentContextPopup() && m_selection.count() == 1 && current != m_root)
            screenPoint =
                surface()->mapToGlobal(clientOrigin(current) + QPoint(current->width(), 0));
        else
            screenPoint = surface()->mapToGlobal(QPoint(0, 0));
    }
    // The menu's commands find the designer that opened it here.
    menu->setProperty("popupComponent", QVariant::fromValue<QObject *>(&m_designer));
    menu->popup(screenPoint);
}

} // namespace vq

/*
 * Repositions and restacks the selected controls of a design engine, and sets design locks on
 * them. Positions change only through setBounds. The selection is copied into a list before any
 * change, and the root control is never moved. align runs both axes in a single withinUpdate and
 * refreshes the handles whether it succeeds or throws. The other operations end with modified or
 * refreshHandles on the engine.
 */
#include "designer/DsgArranger.h"

#include "designer/TDesigner.h"
#include "designer/TDsgEngine.h"
#include "kernel/Control.h"

#include <algorithm>

namespace vq {

namespace {
int position(const Control *c, bool horizontal)
{
    return horizontal ? c->left() : c->top();
}

int extent(const Control *c, bool horizontal)
{
    return horizontal ? c->width() : c->height();
}

void setPosition(Control *c, bool horizontal, int value)
{
    if (horizontal)
        c->setBounds(value, c->top(), c->width(), c->height());
    else
        c->setBounds(c->left(), value, c->width(), c->height());
}
} // namespace

void DsgArranger::align(TDesignAlign horizontal, TDesignAlign vertical)
{
    TSelCtrls &selection = m_engine.selection();
    // Nothing happens when the selection is empty or its current element is the root.
    if (selection.count() == 0 || selection.current() == m_engine.root())
        return;
    // One bracket around everything, so a shrunken selection is reported after the moves.
    withinUpdate(selection, [&] {
        try {
            m_engine.keepSiblingsOf(selection.current()->parentControl());
            alignAxis(horizontal, true);
            alignAxis(vertical, false);
        } catch (...) {
            // The handles are refreshed before the exception is rethrown, as on success.
            m_engine.refreshHandles();
            throw;
        }
        m_engine.refreshHandles();
    });
}

void DsgArranger::alignAxis(TDesignAlign kind, bool horizontal)
{
    const QList<Control *> elements = m_engine.selection().elements();
    const qsizetype n = elements.size();
    switch (kind) {
    case daNone:
        return;
    case daNearEdges: {
        if (n < 2)
            return;
        // Every element takes the smallest left or top found.
        int edge = position(elements.first(), horizontal);
        for (const Control *e : elements)
            edge = std::min(edge, position(e, horizontal));
        for (Control *e : elements)
            setPosition(e, horizontal, edge);
        break;
    }
    case daFarEdges: {
        if (n < 2)
            return;
        // Every element is moved so its far edge meets the largest far edge. For example, lefts 10
        // and 50 with widths 20 and 10 give edge 60, so the first element moves to 40.
        int edge = 0;
        for (const Control *e : elements)
            edge = std::max(edge, position(e, horizontal) + extent(e, horizontal));
        for (Control *e : elements)
            setPosition(e, horizontal, edge - extent(e, horizontal));
        break;
    }
    case daSpaceEqually: {
        if (n < 3)
            return;
        QList<Control *> sorted = elements;
        // Sorts by descending position. Example: lefts 0, 30, 100 sort to 100, 30, 0, so first is
        // 100, last is 0 and n is 3. The middle element gets 100 + divRoundHalfEven(-100, 2),
        // which is 50.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [horizontal](const Control *a, const Control *b) {
                             return position(a, horizontal) > position(b, horizontal);
                         });
        const qint64 first = position(sorted.first(), horizontal);
        const qint64 last = position(sorted.last(), horizontal);
        // Left edges end up evenly spaced; the outer two stay.
        for (qsizetype i = 1; i < n - 1; ++i)
            setPosition(sorted.at(i), horizontal,
                        int(first + divRoundHalfEven(i * (last - first), n - 1)));
        break;
    }
    case daCentres: {
        if (n < 2)
            return;
        // The first element's centre is the reference, and integer halving drops the odd pixel.
        // For example, left 10 and width 21 give centre 20.
        const Control *reference = elements.first();
        const int centre = position(reference, horizontal) + extent(reference, horizontal) / 2;
        for (Control *e : elements)
            setPosition(e, horizontal, centre - extent(e, horizontal) / 2);
        break;
    }
    case daCentreInParent: {
        if (n < 1)
            return;
        const Control *parent = elements.first()->parentControl();
        if (!parent)
            return;
        // Uses half the parent's extent, which is a coordinate inside the parent, not the parent's
        // own position.
        const int centre = extent(parent, horizontal) / 2;
        for (Control *e : elements)
            setPosition(e, horizontal, centre - extent(e, horizontal) / 2);
        break;
    }
    }
    // Reached only by cases that ended with break, so early returns report no change.
    m_engine.modified();
}

void DsgArranger::alignToGrid()
{
    const int xStep = m_engine.designer().grid()->xStep();
    const int yStep = m_engine.designer().grid()->yStep();
    const QList<Control *> elements = m_engine.selection().elements();
    for (Control *e : elements) {
        if (e == m_engine.root() || !m_engine.isSelectable(e))
            continue;
        // Snaps with ties to even. With a step of 10, a left of 15 becomes 20 and a left of 25
        // becomes 20.
        e->setBounds(xStep * divRoundHalfEven(e->left(), xStep),
                     yStep * divRoundHalfEven(e->top(), yStep), e->width(), e->height());
        m_engine.modified();
    }
}

void DsgArranger::bringToFront()
{
    const QList<Control *> elements = m_engine.selection().elements();
    for (Control *e : elements)
        if (e != m_engine.root())
            e->bringToFront();
    m_engine.modified();
}

void DsgArranger::sendToBack()
{
    const QList<Control *> elements = m_engine.selection().elements();
    for (Control *e : elements)
        if (e != m_engine.root())
            e->sendToBack();
    m_engine.modified();
}

void DsgArranger::lock(TDesignLock lock)
{
    const QList<Control *> elements = m_engine.selection().elements();
    for (Control *e : elements)
        if (e != m_engine.root() && m_engine.isSelectable(e))
            setDesignLock(e, lock);
    m_engine.refreshHandles();
}

void DsgArranger::lockAll(TDesignLock lock)
{
    Control *root = m_engine.root();
    // Covers every control owned by the root, not only the selected ones.
    for (Component *component : root->components()) {
        auto *control = dynamic_cast<Control *>(component);
        if (control && control != root && m_engine.isSelectable(control))
            setDesignLock(control, lock);
    }
    m_engine.refreshHandles();
}

} // namespace vq

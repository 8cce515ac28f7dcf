/*
 * Forwards each selection call to the designer's engine, which is looked up again on every call,
 * so one object serves across activations. count and current answer empty while inactive, and
 * items throws the list-index error then. Every other call throws EDesigner through activeEngine.
 * Arranging goes through a DsgArranger built for that one call.
 */
#include "designer/TDesignerSelectedComponents.h"

#include "designer/DsgArranger.h"
#include "designer/EDesigner.h"
#include "designer/TDesigner.h"
#include "designer/TDsgEngine.h"
#include "kernel/Control.h"

namespace vq {

namespace {
// The gate for every call that needs a running engine.
TDsgEngine &activeEngine(const TDesigner &designer)
{
    if (!designer.engine())
        throw EDesigner::notActive();
    return *designer.engine();
}
} // namespace

int TDesignerSelectedComponents::count() const
{
    return m_designer.engine() ? m_designer.engine()->selection().count() : 0;
}

Component *TDesignerSelectedComponents::items(int index) const
{
    const TDsgEngine *engine = m_designer.engine();
    // One error covers both cases. With three selected, indexes 0 to 2 are valid, and 3 or -1
    // throws.
    if (!engine || index < 0 || index >= engine->selection().count())
        throw listIndexError(index);
    return engine->selection().element(index);
}

Component *TDesignerSelectedComponents::current() const
{
    return m_designer.engine() ? m_designer.engine()->selection().current() : nullptr;
}

int TDesignerSelectedComponents::add(Component *component)
{
    return activeEngine(m_designer).add(component);
}

void TDesignerSelectedComponents::getList(QList<Component *> &list) const
{
    // The engine is checked before `list` is cleared, so while inactive the caller's list is left
    // untouched.
    const TSelCtrls &selection = activeEngine(m_designer).selection();
    list.clear();
    list.reserve(selection.count());
    for (int i = 0; i < selection.count(); ++i)
        list.append(selection.element(i));
}

void TDesignerSelectedComponents::keepSiblingsOf(const Control *container)
{
    activeEngine(m_designer).keepSiblingsOf(container);
}

void TDesignerSelectedComponents::clear()
{
    activeEngine(m_designer).clearSelection();
}

void TDesignerSelectedComponents::refreshHandles()
{
    activeEngine(m_designer).refreshHandles();
}

// The lock is applied to the selected elements, not to the whole root as in TDesigner::lockAll.
void TDesignerSelectedComponents::lock(TDesignLock lock)
{
    DsgArranger(activeEngine(m_designer)).lock(lock);
}

void TDesignerSelectedComponents::alignToGrid()
{
    DsgArranger(activeEngine(m_designer)).alignToGrid();
}

void TDesignerSelectedComponents::align(TDesignAlign horizontal, TDesignAlign vertical)
{
    DsgArranger(activeEngine(m_designer)).align(horizontal, vertical);
}

void TDesignerSelectedComponents::bringToFront()
{
    DsgArranger(activeEngine(m_designer)).bringToFront();
}

void TDesignerSelectedComponents::sendToBack()
{
    DsgArranger(activeEngine(m_designer)).sendToBack();
}

} // namespace vq

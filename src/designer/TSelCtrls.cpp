/*
 * Stores the selection as an ordered vector with a set beside it for fast membership tests.
 * Reports of changes are held back while an update bracket is open.
 */
#include "designer/TSelCtrls.h"

namespace vq {

QList<Control *> TSelCtrls::elements() const
{
    QList<Control *> list;
    list.reserve(count());
    for (const TSelCtrlItem &item : m_items)
        list.append(item.element());
    return list;
}

int TSelCtrls::indexOf(const Control *element) const
{
    // The set answers a miss without a scan; a hit is found by searching from the back.
    if (!contains(element))
        return -1;
    for (int i = count() - 1; i >= 0; --i)
        if (m_items[std::size_t(i)].element() == element)
            return i;
    return -1;
}

int TSelCtrls::append(Control *element)
{
    m_items.emplace_back(element);
    m_members.insert(element);
    changed();
    return count() - 1;
}

void TSelCtrls::removeAt(int index)
{
    // The set entry is removed while element(index) still refers to the item.
    m_members.remove(element(index));
    m_items.erase(m_items.begin() + index);
    changed();
}

void TSelCtrls::endUpdate()
{
    if (m_updateCount > 0)
        --m_updateCount;
    if (m_updateCount == 0 && m_changePending) {
        m_changePending = false;
        if (m_onChange)
            m_onChange();
    }
}

void TSelCtrls::setHandlesShown(bool shown)
{
    m_handlesShown = shown;
    recomputeModes();
}

void TSelCtrls::recomputeModes()
{
    // Exactly one item gives single handles. With the root and one other element selected, the
    // other element gets multi handles.
    const THandleMode selected = count() == 1 ? hmSingle : hmMulti;
    for (TSelCtrlItem &item : m_items)
        item.setMode(m_handlesShown && item.element() != m_root ? selected : hmNone);
}

void TSelCtrls::changed()
{
    if (m_updateCount > 0) {
        // The report waits for the outermost endUpdate().
        m_changePending = true;
        return;
    }
    if (m_onChange)
        m_onChange();
}

} // namespace vq

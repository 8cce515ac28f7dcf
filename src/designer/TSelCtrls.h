#pragma once

#include "designer/TSelCtrlItem.h"

#include <QSet>

#include <functional>
#include <vector>

namespace vq {

// The engine's ordered selection list. The last item is the current element. Changes made
// inside an update bracket are reported once, when the outermost bracket closes.
class TSelCtrls
{
public:
    void setOnChange(std::function<void()> handler) { m_onChange = std::move(handler); }

    int count() const { return int(m_items.size()); }
    const TSelCtrlItem &item(int index) const { return m_items.at(std::size_t(index)); }
    TSelCtrlItem &item(int index) { return m_items.at(std::size_t(index)); }
    Control *element(int index) const { return item(index).element(); }
    Control *current() const { return m_items.empty() ? nullptr : m_items.back().element(); }
    QList<Control *> elements() const;
    bool contains(const Control *element) const { return m_members.contains(element); }
    int indexOf(const Control *element) const;

    // Both report a selection change.
    int append(Control *element);
    void removeAt(int index);

    void beginUpdate() { ++m_updateCount; }
    // Never goes below zero; the pending change is reported when the count reaches zero.
    void endUpdate();

    bool handlesShown() const { return m_handlesShown; }
    void setHandlesShown(bool shown);
    // Whether the surface has the keyboard focus.
    bool isActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }
    // The root's item never shows handles.
    Control *root() const { return m_root; }
    void setRoot(Control *root) { m_root = root; }

    void recomputeModes();

private:
    void changed();

    std::vector<TSelCtrlItem> m_items;
    QSet<const Control *> m_members;
    std::function<void()> m_onChange;
    int m_updateCount = 0;
    bool m_changePending = false;
    bool m_handlesShown = false;
    bool m_active = false;
    Control *m_root = nullptr;
};

// Runs `body` inside an update bracket that is closed on every path, errors included.
template <class Body>
void withinUpdate(TSelCtrls &selection, Body &&body)
{
    selection.beginUpdate();
    try {
        body();
    } catch (...) {
        selection.endUpdate();
        throw;
    }
    selection.endUpdate();
}

} // namespace vq

#pragma once

#include "designer/DesignTypes.h"

#include <QList>

namespace vq {

class Component;
class Control;
class TDesigner;

// The designer's selection as its callers see it. Count, items() and current() answer while
// the designer is inactive (empty); every other operation throws EDesigner "Desenho deve esta
// ativo" then.
class TDesignerSelectedComponents
{
public:
    explicit TDesignerSelectedComponents(TDesigner &designer) : m_designer(designer) {}

    int count() const;
    // Throws the list-index error while inactive or when `index` is out of range.
    Component *items(int index) const;
    // The element selected last; nullptr when nothing is selected or the designer is inactive.
    Component *current() const;

    // Selects a component if it is not selected yet; returns its index. Throws EDesigner for
    // a component that is not a control or not selectable.
    int add(Component *component);
    // Clears `list` and appends the selected elements in selection order.
    void getList(QList<Component *> &list) const;
    void keepSiblingsOf(const Control *container);
    void clear();
    void refreshHandles();

    void lock(TDesignLock lock);
    void alignToGrid();
    void align(TDesignAlign horizontal, TDesignAlign vertical);
    void bringToFront();
    void sendToBack();

private:
    TDesigner &m_designer;
};

} // namespace vq

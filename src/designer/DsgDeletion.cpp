/*
 * Deletes the selected elements other than the root. The whole request is refused with an
 * EDesigner error when any of them, or a direct child of one, is locked against deletion.
 * lockedWithChildren looks one level down only. Deletion runs from the end of the selection,
 * re-clamping the index after each free.
 */
#include "designer/DsgDeletion.h"

#include "designer/EDesigner.h"
#include "designer/TDsgEngine.h"
#include "kernel/Control.h"

#include <algorithm>

namespace vq {

bool DsgDeletion::lockedWithChildren(const Control *element, int flags)
{
    if (designLock(element) & flags)
        return true;
    return std::any_of(element->controls().begin(), element->controls().end(),
                       [flags](const Control *child) { return designLock(child) & flags; });
}

void DsgDeletion::deleteSelection()
{
    m_engine.cancelDrag();
    TSelCtrls &selection = m_engine.selection();
    Control *root = m_engine.root();
    // When nothing is selected or only the root is, there is nothing to delete, though any drag
    // has already been cancelled.
    if (selection.count() == 0 || (selection.count() == 1 && selection.current() == root))
        return;
    withinUpdate(selection, [&] {
        QList<Control *> refused;
        for (int i = 0; i < selection.count(); ++i) {
            Control *element = selection.element(i);
            if (element != root && lockedWithChildren(element, dlDelete))
                refused.append(element);
        }
        if (refused.size() == 1)
            throw EDesigner::lockedOne(refused.first()->name());
        if (refused.size() > 1)
            throw EDesigner::lockedSeveral();
        // Freeing a container frees its children too, which leave the selection.
        int i = selection.count() - 1;
        while (i >= 0) {
            Control *element = selection.element(i);
            if (element == root) {
                --i;
                continue;
            }
            delete element;
            // Freeing a container can shrink the selection by more than one, so the index is
            // clamped to the new end. For [A1, A] with A1 inside A, deleting A at index 1 empties
            // the selection and the index becomes -1.
            i = std::min(i - 1, selection.count() - 1);
        }
    });
    m_engine.modified();
}

} // namespace vq

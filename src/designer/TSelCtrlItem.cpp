/*
 * Derives the geometry, visibility, colours and cursor of one selected element's eight handles
 * from its current bounds, its handle mode and its design lock.
 */
#include "designer/TSelCtrlItem.h"

#include "designer/TDesigner.h"
#include "kernel/Control.h"

namespace vq {

QRect TSelCtrlItem::handleRect(int index) const
{
    // Single mode moves the handles 2 pixels outward. Example: bounds (10, 20, 40, 30) put handle
    // 0 at (8, 18), handle 1 at left 28 and handle 4 at (47, 47). In multi mode handle 0 sits at
    // (10, 20), inside the corner.
    const int g = m_mode == hmSingle ? 2 : 0;
    const QRect b = m_element->boundsRect();
    const int l = b.x(), t = b.y(), w = b.width(), h = b.height();
    int top = 0, left = 0;
    // Rows: handles 0–2 on top, 3 and 7 in the middle, 4–6 at the bottom.
    switch (index) {
    case 0:
    case 1:
    case 2:
        top = t - g;
        break;
    case 3:
    case 7:
        top = t + h / 2 - 2;
        break;
    default:
        top = t + h + g - 5;
        break;
    }
    // Columns: handles 0, 6 and 7 on the left, 1 and 5 in the middle, 2–4 on the right.
    switch (index) {
    case 0:
    case 6:
    case 7:
        left = l - g;
        break;
    case 1:
    case 5:
        left = l + w / 2 - 2;
        break;
    default:
        left = l + w + g - 5;
        break;
    }
    return QRect(left, top, handleSize, handleSize);
}

bool TSelCtrlItem::isHandleVisible(int index) const
{
    switch (m_mode) {
    case hmSingle:
        return true;
    case hmMulti:
        // Multi mode shows only the corners 0, 2, 4 and 6.
        return index % 2 == 0;
    case hmNone:
        break;
    }
    return false;
}

TSelCtrlItem::Colors TSelCtrlItem::colors(const TDesigner &designer, bool surfaceFocused) const
{
    Colors c{};
    if (m_mode == hmMulti) {
        c = {designer.multiSelectHandleBorderColor(), designer.multiSelectHandleColor()};
    } else if (surfaceFocused) {
        c = {designer.handleBorderColor(), designer.handleColor()};
    } else {
        c = {designer.inactiveHandleBorderColor(), designer.inactiveHandleColor()};
    }
    // A move lock recolours the fill and a size lock recolours the border, overriding the mode's
    // colours.
    if (surfaceFocused) {
        const TDesignLock lock = designLock(m_element);
        if (lock & dlMove)
            c.fill = designer.lockedHandleColor();
        if (lock & dlSize)
            c.border = designer.lockedHandleColor();
    }
    return c;
}

Qt::CursorShape TSelCtrlItem::cursor(int index) const
{
    // Resize cursors appear only for a single selection that is not size-locked. Opposite handles
    // share one cursor.
    if (m_mode != hmSingle || (designLock(m_element) & dlSize))
        return Qt::ArrowCursor;
    switch (index) {
    case 0:
    case 4:
        return Qt::SizeFDiagCursor;
    case 1:
    case 5:
        return Qt::SizeVerCursor;
    case 2:
    case 6:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::SizeHorCursor;
    }
}

} // namespace vq

/*
 * Computes and applies layouts for the document windows of a QMdiArea. The static tile and iconRow
 * functions work only on plain rectangles and sizes. tileHorizontally, tileVertically and
 * arrangeIcons gather the sub-windows in creation order, ask those functions for rectangles and
 * apply them by index, so the i-th window gets the i-th rectangle. Tiling leaves minimised windows
 * alone, and arranging icons moves only minimised ones.
 */
#include "shell/WindowArranger.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace vq {

namespace {

// Tiles only the windows that are not minimised; a maximised one is restored first so it takes its
// tile as a normal window.
void tileOpenWindows(QMdiArea &area, Qt::Orientation orientation)
{
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *w : area.subWindowList(QMdiArea::CreationOrder))
        if (!w->isMinimized())
            windows << w;
    const QList<QRect> rects =
        WindowArranger::tile(area.viewport()->rect(), int(windows.size()), orientation);
    for (qsizetype i = 0; i < windows.size(); ++i) {
        if (windows[i]->isMaximized())
            windows[i]->showNormal();
        windows[i]->setGeometry(rects[i]);
    }
}

} // namespace

QList<QRect> WindowArranger::tile(const QRect &area, int count, Qt::Orientation orientation)
{
    QList<QRect> rects;
    if (count <= 0)
        return rects;
    // Horizontal gives stacked full-width rows that divide the height; Vertical gives full-height
    // columns that divide the width.
    const bool stacked = orientation == Qt::Horizontal;
    const int length = stacked ? area.height() : area.width();
    // Example: height 100 and count 3 give step 33, rows starting at 0, 33 and 66, and a last row
    // 100 - 66 = 34 high.
    const int step = length / count;
    for (int i = 0; i < count; ++i) {
        const int start = i * step;
        const int size = i == count - 1 ? length - start : step;
        rects << (stacked ? QRect(area.left(), area.top() + start, area.width(), size)
                          : QRect(area.left() + start, area.top(), size, area.height()));
    }
    return rects;
}

QList<QRect> WindowArranger::iconRow(const QRect &area, const QList<QSize> &sizes)
{
    QList<QRect> rects;
    int x = area.left();
    // Rows grow upward from one past the area's bottom edge. With area (0, 0, 100, 200) and two
    // icons of 60 x 20, the first lands at (0, 180) and the second wraps to (0, 160).
    int bottom = area.bottom() + 1;
    int rowHeight = 0;
    for (const QSize &s : sizes) {
        // A row wraps only when it already holds an icon, so an icon wider than the area still
        // gets a row of its own. The new row sits on the tallest icon of the row below it.
        if (x > area.left() && x + s.width() > area.right() + 1) {
            x = area.left();
            bottom -= rowHeight;
            rowHeight = 0;
        }
        rects << QRect(QPoint(x, bottom - s.height()), s);
        x += s.width();
        rowHeight = std::max(rowHeight, s.height());
    }
    return rects;
}

void WindowArranger::cascade(QMdiArea &area)
{
    area.cascadeSubWindows();
}

void WindowArranger::tileHorizontally(QMdiArea &area)
{
    tileOpenWindows(area, Qt::Horizontal);
}

void WindowArranger::tileVertically(QMdiArea &area)
{
    tileOpenWindows(area, Qt::Vertical);
}

void WindowArranger::arrangeIcons(QMdiArea &area)
{
    QList<QMdiSubWindow *> icons;
    QList<QSize> sizes;
    for (QMdiSubWindow *w : area.subWindowList(QMdiArea::CreationOrder)) {
        if (w->isMinimized()) {
            icons << w;
            sizes << w->size();
        }
    }
    const QList<QRect> rects = iconRow(area.viewport()->rect(), sizes);
    for (qsizetype i = 0; i < icons.size(); ++i)
        icons[i]->move(rects[i].topLeft());
}

void WindowArranger::minimizeAll(QMdiArea &area)
{
    for (QMdiSubWindow *w : area.subWindowList(QMdiArea::CreationOrder))
        w->showMinimized();
}

} // namespace vq

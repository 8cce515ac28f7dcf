#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class QMdiArea;

namespace vq {

// The frame's document-window arrangements: cascade, tile horizontally (full-width windows
// one above the other), tile vertically (full-height windows side by side), arrange the
// minimised windows, minimise all.
class WindowArranger
{
public:
    // count rectangles filling area; the last one takes what division leaves over.
    static QList<QRect> tile(const QRect &area, int count, Qt::Orientation orientation);
    // Places icons of the given sizes in rows from the bottom-left corner of area upward.
    static QList<QRect> iconRow(const QRect &area, const QList<QSize> &sizes);

    static void cascade(QMdiArea &area);
    static void tileHorizontally(QMdiArea &area);
    static void tileVertically(QMdiArea &area);
    static void arrangeIcons(QMdiArea &area);
    static void minimizeAll(QMdiArea &area);
};

} // namespace vq

/*
 * Describes a link as a four-point polyline. The line starts at one field's anchor, runs 12 pixels
 * straight out in its direction, crosses to the point 12 pixels out from the other anchor, and
 * ends at that anchor. between() chooses the anchor sides, hit() tests the distance to each
 * segment, and paint() draws the line with end squares.
 */
#include "sqlbuilder/TSQBLink.h"

#include "sqlbuilder/TSQBTable.h"

#include <QLineF>
#include <QPainter>

#include <cmath>

namespace vq {

namespace {

constexpr int stub = 12; // how far the line runs straight out of a box
constexpr int mark = 5;  // side of the square at each end

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    // A zero-length segment uses a. For a(0,0), b(10,0) and p(15,3), t = 1.5 is clamped to 1 and
    // the distance is about 5.83.
    double t = length2 > 0 ? QPointF::dotProduct(p - a, ab) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return QLineF(p, a + t * ab).length();
}

} // namespace

TSQBLink::TSQBLink(QPoint from, int fromDirection, QPoint to, int toDirection)
{
    // The directions are +1 or -1: a start at (100,40) with direction 1 gives a second point at
    // (112,40).
    m_path << from << from + QPoint(fromDirection * stub, 0) << to + QPoint(toDirection * stub, 0)
           << to;
}

TSQBLink TSQBLink::between(const TSQBTable &box1, int item1, const TSQBTable &box2, int item2)
{
    if (&box1 == &box2)
        return TSQBLink(box1.anchor(item1, true), 1, box2.anchor(item2, true), 1);
    // The box whose centre lies left leaves by its right edge; equal centres count as left to
    // right.
    const bool leftToRight = box1.geometry().center().x() <= box2.geometry().center().x();
    return TSQBLink(box1.anchor(item1, leftToRight), leftToRight ? 1 : -1,
                    box2.anchor(item2, !leftToRight), leftToRight ? -1 : 1);
}

bool TSQBLink::hit(QPoint p, int tolerance) const
{
    for (int i = 1; i < m_path.size(); ++i)
        if (distanceToSegment(p, m_path.at(i - 1), m_path.at(i)) <= tolerance)
            return true;
    return false;
}

void TSQBLink::paint(QPainter &painter) const
{
    if (m_path.size() < 2)
        return;
    painter.setPen(QPen(Qt::black, 2));
    painter.drawPolyline(m_path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (QPoint end : {m_path.first(), m_path.last()})
        painter.drawRect(end.x() - mark / 2, end.y() - mark / 2, mark, mark);
}

} // namespace vq

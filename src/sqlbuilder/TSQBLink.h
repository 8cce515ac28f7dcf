#pragma once

#include <QPoint>
#include <QPolygon>

class QPainter;

namespace vq {

class TSQBTable;

// How a link is drawn between two fields on the model area: a polyline that leaves one box's
// edge at the field's row, crosses over and enters the other box at its field's row, with a
// small square at each end. Coordinates are the area's.
class TSQBLink
{
public:
    TSQBLink() = default;
    // The two boxes face each other with their nearer edges; a link within one box loops out
    // of its right edge.
    static TSQBLink between(const TSQBTable &box1, int item1, const TSQBTable &box2, int item2);

    const QPolygon &path() const { return m_path; }
    // Whether p lies within tolerance pixels of the drawn line.
    bool hit(QPoint p, int tolerance = 4) const;
    void paint(QPainter &painter) const;

private:
    TSQBLink(QPoint from, int fromDirection, QPoint to, int toDirection);

    QPolygon m_path;
};

} // namespace vq

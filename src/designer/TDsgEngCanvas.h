#pragma once

#include <QList>
#include <QRect>

namespace vq {

class Control;

// The feedback drawn over a drag container while a drag runs. Drawing works like exclusive-or
// drawing: drawing a shape that is already shown erases it, so a drag erases its previous
// outline by drawing it again. The surface paints the shapes over the container and its
// children.
class TDsgEngCanvas
{
public:
    enum Style {
        // Move, size, insert: grey solid 2-pixel outline, left and top moved in by one pixel.
        OutlineA,
        // Rubber band: white dotted 1-pixel outline, one pixel wider and higher.
        OutlineB,
    };
    struct Shape
    {
        QRect rect; // the container's client coordinates, as drawn
        Style style;
        bool operator==(const Shape &other) const = default;
    };

    // `container` nullptr: the surface itself.
    explicit TDsgEngCanvas(Control *container) : m_container(container) {}

    Control *container() const { return m_container; }
    const QList<Shape> &shapes() const { return m_shapes; }

    // Style A outline of the rectangle spanning left..right, top..bottom (right and bottom
    // exclusive).
    Shape drawOutlineA(int left, int top, int right, int bottom);
    // Style B outline of the rectangle between two corner points.
    Shape drawOutlineB(QPoint from, QPoint to);

private:
    Shape toggle(Shape shape);

    Control *m_container;
    QList<Shape> m_shapes;
};

} // namespace vq

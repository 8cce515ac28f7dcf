#pragma once

#include <QPoint>

namespace vq {

// One kind of mouse drag (move, size, rubber band, insertion). The engine runs the shared
// protocol (capture, confinement, grid quantisation, feedback canvas) and calls these steps
// with cursor positions in surface client coordinates.
class DsgDrag
{
public:
    virtual ~DsgDrag() = default;

    virtual void begin(QPoint start) = 0;
    virtual void step(QPoint point) = 0;
    // Commit applies the geometry of the last feedback drawn; cancel only erases it.
    virtual void end(bool commit) = 0;
};

} // namespace vq

#pragma once

#include "designer/DsgDrag.h"

#include <QRect>

namespace vq {

class Control;
class TDsgEngine;

// Sizing one element by one of its eight handles. Dragging an edge past the opposite one
// flips the rectangle; there is no minimum size.
class DsgSizeDrag : public DsgDrag
{
public:
    DsgSizeDrag(TDsgEngine &engine, Control *element, int handle)
        : m_engine(engine), m_element(element), m_handle(handle)
    {
    }

    void begin(QPoint start) override;
    void step(QPoint point) override;
    void end(bool commit) override;

    // The element's bounds after the current offset (its parent's coordinates).
    QRect newRect() const;

private:
    void drawOutline();
    void showHint();

    TDsgEngine &m_engine;
    Control *m_element;
    int m_handle;
    QRect m_bounds;
    QPoint m_start;
    QPoint m_offset;
};

} // namespace vq

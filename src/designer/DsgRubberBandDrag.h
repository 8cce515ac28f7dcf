#pragma once

#include "designer/DsgDrag.h"

namespace vq {

class Control;
class TDsgEngine;

// Selecting the children of a container that a dragged rectangle touches.
class DsgRubberBandDrag : public DsgDrag
{
public:
    DsgRubberBandDrag(TDsgEngine &engine, Control *container)
        : m_engine(engine), m_container(container)
    {
    }

    void begin(QPoint start) override;
    void step(QPoint point) override;
    void end(bool commit) override;

private:
    TDsgEngine &m_engine;
    Control *m_container;
    QPoint m_start;
    QPoint m_current;
};

} // namespace vq

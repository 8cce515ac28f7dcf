#pragma once

#include "designer/DsgDrag.h"

#include <QRect>

namespace vq {

class ClassInfo;
class Control;
class TDsgEngine;

// Inserting an element of a class into a container: the dragged rectangle (one pixel wider
// and higher than the drag) becomes its bounds; a plain click keeps the class's size.
class DsgInsertDrag : public DsgDrag
{
public:
    DsgInsertDrag(TDsgEngine &engine, Control *container, const ClassInfo *componentClass)
        : m_engine(engine), m_container(container), m_class(componentClass)
    {
    }

    void begin(QPoint start) override;
    void step(QPoint point) override;
    void end(bool commit) override;

    // The rectangle of the moment, in the container's client coordinates.
    QRect rect() const;

private:
    void insert();

    TDsgEngine &m_engine;
    Control *m_container;
    const ClassInfo *m_class;
    QPoint m_start;
    QPoint m_offset;
    QRect m_drawn;
    bool m_outlineDrawn = false;
};

} // namespace vq

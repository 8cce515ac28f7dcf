#pragma once

#include "designer/DsgDrag.h"

#include <QList>
#include <QRect>

namespace vq {

class Control;
class TDsgEngine;

// Moving the selected elements by whole grid steps inside their parent. Outlines follow the
// cursor; the elements move once, at the commit.
class DsgMoveDrag : public DsgDrag
{
public:
    // `parent` nullptr: the root itself moves on the surface.
    DsgMoveDrag(TDsgEngine &engine, Control *parent) : m_engine(engine), m_parent(parent) {}

    void begin(QPoint start) override;
    void step(QPoint point) override;
    void end(bool commit) override;

    QPoint offset() const { return m_offset; }

private:
    struct Record
    {
        Control *element;
        QRect bounds;
        bool movable;
    };

    QPoint toParent(QPoint surfacePoint) const;
    void drawOutlines();
    void showHint();

    TDsgEngine &m_engine;
    Control *m_parent;
    QList<Record> m_records;
    int m_minLeft = 0;
    int m_minTop = 0;
    QPoint m_start;
    QPoint m_offset;
};

} // namespace vq

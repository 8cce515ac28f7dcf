#pragma once

#include "designer/DesignTypes.h"

#include <QPoint>

namespace vq {

class Control;
class TDsgEngine;

// What the engine does with a mouse message once the input routing handed it over: selecting
// by click, Shift-click and rubber band, starting move, size and insertion drags, stepping and
// ending them, and the hover hint. `target` is the element that received the message; nullptr
// is the surface outside the root. Positions are surface client coordinates.
class DsgMouseProcessor
{
public:
    explicit DsgMouseProcessor(TDsgEngine &engine) : m_engine(engine) {}

    // A left press on handle `handle` of the single selected `element`.
    void sizingRequest(Control *element, int handle);
    void press(Qt::MouseButton button, const TShiftState &shift, Control *target, QPoint pos);
    void release(Qt::MouseButton button);
    void move(Control *target, QPoint pos);

private:
    void hover(Control *target);

    TDsgEngine &m_engine;
};

} // namespace vq

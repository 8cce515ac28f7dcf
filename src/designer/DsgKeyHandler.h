#pragma once

#include <Qt>

namespace vq {

class TDsgEngine;

// The engine's own keys on the surface: Tab and Shift+Tab cycle through the elements, Escape
// goes up to the parent, arrows move the selection to the nearest sibling in that direction,
// Shift+arrows size and Ctrl+arrows move by one pixel, Delete deletes. Key codes are Qt::Key
// values; 0 does nothing.
class DsgKeyHandler
{
public:
    explicit DsgKeyHandler(TDsgEngine &engine) : m_engine(engine) {}

    void keyDown(int key, Qt::KeyboardModifiers modifiers);

private:
    void cycle(bool backwards);
    void escape();
    void arrow(int dx, int dy, Qt::KeyboardModifiers modifiers);
    void nudge(int dx, int dy, bool size);
    void navigate(int key);

    TDsgEngine &m_engine;
};

} // namespace vq

#pragma once

#include "designer/DesignTypes.h"

namespace vq {

class TDsgEngine;

// Alignment, grid snapping, stacking order and locking of the selected elements. Locks are
// not consulted here: locked elements are aligned, snapped and restacked like any other.
class DsgArranger
{
public:
    explicit DsgArranger(TDsgEngine &engine) : m_engine(engine) {}

    void align(TDesignAlign horizontal, TDesignAlign vertical);
    void alignToGrid();
    void bringToFront();
    void sendToBack();
    void lock(TDesignLock lock);
    void lockAll(TDesignLock lock);

private:
    void alignAxis(TDesignAlign kind, bool horizontal);

    TDsgEngine &m_engine;
};

} // namespace vq

#include "engine/ChartDrawer.h"

namespace vq {
namespace {

// Run-wide: set once at start by the charts module, read by every chart element.
ChartDrawer &registeredDrawer()
{
    static ChartDrawer drawer;
    return drawer;
}

} // namespace

void setChartDrawer(ChartDrawer drawer)
{
    registeredDrawer() = std::move(drawer);
}

const ChartDrawer &chartDrawer()
{
    return registeredDrawer();
}

} // namespace vq

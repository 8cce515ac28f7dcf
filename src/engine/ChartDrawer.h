#pragma once

#include <functional>

class QPainter;
class QRectF;

namespace vq {

class TVQChart;

// Draws a chart element's chart into `rect` of any painter: the design surface, the chart
// editor and printed pages (through a recording device) all call it, so a chart looks the
// same everywhere. The engine cannot draw charts itself (that needs Qt Widgets); the module
// that can registers its drawer at start. Without one, a chart element draws only its frame.
using ChartDrawer =
    std::function<void(const TVQChart &chart, QPainter &painter, const QRectF &rect)>;

void setChartDrawer(ChartDrawer drawer);
// The registered drawer, or an empty function.
const ChartDrawer &chartDrawer();

} // namespace vq

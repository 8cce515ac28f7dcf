#pragma once

#include <QRectF>
#include <QSizeF>

class QPainter;

namespace vq {

class TVQChart;
class TVQDBChart;

// The one drawing of a chart, for the design surface, the chart editor and printed pages.
// The chart is laid out at `layoutSize` (pixels at 100 % zoom) and scaled into `rect` of the
// painter's device, so fonts and lines keep their proportions at any zoom or resolution. It
// paints through the given painter only (Qt Charts' own items, uncached, so a recording or
// vector device receives vector shapes and text). While `designing`, the problems of the
// series' last refill are written along the bottom (never on printed pages).
//
// Qt Charts needs a widget application; without one (a program on QGuiApplication) the chart
// draws its background, frame and title only.
void drawChartModel(const TVQDBChart &model, QPainter &painter, const QRectF &rect,
                    const QSizeF &layoutSize, bool designing);

// A chart element's inner chart into `rect`, laid out at the element's size at 100 %.
// The engine's ChartDrawer.
void drawChart(const TVQChart &chart, QPainter &painter, const QRectF &rect);

// Registers drawChart as the run-wide chart drawer; both programs call it at start.
void registerChartDrawer();

} // namespace vq

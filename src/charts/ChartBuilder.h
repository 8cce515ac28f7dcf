#pragma once

#include <QColor>

#include <memory>

class QChart;

namespace vq {

class TVQDBChart;

// Builds a Qt Charts chart from the chart model: title, background (colour or gradient) and
// frame, back wall as the plot area, legend, margins, the left and bottom axes, and the
// active series with their colours and marks. Bar kinds of one chart share one group of bars
// side by side; a chart whose first cartesian series is a horizontal bar lies on its side;
// pies share the width. With MaxPointsPerPage set, only the points of Page show.
//
// Not drawn (Qt Charts has no such thing; the settings are kept): 3D (View3D, the 3D
// options, side and bottom walls draw flat), the foot, back images, bevels, colour per point
// on bars, and marks other than values except on pies.
std::unique_ptr<QChart> buildChart(const TVQDBChart &model);

// The colour of a series or point without a colour of its own, by position.
QColor paletteColor(int index);

} // namespace vq

#pragma once

namespace vq {

namespace dbe {
class DataSet;
}

class Component;
class TVQChartSeries;
class TVQDBChart;

// The most points a series takes from its query. Every bar, slice and category label is an
// item of the drawing, so ten thousand of them would make each repaint of the surface slow
// without showing more.
inline constexpr int maxSeriesPoints = 1000;

// Refills a series from `data` when it names both value sources: one point a record, the X
// field's text as label and the Y field's number as value, read on a pass of its own (the
// dataset's current record stays). Problems give a defined result and say why in the series'
// fillProblem(): no open dataset or a source field the dataset lacks empty the series; a
// record whose Y value is empty or not a number is left out; records beyond maxSeriesPoints
// are not read. A series without both sources is left as it is.
// Throws DbeError when the database fails while reading; the series then keeps its points.
void fillSeries(TVQChartSeries &series, const dbe::DataSet *data);
// fillSeries for every series of the chart, in order.
void fillChartSeries(TVQDBChart &chart, const dbe::DataSet *data);
// fillChartSeries for every inner chart `report` owns (a report opened from a file, whose
// series were stored without their points).
void fillReportCharts(const Component &report, const dbe::DataSet *data);

} // namespace vq

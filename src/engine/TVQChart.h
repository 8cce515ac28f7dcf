#pragma once

#include "engine/ComponentLink.h"
#include "engine/ReportEnums.h"
#include "engine/TVQPrintable.h"

namespace vq {

class TVQDBChart;

// A chart element: a 350 by 200 pixel frame around its inner chart, a TVQDBChart owned by
// the report and shown filling the element. An element placed on a report outside of reading
// makes its inner chart (named VQDBChart plus the lowest free number, titled "TVQChart"); one
// read from a stream takes the inner chart its record holds, or makes one if it holds none.
// The inner chart is plain data; this element draws it (see paintContent).
class TVQChart : public TVQPrintable
{
    Q_OBJECT

public:
    explicit TVQChart(Component *owner = nullptr);

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    TVQDBChart *chart() const { return m_chart.get(); }
    void setChart(TVQDBChart *chart);
    ChartPrintMethod chartPrintMethod() const { return m_chartPrintMethod; }
    void setChartPrintMethod(ChartPrintMethod value) { m_chartPrintMethod = value; }

    void setParentControl(Control *parent) override;
    void loaded() override;

    // The chart as vector items, drawn by the registered chart drawer at the element's
    // resolution, then the frame; without a drawer only the frame prints.
    void print(PrintContext &context) override;

protected:
    void pixelBoundsChanged() override;
    // The registered chart drawer's picture of the inner chart; without a drawer, nothing
    // (the frame still shows).
    void paintContent(QPainter &painter) const override;

private:
    void createChart();
    void fitChart();

    ComponentLink<TVQDBChart> m_chart{[this] { invalidate(); }};
    ChartPrintMethod m_chartPrintMethod = ChartPrintMethod::cpmMetafile;
};

} // namespace vq

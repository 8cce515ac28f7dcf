/*
 * Implements the chart element: a framed control whose inner TVQDBChart is owned by the report but
 * parented to this element and kept sized to its client area. The inner chart is made when the
 * element is placed, or on load when no child chart is found. Screen painting and printing both go
 * through the registered chart drawer, and printing adds the frame afterwards.
 */
#include "engine/TVQChart.h"

#include "engine/ChartDrawer.h"
#include "engine/PrintContext.h"
#include "engine/TVQDBChart.h"
#include "engine/TVQReport.h"
#include "engine/page/PageRecorder.h"

#include <QPainter>

namespace vq {

TVQChart::TVQChart(Component *owner) : TVQPrintable(owner)
{
    // The position is kept; only the size becomes 350 by 200.
    setBounds(left(), top(), 350, 200);
}

const ClassInfo &TVQChart::staticClassInfo()
{
    static const ClassInfo info(
        QStringLiteral("TVQChart"), &TVQPrintable::staticClassInfo(), createOwned<TVQChart>,
        {published(QStringLiteral("Chart"), PropertyKind::Reference, &TVQChart::chart,
                   &TVQChart::setChart),
         published(QStringLiteral("ChartPrintMethod"), PropertyKind::Enumeration,
                   &TVQChart::chartPrintMethod, &TVQChart::setChartPrintMethod)
             .withEnum(chartPrintMethodEnum())
             .withDefault(int(ChartPrintMethod::cpmMetafile)),
         publishedEvent<TVQElement>(QStringLiteral("OnPrint"))});
    return info;
}

void TVQChart::setChart(TVQDBChart *chart)
{
    // invalidate runs only when the link reports a change.
    if (m_chart.set(chart))
        invalidate();
}

void TVQChart::setParentControl(Control *parent)
{
    TVQPrintable::setParentControl(parent);
    // During loading this is skipped: loaded() looks for a streamed inner chart before making one.
    if (!isLoading() && !chart() && report())
        createChart();
}

void TVQChart::loaded()
{
    TVQPrintable::loaded();
    if (!chart()) {
        // The first TVQDBChart among the child controls is taken as the inner chart.
        for (Control *child : controls())
            if (auto *inner = dynamic_cast<TVQDBChart *>(child)) {
                setChart(inner);
                break;
            }
    }
    if (!chart() && report())
        createChart();
}

void TVQChart::createChart()
{
    TVQReport *r = report();
    // The report owns the chart, so it is listed with the report's components, while parenting it
    // to this element makes it show inside.
    auto *inner = createOwned<TVQDBChart>(r);
    inner->setName(r->uniqueComponentName(TVQDBChart::staticClassInfo().className()));
    inner->title()->text()->setLines({QStringLiteral("TVQChart")});
    inner->setParentControl(this);
    setChart(inner);
    fitChart();
}

void TVQChart::fitChart()
{
    // A linked chart parented elsewhere keeps its own bounds.
    if (TVQDBChart *inner = chart(); inner && inner->parentControl() == this)
        inner->setBounds(clientRect());
}

void TVQChart::pixelBoundsChanged()
{
    // While loading, the inner chart keeps its streamed bounds.
    if (!isLoading())
        fitChart();
}

void TVQChart::paintContent(QPainter &painter) const
{
    if (const ChartDrawer &draw = chartDrawer(); draw && chart())
        draw(*this, painter, QRectF(clientRect()));
}

void TVQChart::print(PrintContext &context)
{
    const QRectF rect = pageRect(context);
    if (const ChartDrawer &draw = chartDrawer(); draw && chart()) {
        // The recorder maps drawing in its own coordinates, from zero to its width and height,
        // onto the element's page rectangle.
        PageRecorder recorder(context.page(), rect, pixelsPerInch());
        QPainter painter(&recorder);
        draw(*this, painter, QRectF(0, 0, recorder.width(), recorder.height()));
    }
    // The frame is drawn after the chart so it lies on top, and the page content is extended to
    // the element's bottom.
    constFrame()->print(context.page(), rect, printScale());
    context.extendTo(rect.bottom());
}

} // namespace vq

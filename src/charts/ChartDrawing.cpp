/*
 * Draws a chart model through a caller's painter. With a widget application it builds a Qt Charts
 * chart, lays it out at the layout size in a temporary scene, and renders that scene scaled into
 * the target rectangle. Without one, it paints only the background, frame and title. While
 * designing, each series' fill problem is then written over the bottom. drawChart turns a chart
 * element's zoom into the layout size, and registerChartDrawer installs it as the engine's drawer.
 */
#include "charts/ChartDrawing.h"

#include "charts/ChartBuilder.h"
#include "engine/ChartDrawer.h"
#include "engine/TVQChart.h"
#include "engine/TVQChartSeries.h"
#include "engine/TVQDBChart.h"

#include <QApplication>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>

namespace vq {

namespace {

void drawWithoutQtCharts(const TVQDBChart &model, QPainter &painter, const QRectF &rect)
{
    painter.fillRect(rect, toQColor(model.color()));
    if (model.constFrame()->style() != PenStyle::psClear) {
        painter.setPen(model.constFrame()->toQPen());
        // Shrinking by one pixel on the right and bottom keeps the outline's far edges inside
        // rect.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    if (model.constTitle()->isVisible()) {
        painter.setPen(Qt::black);
        painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop,
                         model.constTitle()->constText()->lines().join(u'\n'));
    }
}

void drawFillProblems(const TVQDBChart &model, QPainter &painter, const QRectF &rect)
{
    QStringList problems;
    for (const TVQChartSeries *series : model.seriesList())
        if (!series->fillProblem().isEmpty())
            problems << series->name() + QStringLiteral(": ") + series->fillProblem();
    if (problems.isEmpty())
        return;
    QFont font = painter.font();
    // The text height is a twentieth of the rect's height, never under 8 px: a 100 px rect gives
    // 5, raised to 8, and a 400 px rect gives 20.
    font.setPixelSize(std::max(8, int(rect.height() / 20)));
    painter.setFont(font);
    painter.setPen(QColor(160, 0, 0));
    painter.drawText(rect.adjusted(4, 0, -4, -2),
                     Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, problems.join(u'\n'));
}

} // namespace

void drawChartModel(const TVQDBChart &model, QPainter &painter, const QRectF &rect,
                    const QSizeF &layoutSize, bool designing)
{
    // A zero or negative size in either argument draws nothing and leaves the painter untouched.
    if (!rect.isValid() || !layoutSize.isValid())
        return;
    painter.save();
    // QChart is a graphics widget, so the cast tells a QApplication apart from a bare
    // QGuiApplication or core application.
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QGraphicsScene scene;
        // The scene owns the released chart and deletes it when it goes out of scope at the end of
        // this block.
        QChart *chart = buildChart(model).release(); // the scene frees it
        scene.addItem(chart);
        const QRectF source(QPointF(0, 0), layoutSize);
        // Layout happens at layoutSize rather than rect; render then scales source onto rect, so
        // fonts and pens scale with it.
        chart->setGeometry(source);
        // A chart that was never shown lays itself out from posted events: deliver its own.
        QCoreApplication::sendPostedEvents(chart, QEvent::LayoutRequest);
        // Forces the layout now, so render paints placed items rather than an unlaid chart.
        chart->layout()->activate();
        for (QGraphicsItem *item : scene.items())
            item->setCacheMode(QGraphicsItem::NoCache); // cached items would paint bitmaps
        // Fixing the scene rect to source stops it growing to item bounds, which would shift the
        // mapping into rect.
        scene.setSceneRect(source);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, rect, source, Qt::IgnoreAspectRatio);
    } else {
        drawWithoutQtCharts(model, painter, rect);
    }
    if (designing)
        drawFillProblems(model, painter, rect);
    painter.restore();
}

void drawChart(const TVQChart &chart, QPainter &painter, const QRectF &rect)
{
    const TVQDBChart *model = chart.chart();
    if (!model)
        return;
    // Zoom is a percentage, and zero or below counts as 100. Example: an element 400 by 300 at
    // zoom 200 gives scale 2 and a layout of 200 by 150.
    const double scale = chart.zoom() > 0 ? chart.zoom() / 100.0 : 1.0;
    drawChartModel(*model, painter, rect, QSizeF(chart.width(), chart.height()) / scale,
                   chart.isDesigning());
}

void registerChartDrawer()
{
    setChartDrawer(drawChart);
}

} // namespace vq

/*
 * Paints a chart element through the registered drawer and checks the result by pixels or by SVG
 * text. Each test builds red series with the fixture, paints the element on white with
 * paintedElement, and then counts exact pure red pixels or the red runs found by redRuns. The
 * fixture subclass registers the drawer on construction and clears it on destruction, so each test
 * paints with a freshly installed drawer.
 */
#include "ChartFixture.h"

#include "charts/ChartDrawing.h"
#include "engine/ChartDrawer.h"
#include "engine/ChartSeriesFill.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QPainter>
#include <QSvgGenerator>

using namespace vq;

namespace {

class ChartDrawing : public ChartFixture
{
protected:
    ChartDrawing() { registerChartDrawer(); }
    ~ChartDrawing() override { setChartDrawer({}); }

    // Only exact matches count, so antialiased edges in blended shades are left out. Each call
    // walks every pixel with QImage::pixel.
    int countPixels(const QImage &image, QRgb colour)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == colour;
        return n;
    }
};

} // namespace

TEST_F(ChartDrawing, BarsStandOnePerPointAtAnyZoom)
{
    // across is the direction along which bars lie side by side: upright bars are counted along a
    // row, horizontal bars along a column.
    const struct
    {
        const char *name;
        SeriesKind kind;
        int zoom;
        Qt::Orientation across;
    } cases[] = {
        {"bars", SeriesKind::Bar, 100, Qt::Horizontal},
        {"bars at 200 %", SeriesKind::Bar, 200, Qt::Horizontal},
        {"horizontal bars", SeriesKind::HorizBar, 100, Qt::Vertical},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case removes the previous case's series, so only its own five bars are on the
        // chart.
        chart->freeAllSeries();
        report.setZoom(c.zoom);
        addRedSeries(c.kind, 5);
        EXPECT_EQ(redRuns(paintedElement(*element), c.across), 5);
    }
}

TEST_F(ChartDrawing, EveryKindDrawsItsSeriesColourAndThePageShowsItsPoints)
{
    for (SeriesKind kind : TVQChartSeries::kinds()) {
        SCOPED_TRACE(int(kind));
        chart->freeAllSeries();
        TVQChartSeries *series = addRedSeries(kind, 6);
        series->setColorEachPoint(false);
        series->marks()->setVisible(true);
        // The bound of 20 pixels is deliberately loose, because it only has to show that some red
        // is drawn for every kind, with marks visible.
        EXPECT_GT(countPixels(paintedElement(*element), qRgb(255, 0, 0)), 20);
    }
    chart->freeAllSeries();
    addRedSeries(SeriesKind::Bar, 10);
    chart->setMaxPointsPerPage(4);
    // With 4 points per page, page 3 would hold points 9 to 12, but only 9 and 10 exist, so two
    // bars are expected.
    chart->setPage(3); // points 9 and 10
    EXPECT_EQ(redRuns(paintedElement(*element), Qt::Horizontal), 2);
}

TEST_F(ChartDrawing, InactiveSeriesAndChartsWithoutSeriesDrawNoData)
{
    addRedSeries(SeriesKind::Bar, 3)->setActive(false);
    chart->legend()->setVisible(false);
    const QImage image = paintedElement(*element);
    // No red at all: the inactive series contributes nothing, and the legend is hidden so it
    // cannot draw a red swatch either.
    EXPECT_EQ(countPixels(image, qRgb(255, 0, 0)), 0);
    // The title "TVQChart" still shows in the top part.
    EXPECT_LT(countPixels(image.copy(0, 0, image.width(), 30), qRgb(255, 255, 255)),
              image.width() * 30);
}

TEST_F(ChartDrawing, PagesGetVectorShapesAndText)
{
    addRedSeries(SeriesKind::Bar, 3);
    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(350, 200));
    {
        // The painter is scoped so that painting ends and the generator finishes writing before
        // the SVG bytes are inspected.
        QPainter painter(&generator);
        drawChart(*element, painter, QRectF(0, 0, 350, 200));
    }
    EXPECT_FALSE(svg.contains("<image")) << "a cached item was painted as a bitmap";
    EXPECT_TRUE(svg.contains("TVQChart"));
    EXPECT_TRUE(svg.contains("#ff0000"));
}

TEST_F(ChartDrawing, FillProblemsShowOnTheSurfaceOnly)
{
    TVQChartSeries *series = addRedSeries(SeriesKind::Bar, 0);
    series->setXLabelsSource("NOME");
    series->setYValuesSource("VALOR");
    fillSeries(*series, nullptr);
    chart->legend()->setVisible(false);
    const QImage printed = paintedElement(*element);
    element->setDesigning(true);
    const QImage designed = paintedElement(*element);
    // The check looks only at a 20-pixel strip at the bottom of the element. The dark red colour
    // must appear there only while designing.
    const QRect bottom(0, element->height() - 20, element->width(), 20);
    EXPECT_EQ(countPixels(printed.copy(bottom), qRgb(160, 0, 0)), 0);
    EXPECT_GT(countPixels(designed.copy(bottom), qRgb(160, 0, 0)), 0);
}

TEST_F(ChartDrawing, TheMostPointsDrawInReasonableTime)
{
    // A series holds at most maxSeriesPoints bars; lines may hold more (set by hand).
    addRedSeries(SeriesKind::Bar, maxSeriesPoints);
    // A line series of 10000 points with values cycling from 0 to 99 is added next to the largest
    // bar series.
    QList<ChartPoint> many;
    for (int i = 0; i < 10000; ++i)
        many.append({QString::number(i), double(i % 100)});
    TVQChartSeries::create(*chart, SeriesKind::Line)->setPoints(many);
    QElapsedTimer timer;
    timer.start();
    paintedElement(*element);
    // The whole paint must finish within 10 seconds.
    EXPECT_LT(timer.elapsed(), 10000);
}

#pragma once

#include "engine/TVQBand.h"
#include "engine/TVQChart.h"
#include "engine/TVQChartSeries.h"
#include "engine/TVQDBChart.h"
#include "engine/TVQReport.h"

#include <QImage>

#include <gtest/gtest.h>

// A report with one chart element on a summary band, placed as the design surface places it.
class ChartFixture : public testing::Test
{
protected:
    ChartFixture()
    {
        report.setName("Report");
        band = vq::createOwned<vq::TVQBand>(&report);
        band->setName("VQBand1");
        band->setBandType(vq::BandType::rbSummary);
        band->setParentControl(&report);
        element = vq::createOwned<vq::TVQChart>(&report);
        element->setName("VQChart1");
        element->setParentControl(band);
        chart = element->chart();
        chart->legend()->setAlignment(vq::LegendAlignment::laTop);
    }

    // A series of `kind` in pure red with `count` points valued 1 to count.
    vq::TVQChartSeries *addRedSeries(vq::SeriesKind kind, int count)
    {
        vq::TVQChartSeries *series = vq::TVQChartSeries::create(*chart, kind);
        series->setSeriesColor(vq::colors::clRed);
        QList<vq::ChartPoint> points;
        for (int i = 1; i <= count; ++i)
            points.append({QStringLiteral("P%1").arg(i), double(i)});
        series->setPoints(points);
        return series;
    }

    vq::TVQReport report;
    vq::TVQBand *band;
    vq::TVQChart *element;
    vq::TVQDBChart *chart;
};

// The chart element painted as the surface paints it, on white.
QImage paintedElement(const vq::TVQChart &element);
// The most runs of pure red pixels found along one row (or one column) of the image: the
// number of bars standing side by side.
int redRuns(const QImage &image, Qt::Orientation along);

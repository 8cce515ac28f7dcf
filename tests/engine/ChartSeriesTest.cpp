/*
 * Tests chart series, the named sub-objects a TVQDBChart owns, and how they are written, read
 * back, copied, drawn and filled from a query. The ChartSeries fixture puts one TVQChart element
 * on a summary band and keeps its inner chart, on which each test creates series with
 * TVQChartSeries::create. SeriesFill extends the fixture with a folder holding one CSV table,
 * VENDAS, of 1200 rows and a query over it, so fillSeries and fillReportCharts can be checked
 * against known labels and values. Drawing goes through the callback set by setChartDrawer, and
 * the tests set it back to empty after use.
 */
#include "ReportFixture.h"
#include "StreamHelpers.h"

#include "dbe/Query.h"
#include "dbe/Session.h"
#include "engine/ChartDrawer.h"
#include "engine/ChartSeriesFill.h"
#include "engine/TVQChart.h"
#include "engine/TVQChartSeries.h"
#include "engine/TVQDBChart.h"
#include "kernel/stream/ComponentStream.h"
#include "kernel/stream/ComponentWriter.h"
#include "kernel/stream/RecordReader.h"
#include "kernel/stream/RecordTextWriter.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>

using namespace vq;
using namespace vq::stream;

namespace {

class ChartSeries : public ReportFixture
{
protected:
    ChartSeries()
    {
        registerTestClasses();
        band = addBand(BandType::rbSummary);
        element = add<TVQChart>(band);
        // The chart is the element's inner object; series are created on it, not on the element.
        chart = element->chart();
    }

    TVQBand *band;
    TVQChart *element;
    TVQDBChart *chart;
};

} // namespace

TEST_F(ChartSeries, AreNamedAfterTheirKindAndWrittenInsideTheirChart)
{
    TVQChartSeries *bars = TVQChartSeries::create(*chart, SeriesKind::Bar);
    bars->setXLabelsSource("NOME");
    bars->setYValuesSource("VALOR");
    bars->setPoints({{"a", 1}}); // points are never stored
    TVQChartSeries *pie = TVQChartSeries::create(*chart, SeriesKind::Pie);
    pie->marks()->setVisible(true);
    pie->setExplodeBiggest(20);
    pie->setIdentifier("vendas");
    // Style takes flags, and the written record below shows this combination as 6.
    pie->setStyle(DenyDelete | DenyClone);
    pie->setDataSources({"Query1", "Query2"});
    TVQChartSeries::create(*chart, SeriesKind::Line)->setDataSources({"Query1"});

    // Names are counted per kind, so each series kind starts at 1.
    EXPECT_EQ(bars->name(), "VQBarSeries1");
    EXPECT_EQ(pie->name(), "VQPieSeries1");
    EXPECT_EQ(bars->owner(), chart);
    // Series are owned by the chart, so the report's lookup does not find them.
    EXPECT_EQ(report.findComponent("VQBarSeries1"), nullptr); // not an element of the report
    EXPECT_EQ(chart->propertyValue("SeriesList").toString(),
              "VQBarSeries1, VQPieSeries1, VQLineSeries1");

    // The element's record holds one child, the chart, and the chart's record holds the three
    // series in creation order.
    const ObjectRecord written = writtenRecord(*element);
    ASSERT_EQ(written.children.size(), 1u);
    const ObjectRecord &inner = written.children.front();
    ASSERT_EQ(inner.children.size(), 3u);
    EXPECT_EQ(inner.children.at(0).className, "TVQBarSeries");
    // Only values that were set appear; the points set on the bars are absent.
    EXPECT_EQ(entryLines(inner.children.at(0)),
              QStringList({"XLabelsSource = 'NOME'", "YValuesSource = 'VALOR'"}));
    EXPECT_EQ(inner.children.at(1).className, "TVQPieSeries");
    EXPECT_EQ(entryLines(inner.children.at(1)),
              QStringList({"Marks.Visible = True", "ExplodeBiggest = 20",
                           "DataSources = (\n  'Query1'\n  'Query2')", "Identifier = 'vendas'",
                           "Style = 6"}));
    // One data source is not written; neither is the read-only SeriesList.
    EXPECT_TRUE(entryLines(inner.children.at(2)).isEmpty());
    EXPECT_FALSE(entryPaths(inner).contains("SeriesList"));
    // The report's own record does not repeat them.
    const ObjectRecord reportRecord = ComponentWriter(report).write(report);
    for (const ObjectRecord &child : reportRecord.children)
        EXPECT_FALSE(child.className.endsWith("Series")) << child.name.toStdString();
}

TEST_F(ChartSeries, RoundTripByteForByteWithKindsOrderAndSettings)
{
    TVQChartSeries *line = TVQChartSeries::create(*chart, SeriesKind::Line);
    line->setTitle("Vendas");
    line->setSeriesColor(colors::clNavy);
    TVQChartSeries *bars = TVQChartSeries::create(*chart, SeriesKind::HorizBar);
    bars->setBarWidthPercent(40);
    bars->setStyle(DenyChangeKind);
    // Moving the horizontal bars to index 0 checks that the written order follows the chart's list
    // rather than creation order.
    chart->moveSeries(bars, 0);

    const QByteArray written = ComponentStream::write(report);
    TVQReport copy;
    ComponentStream::read(written, copy);
    // Reading and rewriting must give the same bytes; on a mismatch the message shows the stream
    // as text.
    EXPECT_EQ(ComponentStream::write(copy), written)
        << RecordTextWriter::toText(RecordReader::readStream(written)).toStdString();
    // The copy's element is looked up by the original element's name, because reading restores
    // names.
    auto *readElement = dynamic_cast<TVQChart *>(copy.findComponent(element->name()));
    ASSERT_TRUE(readElement && readElement->chart());
    const TVQDBChart &readChart = *readElement->chart();
    ASSERT_EQ(readChart.seriesCount(), 2);
    EXPECT_EQ(readChart.series(0)->kind(), SeriesKind::HorizBar);
    EXPECT_EQ(readChart.series(0)->barWidthPercent(), 40);
    EXPECT_EQ(readChart.series(0)->style(), int(DenyChangeKind));
    EXPECT_EQ(readChart.series(1)->title(), "Vendas");
    EXPECT_EQ(readChart.series(1)->seriesColor(), colors::clNavy);
    // Each series that is read back points to the chart that read it.
    EXPECT_EQ(readChart.series(1)->chart(), &readChart);

    // Series go with their chart, and a freed series leaves its chart's list.
    delete readChart.series(0);
    EXPECT_EQ(readChart.seriesCount(), 1);
    // A QPointer becomes null when its object is deleted, so it shows that the remaining series is
    // freed along with its element.
    QPointer<TVQChartSeries> remaining = readChart.series(0);
    delete readElement;
    EXPECT_TRUE(remaining.isNull());
}

TEST_F(ChartSeries, ChangingTheKindChangesTheStoredClass)
{
    TVQChartSeries *series = TVQChartSeries::create(*chart, SeriesKind::Bar);
    // setKind changes the class written for the series, as the record below shows.
    series->setKind(SeriesKind::Area);
    EXPECT_EQ(writtenRecord(*element).children.front().children.front().className, "TVQAreaSeries");
}

TEST_F(ChartSeries, SettingsCopyLeavesBoundsAndSeriesAndFollowsParentRules)
{
    TVQDBChart other;
    // The source has other bounds, a title, a hidden legend and a back image, but no series.
    other.setBounds(0, 0, 30, 20);
    other.title()->text()->setLines({"Outro"});
    other.legend()->setVisible(false);
    other.backImage()->setImage(QImage(2, 2, QImage::Format_RGB32));
    TVQChartSeries::create(*chart, SeriesKind::Pie);

    // assignSettings copies the look of other, but the chart keeps its place on the element's
    // client rectangle and keeps its one pie series.
    chart->assignSettings(other);
    EXPECT_EQ(chart->constTitle()->constText()->lines(), QStringList({"Outro"}));
    EXPECT_FALSE(chart->constLegend()->isVisible());
    EXPECT_FALSE(chart->backImage()->isEmpty());
    EXPECT_EQ(chart->boundsRect(), element->clientRect());
    EXPECT_EQ(chart->seriesCount(), 1);
    // The hint follows the parent in both, so the copy must not make it a value of its own.
    EXPECT_TRUE(chart->parentShowHint());

    // Empty values are copied too: the title goes.
    other.title()->text()->setLines({});
    chart->assignSettings(other);
    EXPECT_TRUE(chart->constTitle()->constText()->lines().isEmpty());
}

TEST_F(ChartSeries, ChartElementDrawsThroughTheRegisteredDrawer)
{
    QImage image(element->width(), element->height(), QImage::Format_RGB32);
    // The red fill shows whether anything was drawn at the centre.
    image.fill(Qt::red);
    {
        QPainter painter(&image);
        element->paint(painter); // no drawer: the frame (none here) and nothing else
    }
    EXPECT_EQ(image.pixel(element->width() / 2, element->height() / 2), qRgb(255, 0, 0));

    const TVQChart *drawn = nullptr;
    QRectF drawnRect;
    // The drawer records the chart and rectangle it was given and fills that rectangle blue.
    setChartDrawer([&](const TVQChart &c, QPainter &painter, const QRectF &rect) {
        drawn = &c;
        drawnRect = rect;
        painter.fillRect(rect, Qt::blue);
    });
    {
        QPainter painter(&image);
        element->paint(painter);
    }
    // Clearing the drawer keeps later code from calling this lambda, which captures locals of this
    // test.
    setChartDrawer({});
    EXPECT_EQ(drawn, element);
    // The drawer is given the element's client rectangle.
    EXPECT_EQ(drawnRect, QRectF(element->clientRect()));
    EXPECT_EQ(image.pixel(element->width() / 2, element->height() / 2), qRgb(0, 0, 255));
}

namespace {

// A local database (a folder of CSV files) with one table VENDAS.
class SeriesFill : public ChartSeries
{
protected:
    SeriesFill()
    {
        // Writes 1200 rows: NOME runs from N1 to N1200, VALOR is ten times the row number, and
        // NOTA is x on odd rows and 7 on even ones, so 600 rows have a number in NOTA.
        QFile csv(folder.filePath("VENDAS.csv"));
        EXPECT_TRUE(csv.open(QIODevice::WriteOnly));
        QByteArray rows = "NOME,VALOR,NOTA\n";
        for (int i = 1; i <= 1200; ++i)
            rows += "N" + QByteArray::number(i) + "," + QByteArray::number(i * 10) + ","
                    + (i % 2 ? "x" : "7") + "\n";
        csv.write(rows);
        csv.close();
        // The database name is the folder, so the query reads the CSV file as table VENDAS;
        // ordering by VALOR puts N1 with 10 first.
        query.setDatabaseName(folder.path());
        query.setSql({"SELECT NOME, VALOR, NOTA FROM VENDAS ORDER BY VALOR"});
    }
    // Closes the query and the session's connections in the destructor body, which runs before the
    // temporary folder member is destroyed.
    ~SeriesFill() override
    {
        query.close();
        dbe::Session::instance().closeAll();
    }

    QTemporaryDir folder;
    dbe::Query query;
};

} // namespace

TEST_F(SeriesFill, ReadsLabelsAndValuesOrSaysWhyNot)
{
    query.open();
    struct Case
    {
        const char *name;
        QString x, y;
        qsizetype points;
        QString firstLabel;
        double firstValue;
        QString problem; // a part of it
    };
    // Each case gives the two fields, the expected point count, the first point and a fragment of
    // fillProblem; an empty fragment skips that check, and with NOTA as values only the even rows
    // count, so the first point is N2 with 7.
    const Case cases[] = {
        {"capped at the most points", "NOME", "VALOR", maxSeriesPoints, "N1", 10, "primeiros 1000"},
        {"missing field", "NOME", "PRECO", 0, {}, 0, "\"PRECO\" não encontrado"},
        {"non-numeric values left out", "NOME", "NOTA", 600, "N2", 7, "600 registro"},
        {"field names ignore letter case", "nome", "valor", maxSeriesPoints, "N1", 10, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TVQChartSeries *series = TVQChartSeries::create(*chart, SeriesKind::Bar);
        // Stale points are set first, so each case shows that filling replaces them, even when the
        // result is zero points.
        series->setPoints({{"old", 1}});
        series->setXLabelsSource(c.x);
        series->setYValuesSource(c.y);
        // fillSeries reads through the query without moving its current record, as the check after
        // the loop shows.
        fillSeries(*series, &query);
        ASSERT_EQ(series->points().size(), c.points);
        if (c.points > 0) {
            EXPECT_EQ(series->points().first().label, c.firstLabel);
            EXPECT_EQ(series->points().first().value, c.firstValue);
        }
        if (!c.problem.isEmpty())
            EXPECT_TRUE(series->fillProblem().contains(c.problem))
                << series->fillProblem().toStdString();
        // Freeing the series removes it from the chart before the next case creates another.
        delete series;
    }
    // The query's own record stays where it was.
    EXPECT_EQ(query.recordIndex(), 0);
}

TEST_F(SeriesFill, ClosedQueryEmptiesAndSeriesWithoutFieldsStayAsTheyAre)
{
    TVQChartSeries *bound = TVQChartSeries::create(*chart, SeriesKind::Line);
    bound->setXLabelsSource("NOME");
    bound->setYValuesSource("VALOR");
    bound->setPoints({{"a", 1}});
    TVQChartSeries *free = TVQChartSeries::create(*chart, SeriesKind::Line);
    free->setPoints({{"b", 2}});
    fillReportCharts(report, &query); // never opened
    // A bound series on a closed query loses its points and records why, while a series with no
    // fields keeps its own points.
    EXPECT_TRUE(bound->points().isEmpty());
    EXPECT_FALSE(bound->fillProblem().isEmpty());
    EXPECT_EQ(free->points().size(), 1);
    // A null query empties bound series in the same way.
    fillChartSeries(*chart, nullptr);
    EXPECT_TRUE(bound->points().isEmpty());
}

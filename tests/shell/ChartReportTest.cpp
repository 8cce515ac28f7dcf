/*
 * End-to-end tests of chart elements in the main window. The first test builds a bar chart over
 * the demo data, saves it, reopens it and paints it; on reopening, the chart editor's query
 * refills the points. The second test double-clicks the inner chart to run the chart editor:
 * Cancel changes nothing, while OK moves the editor's series into the chart and marks the document
 * modified. The fixture registers the report classes and chart drawer and creates the long-lived
 * windows. Its destructor clears the drawer, closes the editor's query, deletes the document
 * windows and closes all sessions.
 */
#include "ScriptedDialogs.h"
#include "ScriptedMessages.h"
#include "charts/ChartDrawing.h"
#include "charts/TEditChart.h"
#include "dbe/Query.h"
#include "dbe/Session.h"
#include "designer/TDesigner.h"
#include "document/TfrmDoc.h"
#include "engine/ChartDrawer.h"
#include "engine/ChartSeriesFill.h"
#include "engine/ReportClasses.h"
#include "engine/TNotifyReport.h"
#include "engine/TVQBand.h"
#include "engine/TVQChart.h"
#include "engine/TVQChartSeries.h"
#include "engine/TVQDBChart.h"
#include "shell/DocumentCommands.h"
#include "shell/TfrmMain.h"

#include <QImage>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vq;

namespace {

// The most runs of pure red along one row: bars standing side by side.
int redBars(const QImage &image)
{
    int most = 0;
    for (int y = 0; y < image.height(); ++y) {
        int runs = 0;
        bool inRun = false;
        for (int x = 0; x < image.width(); ++x) {
            // Counts run starts, meaning a red pixel whose left neighbour was not red: white, red,
            // red, white, red gives 2.
            const bool red = image.pixel(x, y) == qRgb(255, 0, 0);
            runs += red && !inRun;
            inRun = red;
        }
        most = std::max(most, runs);
    }
    return most;
}

// Returns the report's first TVQChart component, or null if it has none.
TVQChart *firstChart(const TNotifyReport &report)
{
    for (Component *c : report.components())
        if (auto *chart = dynamic_cast<TVQChart *>(c))
            return chart;
    return nullptr;
}

class ChartReport : public testing::Test
{
protected:
    ChartReport()
    {
        registerReportClasses();
        registerChartDrawer();
        frame.createLongLivedWindows();
    }
    ~ChartReport() override
    {
        setChartDrawer({});
        frame.windows().editChart->query()->close();
        for (QMdiSubWindow *w : frame.documentWindows())
            delete w;
        dbe::Session::instance().closeAll();
    }

    ScriptedMessages messages;
    ScriptedDialogs dialogs;
    TfrmMain frame{messages, dialogs};
    QTemporaryDir dir;
};

} // namespace

TEST_F(ChartReport, BarChartOverTheDemoDataIsSavedReopenedAndDrawnBarByBar)
{
    DocumentCommands &commands = *frame.documentCommands();
    commands.addDocument(std::make_unique<TfrmDoc>(commands));
    TfrmDoc &doc = *commands.activeDocument();
    auto query = std::make_unique<dbe::Query>();
    query->setDatabaseName(QStringLiteral(VORTIQ_SOURCE_DIR "/data/DATA"));
    query->setSql({"SELECT REGIAO, SUM(POPULACAO) AS POPULACAO FROM CIDADES",
                   "GROUP BY REGIAO ORDER BY REGIAO"}); // five regions
    query->open();
    doc.setDataSet(std::move(query));

    TNotifyReport &report = *doc.report();
    auto *band = createOwned<TVQBand>(&report);
    band->setName("VQBand1");
    band->setBandType(BandType::rbSummary);
    band->setParentControl(&report);
    auto *chart = createOwned<TVQChart>(&report);
    chart->setName("VQChart1");
    chart->setParentControl(band);
    // Bar series with labels from REGIAO and values from POPULACAO. Pure red and no legend, so red
    // runs in the painting come from the bars.
    TVQChartSeries *series = TVQChartSeries::create(*chart->chart(), SeriesKind::Bar);
    series->setXLabelsSource("REGIAO");
    series->setYValuesSource("POPULACAO");
    series->setSeriesColor(colors::clRed);
    chart->chart()->legend()->setVisible(false);
    // Fills the points from the open query, one per region.
    fillSeries(*series, doc.dataSet());
    ASSERT_EQ(series->points().size(), 5);
    const QString file = dir.filePath("regioes.rpt");
    doc.saveAs(file);

    // Opening the saved file gives a new active document.
    commands.openDocumentFile(file);
    TfrmDoc *opened = commands.activeDocument();
    ASSERT_TRUE(opened && opened != &doc);
    TVQChart *read = firstChart(*opened->report());
    ASSERT_TRUE(read && read->chart());
    ASSERT_EQ(read->chart()->seriesCount(), 1);
    const TVQChartSeries &readSeries = *read->chart()->series(0);
    EXPECT_EQ(readSeries.kind(), SeriesKind::Bar);
    EXPECT_EQ(readSeries.xLabelsSource(), "REGIAO");
    EXPECT_EQ(readSeries.yValuesSource(), "POPULACAO");
    // Points are not stored: the chart editor's query, now on this report's SQL, gave them.
    EXPECT_TRUE(frame.windows().editChart->query()->isActive());
    ASSERT_EQ(readSeries.points().size(), 5);
    EXPECT_TRUE(readSeries.fillProblem().isEmpty());

    // Paints the loaded element onto a white surface of its size; some row must cross all five
    // bars.
    QImage surface(read->width(), read->height(), QImage::Format_RGB32);
    surface.fill(Qt::white);
    {
        QPainter painter(&surface);
        read->paint(painter);
    }
    EXPECT_EQ(redBars(surface), 5);
    // No message was shown at any step.
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ChartReport, DoubleClickOnAChartRunsTheChartEditAndOkMarksTheDocumentModified)
{
    DocumentCommands &commands = *frame.documentCommands();
    commands.addDocument(std::make_unique<TfrmDoc>(commands));
    TfrmDoc &doc = *commands.activeDocument();
    TNotifyReport &report = *doc.report();
    auto *band = createOwned<TVQBand>(&report);
    band->setName("VQBand1");
    band->setParentControl(&report);
    auto *chart = createOwned<TVQChart>(&report);
    chart->setName("VQChart1");
    chart->setParentControl(band);
    TEditChart &editor = *frame.windows().editChart;
    // The editor's model holds a pie series before the editor runs.
    TVQChartSeries::create(*editor.chartModel(), SeriesKind::Pie);
    ASSERT_FALSE(doc.isModified());

    // A click selects the inner chart, which stands for its chart element.
    TDesigner &designer = *doc.designer();
    designer.selectComponents({chart->chart()});
    // The single shot fires once the editor's modal loop runs, and rejects it; Cancel leaves the
    // chart and the modified flag as they were.
    QTimer::singleShot(0, &editor, [&] { editor.reject(); });
    designer.onDblClick(&designer);
    EXPECT_FALSE(doc.isModified());
    EXPECT_EQ(chart->chart()->seriesCount(), 0);

    // OK copies the pie series into the chart, marks the document modified and empties the
    // editor's model.
    QTimer::singleShot(0, &editor, [&] { editor.okButton()->click(); });
    designer.onDblClick(&designer);
    EXPECT_TRUE(doc.isModified());
    ASSERT_EQ(chart->chart()->seriesCount(), 1);
    EXPECT_EQ(chart->chart()->series(0)->kind(), SeriesKind::Pie);
    EXPECT_EQ(editor.chartModel()->seriesCount(), 0);
}

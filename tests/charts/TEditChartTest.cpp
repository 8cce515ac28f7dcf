/*
 * Drives the chart editor dialog against the demo database. loadChart clones the element's series
 * into the editor's own model and refills them from the editor's query. storeChart moves them
 * back, editChart runs the modal dialog, and the series editor adds, clones, retypes and deletes
 * series in that model. A ScriptedMessages object receives message boxes, so tests can assert that
 * none were shown.
 */
#include "ChartFixture.h"

#include "ScriptedMessages.h"
#include "charts/ChartEditView.h"
#include "charts/SeriesEditorDialog.h"
#include "charts/TEditChart.h"
#include "dbe/Query.h"
#include "dbe/Session.h"
#include "kernel/VortiqError.h"
#include "widgets/SpeedBar.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

using namespace vq;

namespace {

// VORTIQ_SOURCE_DIR is a macro the build must define. The path is pasted into the string at
// compile time.
const QString demoData = QStringLiteral(VORTIQ_SOURCE_DIR "/data/DATA");
// Five regions, so five points.
const QStringList regionsSql = {"SELECT REGIAO, SUM(POPULACAO) AS POPULACAO FROM CIDADES",
                                "GROUP BY REGIAO ORDER BY REGIAO"};

class EditChart : public ChartFixture
{
protected:
    ~EditChart() override
    {
        // Closes the editor's query and every open session, so no connection stays open into the
        // next test.
        editor.query()->close();
        dbe::Session::instance().closeAll();
    }

    // Runs the modal dialog, pressing OK (or closing it) once it shows.
    bool runEditor(bool ok)
    {
        // The zero-delay timer fires only after editChart has entered its modal loop, so the click
        // or reject reaches the dialog while it is shown. Without it, editChart would block with
        // nobody to close it.
        QTimer::singleShot(0, &editor, [this, ok] {
            if (ok)
                editor.okButton()->click();
            else
                editor.reject();
        });
        return editor.editChart(*chart);
    }

    TVQChartSeries *regionSeries(TVQDBChart &target, SeriesKind kind = SeriesKind::Bar)
    {
        TVQChartSeries *series = TVQChartSeries::create(target, kind);
        series->setXLabelsSource("REGIAO");
        series->setYValuesSource("POPULACAO");
        return series;
    }

    ScriptedMessages messages;
    TEditChart editor{messages};
};

} // namespace

TEST_F(EditChart, ClonesInRefillsFromItsQueryAndClonesOutOnOk)
{
    editor.setQuery(demoData, regionsSql);
    chart->title()->text()->setLines({"Regiões"});
    TVQChartSeries *fed = regionSeries(*chart);
    TVQChartSeries *manual = TVQChartSeries::create(*chart, SeriesKind::Line);
    manual->setPoints({{"a", 1}, {"b", 2}});

    editor.loadChart(*chart);
    // e is the editor's own model, not the element's chart.
    TVQDBChart &e = *editor.chartModel();
    ASSERT_EQ(e.seriesCount(), 2);
    EXPECT_NE(e.series(0), fed); // clones, owned by the editor
    EXPECT_EQ(e.series(0)->owner(), &e);
    EXPECT_EQ(e.series(0)->points().size(), 5);
    // ORDER BY REGIAO makes Centro-Oeste the first label among the five regions.
    EXPECT_EQ(e.series(0)->points().first().label, "Centro-Oeste");
    EXPECT_EQ(e.series(1)->points().size(), 2);
    EXPECT_EQ(e.constTitle()->constText()->lines(), QStringList({"Regiões"}));
    EXPECT_EQ(chart->seriesCount(), 2); // the element's chart is untouched until OK

    // The kind is changed on the clone only. It reaches the element's chart through storeChart.
    e.series(1)->setKind(SeriesKind::Area);
    editor.storeChart(*chart);
    // storeChart hands the series over rather than copying them: the editor's model is left empty,
    // and the element's chart again owns two series with their original names.
    EXPECT_EQ(e.seriesCount(), 0);
    ASSERT_EQ(chart->seriesCount(), 2);
    EXPECT_EQ(chart->series(0)->owner(), chart);
    EXPECT_EQ(chart->series(0)->name(), "VQBarSeries1");
    EXPECT_EQ(chart->series(1)->kind(), SeriesKind::Area);
    EXPECT_EQ(chart->series(0)->points().size(), 5);
}

TEST_F(EditChart, OkReturnsTrueAndCancelCopiesNothingBack)
{
    editor.setQuery(demoData, regionsSql);
    regionSeries(*chart);

    // Closing the dialog returns false and leaves the element's chart as it was, while the editor
    // still holds the clones loaded for the run.
    EXPECT_FALSE(runEditor(false));
    EXPECT_EQ(chart->seriesCount(), 1);
    EXPECT_EQ(chart->series(0)->name(), "VQBarSeries1");
    EXPECT_EQ(editor.chartModel()->seriesCount(), 1); // the editor keeps its clones

    // A chart without series takes what the editor holds, as it holds it.
    auto *other = createOwned<TVQChart>(&report);
    other->setName("VQChart2");
    other->setParentControl(band);
    TVQDBChart *empty = other->chart();
    // runEditor always edits the member chart, so swapping the pointers points it at the second
    // element's empty chart for one run, and swapping again restores it.
    std::swap(chart, empty);
    EXPECT_TRUE(runEditor(true));
    std::swap(chart, empty);
    EXPECT_EQ(other->chart()->seriesCount(), 1);
    EXPECT_EQ(other->chart()->series(0)->points().size(), 5);
    // After OK, the editor's model has given up the series it held.
    EXPECT_EQ(editor.chartModel()->seriesCount(), 0);

    // A further run on the first chart still ends with its single series, and none of the three
    // runs showed a message box.
    EXPECT_TRUE(runEditor(true));
    EXPECT_EQ(chart->seriesCount(), 1);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(EditChart, BadInputGivesMessagesNotFailures)
{
    // No query yet: the series come in empty and the status line says why.
    regionSeries(*chart);
    // Without an open query, loading still clones the series, but they get no points.
    editor.loadChart(*chart);
    EXPECT_TRUE(editor.chartModel()->series(0)->points().isEmpty());
    EXPECT_TRUE(editor.statusLine()->text().contains("não está aberta"));

    // A field that no longer exists.
    editor.setQuery(demoData, regionsSql);
    // The field is changed on the element's chart, so the next loadChart clones a series that
    // names a field the query lacks.
    chart->series(0)->setYValuesSource("HABITANTES");
    editor.loadChart(*chart);
    EXPECT_TRUE(editor.statusLine()->text().contains("\"HABITANTES\" não encontrado"));

    // A query the database refuses goes to the error box; the editor's query stays closed.
    EXPECT_THROW(editor.setQuery(demoData, {"SELECT NADA FROM LUGAR_NENHUM"}), VortiqError);
    // The failed setQuery throws, and the editor's query is not left active afterwards.
    EXPECT_FALSE(editor.query()->isActive());
    editor.loadChart(*chart);
    // Loading with a closed query after that failure still shows no message box.
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(EditChart, SpeedBarModesAndCommands)
{
    SpeedBar &bar = *editor.speedBar();
    ASSERT_EQ(bar.count(), 8);
    const QStringList hints = {"Normal", "Ângulo ",        "Mover Gráfico", "Profundidade",
                               "Zoom",   "Editor Gráfico", "Imprimir",      "Copiar"};
    for (int i = 0; i < bar.count(); ++i) {
        EXPECT_EQ(bar.button(i)->accessibleName(), hints.at(i));
        // Object names are numbered from 1, while button indices start at 0.
        EXPECT_EQ(bar.button(i)->objectName(), QStringLiteral("SpeedItem%1").arg(i + 1));
    }
    EXPECT_TRUE(bar.button(TEditChart::Print)->isHidden());
    EXPECT_EQ(bar.checkedIndex(), TEditChart::Normal);

    bar.button(TEditChart::Zoom)->click();
    // Zoom mode turns on the rectangle rubber band, and switching to Move turns it off again.
    EXPECT_EQ(editor.chartView()->rubberBand(), QChartView::RectangleRubberBand);
    bar.button(TEditChart::Move)->click();
    EXPECT_EQ(editor.chartView()->mode(), ChartEditView::Mode::Move);
    EXPECT_EQ(editor.chartView()->rubberBand(), QChartView::NoRubberBand);
    bar.button(TEditChart::Rotate)->click(); // kept, drawn flat
    EXPECT_EQ(editor.mouseMode(), TEditChart::Rotate);
    // Choosing Rotate changes the editor's mouse mode, but the view stays in its Normal mode.
    EXPECT_EQ(editor.chartView()->mode(), ChartEditView::Mode::Normal);

    // The clipboard is cleared first, so any image found afterwards must come from the Copy
    // button.
    QApplication::clipboard()->clear();
    addRedSeries(SeriesKind::Bar, 3);
    editor.loadChart(*chart);
    bar.button(TEditChart::Copy)->click();
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_FALSE(copied.isNull());
    EXPECT_GE(redRuns(copied, Qt::Horizontal), 3);
    // Copy acts once and does not stay selected, so Normal remains the checked button.
    EXPECT_EQ(bar.checkedIndex(), TEditChart::Normal);
}

TEST_F(EditChart, SeriesEditorAddsDeletesClonesAndChangesSeries)
{
    editor.setQuery(demoData, regionsSql);
    SeriesEditorDialog &dialog = *editor.seriesEditor();
    TVQDBChart &e = *editor.chartModel();
    // The callback refills the series' chart from the editor's query. The test relies on it to
    // give the series points once both fields are chosen.
    dialog.setChart(&e, editor.query()->fieldNames(),
                    [this](TVQChartSeries &s) { editor.refill(*s.chart()); });
    // With no series in the model, delete is disabled.
    EXPECT_FALSE(dialog.deleteButton()->isEnabled());

    TVQChartSeries *bars = dialog.addSeries(SeriesKind::Bar);
    EXPECT_EQ(e.seriesCount(), 1);
    // The field boxes list the query's two columns.
    EXPECT_EQ(dialog.xFieldBox()->count(), 2); // REGIAO, POPULACAO
    dialog.xFieldBox()->setCurrentText("REGIAO");
    EXPECT_TRUE(bars->points().isEmpty()); // one field is not enough
    dialog.yFieldBox()->setCurrentText("POPULACAO");
    EXPECT_EQ(bars->points().size(), 5);
    dialog.seriesTitleEdit()->setText("População"); // typing sends textEdited; set directly
    // The title is set on the series itself, because setText on the edit does not emit textEdited.
    bars->setTitle("População");
    dialog.setSeriesColor(Qt::blue);
    EXPECT_EQ(bars->seriesColor(), colors::clBlue);

    // The clone takes the current series' points and title and joins the model as a second series.
    TVQChartSeries *copy = dialog.cloneSeries();
    ASSERT_EQ(e.seriesCount(), 2);
    EXPECT_EQ(copy->points().size(), 5);
    EXPECT_EQ(copy->title(), "População");
    // changeKind acts on the current series, which is now the clone.
    dialog.changeKind(SeriesKind::Pie);
    EXPECT_EQ(copy->kind(), SeriesKind::Pie);

    // A series styled DenyDelete disables the delete button, and deleteSeries then leaves it in
    // place.
    copy->setStyle(DenyDelete);
    dialog.setCurrentSeries(1);
    EXPECT_FALSE(dialog.deleteButton()->isEnabled());
    dialog.deleteSeries();
    EXPECT_EQ(e.seriesCount(), 2);
    dialog.setCurrentSeries(0);
    // Deleting index 0 removes the bar series, so only the clone remains.
    dialog.deleteSeries();
    ASSERT_EQ(e.seriesCount(), 1);
    EXPECT_EQ(e.series(0), copy);
}

TEST_F(EditChart, EveryControlHasAnAccessibleName)
{
    // Every button, combo box and line edit of the editor and of the series editor needs a name.
    // The line edit inside an editable combo box is skipped, because its parent is the combo.
    for (QWidget *root : std::initializer_list<QWidget *>{&editor, editor.seriesEditor()})
        for (QWidget *w : root->findChildren<QWidget *>())
            if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w)
                || qobject_cast<QLineEdit *>(w))
                if (!w->parentWidget() || !qobject_cast<QComboBox *>(w->parentWidget()))
                    EXPECT_FALSE(w->accessibleName().isEmpty())
                        << w->metaObject()->className() << " " << w->objectName().toStdString();
}

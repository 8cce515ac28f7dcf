/*
 * Edits a chart through a private working copy: loadChart clones a chart's settings and series
 * into the editor's own chart, the modal dialog lets the user work on that copy through the speed
 * bar and the series editor, and storeChart clones the result back. Every invalidation of the
 * working chart restarts a zero-interval single-shot timer whose timeout rebuilds the displayed
 * chart and the status line of fill problems. Series points come from the editor's query and are
 * read again after each copy. Query errors go to the message box instead of leaving the dialog.
 */
#include "charts/TEditChart.h"

#include "charts/ChartBuilder.h"
#include "charts/ChartDrawing.h"
#include "charts/ChartEditView.h"
#include "charts/ChartEditorIcons.h"
#include "charts/SeriesEditorDialog.h"
#include "dbe/Query.h"
#include "engine/ChartSeriesFill.h"
#include "engine/TVQChartSeries.h"
#include "engine/TVQDBChart.h"
#include "kernel/VortiqError.h"
#include "widgets/Messages.h"
#include "widgets/SpeedBar.h"

#include <QChart>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vq {

TEditChart::TEditChart(Messages &messages, QWidget *parent)
    : QDialog(parent), m_messages(messages), m_chart(std::make_unique<TVQDBChart>()),
      m_query(std::make_unique<dbe::Query>()), m_speedBar(new SpeedBar(QSize(24, 23), 3)),
      m_view(new ChartEditView), m_status(new QLabel), m_ok(new QPushButton(tr("OK"))),
      m_seriesEditor(new SeriesEditorDialog(this)), m_rebuild(new QTimer(this))
{
    setObjectName(QStringLiteral("EditChart"));
    setWindowTitle(tr("Editor Gráfico"));
    resize(454, 348);
    m_chart->setName(QStringLiteral("DBChart1"));
    m_chart->title()->text()->setLines({QStringLiteral("TDBChart")});
    m_query->setName(QStringLiteral("Query1"));

    // The hints follow the order of the SpeedItem enum, so button index i is enum value i and also
    // picks icon i.
    const char *hints[] = {QT_TR_NOOP("Normal"),        QT_TR_NOOP("Ângulo "),
                           QT_TR_NOOP("Mover Gráfico"), QT_TR_NOOP("Profundidade"),
                           QT_TR_NOOP("Zoom"),          QT_TR_NOOP("Editor Gráfico"),
                           QT_TR_NOOP("Imprimir"),      QT_TR_NOOP("Copiar")};
    for (int i = 0; i < int(std::size(hints)); ++i)
        m_speedBar->addButton(QStringLiteral("SpeedItem%1").arg(i + 1), tr(hints[i]),
                              chartEditorIcon(i));
    // Printing goes through the report; the button stays as the bar has always had it.
    m_speedBar->button(Print)->setVisible(false);
    // Checked before the signal is connected below, so this first state never passes through
    // speedItemClicked.
    m_speedBar->setCheckedIndex(Normal);
    connect(m_speedBar, &SpeedBar::checkedIndexChanged, this, &TEditChart::speedItemClicked);

    m_view->setAccessibleName(tr("Gráfico"));
    m_status->setAccessibleName(tr("Situação"));
    m_status->setWordWrap(true);
    m_ok->setObjectName(QStringLiteral("BitBtn1"));
    m_ok->setAccessibleName(tr("OK"));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_status, 1);
    bottom->addWidget(m_ok);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_speedBar);
    layout->addWidget(m_view, 1);
    layout->addLayout(bottom);

    // Every change of the chart (many at once while the series editor works) rebuilds the
    // view once, when the events have been handled.
    m_rebuild->setSingleShot(true);
    m_rebuild->setInterval(0);
    connect(m_rebuild, &QTimer::timeout, this, &TEditChart::rebuildView);
    // Many invalidations in one pass of the event loop only restart the timer, so they cost a
    // single rebuild.
    connect(m_chart.get(), &Control::invalidated, m_rebuild, qOverload<>(&QTimer::start));
    // Builds the first view at once, since no invalidation has happened yet.
    rebuildView();
}

TEditChart::~TEditChart() = default;

bool TEditChart::editChart(TVQDBChart &chart)
{
    // Read before anything is copied, because loadChart and storeChart change the series of both
    // charts.
    const bool hadSeries = chart.seriesCount() > 0;
    // A chart without series skips the load, so the dialog shows whatever series the editor's
    // chart still holds: none after an earlier OK, the edited ones after an earlier cancel.
    if (hadSeries)
        loadChart(chart);
    if (!execute())
        return false;
    storeChart(chart);
    // A chart that came with series reads their points again, as they went in; one without
    // takes the editor's as they are.
    if (hadSeries)
        refill(chart);
    return true;
}

void TEditChart::loadChart(TVQDBChart &chart)
{
    // Freed first so clones from an earlier load do not pile up beside the new ones.
    m_chart->freeAllSeries();
    m_chart->assignSettings(chart);
    for (const TVQChartSeries *series : chart.seriesList())
        series->clone(*m_chart);
    // The clones carry their settings, but their points are read again from the query.
    refill(*m_chart);
    rebuildView();
}

void TEditChart::storeChart(TVQDBChart &chart)
{
    chart.freeAllSeries();
    chart.assignSettings(*m_chart);
    for (const TVQChartSeries *series : m_chart->seriesList())
        series->clone(chart);
    // After this the editor's chart holds no series; only the clones in chart remain.
    m_chart->freeAllSeries();
}

bool TEditChart::execute()
{
    // Each showing starts in the Normal mouse mode with a freshly built view.
    m_speedBar->setCheckedIndex(Normal);
    rebuildView();
    return exec() == QDialog::Accepted;
}

void TEditChart::setQuery(const QString &databaseName, const QStringList &sql)
{
    // Closed before the database and SQL change; when open throws, the query is left closed.
    m_query->close();
    m_query->setDatabaseName(databaseName);
    m_query->setSql({});
    m_query->setSql(sql);
    m_query->open();
}

void TEditChart::refill(TVQDBChart &chart)
{
    // Errors are shown, not rethrown, so editChart still returns true after a failed refill.
    try {
        fillChartSeries(chart, m_query.get());
    } catch (const VortiqError &error) {
        m_messages.error(error.message());
    }
}

void TEditChart::openSeriesEditor()
{
    // Field names are offered only while the query is open; a closed query gives the series editor
    // an empty list. The callback fills one series from the same query and reports errors the way
    // refill does.
    m_seriesEditor->setChart(m_chart.get(),
                             m_query->isActive() ? m_query->fieldNames() : QStringList(),
                             [this](TVQChartSeries &series) {
                                 try {
                                     fillSeries(series, m_query.get());
                                 } catch (const VortiqError &error) {
                                     m_messages.error(error.message());
                                 }
                             });
    m_seriesEditor->exec();
    // Rebuilt as soon as the modal editor closes, without waiting for the timer.
    rebuildView();
}

void TEditChart::copyToClipboard()
{
    // A view not yet laid out may be 0 by 0; the 1 by 1 minimum keeps the image valid.
    const QSize size = m_view->size().expandedTo(QSize(1, 1));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // The image starts with undefined pixels, so it is filled white before the chart is drawn on
    // it.
    image.fill(Qt::white);
    QPainter painter(&image);
    drawChartModel(*m_chart, painter, QRectF(QPointF(0, 0), QSizeF(size)), QSizeF(size), false);
    painter.end();
    QGuiApplication::clipboard()->setImage(image);
}

void TEditChart::rebuildView()
{
    // Stopped so a rebuild already pending does not run a second time for the same state.
    m_rebuild->stop();
    QChart *old = m_view->chart();
    m_view->setChart(buildChart(*m_chart).release());
    delete old; // the view gives the previous chart back
    QStringList problems;
    // Each series with a fill problem adds one line "name: problem"; with none the status text
    // becomes empty.
    for (const TVQChartSeries *series : m_chart->seriesList())
        if (!series->fillProblem().isEmpty())
            problems << series->name() + QStringLiteral(": ") + series->fillProblem();
    m_status->setText(problems.join(u'\n'));
}

void TEditChart::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The chart is sized to what shows of it (its margins are percentages of its size).
    m_chart->setBounds(0, 0, m_view->width(), m_view->height());
}

void TEditChart::speedItemClicked(int index)
{
    switch (index) {
    case Move:
        m_view->setMode(ChartEditView::Mode::Move);
        break;
    case Zoom:
        m_view->setMode(ChartEditView::Mode::Zoom);
        break;
    // Editor, Print and Copy are commands: they run, the bar snaps back to Normal, and they return
    // before m_mouseMode changes, so it keeps the last real mode.
    case Editor:
        openSeriesEditor();
        m_speedBar->setCheckedIndex(Normal);
        return;
    case Print:
        m_speedBar->setCheckedIndex(Normal);
        return;
    case Copy:
        copyToClipboard();
        m_speedBar->setCheckedIndex(Normal);
        return;
    default: // normal; rotating and depth have nothing to turn in a flat chart
        m_view->setMode(ChartEditView::Mode::Normal);
        break;
    }
    // Reached by Normal, Rotate, Move, Depth and Zoom; choosing Depth, for example, stores 3 while
    // the view stays in Normal mode.
    m_mouseMode = index;
}

} // namespace vq

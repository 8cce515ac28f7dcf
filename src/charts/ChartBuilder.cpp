/*
 * Builds a Qt Charts QChart from a TVQDBChart model and returns it owned by the caller. setUpFrame
 * copies background, frame, wall, title and legend settings; the active series are then split by
 * kind. Every non-pie series shares one category axis and one value axis, and all bar kinds share
 * a single bar series with one QBarSet each. Each pie becomes its own series in a horizontal slot.
 * Only the points of the model's current page are drawn, and series without a colour take palette
 * colours by position.
 */
#include "charts/ChartBuilder.h"

#include "engine/TVQChartSeries.h"
#include "engine/TVQDBChart.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarLegendMarker>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsLayout>
#include <QHorizontalBarSeries>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QPieSeries>
#include <QPieSlice>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

namespace vq {

namespace {

bool isBarKind(SeriesKind kind)
{
    // Vertical and horizontal bars both go into the shared bar series.
    return kind == SeriesKind::Bar || kind == SeriesKind::HorizBar;
}

QColor colorOf(const TVQChartSeries &series, int index)
{
    // clNone means no colour was chosen, so the series' position picks a palette colour.
    return series.seriesColor() == colors::clNone ? paletteColor(index)
                                                  : toQColor(series.seriesColor());
}

QString legendText(const TVQChartSeries &series)
{
    // Falls back to the series' component name when the title is empty.
    return series.title().isEmpty() ? series.name() : series.title();
}

// The points the chart's current page shows.
QList<ChartPoint> pagePoints(const TVQDBChart &model, const TVQChartSeries &series)
{
    // A page size of 0 or less shows every point.
    const int perPage = model.maxPointsPerPage();
    if (perPage <= 0)
        return series.points();
    // Pages count from 1, with 0 or negative treated as page 1; e.g. 10 per page and page 3 give
    // points 20 to 29, and a page past the end gives an empty list.
    return series.points().mid(qsizetype(std::max(model.page(), 1) - 1) * perPage, perPage);
}

QString markText(SeriesMarksStyle style, const ChartPoint &point, double total)
{
    const QLocale locale;
    // Up to 10 significant digits in the default locale; the percent has no decimals and is 0 when
    // the total is 0, e.g. 30 of 120 gives 25%.
    QString value = locale.toString(point.value, 'g', 10);
    QString percent =
        locale.toString(total != 0 ? 100.0 * point.value / total : 0.0, 'f', 0) + u'%';
    switch (style) {
    case SeriesMarksStyle::msValue:
        return value;
    case SeriesMarksStyle::msPercent:
        return percent;
    case SeriesMarksStyle::msLabel:
        return point.label;
    case SeriesMarksStyle::msLabelValue:
        return point.label + u' ' + value;
    case SeriesMarksStyle::msLabelPercent:
        // msLabelPercent, like any value the switch does not name, ends at the label-and-percent
        // return below.
        break;
    }
    return point.label + u' ' + percent;
}

Qt::Alignment legendAlignment(LegendAlignment alignment)
{
    // laRight and any unnamed value give right alignment.
    switch (alignment) {
    case LegendAlignment::laLeft:
        return Qt::AlignLeft;
    case LegendAlignment::laTop:
        return Qt::AlignTop;
    case LegendAlignment::laBottom:
        return Qt::AlignBottom;
    case LegendAlignment::laRight:
        break;
    }
    return Qt::AlignRight;
}

void applyAxis(QAbstractAxis &axis, const ChartAxis &model, bool axesVisible)
{
    // Hidden when the chart hides all axes or this axis is off; inversion applies either way.
    axis.setVisible(axesVisible && model.isVisible());
    axis.setReverse(model.isInverted());
    // Only value axes get a fixed range, and only for manual bounds with maximum above minimum;
    // otherwise the computed range stays.
    if (auto *values = qobject_cast<QValueAxis *>(&axis);
        values && !model.isAutomatic() && model.maximum() > model.minimum())
        values->setRange(model.minimum(), model.maximum());
}

void setUpFrame(QChart &chart, const TVQDBChart &model)
{
    chart.setBackgroundRoundness(0);
    chart.layout()->setContentsMargins(0, 0, 0, 0);
    // Margins are percentages of the model's size; e.g. width 400 with marginLeft 5 gives 20
    // pixels.
    chart.setMargins(QMargins(
        model.width() * model.marginLeft() / 100, model.height() * model.marginTop() / 100,
        model.width() * model.marginRight() / 100, model.height() * model.marginBottom() / 100));
    const ChartGradient &gradient = *model.constGradient();
    if (gradient.isVisible()) {
        const bool vertical = gradient.direction() == GradientDirection::gdTopBottom
                              || gradient.direction() == GradientDirection::gdBottomTop;
        const bool reversed = gradient.direction() == GradientDirection::gdBottomTop
                              || gradient.direction() == GradientDirection::gdRightLeft;
        // In bounding-box coordinates (0..1), a vertical gradient runs from (0, 0) to (0, 1) and a
        // horizontal one to (1, 0); the reversed directions swap which end gets the start colour.
        QLinearGradient fill(0, 0, vertical ? 0 : 1, vertical ? 1 : 0);
        fill.setCoordinateMode(QGradient::ObjectBoundingMode);
        fill.setColorAt(reversed ? 1 : 0, toQColor(gradient.startColor()));
        fill.setColorAt(reversed ? 0 : 1, toQColor(gradient.endColor()));
        chart.setBackgroundBrush(fill);
    } else {
        chart.setBackgroundBrush(toQColor(model.color()));
    }
    const Pen &frame = *model.constFrame();
    // psClear removes the outline; any other style keeps the model's pen.
    chart.setBackgroundPen(frame.style() == PenStyle::psClear ? QPen(Qt::NoPen) : frame.toQPen());
    const ChartWall &wall = *model.constBackWall();
    chart.setPlotAreaBackgroundVisible(wall.isVisible());
    chart.setPlotAreaBackgroundBrush(toQColor(wall.color()));
    chart.setPlotAreaBackgroundPen(QPen(Qt::darkGray));
    const ChartTitle &title = *model.constTitle();
    // A hidden title becomes an empty string; a visible one joins its lines with newlines.
    chart.setTitle(title.isVisible() ? title.constText()->lines().join(u'\n') : QString());
    chart.legend()->setVisible(model.constLegend()->isVisible());
    chart.legend()->setAlignment(legendAlignment(model.constLegend()->alignment()));
    // Axis labels then use the default locale's number format.
    chart.setLocalizeNumbers(true);
}

void hideFromLegend(QChart &chart, QAbstractSeries *series, const QBarSet *set = nullptr)
{
    // Without a set, every marker of the series is hidden; with one, only the bar marker of that
    // set, because a bar series has a marker per set.
    for (QLegendMarker *marker : chart.legend()->markers(series)) {
        auto *bar = qobject_cast<QBarLegendMarker *>(marker);
        if (!set || (bar && bar->barset() == set))
            marker->setVisible(false);
    }
}

// Bars, lines, areas and points over one category axis and one value axis.
void addCartesian(QChart &chart, const TVQDBChart &model, const QList<TVQChartSeries *> &series,
                  int firstIndex)
{
    // The first series decides the orientation for all of them: when it is a horizontal bar, lines
    // and points are plotted with value and index swapped.
    const bool horizontal = series.first()->kind() == SeriesKind::HorizBar;
    QStringList categories;
    // Categories come from the series with the most points on this page; on a tie the earlier one
    // wins.
    for (const TVQChartSeries *s : series) {
        const QList<ChartPoint> points = pagePoints(model, *s);
        if (points.size() > categories.size()) {
            categories.clear();
            for (const ChartPoint &p : points)
                categories << p.label;
        }
    }
    // Both axes go to the chart, which owns them from then on.
    auto *labels = new QBarCategoryAxis;
    labels->append(categories);
    auto *values = new QValueAxis;
    chart.addAxis(labels, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
    chart.addAxis(values, horizontal ? Qt::AlignBottom : Qt::AlignLeft);

    QAbstractBarSeries *bars = nullptr;
    QList<QAbstractSeries *> added;
    int index = firstIndex;
    double low = 0; // bars stand on zero, so the range always holds it
    double high = 0;
    for (const TVQChartSeries *s : series) {
        const QList<ChartPoint> points = pagePoints(model, *s);
        for (const ChartPoint &p : points) {
            low = std::min(low, p.value);
            high = std::max(high, p.value);
        }
        // index advances for every series, bars included, so a bar and a line never take the same
        // palette colour by default.
        const QColor color = colorOf(*s, index++);
        const bool marks = s->constMarks()->isVisible();
        if (isBarKind(s->kind())) {
            // The first bar-kind series creates the shared bar series, and only its bar width
            // counts, limited to 1..100 percent.
            if (!bars) {
                bars = horizontal ? static_cast<QAbstractBarSeries *>(new QHorizontalBarSeries)
                                  : new QBarSeries;
                bars->setBarWidth(std::clamp(s->barWidthPercent(), 1, 100) / 100.0);
                bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
                chart.addSeries(bars);
                added << bars;
            }
            auto *set = new QBarSet(legendText(*s));
            for (const ChartPoint &p : points)
                set->append(p.value);
            set->setColor(color);
            set->setBorderColor(color.darker(150));
            set->setLabelColor(Qt::black);
            bars->append(set);
            // Label visibility belongs to the whole bar series, so one series with marks shows
            // labels for every set.
            bars->setLabelsVisible(bars->isLabelsVisible() || marks);
            // Hidden after append, once the chart has made the set's marker.
            if (!s->showInLegend())
                hideFromLegend(chart, bars, set);
            continue;
        }
        QXYSeries *xy = nullptr;
        QLineSeries *line = nullptr;
        if (s->kind() == SeriesKind::Point) {
            auto *scatter = new QScatterSeries;
            scatter->setMarkerSize(8);
            xy = scatter;
        } else {
            xy = line = new QLineSeries;
        }
        // x is the point's position, so each point lines up with the category of the same index.
        for (qsizetype i = 0; i < points.size(); ++i)
            xy->append(horizontal ? QPointF(points.at(i).value, i)
                                  : QPointF(i, points.at(i).value));
        // Qt's label placeholders: with swapped axes the value is the x coordinate.
        const QString markFormat =
            horizontal ? QStringLiteral("@xPoint") : QStringLiteral("@yPoint");
        QAbstractSeries *shown = xy;
        if (s->kind() == SeriesKind::Area) {
            auto *area = new QAreaSeries(line); // the line is its upper edge
            // The line never joins the chart on its own, so parenting it to the area ties its
            // lifetime to the area.
            line->setParent(area);
            area->setColor(color);
            area->setBorderColor(color.darker(150));
            area->setPointLabelsVisible(marks);
            area->setPointLabelsFormat(markFormat);
            shown = area;
        } else {
            xy->setColor(color);
            xy->setPointLabelsVisible(marks);
            xy->setPointLabelsFormat(markFormat);
            xy->setPointLabelsClipping(false);
        }
        shown->setName(legendText(*s));
        chart.addSeries(shown);
        added << shown;
        if (!s->showInLegend())
            hideFromLegend(chart, shown);
    }
    // Axes are attached after every series joined, so each series uses the same two axes.
    for (QAbstractSeries *s : added) {
        s->attachAxis(labels);
        s->attachAxis(values);
    }
    // Qt Charts does not range an axis over data added after its series joined the chart.
    values->setRange(low, high > low ? high : low + 1);
    // e.g. values 3, 7 and 12 give a range of 0 to 12 before rounding; all zeros give 0 to 1. Nice
    // numbers then widen the range to round ticks.
    values->applyNiceNumbers();
    const bool axesVisible = model.axisVisible();
    QAbstractAxis *bottom = horizontal ? static_cast<QAbstractAxis *>(values) : labels;
    QAbstractAxis *left = horizontal ? static_cast<QAbstractAxis *>(labels) : values;
    // Applied after nice numbers, so manual bounds from the model override the computed range.
    applyAxis(*bottom, *model.constBottomAxis(), axesVisible);
    applyAxis(*left, *model.constLeftAxis(), axesVisible);
}

void addPie(QChart &chart, const TVQDBChart &model, const TVQChartSeries &series, int place,
            int pieCount)
{
    auto *pie = new QPieSeries;
    pie->setName(legendText(series));
    // Each pie is centred in an equal slot; e.g. two pies sit at 0.25 and 0.75 with size min(0.75,
    // 0.45) = 0.45.
    pie->setHorizontalPosition((place + 0.5) / pieCount);
    pie->setPieSize(std::min(0.75, 0.9 / pieCount));
    const QList<ChartPoint> points = pagePoints(model, series);
    double total = 0;
    // The total sums magnitudes, matching the slice sizes.
    for (const ChartPoint &p : points)
        total += std::abs(p.value);
    const bool marks = series.constMarks()->isVisible();
    QPieSlice *biggest = nullptr;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const ChartPoint &p = points.at(i);
        // Slices cannot be negative; their size is the value's magnitude.
        auto *slice = pie->append(
            marks ? markText(series.constMarks()->style(), p, total) : p.label, std::abs(p.value));
        // With colorEachPoint or no series colour, palette by slice index; otherwise the series
        // colour lightened by 100, 115, 130, 145 or 160 percent, repeating every five slices, e.g.
        // slice 6 gets 115.
        slice->setColor(series.colorEachPoint() || series.seriesColor() == colors::clNone
                            ? paletteColor(int(i))
                            : toQColor(series.seriesColor()).lighter(100 + int(i % 5) * 15));
        slice->setLabelVisible(marks);
        // Strict comparison: on a tie the earlier slice stays biggest.
        if (!biggest || slice->value() > biggest->value())
            biggest = slice;
    }
    if (biggest && series.explodeBiggest() > 0) {
        biggest->setExploded(true);
        // explodeBiggest is a percentage; e.g. 20 gives a distance factor of 0.2.
        biggest->setExplodeDistanceFactor(series.explodeBiggest() / 100.0);
    }
    chart.addSeries(pie);
    if (!series.showInLegend())
        hideFromLegend(chart, pie);
}

} // namespace

QColor paletteColor(int index)
{
    static const QRgb colors[] = {0xFF0000, 0x00A000, 0xFFD700, 0x0000FF, 0xFF8000,
                                  0x800080, 0x00A0A0, 0x808080, 0xFF00FF, 0x804000};
    const int count = int(std::size(colors));
    // The double modulo wraps negative indexes too; e.g. -1 gives the last entry, and 10 gives the
    // first.
    return QColor(colors[((index % count) + count) % count]);
}

std::unique_ptr<QChart> buildChart(const TVQDBChart &model)
{
    auto chart = std::make_unique<QChart>();
    setUpFrame(*chart, model);
    QList<TVQChartSeries *> cartesian;
    QList<TVQChartSeries *> pies;
    // Inactive series are skipped completely, so they take no palette index either.
    for (TVQChartSeries *series : model.seriesList())
        if (series->isActive())
            (series->kind() == SeriesKind::Pie ? pies : cartesian).append(series);
    // addCartesian reads the first series, so it runs only when there is one; its palette
    // numbering starts at 0, independent of the pies.
    if (!cartesian.isEmpty())
        addCartesian(*chart, model, cartesian, 0);
    for (int i = 0; i < pies.size(); ++i)
        addPie(*chart, model, *pies.at(i), i, int(pies.size()));
    return chart;
}

} // namespace vq

/*
 * Implements one component class that serves every chart series kind. classInfoOf hands out one
 * static ClassInfo per SeriesKind, each chained to the shared info from staticClassInfo and
 * carrying a factory that builds a series of that kind and inserts it into its owner. Setters of
 * drawn settings lead to repaint, which invalidates the chart only while one is attached. create
 * builds a series through the kind's factory, attaches it to the chart and picks a free name;
 * clone goes through create and then assign.
 */
#include "engine/TVQChartSeries.h"

#include "engine/PublishedCopy.h"
#include "engine/TVQDBChart.h"

namespace vq {

namespace {

// With a null owner the series is returned with no owner at all.
Component *createSeries(SeriesKind kind, Component *owner)
{
    // As createOwned: the owner hears of the series once it is complete.
    auto *series = new TVQChartSeries(kind);
    if (owner)
        owner->insertComponent(series);
    return series;
}

// The kind's info has the shared TVQChartSeries info as its base, so a kind carries the shared
// properties plus `own`. The lambda captures the kind, so the factory always builds a series of
// that kind.
ClassInfo makeKindInfo(const char *className, SeriesKind kind, QList<PropertyInfo> own = {})
{
    return ClassInfo(
        QString::fromLatin1(className), &TVQChartSeries::staticClassInfo(),
        [kind](Component *owner) { return createSeries(kind, owner); }, std::move(own));
}

// Shared by both bar kinds; the default of 70 matches the initial value of m_barWidthPercent.
PropertyInfo barWidthProperty()
{
    return published(QStringLiteral("BarWidthPercent"), PropertyKind::Integer,
                     &TVQChartSeries::barWidthPercent, &TVQChartSeries::setBarWidthPercent)
        .withDefault(70);
}

} // namespace

TVQChartSeries::TVQChartSeries(SeriesKind kind) : m_kind(kind)
{
    // A change to the marks repaints the chart by the same path the setters use.
    m_marks.setOnChange([this] { repaint(); });
}

TVQChartSeries::~TVQChartSeries()
{
    // Leaving the chart before destruction takes the series out of the chart's list, so that list
    // does not keep the freed series.
    setChart(nullptr);
}

const ClassInfo &TVQChartSeries::staticClassInfo()
{
    using S = TVQChartSeries;
    const auto boolean = [](const char *name, bool (S::*get)() const, void (S::*set)(bool)) {
        return published(QString::fromLatin1(name), PropertyKind::Boolean, get, set);
    };
    const auto text = [](const char *name, const QString &(S::*get)() const,
                         void (S::*set)(const QString &)) {
        return published(QString::fromLatin1(name), PropertyKind::String, get, set);
    };
    // Built once, on the first call, and used as the base of every kind's info. The empty third
    // argument gives it no factory.
    static const ClassInfo info(
        QStringLiteral("TVQChartSeries"), &Component::staticClassInfo(), {},
        {boolean("Active", &S::isActive, &S::setActive).withDefault(true),
         boolean("ColorEachPoint", &S::colorEachPoint, &S::setColorEachPoint).withDefault(false),
         publishedObject(QStringLiteral("Marks"), &S::marks),
         published(QStringLiteral("SeriesColor"), PropertyKind::Color, &S::seriesColor,
                   &S::setSeriesColor)
             .withDefault(colors::clNone),
         boolean("ShowInLegend", &S::showInLegend, &S::setShowInLegend).withDefault(true),
         text("Title", &S::title, &S::setTitle),
         text("XLabelsSource", &S::xLabelsSource, &S::setXLabelsSource),
         text("YValuesSource", &S::yValuesSource, &S::setYValuesSource)});
    return info;
}

const ClassInfo &TVQChartSeries::classInfoOf(SeriesKind kind)
{
    // Each kind's info is a function-local static built once, so classInfo() returns the same
    // object for every series of that kind.
    static const ClassInfo bar =
        makeKindInfo("TVQBarSeries", SeriesKind::Bar, {barWidthProperty()});
    static const ClassInfo horizBar =
        makeKindInfo("TVQHorizBarSeries", SeriesKind::HorizBar, {barWidthProperty()});
    static const ClassInfo line = makeKindInfo("TVQLineSeries", SeriesKind::Line);
    static const ClassInfo area = makeKindInfo("TVQAreaSeries", SeriesKind::Area);
    static const ClassInfo pie =
        makeKindInfo("TVQPieSeries", SeriesKind::Pie,
                     {published(QStringLiteral("ExplodeBiggest"), PropertyKind::Integer,
                                &TVQChartSeries::explodeBiggest, &TVQChartSeries::setExplodeBiggest)
                          .withDefault(0)});
    static const ClassInfo point = makeKindInfo("TVQPointSeries", SeriesKind::Point);
    switch (kind) {
    case SeriesKind::Bar:
        return bar;
    case SeriesKind::HorizBar:
        return horizBar;
    case SeriesKind::Line:
        return line;
    case SeriesKind::Area:
        return area;
    case SeriesKind::Pie:
        return pie;
    case SeriesKind::Point:
        // Point falls through to the return after the switch. That return also covers a value
        // outside the enum, so a reference is always returned.
        break;
    }
    return point;
}

const QList<SeriesKind> &TVQChartSeries::kinds()
{
    static const QList<SeriesKind> all = {SeriesKind::Bar,  SeriesKind::HorizBar,
                                          SeriesKind::Line, SeriesKind::Area,
                                          SeriesKind::Pie,  SeriesKind::Point};
    return all;
}

void TVQChartSeries::setKind(SeriesKind kind)
{
    // The new kind changes classInfo() and with it the class name written to files; the component
    // name already given stays as it was.
    if (kind == m_kind)
        return;
    m_kind = kind;
    repaint();
}

// m_chart is not assigned here; it is left to the chart's addSeries and removeSeries. The early
// return keeps a second call with the same chart from appending the series twice.
void TVQChartSeries::setChart(TVQDBChart *chart)
{
    if (chart == m_chart)
        return;
    if (m_chart)
        m_chart->removeSeries(this);
    if (chart)
        chart->addSeries(this);
}

void TVQChartSeries::setParentComponent(Component *parent)
{
    // Any other parent, such as the root a stream reader first owns the series by, leaves the
    // chart unchanged.
    if (auto *chart = dynamic_cast<TVQDBChart *>(parent))
        setChart(chart);
}

QList<DefinedProperty> TVQChartSeries::definedProperties()
{
    // Each entry is a getter, a setter and a test for whether it is written. A single data source
    // is not written, but two are. A Style of 0 is not written.
    return {
        {QStringLiteral("DataSources"), [this] { return QVariant(m_dataSources); },
         [this](const QVariant &v) { m_dataSources = v.toStringList(); },
         [this] { return m_dataSources.size() > 1; }},
        {QStringLiteral("Identifier"), [this] { return QVariant(m_identifier); },
         [this](const QVariant &v) { m_identifier = v.toString(); },
         [this] { return !m_identifier.isEmpty(); }},
        {QStringLiteral("Style"), [this] { return QVariant(m_style); },
         [this](const QVariant &v) { m_style = v.toInt(); }, [this] { return m_style != 0; }},
    };
}

void TVQChartSeries::setPoints(QList<ChartPoint> points)
{
    if (points == m_points)
        return;
    m_points = std::move(points);
    repaint();
}

void TVQChartSeries::assign(const TVQChartSeries &other)
{
    copyPublishedValues(*this, other);
    m_points = other.m_points;
    m_fillProblem = other.m_fillProblem;
    repaint();
}

TVQChartSeries *TVQChartSeries::create(TVQDBChart &chart, SeriesKind kind)
{
    // The chart becomes the owner through the factory, and setChart then adds the series to the
    // chart's series order. The static_cast relies on every kind's factory building its series
    // through createSeries.
    auto *series = static_cast<TVQChartSeries *>(classInfoOf(kind).factory()(&chart));
    series->setChart(&chart);
    const QString className = series->classInfo().className();
    const QString base = className.mid(1); // without the leading T
    // Tries 1, 2, 3 and so on until the chart has no component of that name. With VQBarSeries1
    // taken, a new bar series becomes VQBarSeries2.
    for (int n = 1;; ++n)
        if (!chart.findComponent(base + QString::number(n))) {
            series->setName(base + QString::number(n));
            return series;
        }
}

TVQChartSeries *TVQChartSeries::clone(TVQDBChart &chart) const
{
    TVQChartSeries *copy = create(chart, m_kind);
    copy->assign(*this);
    return copy;
}

void TVQChartSeries::repaint()
{
    // A series with no chart changes its state without redrawing anything.
    if (m_chart)
        m_chart->invalidate();
}

} // namespace vq

/*
 * Builds the chart control. The constructor makes every settings part repaint the chart when it
 * changes. The class info publishes the chart's properties with their stream defaults. The series
 * list grows through addSeries and shrinks through removeSeries; both are private and reached by
 * the friend TVQChartSeries. The destructor frees the series through freeAllSeries, whose loop
 * relies on each series' destructor taking itself out of the list. assignSettings copies published
 * values from another chart and leaves out the properties that Control declares.
 */
#include "engine/TVQDBChart.h"

#include "engine/CommonProperties.h"
#include "engine/PublishedCopy.h"
#include "engine/TVQChartSeries.h"

#include <algorithm>

namespace vq {

TVQDBChart::TVQDBChart(Component *owner) : Control(owner)
{
    setTakesOwnerNotifications(false); // its one reference is a ComponentLink, as elements'
    // A new chart is white and 350 by 200 pixels. The same white is passed to colorProperty in the
    // class info.
    setColor(colors::clWhite);
    setBounds(0, 0, 350, 200);
    // Each sub-object's change callback repaints the whole chart. Edits made through the object
    // getters, such as title() or legend(), therefore show even though they pass through no chart
    // setter.
    for (Persistent *part : std::initializer_list<Persistent *>{
             &m_backImage, &m_backWall, &m_bottomWall, &m_foot, &m_gradient, &m_leftWall, &m_title,
             &m_bottomAxis, &m_depthAxis, &m_frame, &m_leftAxis, &m_legend, &m_rightAxis,
             &m_topAxis, &m_view3DOptions})
        part->setOnChange([this] { invalidate(); });
}

TVQDBChart::~TVQDBChart()
{
    // The series are deleted while the chart's members still exist, so each series' destructor can
    // still take itself out of m_series.
    freeAllSeries();
}

namespace {

// Read-only, so never stored (the series are records of their own); shows the series' names.
PropertyInfo seriesListProperty()
{
    PropertyInfo p;
    p.name = QStringLiteral("SeriesList");
    p.kind = PropertyKind::String;
    p.get = [](const Persistent &o) {
        QStringList names;
        // The cast holds because this property is listed only in TVQDBChart's class info. With two
        // series named A and B, it reads as "A, B".
        for (const TVQChartSeries *series : static_cast<const TVQDBChart &>(o).seriesList())
            names << series->name();
        return QVariant(names.join(QStringLiteral(", ")));
    };
    return p;
}

} // namespace

const ClassInfo &TVQDBChart::staticClassInfo()
{
    using C = TVQDBChart;
    // These shorthands turn a Latin-1 literal into the property name and fix the kind, so each
    // Boolean or integer entry fits in one expression.
    const auto boolean = [](const char *name, bool (C::*get)() const, void (C::*set)(bool)) {
        return published(QString::fromLatin1(name), PropertyKind::Boolean, get, set);
    };
    const auto integer = [](const char *name, int (C::*get)() const, void (C::*set)(int)) {
        return published(QString::fromLatin1(name), PropertyKind::Integer, get, set);
    };
    // Built once, on the first call. Each withDefault matches the member's initial value in the
    // header, for example MarginBottom 4, Page 1 and Chart3DPercent 15.
    static const ClassInfo info(
        QStringLiteral("TVQDBChart"), &Control::staticClassInfo(), createOwned<TVQDBChart>,
        {boolean("ShowGlassCursor", &C::showGlassCursor, &C::setShowGlassCursor).withDefault(true),
         publishedObject(QStringLiteral("BackImage"), &C::backImage),
         boolean("BackImageInside", &C::backImageInside, &C::setBackImageInside).withDefault(false),
         published(QStringLiteral("BackImageMode"), PropertyKind::Enumeration, &C::backImageMode,
                   &C::setBackImageMode)
             .withEnum(backImageModeEnum())
             .withDefault(int(BackImageMode::pbmStretch)),
         publishedObject(QStringLiteral("BackWall"), &C::backWall),
         publishedObject(QStringLiteral("BottomWall"), &C::bottomWall),
         publishedObject(QStringLiteral("Foot"), &C::foot),
         publishedObject(QStringLiteral("Gradient"), &C::gradient),
         publishedObject(QStringLiteral("LeftWall"), &C::leftWall),
         integer("MarginBottom", &C::marginBottom, &C::setMarginBottom).withDefault(4),
         integer("MarginLeft", &C::marginLeft, &C::setMarginLeft).withDefault(3),
         integer("MarginRight", &C::marginRight, &C::setMarginRight).withDefault(3),
         integer("MarginTop", &C::marginTop, &C::setMarginTop).withDefault(4),
         publishedObject(QStringLiteral("Title"), &C::title),
         boolean("AxisVisible", &C::axisVisible, &C::setAxisVisible).withDefault(true),
         published(QStringLiteral("BackColor"), PropertyKind::Color, &C::backColor,
                   &C::setBackColor),
         publishedObject(QStringLiteral("BottomAxis"), &C::bottomAxis),
         integer("Chart3DPercent", &C::chart3DPercent, &C::setChart3DPercent).withDefault(15),
         boolean("ClipPoints", &C::clipPoints, &C::setClipPoints).withDefault(true),
         publishedObject(QStringLiteral("DepthAxis"), &C::depthAxis),
         publishedObject(QStringLiteral("Frame"), &C::frame),
         publishedObject(QStringLiteral("LeftAxis"), &C::leftAxis),
         publishedObject(QStringLiteral("Legend"), &C::legend),
         integer("MaxPointsPerPage", &C::maxPointsPerPage, &C::setMaxPointsPerPage).withDefault(0),
         integer("Page", &C::page, &C::setPage).withDefault(1),
         publishedObject(QStringLiteral("RightAxis"), &C::rightAxis),
         boolean("ScaleLastPage", &C::scaleLastPage, &C::setScaleLastPage).withDefault(true),
         seriesListProperty(),
         publishedObject(QStringLiteral("TopAxis"), &C::topAxis),
         boolean("View3D", &C::view3D, &C::setView3D).withDefault(true),
         publishedObject(QStringLiteral("View3DOptions"), &C::view3DOptions),
         boolean("View3DWalls", &C::view3DWalls, &C::setView3DWalls).withDefault(true),
         published(QStringLiteral("BevelInner"), PropertyKind::Enumeration, &C::bevelInner,
                   &C::setBevelInner)
             .withEnum(bevelKindEnum())
             .withDefault(int(BevelKind::bvNone)),
         integer("BevelWidth", &C::bevelWidth, &C::setBevelWidth).withDefault(1),
         published(QStringLiteral("BevelOuter"), PropertyKind::Enumeration, &C::bevelOuter,
                   &C::setBevelOuter)
             .withEnum(bevelKindEnum())
             .withDefault(int(BevelKind::bvNone)),
         integer("BorderWidth", &C::borderWidth, &C::setBorderWidth).withDefault(0),
         published(QStringLiteral("BorderStyle"), PropertyKind::Enumeration, &C::borderStyle,
                   &C::setBorderStyle)
             .withEnum(chartBorderStyleEnum())
             .withDefault(int(ChartBorderStyle::bsNone)),
         colorProperty(colors::clWhite),
         published(QStringLiteral("DragCursor"), PropertyKind::Cursor, &C::dragCursor,
                   &C::setDragCursor)
             .withDefault(-12),
         published(QStringLiteral("DragMode"), PropertyKind::Enumeration, &C::dragMode,
                   &C::setDragMode)
             .withEnum(dragModeEnum())
             .withDefault(int(DragMode::dmManual)),
         published(QStringLiteral("ParentColor"), PropertyKind::Boolean, &Control::parentColor,
                   &Control::setParentColor)
             .withDefault(false),
         boolean("ParentShowHint", &C::parentShowHint, &C::setParentShowHint).withDefault(true),
         published(QStringLiteral("PopupMenu"), PropertyKind::Reference, &C::popupMenu,
                   &C::setPopupMenu),
         boolean("ShowHint", &C::showHint, &C::setShowHint).storedOnlyWhen([](const Persistent &o) {
             // ShowHint is written only once it no longer follows the parent. Because setShowHint
             // clears ParentShowHint, any explicitly set ShowHint is kept.
             return !static_cast<const C &>(o).parentShowHint();
         })});
    return info;
}

void TVQDBChart::setShowHint(bool value)
{
    m_showHint = value;
    // Clearing the flag is also what makes ShowHint stored; see storedOnlyWhen in the class info.
    m_parentShowHint = false;
}

void TVQDBChart::freeAllSeries()
{
    // Each pass deletes the last series. The loop shrinks only because that series' destructor
    // removes it from m_series.
    while (!m_series.isEmpty())
        delete m_series.last(); // its destructor leaves the list
}

void TVQDBChart::moveSeries(TVQChartSeries *series, int index)
{
    // A series that is not in this chart is ignored.
    const qsizetype from = m_series.indexOf(series);
    if (from < 0)
        return;
    // Since the series was found, the list has at least one entry, so the upper bound is never
    // below 0. For example, with 3 series an index of 7 becomes 2 and an index of -1 becomes 0.
    const qsizetype to = std::clamp<qsizetype>(index, 0, m_series.size() - 1);
    if (from == to)
        return;
    // QList::move shifts the items in between. For example, moving from 0 to 2 in [A, B, C] gives
    // [B, C, A].
    m_series.move(from, to);
    invalidate();
}

void TVQDBChart::assignSettings(const TVQDBChart &other)
{
    // The head (name aside: Tag, bounds, cursor, hint) belongs to where the chart stands.
    QStringList head;
    // The names of Control's class-info properties are passed as the list that copyPublishedValues
    // leaves out.
    for (const PropertyInfo &p : Control::staticClassInfo().properties())
        head << p.name;
    copyPublishedValues(*this, other, head);
    invalidate();
}

void TVQDBChart::addSeries(TVQChartSeries *series)
{
    insertComponent(series); // from the stream's root, when read
    series->m_chart = this;
    // There is no duplicate check: adding the same series twice puts it in m_series twice.
    m_series.append(series);
    invalidate();
}

void TVQDBChart::removeSeries(TVQChartSeries *series)
{
    // removeOne drops only the first occurrence. A series that is not in the list keeps its
    // m_chart and causes no repaint.
    if (m_series.removeOne(series)) {
        series->m_chart = nullptr;
        invalidate();
    }
}

QList<Component *> TVQDBChart::childComponents(const Component *root) const
{
    QList<Component *> children = Control::childComponents(root);
    // Series come after Control's own children, in seriesList order.
    for (TVQChartSeries *series : m_series)
        children.append(series);
    return children;
}

} // namespace vq

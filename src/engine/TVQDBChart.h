/*
 * Declares the chart control's settings as plain members with accessors. Most scalar setters go
 * through setAndRepaint, which ignores equal values and otherwise invalidates. Sub-objects (walls,
 * titles, axes, legend, frame, back image, 3D options) are handed out by pointer and repaint
 * through the change callbacks wired in the constructor. The glass cursor, clip points, paging,
 * drag and hint values are stored without a repaint. The series list is private; entries are added
 * only by addSeries and dropped by removeSeries, both reachable from the friend TVQChartSeries.
 */
#pragma once

#include "engine/Chart3DOptions.h"
#include "engine/ChartAxis.h"
#include "engine/ChartGradient.h"
#include "engine/ChartLegend.h"
#include "engine/ChartTitle.h"
#include "engine/ChartWall.h"
#include "engine/ComponentLink.h"
#include "engine/EventHandlers.h"
#include "engine/ReportEnums.h"
#include "kernel/Control.h"
#include "kernel/Pen.h"
#include "kernel/Picture.h"

namespace vq {

// Only pointers to series are kept here, so a forward declaration is enough.
class TVQChartSeries;

// The chart inside a chart element (its child control, owned by the report): titles, walls,
// axes, legend, margins, 3D settings and its series, as plain data. Its chart element draws
// it through the registered chart drawer (engine/ChartDrawer.h); the engine draws no chart.
//
// The series are owned by the chart, nested in its record and freed with it.
class TVQDBChart : public Control
{
    Q_OBJECT

public:
    explicit TVQDBChart(Component *owner = nullptr);
    ~TVQDBChart() override;

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    bool showGlassCursor() const { return m_showGlassCursor; }
    // A plain assignment with no repaint, like the other non-drawing flags below.
    void setShowGlassCursor(bool value) { m_showGlassCursor = value; }
    // The non-const getters return the member itself. Changes made through them repaint via the
    // constructor's callbacks.
    Picture *backImage() { return &m_backImage; }
    bool backImageInside() const { return m_backImageInside; }
    void setBackImageInside(bool value) { setAndRepaint(m_backImageInside, value); }
    BackImageMode backImageMode() const { return m_backImageMode; }
    void setBackImageMode(BackImageMode value) { setAndRepaint(m_backImageMode, value); }
    ChartWall *backWall() { return &m_backWall; }
    // The const getters give read-only access to callers that hold a const chart.
    const ChartWall *constBackWall() const { return &m_backWall; }
    ChartWall *bottomWall() { return &m_bottomWall; }
    ChartTitle *foot() { return &m_foot; }
    const ChartTitle *constFoot() const { return &m_foot; }
    ChartGradient *gradient() { return &m_gradient; }
    const ChartGradient *constGradient() const { return &m_gradient; }
    ChartWall *leftWall() { return &m_leftWall; }
    // Percent of the chart's size.
    int marginBottom() const { return m_marginBottom; }
    void setMarginBottom(int value) { setAndRepaint(m_marginBottom, value); }
    int marginLeft() const { return m_marginLeft; }
    void setMarginLeft(int value) { setAndRepaint(m_marginLeft, value); }
    int marginRight() const { return m_marginRight; }
    void setMarginRight(int value) { setAndRepaint(m_marginRight, value); }
    int marginTop() const { return m_marginTop; }
    void setMarginTop(int value) { setAndRepaint(m_marginTop, value); }
    ChartTitle *title() { return &m_title; }
    const ChartTitle *constTitle() const { return &m_title; }
    bool axisVisible() const { return m_axisVisible; }
    void setAxisVisible(bool value) { setAndRepaint(m_axisVisible, value); }
    ColorValue backColor() const { return m_backColor; }
    void setBackColor(ColorValue value) { setAndRepaint(m_backColor, value); }
    ChartAxis *bottomAxis() { return &m_bottomAxis; }
    const ChartAxis *constBottomAxis() const { return &m_bottomAxis; }
    int chart3DPercent() const { return m_chart3DPercent; }
    void setChart3DPercent(int value) { setAndRepaint(m_chart3DPercent, value); }
    bool clipPoints() const { return m_clipPoints; }
    // Stored only; changing it does not repaint.
    void setClipPoints(bool value) { m_clipPoints = value; }
    ChartAxis *depthAxis() { return &m_depthAxis; }
    Pen *frame() { return &m_frame; }
    const Pen *constFrame() const { return &m_frame; }
    ChartAxis *leftAxis() { return &m_leftAxis; }
    const ChartAxis *constLeftAxis() const { return &m_leftAxis; }
    ChartLegend *legend() { return &m_legend; }
    const ChartLegend *constLegend() const { return &m_legend; }
    int maxPointsPerPage() const { return m_maxPointsPerPage; }
    void setMaxPointsPerPage(int value) { m_maxPointsPerPage = value; }
    int page() const { return m_page; }
    // The paging values are stored without a repaint; 0 and 1 are the initial values that match
    // the published defaults.
    void setPage(int value) { m_page = value; }
    ChartAxis *rightAxis() { return &m_rightAxis; }
    bool scaleLastPage() const { return m_scaleLastPage; }
    void setScaleLastPage(bool value) { m_scaleLastPage = value; }
    ChartAxis *topAxis() { return &m_topAxis; }
    bool view3D() const { return m_view3D; }
    void setView3D(bool value) { setAndRepaint(m_view3D, value); }
    Chart3DOptions *view3DOptions() { return &m_view3DOptions; }
    bool view3DWalls() const { return m_view3DWalls; }
    void setView3DWalls(bool value) { setAndRepaint(m_view3DWalls, value); }
    BevelKind bevelInner() const { return m_bevelInner; }
    void setBevelInner(BevelKind value) { setAndRepaint(m_bevelInner, value); }
    int bevelWidth() const { return m_bevelWidth; }
    void setBevelWidth(int value) { setAndRepaint(m_bevelWidth, value); }
    BevelKind bevelOuter() const { return m_bevelOuter; }
    void setBevelOuter(BevelKind value) { setAndRepaint(m_bevelOuter, value); }
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int value) { setAndRepaint(m_borderWidth, value); }
    ChartBorderStyle borderStyle() const { return m_borderStyle; }
    void setBorderStyle(ChartBorderStyle value) { setAndRepaint(m_borderStyle, value); }
    int dragCursor() const { return m_dragCursor; }
    // The drag values are stored only; the initial -12 matches the published DragCursor default.
    void setDragCursor(int value) { m_dragCursor = value; }
    DragMode dragMode() const { return m_dragMode; }
    void setDragMode(DragMode value) { m_dragMode = value; }
    bool parentShowHint() const { return m_parentShowHint; }
    void setParentShowHint(bool value) { m_parentShowHint = value; }
    // Held through a ComponentLink, so the chart hears of the menu going away by a free
    // notification rather than an owner notification; see the constructor.
    Component *popupMenu() const { return m_popupMenu.get(); }
    void setPopupMenu(Component *value) { m_popupMenu.set(value); }
    bool showHint() const { return m_showHint; }
    // Setting it stops taking it from the parent.
    void setShowHint(bool value);
    EventHandlers &eventHandlers() { return m_events; }
    const EventHandlers &eventHandlers() const { return m_events; }

    // The series in drawing and stream order.
    const QList<TVQChartSeries *> &seriesList() const { return m_series; }
    // Narrows the list's size to int.
    int seriesCount() const { return int(m_series.size()); }
    // The index must be in 0..seriesCount()-1; QList::at checks it only with assertions.
    TVQChartSeries *series(int index) const { return m_series.at(index); }
    // Frees every series.
    void freeAllSeries();
    // Moves a series to `index` in the list (clamped).
    void moveSeries(TVQChartSeries *series, int index);
    // Published settings of `other` (titles, walls, axes, legend, 3D...), not its name,
    // bounds, references or series.
    void assignSettings(const TVQDBChart &other);

    // Lets traversals reach the series even though they are not child controls.
    QList<Component *> childComponents(const Component *root) const override;

private:
    // Requires T to support ==. An equal value leaves the member alone and causes no repaint; for
    // example, setMarginTop(4) on a new chart does nothing.
    template <class T>
    void setAndRepaint(T &member, T value)
    {
        if (member == value)
            return;
        member = value;
        invalidate();
    }
    friend class TVQChartSeries; // keeps the list in step with its chart link
    // Only the chart and TVQChartSeries can change the list. Together they keep m_series and each
    // series' m_chart in agreement.
    void addSeries(TVQChartSeries *series);
    void removeSeries(TVQChartSeries *series);

    // The initial values below match the withDefault values in the class info, except where no
    // default is published.
    bool m_showGlassCursor = true;
    Picture m_backImage;
    bool m_backImageInside = false;
    BackImageMode m_backImageMode = BackImageMode::pbmStretch;
    ChartWall m_backWall;
    ChartWall m_bottomWall;
    ChartTitle m_foot;
    ChartGradient m_gradient;
    ChartWall m_leftWall;
    int m_marginBottom = 4;
    int m_marginLeft = 3;
    int m_marginRight = 3;
    int m_marginTop = 4;
    ChartTitle m_title;
    bool m_axisVisible = true;
    ColorValue m_backColor = colors::clNone;
    ChartAxis m_bottomAxis;
    int m_chart3DPercent = 15;
    bool m_clipPoints = true;
    ChartAxis m_depthAxis;
    Pen m_frame;
    ChartAxis m_leftAxis;
    ChartLegend m_legend;
    int m_maxPointsPerPage = 0;
    int m_page = 1;
    ChartAxis m_rightAxis;
    bool m_scaleLastPage = true;
    ChartAxis m_topAxis;
    bool m_view3D = true;
    Chart3DOptions m_view3DOptions;
    bool m_view3DWalls = true;
    BevelKind m_bevelInner = BevelKind::bvNone;
    int m_bevelWidth = 1;
    BevelKind m_bevelOuter = BevelKind::bvNone;
    int m_borderWidth = 0;
    ChartBorderStyle m_borderStyle = ChartBorderStyle::bsNone;
    int m_dragCursor = -12; // crDrag
    DragMode m_dragMode = DragMode::dmManual;
    // Stays true until setShowHint or setParentShowHint(false). While it is true, ShowHint is not
    // stored.
    bool m_parentShowHint = true;
    ComponentLink<Component> m_popupMenu;
    bool m_showHint = false;
    EventHandlers m_events;
    // The series pointers are not freed by the list; freeAllSeries deletes them, and addSeries
    // also inserts each one as a component.
    QList<TVQChartSeries *> m_series;
};

} // namespace vq

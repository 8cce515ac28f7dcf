#pragma once

#include "engine/ChartSeriesMarks.h"
#include "kernel/Colors.h"
#include "kernel/Component.h"

#include <QList>
#include <QStringList>

namespace vq {

class TVQDBChart;

// The kinds of chart series; each is its own class in files (TVQBarSeries...).
enum class SeriesKind { Bar, HorizBar, Line, Area, Pie, Point };

// One point of a series: the label on the category axis (or the pie slice) and its value.
struct ChartPoint
{
    QString label;
    double value = 0;

    bool operator==(const ChartPoint &) const = default;
};

// Flags of the defined entry Style: what the chart editor must not do to the series.
enum SeriesStyleFlag { DenyChangeKind = 1, DenyDelete = 2, DenyClone = 4 };

// A series of an inner chart: owned by its chart (so the report's list of elements does not
// hold it), nested in the chart's record and listed in the chart's series order. Its points
// come from a query (the field named by XLabelsSource labels them, the one named by
// YValuesSource gives the values) and are not stored: files keep only the settings, and the
// points are read again from the data.
//
// One C++ class serves every kind; the kind decides the class name written to files, so
// changing the kind in the editor changes the class the series is stored as.
class TVQChartSeries : public Component
{
    Q_OBJECT

public:
    explicit TVQChartSeries(SeriesKind kind = SeriesKind::Bar);
    ~TVQChartSeries() override;

    // The properties every kind shares (not registered: it names no kind).
    static const ClassInfo &staticClassInfo();
    // TVQBarSeries, TVQHorizBarSeries, TVQLineSeries, TVQAreaSeries, TVQPieSeries,
    // TVQPointSeries; their factories make a series of that kind.
    static const ClassInfo &classInfoOf(SeriesKind kind);
    static const QList<SeriesKind> &kinds();
    const ClassInfo &classInfo() const override { return classInfoOf(m_kind); }

    SeriesKind kind() const { return m_kind; }
    void setKind(SeriesKind kind);

    // The chart the series belongs to (nullptr while it has none).
    TVQDBChart *chart() const { return m_chart; }
    // Appends the series to `chart`'s list and gives it to the chart as owner, leaving its
    // previous chart. A stream reader creates the series owned by its root, then calls
    // setParentComponent with the chart whose record nests it.
    void setChart(TVQDBChart *chart);
    void setParentComponent(Component *parent) override;

    bool isActive() const { return m_active; }
    void setActive(bool value) { setAndRepaint(m_active, value); }
    // Each point takes its own colour from the palette instead of the series colour.
    bool colorEachPoint() const { return m_colorEachPoint; }
    void setColorEachPoint(bool value) { setAndRepaint(m_colorEachPoint, value); }
    ChartSeriesMarks *marks() { return &m_marks; }
    const ChartSeriesMarks *constMarks() const { return &m_marks; }
    // clNone: the palette colour of the series' position in its chart.
    ColorValue seriesColor() const { return m_seriesColor; }
    void setSeriesColor(ColorValue value) { setAndRepaint(m_seriesColor, value); }
    bool showInLegend() const { return m_showInLegend; }
    void setShowInLegend(bool value) { setAndRepaint(m_showInLegend, value); }
    const QString &title() const { return m_title; }
    void setTitle(const QString &value) { setAndRepaint(m_title, value); }
    // Field names of the chart query: labels (X) and values (Y).
    const QString &xLabelsSource() const { return m_xLabelsSource; }
    void setXLabelsSource(const QString &value) { setAndRepaint(m_xLabelsSource, value); }
    const QString &yValuesSource() const { return m_yValuesSource; }
    void setYValuesSource(const QString &value) { setAndRepaint(m_yValuesSource, value); }
    bool hasValueSources() const
    {
        return !m_xLabelsSource.isEmpty() && !m_yValuesSource.isEmpty();
    }
    // Bars: percent of its category a bar fills (bar kinds only store it).
    int barWidthPercent() const { return m_barWidthPercent; }
    void setBarWidthPercent(int value) { setAndRepaint(m_barWidthPercent, value); }
    // Pie: how far the biggest slice stands out, in percent of the radius (0: not at all).
    int explodeBiggest() const { return m_explodeBiggest; }
    void setExplodeBiggest(int value) { setAndRepaint(m_explodeBiggest, value); }

    // Defined entries: DataSources (written when more than one), Identifier and Style (when
    // set). Kept as read so files round-trip; the editor honours the Style flags.
    const QStringList &dataSources() const { return m_dataSources; }
    void setDataSources(const QStringList &value) { m_dataSources = value; }
    const QString &identifier() const { return m_identifier; }
    void setIdentifier(const QString &value) { m_identifier = value; }
    int style() const { return m_style; }
    void setStyle(int value) { m_style = value; }
    QList<DefinedProperty> definedProperties() override;

    const QList<ChartPoint> &points() const { return m_points; }
    void setPoints(QList<ChartPoint> points);
    // Why the last refill left points out or found no data ("" when it went well). Shown on
    // the design surface and in the editor, never stored or printed.
    const QString &fillProblem() const { return m_fillProblem; }
    void setFillProblem(const QString &text) { setAndRepaint(m_fillProblem, text); }

    // Settings, defined entries and points of `other`, not its name, chart or kind.
    void assign(const TVQChartSeries &other);

    // A new series of `kind` appended to `chart`, named after its class with the lowest
    // number free in the chart (VQBarSeries1).
    static TVQChartSeries *create(TVQDBChart &chart, SeriesKind kind);
    // A copy of this series (kind, settings, points) appended to `chart`, named as create().
    TVQChartSeries *clone(TVQDBChart &chart) const;

private:
    friend class TVQDBChart; // sets m_chart as it keeps its list
    template <class T>
    void setAndRepaint(T &member, const T &value)
    {
        if (member == value)
            return;
        member = value;
        repaint();
    }
    void repaint();

    SeriesKind m_kind;
    TVQDBChart *m_chart = nullptr;
    bool m_active = true;
    bool m_colorEachPoint = false;
    ChartSeriesMarks m_marks;
    ColorValue m_seriesColor = colors::clNone;
    bool m_showInLegend = true;
    QString m_title;
    QString m_xLabelsSource;
    QString m_yValuesSource;
    int m_barWidthPercent = 70;
    int m_explodeBiggest = 0;
    QStringList m_dataSources;
    QString m_identifier;
    int m_style = 0;
    QList<ChartPoint> m_points;
    QString m_fillProblem;
};

} // namespace vq

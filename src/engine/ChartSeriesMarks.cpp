/*
 * Describes a chart series' marks to the streaming layer: the five style names and the published
 * Style and Visible properties with their defaults.
 */
#include "engine/ChartSeriesMarks.h"

namespace vq {

const EnumInfo &seriesMarksStyleEnum()
{
    // The names are listed in the order of SeriesMarksStyle's values, from msValue to
    // msLabelPercent.
    static const EnumInfo info{
        QStringLiteral("TVQSeriesMarksStyle"),
        {QStringLiteral("msValue"), QStringLiteral("msPercent"), QStringLiteral("msLabel"),
         QStringLiteral("msLabelValue"), QStringLiteral("msLabelPercent")}};
    return info;
}

const ClassInfo &ChartSeriesMarks::staticClassInfo()
{
    using M = ChartSeriesMarks;
    // The defaults equal the member initialisers (msValue, hidden), so marks left as a new series
    // has them write neither property.
    static const ClassInfo info(
        QStringLiteral("TVQSeriesMarks"), nullptr, {},
        {published(QStringLiteral("Style"), PropertyKind::Enumeration, &M::style, &M::setStyle)
             .withEnum(seriesMarksStyleEnum())
             .withDefault(int(SeriesMarksStyle::msValue)),
         published(QStringLiteral("Visible"), PropertyKind::Boolean, &M::isVisible, &M::setVisible)
             .withDefault(false)});
    return info;
}

} // namespace vq

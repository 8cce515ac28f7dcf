/*
 * Publishes ChartLegend's two properties under the stored class name "TVQChartLegend", with
 * defaults matching the header's initialisers.
 */
#include "engine/ChartLegend.h"

namespace vq {

const ClassInfo &ChartLegend::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TVQChartLegend"), nullptr, {},
                                {published(QStringLiteral("Alignment"), PropertyKind::Enumeration,
                                           &ChartLegend::alignment, &ChartLegend::setAlignment)
                                     .withEnum(legendAlignmentEnum())
                                     .withDefault(int(LegendAlignment::laRight)),
                                 published(QStringLiteral("Visible"), PropertyKind::Boolean,
                                           &ChartLegend::isVisible, &ChartLegend::setVisible)
                                     .withDefault(true)});
    return info;
}

} // namespace vq

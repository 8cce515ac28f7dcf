/*
 * Publishes ChartAxis's five properties under the stored class name "TVQChartAxis", bound to its
 * getters and setters.
 */
#include "engine/ChartAxis.h"

namespace vq {

const ClassInfo &ChartAxis::staticClassInfo()
{
    using A = ChartAxis;
    static const ClassInfo info(
        QStringLiteral("TVQChartAxis"), nullptr, {},
        {published(QStringLiteral("Automatic"), PropertyKind::Boolean, &A::isAutomatic,
                   &A::setAutomatic)
             .withDefault(true),
         published(QStringLiteral("Inverted"), PropertyKind::Boolean, &A::isInverted,
                   &A::setInverted)
             .withDefault(false),
         published(QStringLiteral("Maximum"), PropertyKind::Float, &A::maximum, &A::setMaximum),
         published(QStringLiteral("Minimum"), PropertyKind::Float, &A::minimum, &A::setMinimum),
         published(QStringLiteral("Visible"), PropertyKind::Boolean, &A::isVisible, &A::setVisible)
             .withDefault(true)});
    return info;
}

} // namespace vq

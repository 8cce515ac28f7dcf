/*
 * Publishes ChartGradient's four properties under the stored class name "TVQChartGradient", bound
 * to its getters and setters, with defaults matching the member initialisers in the header.
 */
#include "engine/ChartGradient.h"

namespace vq {

const ClassInfo &ChartGradient::staticClassInfo()
{
    using G = ChartGradient;
    static const ClassInfo info(
        QStringLiteral("TVQChartGradient"), nullptr, {},
        {published(QStringLiteral("Direction"), PropertyKind::Enumeration, &G::direction,
                   &G::setDirection)
             .withEnum(gradientDirectionEnum())
             .withDefault(int(GradientDirection::gdTopBottom)),
         published(QStringLiteral("EndColor"), PropertyKind::Color, &G::endColor, &G::setEndColor)
             .withDefault(colors::clYellow),
         published(QStringLiteral("StartColor"), PropertyKind::Color, &G::startColor,
                   &G::setStartColor)
             .withDefault(colors::clWhite),
         published(QStringLiteral("Visible"), PropertyKind::Boolean, &G::isVisible, &G::setVisible)
             .withDefault(false)});
    return info;
}

} // namespace vq

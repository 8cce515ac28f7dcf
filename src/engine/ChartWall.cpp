/*
 * Publishes a chart wall's Color and Visible properties to the streaming layer.
 */
#include "engine/ChartWall.h"

namespace vq {

const ClassInfo &ChartWall::staticClassInfo()
{
    // The defaults equal the member initialisers (white, visible), so a wall left as made writes
    // neither property.
    static const ClassInfo info(QStringLiteral("TVQChartWall"), nullptr, {},
                                {published(QStringLiteral("Color"), PropertyKind::Color,
                                           &ChartWall::color, &ChartWall::setColor)
                                     .withDefault(colors::clWhite),
                                 published(QStringLiteral("Visible"), PropertyKind::Boolean,
                                           &ChartWall::isVisible, &ChartWall::setVisible)
                                     .withDefault(true)});
    return info;
}

} // namespace vq

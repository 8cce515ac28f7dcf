/*
 * Keeps the grid's steps, visibility and colour. Each setter stores its value through assignValue,
 * and the steps are clamped to minStep..maxStep first; assign copies the four values through those
 * setters.
 */
#include "designer/TDesignerGrid.h"

#include <algorithm>

namespace vq {

// No base class info and no factory are given; the defaults equal the members' initial values.
const ClassInfo &TDesignerGrid::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TDesignerGrid"), nullptr, {},
                                {published(QStringLiteral("XStep"), PropertyKind::Integer,
                                           &TDesignerGrid::xStep, &TDesignerGrid::setXStep)
                                     .withDefault(8),
                                 published(QStringLiteral("YStep"), PropertyKind::Integer,
                                           &TDesignerGrid::yStep, &TDesignerGrid::setYStep)
                                     .withDefault(8),
                                 published(QStringLiteral("Visible"), PropertyKind::Boolean,
                                           &TDesignerGrid::isVisible, &TDesignerGrid::setVisible)
                                     .withDefault(true),
                                 published(QStringLiteral("Color"), PropertyKind::Color,
                                           &TDesignerGrid::color, &TDesignerGrid::setColor)
                                     .withDefault(colors::clBlack)});
    return info;
}

void TDesignerGrid::setXStep(int value)
{
    // For example, 1 becomes 2, 40 becomes 32, and 8 stays 8.
    assignValue(m_xStep, std::clamp(value, minStep, maxStep));
}

void TDesignerGrid::setYStep(int value)
{
    assignValue(m_yStep, std::clamp(value, minStep, maxStep));
}

void TDesignerGrid::setVisible(bool value)
{
    assignValue(m_visible, value);
}

void TDesignerGrid::setColor(ColorValue value)
{
    assignValue(m_color, value);
}

// Copying goes through the setters, so each value is clamped again and each change is reported on
// its own, up to four times.
void TDesignerGrid::assign(const TDesignerGrid &other)
{
    setXStep(other.m_xStep);
    setYStep(other.m_yStep);
    setVisible(other.m_visible);
    setColor(other.m_color);
}

} // namespace vq

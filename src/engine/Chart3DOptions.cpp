/*
 * Publishes Chart3DOptions's seven properties under the stored class name "TVQChart3DOptions",
 * each bound to its getter and setter, with defaults that must stay equal to the member
 * initialisers in the header.
 */
#include "engine/Chart3DOptions.h"

namespace vq {

const ClassInfo &Chart3DOptions::staticClassInfo()
{
    using O = Chart3DOptions;
    // A function-local static, built on the first call and then returned by reference to every
    // caller and every instance.
    static const ClassInfo info(
        QStringLiteral("TVQChart3DOptions"), nullptr, {},
        {published(QStringLiteral("Elevation"), PropertyKind::Integer, &O::elevation,
                   &O::setElevation)
             .withDefault(345),
         published(QStringLiteral("HorizOffset"), PropertyKind::Integer, &O::horizOffset,
                   &O::setHorizOffset)
             .withDefault(0),
         published(QStringLiteral("Orthogonal"), PropertyKind::Boolean, &O::isOrthogonal,
                   &O::setOrthogonal)
             .withDefault(true),
         published(QStringLiteral("Perspective"), PropertyKind::Integer, &O::perspective,
                   &O::setPerspective)
             .withDefault(15),
         published(QStringLiteral("Rotation"), PropertyKind::Integer, &O::rotation, &O::setRotation)
             .withDefault(345),
         published(QStringLiteral("VertOffset"), PropertyKind::Integer, &O::vertOffset,
                   &O::setVertOffset)
             .withDefault(0),
         published(QStringLiteral("Zoom"), PropertyKind::Integer, &O::zoom, &O::setZoom)
             .withDefault(100)});
    return info;
}

} // namespace vq

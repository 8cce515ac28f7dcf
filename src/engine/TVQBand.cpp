/*
 * Registers the general band class, whose only published entry, BandType, is stored under that
 * name and chosen from the band type enumeration.
 */
#include "engine/TVQBand.h"

namespace vq {

TVQBand::TVQBand(Component *owner) : TVQCustomBand(owner) {}

const ClassInfo &TVQBand::staticClassInfo()
{
    // The cast picks the const bandType getter; writes go through setBandType to setBandTypeValue.
    static const ClassInfo info(
        QStringLiteral("TVQBand"), &TVQCustomBand::staticClassInfo(), createOwned<TVQBand>,
        {published(QStringLiteral("BandType"), PropertyKind::Enumeration,
                   static_cast<BandType (TVQBand::*)() const>(&TVQBand::bandType),
                   &TVQBand::setBandType)
             .withEnum(bandTypeEnum())});
    return info;
}

} // namespace vq

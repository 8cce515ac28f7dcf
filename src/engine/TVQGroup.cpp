/*
 * Keeps a group header's links to its footer band and its master, and keeps the report's band
 * order in step with them. Setting either link, or losing a linked component, restacks the report
 * unless the report is being destroyed. A band linked as the footer is retyped as a group footer.
 */
#include "engine/TVQGroup.h"

#include "engine/TVQBand.h"
#include "engine/TVQReport.h"

namespace vq {

TVQGroup::TVQGroup(Component *owner) : TVQCustomBand(owner)
{
    setBandTypeValue(BandType::rbGroupHeader);
}

const ClassInfo &TVQGroup::staticClassInfo()
{
    static const ClassInfo info(
        QStringLiteral("TVQGroup"), &TVQCustomBand::staticClassInfo(), createOwned<TVQGroup>,
        {published(QStringLiteral("Expression"), PropertyKind::String, &TVQGroup::expression,
                   &TVQGroup::setExpression),
         published(QStringLiteral("FooterBand"), PropertyKind::Reference, &TVQGroup::footerBand,
                   &TVQGroup::setFooterBand),
         published(QStringLiteral("Master"), PropertyKind::Reference, &TVQGroup::master,
                   &TVQGroup::setMaster),
         published(QStringLiteral("ReprintOnNewPage"), PropertyKind::Boolean,
                   &TVQGroup::reprintOnNewPage, &TVQGroup::setReprintOnNewPage)});
    return info;
}

void TVQGroup::setFooterBand(TVQBand *band)
{
    // A false return from set skips the retyping and the restack.
    if (!m_footerBand.set(band))
        return;
    if (band)
        band->setBandType(BandType::rbGroupFooter);
    // Outside a report there is nothing to restack.
    if (TVQReport *r = report())
        r->restackBands();
}

void TVQGroup::setMaster(Component *value)
{
    if (!m_master.set(value))
        return;
    if (TVQReport *r = report())
        r->restackBands();
}

void TVQGroup::setParentControl(Control *parent)
{
    TVQCustomBand::setParentControl(parent);
    // Runs after the base class, so report() already sees the new parent. An existing master is
    // kept, and with no report the master is set to null.
    if (!master())
        setMaster(report());
}

void TVQGroup::restackAfterLinkGone()
{
    // No restack while the report is being destroyed.
    if (TVQReport *r = report(); r && !r->isDestroying())
        r->restackBands();
}

} // namespace vq

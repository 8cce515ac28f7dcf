/*
 * Maps the report's six "has band" switches onto the bands themselves: reading a switch looks for
 * the first band of that kind, and writing it adds or frees one. The report stays the sole record,
 * so the switches hold no state of their own.
 */
#include "engine/TVQBands.h"

#include "engine/TVQBand.h"
#include "engine/TVQReport.h"

namespace vq {

const ClassInfo &TVQBands::staticClassInfo()
{
    using B = TVQBands;
    // There is no parent class info and no creator, and every entry is notStored, so nothing here
    // is written to a report file.
    static const ClassInfo info(
        QStringLiteral("TVQBands"), nullptr, {},
        {published(QStringLiteral("HasTitle"), PropertyKind::Boolean, &B::hasTitle, &B::setHasTitle)
             .notStored(),
         published(QStringLiteral("HasPageHeader"), PropertyKind::Boolean, &B::hasPageHeader,
                   &B::setHasPageHeader)
             .notStored(),
         published(QStringLiteral("HasColumnHeader"), PropertyKind::Boolean, &B::hasColumnHeader,
                   &B::setHasColumnHeader)
             .notStored(),
         published(QStringLiteral("HasDetail"), PropertyKind::Boolean, &B::hasDetail,
                   &B::setHasDetail)
             .notStored(),
         published(QStringLiteral("HasPageFooter"), PropertyKind::Boolean, &B::hasPageFooter,
                   &B::setHasPageFooter)
             .notStored(),
         published(QStringLiteral("HasSummary"), PropertyKind::Boolean, &B::hasSummary,
                   &B::setHasSummary)
             .notStored()});
    return info;
}

bool TVQBands::has(BandType kind) const
{
    return m_report.firstBandOfType(kind) != nullptr;
}

void TVQBands::setHas(BandType kind, bool value)
{
    TVQCustomBand *existing = m_report.firstBandOfType(kind);
    // Asking for the state already present does nothing, so switching on twice never adds a second
    // band.
    if (value == (existing != nullptr))
        return;
    if (!value) {
        // Only the first band of that kind is freed; any further bands of the same kind remain.
        delete existing;
        return;
    }
    // The band is owned by the report and gets a unique TVQBand-based name; its kind is set before
    // it is parented into the report.
    auto *band = createOwned<TVQBand>(&m_report);
    band->setName(m_report.uniqueComponentName(TVQBand::staticClassInfo().className()));
    band->setBandType(kind);
    band->setParentControl(&m_report);
}

} // namespace vq

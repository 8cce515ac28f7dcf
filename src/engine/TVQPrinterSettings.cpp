/*
 * Registers the printer settings' five published properties with their getters and setters. None
 * carries a default or a not-stored mark, and OutputBin is tied to the output bin enumeration.
 */
#include "engine/TVQPrinterSettings.h"

namespace vq {

const ClassInfo &TVQPrinterSettings::staticClassInfo()
{
    using S = TVQPrinterSettings;
    // Built once, on the first call, and returned by reference to every instance through
    // classInfo().
    static const ClassInfo info(
        QStringLiteral("TVQPrinterSettings"), nullptr, {},
        {published(QStringLiteral("Copies"), PropertyKind::Integer, &S::copies, &S::setCopies),
         published(QStringLiteral("Duplex"), PropertyKind::Boolean, &S::duplex, &S::setDuplex),
         published(QStringLiteral("FirstPage"), PropertyKind::Integer, &S::firstPage,
                   &S::setFirstPage),
         published(QStringLiteral("LastPage"), PropertyKind::Integer, &S::lastPage,
                   &S::setLastPage),
         published(QStringLiteral("OutputBin"), PropertyKind::Enumeration, &S::outputBin,
                   &S::setOutputBin)
             .withEnum(outputBinEnum())});
    return info;
}

} // namespace vq

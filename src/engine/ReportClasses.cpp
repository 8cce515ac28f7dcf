/*
 * Registers every report element class with the class registry, so that report files and the
 * clipboard can name them. The barcode element's class comes from the caller.
 */
#include "engine/ReportClasses.h"

#include "engine/TInplaceEdit.h"
#include "engine/TNotifyReport.h"
#include "engine/TVQBand.h"
#include "engine/TVQChart.h"
#include "engine/TVQChartSeries.h"
#include "engine/TVQDBChart.h"
#include "engine/TVQDBImage.h"
#include "engine/TVQDBText.h"
#include "engine/TVQExpr.h"
#include "engine/TVQExprMemo.h"
#include "engine/TVQGroup.h"
#include "engine/TVQImage.h"
#include "engine/TVQLabel.h"
#include "engine/TVQMemo.h"
#include "engine/TVQShape.h"
#include "engine/TVQSysData.h"
#include "kernel/ClassRegistry.h"

namespace vq {

void registerReportClasses(const ClassInfo *barcodeElementClass)
{
    ClassRegistry &registry = ClassRegistry::instance();
    // The list gives the registration order. A null entry, the barcode class when none is passed,
    // is skipped, and the others keep their order.
    for (const ClassInfo *info :
         {&TVQReport::staticClassInfo(), &TVQBand::staticClassInfo(), &TVQLabel::staticClassInfo(),
          &TVQDBText::staticClassInfo(), &TVQExpr::staticClassInfo(),
          &TVQSysData::staticClassInfo(), &TVQMemo::staticClassInfo(),
          &TVQExprMemo::staticClassInfo(), &TVQShape::staticClassInfo(),
          &TVQDBImage::staticClassInfo(), &TInplaceEdit::staticClassInfo(), barcodeElementClass,
          &TVQImage::staticClassInfo(), &TVQGroup::staticClassInfo(), &TVQChart::staticClassInfo(),
          &TNotifyReport::staticClassInfo(), &TVQDBChart::staticClassInfo()})
        if (info)
            registry.registerClass(*info);
    // The chart series classes come last, one class per series kind, in the order kinds() lists
    // them.
    for (SeriesKind kind : TVQChartSeries::kinds())
        registry.registerClass(TVQChartSeries::classInfoOf(kind));
}

} // namespace vq

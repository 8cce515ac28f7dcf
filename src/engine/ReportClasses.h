#pragma once

namespace vq {

class ClassInfo;

// Registers the classes report files and the clipboard may name, in this order: TVQReport,
// TVQBand, TVQLabel, TVQDBText, TVQExpr, TVQSysData, TVQMemo, TVQExprMemo, TVQShape,
// TVQDBImage, TInplaceEdit, the barcode element, TVQImage, TVQGroup, TVQChart, then
// TNotifyReport, TVQDBChart and the chart series classes. The barcode element lives in the
// barcode module, which this one cannot see: the program passes its class here (for example
// `registerReportClasses(&TVQZuzeBarcode::staticClassInfo())`); without it the barcode's
// place is skipped. Registering twice changes nothing.
void registerReportClasses(const ClassInfo *barcodeElementClass = nullptr);

} // namespace vq

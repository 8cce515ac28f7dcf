/*
 * Declares the report elements' enumerations and, for each one, an accessor to its identifier
 * table. An enumerator's value is its position, so every table must list its identifiers in the
 * enum's order.
 */
#pragma once

#include "kernel/EnumInfo.h"

namespace vq {

// Enumerations of the report elements. Identifiers are the ones stored in report files; a
// value is its index in the identifier table.

enum class BandType {
    rbTitle,
    rbPageHeader,
    rbDetail,
    rbPageFooter,
    rbSummary,
    rbGroupHeader,
    rbGroupFooter,
    rbSubDetail,
    rbColumnHeader,
    // ReportRun counts rbOverlay with title, page header and page footer as bands that never move
    // to another column or page on their own.
    rbOverlay,
    rbChild
};
// taLeftJustify is 0 and is TextLook's default; printed text maps each value to a Qt horizontal
// alignment.
enum class TextAlignment { taLeftJustify, taRightJustify, taCenter };
enum class BiDiMode {
    bdLeftToRight,
    bdRightToLeft,
    bdRightToLeftNoAlign,
    bdRightToLeftReadingOnly
};
enum class SysDataKind {
    vqsTime,
    vqsDate,
    vqsDateTime,
    vqsPageNumber,
    vqsReportTitle,
    vqsDetailCount,
    vqsDetailNo
};
enum class ShapeKind {
    vqsRectangle,
    vqsCircle,
    vqsVertLine,
    vqsHorLine,
    vqsTopAndBottom,
    vqsRightAndLeft
};
enum class ReportUnit { MM, Inches, Pixels, Characters, Native };
enum class PageOrientation { poPortrait, poLandscape };
enum class PaperSize {
    // paperSizeTenths reads Default as A4, since no printer is asked.
    Default,
    Letter,
    LetterSmall,
    Tabloid,
    Ledger,
    Legal,
    Statement,
    Executive,
    A3,
    A4,
    A4Small,
    A5,
    B4,
    B5,
    Folio,
    Quarto,
    vq10X14,
    vq11X17,
    Note,
    Env9,
    Env10,
    Env11,
    Env12,
    Env14,
    CSheet,
    DSheet,
    ESheet,
    // Custom, value 27, has no fixed size: paperSizeTenths returns a default QSizeF for it.
    Custom
};
enum class OutputBin {
    First,
    Upper,
    Lower,
    Middle,
    Manual,
    Envelope,
    EnvManual,
    Auto,
    Tractor,
    SmallFormat,
    LargeFormat,
    LargeCapacity,
    Cassette,
    Last
};
// Bit mask over the report's Options set.
enum ReportOption { FirstPageHeader = 1, LastPageFooter = 2, Compression = 4 };
enum class ChartPrintMethod { cpmMetafile, cpmBitmap };

// The inner chart and its parts.
enum class BackImageMode { pbmStretch, pbmTile, pbmCenter };
enum class BevelKind { bvNone, bvLowered, bvRaised, bvSpace };
enum class ChartBorderStyle { bsNone, bsSingle };
enum class DragMode { dmManual, dmAutomatic };
enum class LegendAlignment { laLeft, laRight, laTop, laBottom };
enum class GradientDirection { gdTopBottom, gdBottomTop, gdLeftRight, gdRightLeft };

// Each accessor returns the identifier table of the enum it names, in value order, built once and
// kept for the program's life.
const EnumInfo &bandTypeEnum();
const EnumInfo &textAlignmentEnum();
const EnumInfo &biDiModeEnum();
const EnumInfo &sysDataKindEnum();
const EnumInfo &shapeKindEnum();
const EnumInfo &reportUnitEnum();
const EnumInfo &pageOrientationEnum();
const EnumInfo &paperSizeEnum();
const EnumInfo &outputBinEnum();
const EnumInfo &reportOptionsEnum();
const EnumInfo &chartPrintMethodEnum();
const EnumInfo &backImageModeEnum();
const EnumInfo &bevelKindEnum();
const EnumInfo &chartBorderStyleEnum();
const EnumInfo &dragModeEnum();
const EnumInfo &legendAlignmentEnum();
const EnumInfo &gradientDirectionEnum();

} // namespace vq

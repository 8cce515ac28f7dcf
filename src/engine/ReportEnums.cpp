/*
 * Builds, for each report enumeration, the table that names its values as report files store them:
 * a type name plus identifiers, where an identifier's index is the enum value. Each accessor keeps
 * its table in a function-local static, built on the first call and shared afterwards. Callers may
 * therefore hold the returned reference for the rest of the program.
 */
#include "engine/ReportEnums.h"

namespace vq {

namespace {
// Converts the type name and each identifier from Latin-1, appending the identifiers in the order
// given, which is the order of the values.
EnumInfo makeEnum(const char *typeName, std::initializer_list<const char *> identifiers)
{
    EnumInfo info{QString::fromLatin1(typeName), {}};
    for (const char *identifier : identifiers)
        info.identifiers.append(QString::fromLatin1(identifier));
    return info;
}
} // namespace

const EnumInfo &bandTypeEnum()
{
    // The order follows BandType: rbTitle is 0 and rbChild is 10.
    static const EnumInfo info =
        makeEnum("TVQBandType", {"rbTitle", "rbPageHeader", "rbDetail", "rbPageFooter", "rbSummary",
                                 "rbGroupHeader", "rbGroupFooter", "rbSubDetail", "rbColumnHeader",
                                 "rbOverlay", "rbChild"});
    return info;
}

const EnumInfo &textAlignmentEnum()
{
    // taRightJustify is 1 and taCenter is 2, as in TextAlignment; the order is not left, centre,
    // right.
    static const EnumInfo info =
        makeEnum("TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"});
    return info;
}

const EnumInfo &biDiModeEnum()
{
    static const EnumInfo info =
        makeEnum("TBiDiMode", {"bdLeftToRight", "bdRightToLeft", "bdRightToLeftNoAlign",
                               "bdRightToLeftReadingOnly"});
    return info;
}

const EnumInfo &sysDataKindEnum()
{
    // vqsTime is 0 and vqsDetailNo is 6, in SysDataKind order; the vqs prefix also starts the
    // TVQShapeType identifiers, which live in a table of their own.
    static const EnumInfo info =
        makeEnum("TVQSysDataType", {"vqsTime", "vqsDate", "vqsDateTime", "vqsPageNumber",
                                    "vqsReportTitle", "vqsDetailCount", "vqsDetailNo"});
    return info;
}

const EnumInfo &shapeKindEnum()
{
    static const EnumInfo info =
        makeEnum("TVQShapeType", {"vqsRectangle", "vqsCircle", "vqsVertLine", "vqsHorLine",
                                  "vqsTopAndBottom", "vqsRightAndLeft"});
    return info;
}

const EnumInfo &reportUnitEnum()
{
    static const EnumInfo info =
        makeEnum("TVQUnit", {"MM", "Inches", "Pixels", "Characters", "Native"});
    return info;
}

const EnumInfo &pageOrientationEnum()
{
    static const EnumInfo info = makeEnum("TPrinterOrientation", {"poPortrait", "poLandscape"});
    return info;
}

const EnumInfo &paperSizeEnum()
{
    // 28 identifiers in PaperSize order, with Default at 0 and Custom at 27; paperSizeTenths gives
    // a size for every one but Custom.
    static const EnumInfo info =
        makeEnum("TVQPaperSize",
                 {"Default",   "Letter", "LetterSmall", "Tabloid", "Ledger", "Legal",  "Statement",
                  "Executive", "A3",     "A4",          "A4Small", "A5",     "B4",     "B5",
                  "Folio",     "Quarto", "vq10X14",     "vq11X17", "Note",   "Env9",   "Env10",
                  "Env11",     "Env12",  "Env14",       "CSheet",  "DSheet", "ESheet", "Custom"});
    return info;
}

const EnumInfo &outputBinEnum()
{
    // First is 0 and Last is 13, in OutputBin order.
    static const EnumInfo info = makeEnum(
        "TVQBin", {"First", "Upper", "Lower", "Middle", "Manual", "Envelope", "EnvManual", "Auto",
                   "Tractor", "SmallFormat", "LargeFormat", "LargeCapacity", "Cassette", "Last"});
    return info;
}

const EnumInfo &reportOptionsEnum()
{
    // The indexes here are 0, 1 and 2, while ReportOption's masks are 1, 2 and 4. Index i lines up
    // with bit 1 << i, so Compression at index 2 is mask 4.
    static const EnumInfo info =
        makeEnum("TVQReportOptions", {"FirstPageHeader", "LastPageFooter", "Compression"});
    return info;
}

const EnumInfo &chartPrintMethodEnum()
{
    // From here on the tables serve the chart element and its inner chart parts; each follows its
    // enum's order.
    static const EnumInfo info = makeEnum("TVQChartPrintMethod", {"cpmMetafile", "cpmBitmap"});
    return info;
}

const EnumInfo &backImageModeEnum()
{
    static const EnumInfo info =
        makeEnum("TVQBackImageMode", {"pbmStretch", "pbmTile", "pbmCenter"});
    return info;
}

const EnumInfo &bevelKindEnum()
{
    // bvNone is 0 and bvSpace is 3, as in BevelKind.
    static const EnumInfo info =
        makeEnum("TPanelBevel", {"bvNone", "bvLowered", "bvRaised", "bvSpace"});
    return info;
}

const EnumInfo &chartBorderStyleEnum()
{
    static const EnumInfo info = makeEnum("TBorderStyle", {"bsNone", "bsSingle"});
    return info;
}

const EnumInfo &dragModeEnum()
{
    static const EnumInfo info = makeEnum("TDragMode", {"dmManual", "dmAutomatic"});
    return info;
}

const EnumInfo &legendAlignmentEnum()
{
    static const EnumInfo info =
        makeEnum("TVQLegendAlignment", {"laLeft", "laRight", "laTop", "laBottom"});
    return info;
}

const EnumInfo &gradientDirectionEnum()
{
    static const EnumInfo info = makeEnum(
        "TVQGradientDirection", {"gdTopBottom", "gdBottomTop", "gdLeftRight", "gdRightLeft"});
    return info;
}

} // namespace vq

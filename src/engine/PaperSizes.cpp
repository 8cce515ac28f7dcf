/*
 * Maps each paper size to its portrait width and length in tenths of a millimetre, converting inch
 * sizes through inches() and metric sizes through millimetres().
 */
#include "engine/PaperSizes.h"

namespace vq {

namespace {
QSizeF inches(double width, double length)
{
    // One inch is 254 tenths of a millimetre, so Letter's 8.5 by 11 inches becomes 2159 by 2794.
    return {width * 254.0, length * 254.0};
}
QSizeF millimetres(double width, double length)
{
    // A millimetre is 10 tenths, so A4's 210 by 297 becomes 2100 by 2970.
    return {width * 10.0, length * 10.0};
}
} // namespace

QSizeF paperSizeTenths(PaperSize paper)
{
    switch (paper) {
    case PaperSize::Letter:
    case PaperSize::LetterSmall:
    case PaperSize::Note:
        return inches(8.5, 11);
    case PaperSize::Tabloid:
    case PaperSize::vq11X17:
        return inches(11, 17);
    case PaperSize::Ledger:
        // Ledger is Tabloid turned sideways: its width is the longer side.
        return inches(17, 11);
    case PaperSize::Legal:
        return inches(8.5, 14);
    case PaperSize::Statement:
        return inches(5.5, 8.5);
    case PaperSize::Executive:
        return inches(7.25, 10.5);
    case PaperSize::A3:
        return millimetres(297, 420);
    // Default is read as A4.
    case PaperSize::Default:
    case PaperSize::A4:
    case PaperSize::A4Small:
        return millimetres(210, 297);
    case PaperSize::A5:
        return millimetres(148, 210);
    case PaperSize::B4:
        return millimetres(250, 354);
    case PaperSize::B5:
        return millimetres(182, 257);
    case PaperSize::Folio:
        return inches(8.5, 13);
    case PaperSize::Quarto:
        return millimetres(215, 275);
    case PaperSize::vq10X14:
        return inches(10, 14);
    case PaperSize::Env9:
        return inches(3.875, 8.875);
    case PaperSize::Env10:
        return inches(4.125, 9.5);
    case PaperSize::Env11:
        return inches(4.5, 10.375);
    case PaperSize::Env12:
        return inches(4.75, 11);
    case PaperSize::Env14:
        return inches(5, 11.5);
    case PaperSize::CSheet:
        return inches(17, 22);
    case PaperSize::DSheet:
        return inches(22, 34);
    case PaperSize::ESheet:
        return inches(34, 44);
    // Custom, and any value not listed, falls through to a default QSizeF, which Qt makes invalid
    // with negative sides.
    case PaperSize::Custom:
        break;
    }
    return {};
}

} // namespace vq

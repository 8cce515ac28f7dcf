#pragma once

#include <QFlags>
#include <QMetaEnum>
#include <QObject>
#include <QString>

#include <optional>

namespace vq {
namespace barcode {

Q_NAMESPACE

// The identifiers below appear as property values in report files: never rename them.

// Symbology. Stored as its ordinal (one byte) where a stream keeps numbers.
enum TBarcodeStyle {
    bsCode39,
    bsCode128A,
    bsCode128B,
    bsCode128C,
    bsCode25Interleaved,
    bsCodabar,
    bsEAN8,
    bsEAN13,
    bsUPCA,
    bsUPCE
};
Q_ENUM_NS(TBarcodeStyle)

// Options as flags: the bit of an option is 1 << its ordinal (boShowText 0, boCheckCRC 1).
enum TBarcodeOption {
    boShowText = 0x1, // draw the human-readable text
    boCheckCRC = 0x2  // validate and complete check characters
};
Q_DECLARE_FLAGS(TBarcodeOptions, TBarcodeOption)
Q_FLAG_NS(TBarcodeOptions)

// Direction in which the bars follow each other: left to right, bottom to top, right to
// left, top to bottom.
enum TBarcodeRotation { br0, br90, br180, br270 };
Q_ENUM_NS(TBarcodeRotation)

// The identifier of an enumeration value ("bsEAN13"); empty for a value out of range.
template <typename Enum>
QString enumName(Enum value)
{
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(int(value)));
}

// The value named by an identifier, matched exactly; nothing for an unknown one.
template <typename Enum>
std::optional<Enum> enumFromName(const QString &name)
{
    bool ok = false;
    const int value = QMetaEnum::fromType<Enum>().keyToValue(name.toLatin1().constData(), &ok);
    if (!ok)
        return std::nullopt;
    return Enum(value);
}

// EAN-8, EAN-13, UPC-A and UPC-E: the styles with guard bars and digits outside the bars.
constexpr bool isEanUpc(TBarcodeStyle style)
{
    return style >= bsEAN8 && style <= bsUPCE;
}

} // namespace barcode
} // namespace vq

Q_DECLARE_OPERATORS_FOR_FLAGS(vq::barcode::TBarcodeOptions)

/*
 * Builds, once per enumeration, the list of identifiers that the reflection reports, read from
 * Qt's meta-enum data so the list follows the enumerations.
 */
#include "barcode/BarcodeEnumInfo.h"

#include "barcode/BarcodeEnums.h"

namespace vq {
namespace barcode {

namespace {

template <typename Enum>
EnumInfo enumInfoOf(const QString &typeName)
{
    const QMetaEnum meta = QMetaEnum::fromType<Enum>();
    EnumInfo info{typeName, {}};
    // Walks values upward from 0 until one has no key, so only the run of consecutive values
    // starting at 0 is listed.
    for (int value = 0; meta.valueToKey(value); ++value)
        info.identifiers << QString::fromLatin1(meta.valueToKey(value));
    return info;
}

} // namespace

const EnumInfo &barcodeStyleEnum()
{
    static const EnumInfo info = enumInfoOf<TBarcodeStyle>(QStringLiteral("TBarcodeStyle"));
    return info;
}

const EnumInfo &barcodeRotationEnum()
{
    static const EnumInfo info = enumInfoOf<TBarcodeRotation>(QStringLiteral("TBarcodeRotation"));
    return info;
}

const EnumInfo &barcodeOptionsEnum()
{
    static const EnumInfo info = [] {
        const QMetaEnum meta = QMetaEnum::fromType<TBarcodeOptions>();
        EnumInfo options{QStringLiteral("TBarcodeOptions"), {}};
        // Options are flags, so bits 1, 2, 4 and so on are tried until one has no key.
        for (int bit = 0; meta.valueToKey(1 << bit); ++bit)
            options.identifiers << QString::fromLatin1(meta.valueToKey(1 << bit));
        return options;
    }();
    return info;
}

} // namespace barcode
} // namespace vq

#pragma once

#include "kernel/EnumInfo.h"

namespace vq {
namespace barcode {

// The barcode enumerations as the reflection lists them (identifiers in value order; the set
// of options by bit), taken from the enumerations themselves so the two cannot drift apart.
const EnumInfo &barcodeStyleEnum();
const EnumInfo &barcodeRotationEnum();
const EnumInfo &barcodeOptionsEnum();

} // namespace barcode
} // namespace vq

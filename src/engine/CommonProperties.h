#pragma once

#include "kernel/Colors.h"
#include "kernel/PropertyInfo.h"

namespace vq {

// Published properties that several element families declare at their own place in their
// stream order, with the write conditions every element shares.

// `Color`: written only while the control does not take its colour from its parent, and
// unless it equals `classDefault`.
PropertyInfo colorProperty(ColorValue classDefault);
// `Font`: written only while the control does not take its font from its parent.
PropertyInfo fontProperty();
// `ParentFont`: written unless true.
PropertyInfo parentFontProperty();
// `Enabled`: written unless true.
PropertyInfo enabledProperty();

} // namespace vq

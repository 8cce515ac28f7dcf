#pragma once

#include "engine/expr/TVQEvElementFunction.h"

// The library functions that compute from their arguments alone (the aggregates keep running
// values and live in their own element classes). Each checks its argument count and kinds and
// answers an error value when they do not fit; none throws.
namespace vq::libraryfunctions {

using Arguments = TVQEvElementFunction::Arguments;

TVQEvResult ifFunction(const Arguments &arguments);
TVQEvResult strFunction(const Arguments &arguments);
TVQEvResult upperFunction(const Arguments &arguments);
TVQEvResult lowerFunction(const Arguments &arguments);
TVQEvResult prettyFunction(const Arguments &arguments);
TVQEvResult timeFunction(const Arguments &arguments);
TVQEvResult dateFunction(const Arguments &arguments);
TVQEvResult copyFunction(const Arguments &arguments);
TVQEvResult trueFunction(const Arguments &arguments);
TVQEvResult falseFunction(const Arguments &arguments);
TVQEvResult intFunction(const Arguments &arguments);
TVQEvResult fracFunction(const Arguments &arguments);
TVQEvResult sqrtFunction(const Arguments &arguments);
TVQEvResult divFunction(const Arguments &arguments);
TVQEvResult typeOfFunction(const Arguments &arguments);
TVQEvResult formatNumericFunction(const Arguments &arguments);

} // namespace vq::libraryfunctions

#pragma once

#include "dbe/DbeError.h"

namespace vq::dbe {

// The engine's filter-expression error: a record filter that is not one boolean expression
// over the dataset's fields (bad syntax, an unknown field, a second statement).
class FilterError : public DbeError
{
public:
    using DbeError::DbeError;
};

} // namespace vq::dbe

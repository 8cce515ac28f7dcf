/*
 * COUNT takes no arguments: with any it answers an error, otherwise the steps counted since reset.
 */
#include "engine/expr/TVQEvElementCount.h"

namespace vq {

TVQEvResult TVQEvElementCount::compute(const Arguments &arguments)
{
    if (!arguments.empty())
        return TVQEvResult::fromError(QStringLiteral("COUNT - Too many arguments"));
    return TVQEvResult::fromInteger(m_count);
}

} // namespace vq

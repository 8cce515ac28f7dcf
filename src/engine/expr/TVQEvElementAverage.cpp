/*
 * Adds a step count to SUM's running total and divides only in compute. A sum that is an error is
 * passed on, and any other non-numeric total becomes the wrong-arguments error.
 */
#include "engine/expr/TVQEvElementAverage.h"

namespace vq {

void TVQEvElementAverage::reset()
{
    TVQEvElementSum::reset();
    m_count = 0;
}

void TVQEvElementAverage::step(const Arguments &arguments)
{
    TVQEvElementSum::step(arguments);
    ++m_count;
}

TVQEvResult TVQEvElementAverage::compute(const Arguments &)
{
    if (m_count == 0)
        return TVQEvResult::fromFloat(0);
    if (!m_running.isNumeric())
        return m_running.isError() ? m_running : wrongArguments();
    return TVQEvResult::fromFloat(m_running.toFloat() / m_count);
}

} // namespace vq

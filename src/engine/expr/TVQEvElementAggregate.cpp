/*
 * Keeps the running-value state the aggregates share. reset empties it, and singleArgument opens
 * each step and can record an error. compute reports the value, or the integer 0 before any step.
 */
#include "engine/expr/TVQEvElementAggregate.h"

namespace vq {

void TVQEvElementAggregate::reset()
{
    m_running = TVQEvResult();
    m_started = false;
}

TVQEvResult TVQEvElementAggregate::compute(const Arguments &)
{
    return m_started ? m_running : TVQEvResult::fromInteger(0);
}

const TVQEvResult *TVQEvElementAggregate::singleArgument(const Arguments &arguments, bool &first)
{
    first = !m_started;
    m_started = true;
    // Once the running value is an error, it stays so until reset.
    if (m_running.isError())
        return nullptr;
    if (arguments.size() != 1) {
        m_running = wrongArguments();
        return nullptr;
    }
    return &arguments.front();
}

TVQEvResult TVQEvElementAggregate::wrongArguments() const
{
    return TVQEvResult::fromError(QStringLiteral("Wrong arguments for ") + name());
}

} // namespace vq

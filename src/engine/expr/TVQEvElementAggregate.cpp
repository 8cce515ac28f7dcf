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

TVQEvResult TVQEvElementAggregate::wrongArguments() const
{
    return TVQEvResult::fromError(QStringLiteral("Wrong arguments for ") + name());
}

} // namespace vq

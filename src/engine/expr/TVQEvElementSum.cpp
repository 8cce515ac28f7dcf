#include "engine/expr/TVQEvElementSum.h"

#include "engine/expr/TVQEvElementOperator.h"

namespace vq {

void TVQEvElementSum::step(const Arguments &arguments)
{
    const bool first = !m_started;
    m_started = true;
    if (m_running.isError())
        return;
    if (arguments.size() != 1) {
        m_running = wrongArguments();
        return;
    }
    const TVQEvResult &argument = arguments.front();
    if (first) {
        m_running = argument.isNumeric() || argument.isError() ? argument : wrongArguments();
        return;
    }
    if (argument.kind() == TVQEvResult::Kind::String)
        m_running = wrongArguments();
    else if (argument.isNumeric())
        m_running = TVQEvElementOperator::apply(TVQEvElementOperator::Operator::Add, m_running,
                                                argument);
}

} // namespace vq

/*
 * Implements SUM's aggregation step. The first argument since a reset becomes the running value if
 * it is numeric or an error. Later numeric arguments are added with the + operator's rules.
 */
#include "engine/expr/TVQEvElementSum.h"

#include "engine/expr/TVQEvElementOperator.h"

namespace vq {

void TVQEvElementSum::step(const Arguments &arguments)
{
    bool first = false;
    const TVQEvResult *single = singleArgument(arguments, first);
    if (!single)
        return;
    const TVQEvResult &argument = *single;
    if (first) {
        m_running = argument.isNumeric() || argument.isError() ? argument : wrongArguments();
        return;
    }
    // Other kinds (Booleans, errors) leave the running value unchanged.
    if (argument.kind() == TVQEvResult::Kind::String)
        m_running = wrongArguments();
    else if (argument.isNumeric())
        m_running =
            TVQEvElementOperator::apply(TVQEvElementOperator::Operator::Add, m_running, argument);
}

} // namespace vq

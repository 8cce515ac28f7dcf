/*
 * Evaluates a function call by pulling each argument from the evaluator's sequence until the
 * argument end, then steps aggregates and computes the value.
 */
#include "engine/expr/TVQEvElementFunction.h"

#include "engine/expr/TVQEvaluator.h"

namespace vq {

TVQEvElementFunction::TVQEvElementFunction(const QString &name, Compute compute)
    : m_name(name), m_compute(compute)
{
}

TVQEvResult TVQEvElementFunction::evaluate(TVQEvaluator &evaluator)
{
    m_arguments.clear();
    while (!evaluator.atArgumentEnd())
        m_arguments.push_back(evaluator.evaluateNext());
    // Consumes the end marker, so the caller's next element follows the call.
    evaluator.skipArgumentEnd();
    if (evaluator.isAggregating())
        step(m_arguments);
    TVQEvResult result = compute(m_arguments);
    m_arguments.clear();
    return result;
}

} // namespace vq

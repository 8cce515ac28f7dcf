/*
 * Forwards to a shared report function. Evaluating returns the function's value without touching
 * the evaluator's sequence, and describe shows "@" before its name.
 */
#include "engine/expr/TVQEvElementWrapper.h"

#include "engine/expr/TVQEvEmbeddedFunction.h"

namespace vq {

TVQEvElementWrapper::TVQEvElementWrapper(std::shared_ptr<TVQEvEmbeddedFunction> function)
    : m_function(std::move(function))
{
}

TVQEvResult TVQEvElementWrapper::evaluate(TVQEvaluator &)
{
    return m_function->value();
}

QString TVQEvElementWrapper::describe() const
{
    return QLatin1Char('@') + m_function->name();
}

} // namespace vq

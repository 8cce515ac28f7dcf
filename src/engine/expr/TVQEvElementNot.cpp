/*
 * Negates the next element's Boolean value; any other operand, an error included, yields the error
 * "Invalid use of NOT".
 */
#include "engine/expr/TVQEvElementNot.h"

#include "engine/expr/TVQEvaluator.h"

namespace vq {

TVQEvResult TVQEvElementNot::evaluate(TVQEvaluator &evaluator)
{
    const TVQEvResult operand = evaluator.evaluateNext();
    if (operand.kind() != TVQEvResult::Kind::Boolean)
        return TVQEvResult::fromError(QStringLiteral("Invalid use of NOT"));
    return TVQEvResult::fromBoolean(!operand.toBoolean());
}

} // namespace vq

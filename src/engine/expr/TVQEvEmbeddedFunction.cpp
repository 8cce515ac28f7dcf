/*
 * Holds a named expression with its own evaluator. value() refuses re-entry through a flag that a
 * scope guard resets on every exit, exceptions included.
 */
#include "engine/expr/TVQEvEmbeddedFunction.h"

namespace vq {

TVQEvEmbeddedFunction::TVQEvEmbeddedFunction(const QString &name, const QString &expression)
    : m_name(name.toUpper()), m_expression(expression)
{
}

TVQEvResult TVQEvEmbeddedFunction::value()
{
    if (m_evaluating)
        return TVQEvResult::fromError(QStringLiteral("Recursive calls not allowed"));
    if (!m_evaluator.isPrepared())
        return TVQEvResult::fromError(QStringLiteral("Evaluator not prepared"));
    m_evaluating = true;
    struct Clear
    {
        bool &flag;
        ~Clear() { flag = false; }
    } clear{m_evaluating};
    return m_evaluator.value();
}

} // namespace vq

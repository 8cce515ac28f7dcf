/*
 * Runs a prepared expression held as a flat sequence of elements. value() rewinds the position and
 * evaluates the first element, which pulls its operands through evaluateNext. value(), aggregate()
 * and setConstantValue() need prepare() first, or they throw a VortiqError. aggregate() is a
 * value() pass with the aggregating flag raised, so function elements take their step.
 */
#include "engine/expr/TVQEvaluator.h"

#include "engine/expr/ExpressionPreparer.h"
#include "engine/expr/TVQEvElementConstant.h"
#include "engine/expr/TVQEvEnvironment.h"
#include "kernel/VortiqError.h"

#include <QStringList>

namespace vq {

TVQEvaluator::TVQEvaluator() = default;

TVQEvaluator::~TVQEvaluator()
{
    unprepare();
}

void TVQEvaluator::prepare(const QString &expression)
{
    unprepare();
    // Each prepared evaluator with this flag holds one preparation of the global list, which
    // unprepare() releases.
    if (m_usesGlobalList)
        TVQEvEnvironment::global().prepare();
    m_expression = expression;
    ExpressionPreparer preparer(m_dataSets, m_environment, m_elements);
    // An empty expression is prepared as the one-space string.
    preparer.prepare(expression.isEmpty() ? QStringLiteral("' '") : expression);
    m_prepared = true;
}

void TVQEvaluator::unprepare()
{
    // The early return keeps the global list's count balanced: it is released only for an
    // evaluator that took it.
    if (!m_prepared)
        return;
    m_prepared = false;
    m_elements.clear();
    m_position = 0;
    if (m_usesGlobalList)
        TVQEvEnvironment::global().unprepare();
}

TVQEvResult TVQEvaluator::value()
{
    requirePrepared();
    m_position = 0;
    // An empty sequence gives an error with an empty message.
    if (m_elements.empty())
        return TVQEvResult::fromError(QString());
    return evaluateNext();
}

void TVQEvaluator::aggregate()
{
    requirePrepared();
    m_aggregating = true;
    // Cleared on every way out; elements do not throw, but a bad_alloc may.
    struct Clear
    {
        bool &flag;
        ~Clear() { flag = false; }
    } clear{m_aggregating};
    value();
}

void TVQEvaluator::reset()
{
    for (const auto &element : m_elements)
        element->reset();
}

bool TVQEvaluator::isAggregate() const
{
    for (const auto &element : m_elements)
        if (element->isAggregate())
            return true;
    return false;
}

void TVQEvaluator::setConstantValue(const TVQEvResult &value)
{
    requirePrepared();
    // The whole sequence becomes one constant, and the evaluator stays prepared.
    m_elements.clear();
    m_elements.push_back(std::make_unique<TVQEvElementConstant>(value));
}

QString TVQEvaluator::describeSequence() const
{
    QStringList parts;
    for (const auto &element : m_elements)
        parts << element->describe();
    return parts.join(QLatin1Char(' '));
}

TVQEvResult TVQEvaluator::evaluateNext()
{
    if (m_position >= m_elements.size())
        return TVQEvResult::fromError(QString()); // a damaged sequence; preparing builds none
    return m_elements[m_position++]->evaluate(*this);
}

bool TVQEvaluator::atArgumentEnd() const
{
    // The end of the sequence also counts as an argument end, so a call at the end stops reading
    // arguments there.
    return m_position >= m_elements.size() || m_elements[m_position]->isArgumentEnd();
}

void TVQEvaluator::skipArgumentEnd()
{
    if (m_position < m_elements.size() && m_elements[m_position]->isArgumentEnd())
        ++m_position;
}

void TVQEvaluator::requirePrepared() const
{
    if (!m_prepared)
        throw VortiqError(QStringLiteral("Evaluator not prepared"));
}

} // namespace vq

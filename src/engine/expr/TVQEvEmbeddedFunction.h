#pragma once

#include "engine/expr/TVQEvaluator.h"

namespace vq {

// A named function of a report-function list: an expression text with an evaluator of its own.
class TVQEvEmbeddedFunction
{
public:
    // name is kept in upper case.
    TVQEvEmbeddedFunction(const QString &name, const QString &expression);

    const QString &name() const { return m_name; }
    const QString &expression() const { return m_expression; }
    // Takes effect when the evaluator is next prepared.
    void setExpression(const QString &expression) { m_expression = expression; }

    TVQEvaluator &evaluator() { return m_evaluator; }
    const TVQEvaluator &evaluator() const { return m_evaluator; }

    // The expression's value; the error "Recursive calls not allowed" when asked for while it
    // is being computed, and "Evaluator not prepared" when its list is not prepared.
    TVQEvResult value();

private:
    QString m_name;
    QString m_expression;
    TVQEvaluator m_evaluator;
    bool m_evaluating = false;
};

} // namespace vq

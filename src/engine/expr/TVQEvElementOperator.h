#pragma once

#include "engine/expr/TVQEvElement.h"

namespace vq {

// A binary operator; evaluates its left and then its right operand, the two elements after it.
class TVQEvElementOperator : public TVQEvElement
{
public:
    enum class Operator {
        Less,
        LessEqual,
        Greater,
        GreaterEqual,
        Equal,
        NotEqual,
        Add,
        Subtract,
        Multiply,
        Divide,
        Or,
        And,
    };

    explicit TVQEvElementOperator(Operator op) : m_operator(op) {}

    TVQEvResult evaluate(TVQEvaluator &evaluator) override;
    QString describe() const override { return symbol(m_operator); }

    Operator op() const { return m_operator; }

    // The operator applied to two values: errors win (the left one first), an integer meets a
    // float as a float, other mixed kinds meet as texts. Integer +, - and * that leave the
    // 32-bit range give a float instead of wrapping around.
    static TVQEvResult apply(Operator op, const TVQEvResult &left, const TVQEvResult &right);
    // "<", "<=", ">", ">=", "=", "<>", "+", "-", "*", "/", "OR", "AND".
    static QString symbol(Operator op);

private:
    Operator m_operator;
};

} // namespace vq

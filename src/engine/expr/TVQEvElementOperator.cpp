/*
 * Implements the binary operators. evaluate pulls two operands from the evaluator, and apply
 * dispatches by kind to one helper per kind, each switching on the operator. Errors return before
 * any kind is examined. Mixed numeric kinds go to the float helper and other mixed kinds to the
 * string helper on their texts. Comparisons share compared(), which turns a -1/0/1 order into the
 * operator's Boolean.
 */
#include "engine/expr/TVQEvElementOperator.h"

#include "engine/expr/TVQEvaluator.h"

#include <limits>

namespace vq {

namespace {

using Op = TVQEvElementOperator::Operator;
using Kind = TVQEvResult::Kind;

bool isComparison(Op op)
{
    // Relies on the six comparisons, Less through NotEqual, coming first in the enum.
    return op <= Op::NotEqual;
}

TVQEvResult fromWide(qint64 value)
{
    // A widened result outside int range becomes a float: 2147483647 + 1 gives the float
    // 2147483648.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return TVQEvResult::fromFloat(static_cast<double>(value));
    return TVQEvResult::fromInteger(static_cast<int>(value));
}

// Comparison outcome (-1, 0, 1) to the operator's Boolean.
TVQEvResult compared(Op op, int order)
{
    switch (op) {
    case Op::Less:
        return TVQEvResult::fromBoolean(order < 0);
    case Op::LessEqual:
        return TVQEvResult::fromBoolean(order <= 0);
    case Op::Greater:
        return TVQEvResult::fromBoolean(order > 0);
    case Op::GreaterEqual:
        return TVQEvResult::fromBoolean(order >= 0);
    case Op::Equal:
        return TVQEvResult::fromBoolean(order == 0);
    default:
        break;
    }
    // Callers pass only comparisons, so only NotEqual reaches this line.
    return TVQEvResult::fromBoolean(order != 0);
}

TVQEvResult cannot(const char *verb, const char *kind)
{
    return TVQEvResult::fromError(
        QStringLiteral("Cannot %1 %2 expressions").arg(QLatin1String(verb), QLatin1String(kind)));
}

TVQEvResult notCompatible(Op op, const char *kind)
{
    return TVQEvResult::fromError(
        QStringLiteral("Operator %1 is not compatible with %2 expressions")
            .arg(TVQEvElementOperator::symbol(op), QLatin1String(kind)));
}

// "Cannot <verb> <kind> expressions" for the arithmetic operators on a kind they refuse.
TVQEvResult refused(Op op, const char *kind)
{
    switch (op) {
    case Op::Add:
        return cannot("add", kind);
    case Op::Subtract:
        return cannot("subtract", kind);
    case Op::Multiply:
        return cannot("multiply", kind);
    case Op::Divide:
        return cannot("divide", kind);
    default:
        break;
    }
    // Any other operator gets "Operator X is not compatible with ..." instead, for example < on
    // two Booleans.
    return notCompatible(op, kind);
}

TVQEvResult onIntegers(Op op, int a, int b)
{
    switch (op) {
    case Op::Add:
        // Computed in 64 bits, where the sum, difference or product of two ints cannot overflow,
        // so fromWide can see that the result has left the int range.
        return fromWide(qint64(a) + b);
    case Op::Subtract:
        return fromWide(qint64(a) - b);
    case Op::Multiply:
        return fromWide(qint64(a) * b);
    case Op::Divide:
        if (b == 0)
            return TVQEvResult::fromError(QStringLiteral("Cannot divide by 0"));
        // Integer division always yields a float: 7 / 2 is 3.5.
        return TVQEvResult::fromFloat(double(a) / b);
    case Op::Or:
        // OR and AND on two integers are bitwise: 6 OR 3 is 7, 6 AND 3 is 2.
        return TVQEvResult::fromInteger(a | b);
    case Op::And:
        return TVQEvResult::fromInteger(a & b);
    default:
        break;
    }
    return compared(op, a < b ? -1 : (a > b ? 1 : 0));
}

TVQEvResult onFloats(Op op, double a, double b)
{
    switch (op) {
    case Op::Add:
        return TVQEvResult::fromFloat(a + b);
    case Op::Subtract:
        return TVQEvResult::fromFloat(a - b);
    case Op::Multiply:
        return TVQEvResult::fromFloat(a * b);
    case Op::Divide:
        if (b == 0)
            return TVQEvResult::fromError(QStringLiteral("Cannot divide by 0"));
        return TVQEvResult::fromFloat(a / b);
    case Op::Or:
    case Op::And:
        // OR and AND on floats, or on an integer meeting a float, give the incompatibility error.
        return notCompatible(op, "numeric");
    case Op::Equal:
        return TVQEvResult::fromBoolean(a == b);
    case Op::NotEqual:
        return TVQEvResult::fromBoolean(a != b);
    case Op::Less:
        return TVQEvResult::fromBoolean(a < b);
    case Op::LessEqual:
        return TVQEvResult::fromBoolean(a <= b);
    case Op::Greater:
        return TVQEvResult::fromBoolean(a > b);
    case Op::GreaterEqual:
        return TVQEvResult::fromBoolean(a >= b);
    }
    // Reached only by a value outside the enumerators.
    return TVQEvResult::fromBoolean(false);
}

TVQEvResult onStrings(Op op, const QString &a, const QString &b)
{
    // Comparisons use compareTexts, so they are case-sensitive: 'B' < 'a' is true.
    if (isComparison(op))
        return compared(op, TVQEvResult::compareTexts(a, b));
    // Concatenation; fromString cuts the joined text to 255 characters.
    if (op == Op::Add)
        return TVQEvResult::fromString(a + b);
    return refused(op, "string");
}

TVQEvResult onBooleans(Op op, bool a, bool b)
{
    switch (op) {
    case Op::Equal:
        return TVQEvResult::fromBoolean(a == b);
    case Op::NotEqual:
        return TVQEvResult::fromBoolean(a != b);
    case Op::Or:
        return TVQEvResult::fromBoolean(a || b);
    case Op::And:
        return TVQEvResult::fromBoolean(a && b);
    default:
        break;
    }
    return refused(op, "boolean");
}

} // namespace

TVQEvResult TVQEvElementOperator::evaluate(TVQEvaluator &evaluator)
{
    const TVQEvResult left = evaluator.evaluateNext();
    const TVQEvResult right = evaluator.evaluateNext();
    return apply(m_operator, left, right);
}

TVQEvResult TVQEvElementOperator::apply(Operator op, const TVQEvResult &left,
                                        const TVQEvResult &right)
{
    // The left error is checked first, so it wins when both sides are errors.
    if (left.isError())
        return left;
    if (right.isError())
        return right;
    // Examples: 1 + 2.5 goes to onFloats and gives 3.5. 'a' + 1 goes to onStrings and gives 'a1'.
    // A Boolean true = 'True' compares the texts "True" and "True" and gives true.
    if (left.kind() != right.kind()) {
        if (left.isNumeric() && right.isNumeric())
            return onFloats(op, left.toFloat(), right.toFloat());
        return onStrings(op, left.text(), right.text());
    }
    switch (left.kind()) {
    case Kind::Integer:
        return onIntegers(op, left.toInteger(), right.toInteger());
    case Kind::Float:
        return onFloats(op, left.toFloat(), right.toFloat());
    case Kind::String:
        return onStrings(op, left.string(), right.string());
    case Kind::Boolean:
        return onBooleans(op, left.toBoolean(), right.toBoolean());
    // Unreachable, since errors returned above.
    case Kind::Error:
        break;
    }
    return left;
}

QString TVQEvElementOperator::symbol(Operator op)
{
    // Indexed by the enum value, so the entries must keep the Operator order.
    static const char *const symbols[] = {"<", "<=", ">", ">=", "=",  "<>",
                                          "+", "-",  "*", "/",  "OR", "AND"};
    return QLatin1String(symbols[static_cast<int>(op)]);
}

} // namespace vq

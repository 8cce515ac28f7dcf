/*
 * Implements the aggregation step of MAX and MIN. Each step gets the arguments of one
 * aggregate-pass evaluation. A local helper orders the new argument against the running value kept
 * by the aggregate base, and the direction picks which value wins.
 */
#include "engine/expr/TVQEvElementExtreme.h"

#include <optional>

namespace vq {

namespace {

using Kind = TVQEvResult::Kind;

// -1, 0 or 1 for comparable values; nothing for values that do not compare.
std::optional<int> order(const TVQEvResult &a, const TVQEvResult &b)
{
    // Two integers compare on their int payloads. Any pair with a float compares through toFloat,
    // so 3 against 2.5 gives 1.
    if (a.isNumeric() && b.isNumeric()) {
        if (a.kind() == Kind::Integer && b.kind() == Kind::Integer)
            return a.toInteger() < b.toInteger() ? -1 : (a.toInteger() > b.toInteger() ? 1 : 0);
        return a.toFloat() < b.toFloat() ? -1 : (a.toFloat() > b.toFloat() ? 1 : 0);
    }
    // Apart from numbers, only equal kinds compare; a string against a Boolean gives no order.
    if (a.kind() != b.kind())
        return std::nullopt;
    if (a.kind() == Kind::String)
        return TVQEvResult::compareTexts(a.string(), b.string());
    // False orders before true: true against false gives 1 - 0 = 1.
    if (a.kind() == Kind::Boolean)
        return int(a.toBoolean()) - int(b.toBoolean());
    // Only two errors reach this line, and they never compare.
    return std::nullopt;
}

} // namespace

TVQEvElementExtreme::TVQEvElementExtreme(Direction direction)
    : TVQEvElementAggregate(direction == Direction::Maximum ? QStringLiteral("MAX")
                                                            : QStringLiteral("MIN")),
      m_direction(direction)
{
}

void TVQEvElementExtreme::step(const Arguments &arguments)
{
    bool first = false;
    const TVQEvResult *single = singleArgument(arguments, first);
    if (!single)
        return;
    const TVQEvResult &argument = *single;
    if (first) {
        m_running = argument;
        return;
    }
    // The argument is the left side, so a positive order means the argument is larger: with MAX, a
    // running 5 and an argument 7 give 1, and 7 is kept. An unorderable pair leaves an error as
    // the running value: the argument itself if it is an error, otherwise wrongArguments().
    const std::optional<int> o = order(argument, m_running);
    if (!o)
        m_running = argument.isError() ? argument : wrongArguments();
    else if (m_direction == Direction::Maximum ? *o > 0 : *o < 0)
        m_running = argument;
}

} // namespace vq

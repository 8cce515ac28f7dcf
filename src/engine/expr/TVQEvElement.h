#pragma once

#include "engine/expr/TVQEvResult.h"

#include <QString>

namespace vq {

class TVQEvaluator;

// One element of a prepared expression. The sequence is in prefix order: an element that needs
// operands or arguments evaluates the elements that follow it through the evaluator.
class TVQEvElement
{
public:
    virtual ~TVQEvElement() = default;

    virtual TVQEvResult evaluate(TVQEvaluator &evaluator) = 0;
    // Clears running values (aggregate functions); nothing for the others.
    virtual void reset() {}
    virtual bool isAggregate() const { return false; }
    virtual bool isArgumentEnd() const { return false; }
    // A short text for diagnostics and tests: "+", "10", "'x'", "[NAME]", "SUM(", ")",
    // "@PAGENUMBER", "NOT", "!message".
    virtual QString describe() const = 0;
};

} // namespace vq

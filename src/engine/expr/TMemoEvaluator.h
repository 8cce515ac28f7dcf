#pragma once

#include "engine/expr/TVQEvaluator.h"

namespace vq {

// The evaluator of one "{expression}" of an expression memo: remembers the line it came from
// and where its "{" stood once the expression was taken out.
class TMemoEvaluator : public TVQEvaluator
{
public:
    TMemoEvaluator(int line, int position) : m_line(line), m_position(position) {}

    int line() const { return m_line; }
    int position() const { return m_position; }

private:
    int m_line;
    int m_position;
};

} // namespace vq

#pragma once

#include "engine/expr/TVQEvElementAggregate.h"

#include <climits>

namespace vq {

// COUNT: the number of aggregate passes since the last reset.
class TVQEvElementCount : public TVQEvElementAggregate
{
public:
    TVQEvElementCount() : TVQEvElementAggregate(QStringLiteral("COUNT")) {}

    void reset() override { m_count = 0; }

protected:
    void step(const Arguments &) override { m_count += m_count < INT_MAX; }
    TVQEvResult compute(const Arguments &arguments) override;

private:
    int m_count = 0;
};

} // namespace vq

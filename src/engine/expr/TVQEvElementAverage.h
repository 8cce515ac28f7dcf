#pragma once

#include "engine/expr/TVQEvElementSum.h"

namespace vq {

// AVERAGE(<X>): the SUM step and a count of steps; the value is the sum divided by the count,
// as a float (the float 0 before the first step), or the sum's error.
class TVQEvElementAverage : public TVQEvElementSum
{
public:
    TVQEvElementAverage() : TVQEvElementSum(QStringLiteral("AVERAGE")) {}

    void reset() override;

protected:
    void step(const Arguments &arguments) override;
    TVQEvResult compute(const Arguments &arguments) override;

private:
    int m_count = 0;
};

} // namespace vq

#pragma once

#include "engine/expr/TVQEvElementAggregate.h"

namespace vq {

// MAX(<X>) and MIN(<X>): the first step takes the argument as it is; later steps keep the larger
// (MAX) or smaller (MIN) of the running value and the argument. Numbers compare numerically
// (integer and float alike, the winner keeps its kind), texts by character code, Booleans with
// false first; any other pairing, or a wrong argument count, turns the running value into an
// error until the next reset.
class TVQEvElementExtreme : public TVQEvElementAggregate
{
public:
    enum class Direction { Maximum, Minimum };

    explicit TVQEvElementExtreme(Direction direction);

protected:
    void step(const Arguments &arguments) override;

private:
    Direction m_direction;
};

} // namespace vq

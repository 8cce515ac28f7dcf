#pragma once

#include <cmath>

namespace vq {

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline int roundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value)); // default FE_TONEAREST is half-even
}

// Integer division truncating toward zero (-7 / 2 -> -3), named so call sites say so.
constexpr int divTowardZero(int numerator, int denominator)
{
    return numerator / denominator;
}

} // namespace vq

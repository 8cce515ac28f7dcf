/*
 * Checks roundHalfEven on exact halves, near-halves and negative values, and divTowardZero with a
 * negative operand on either side.
 */
#include "kernel/Rounding.h"

#include <gtest/gtest.h>

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    const struct
    {
        double in;
        int out;
    } cases[] = {
        {0.5, 0},   {1.5, 2},   {2.5, 2},    {3.5, 4},    {-0.5, 0},
        {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {7.0, 7},
    };
    // 2.4999 and 2.5001 show that only exact halves go to the even neighbour; everything else
    // rounds to the nearest integer.
    for (const auto &c : cases)
        EXPECT_EQ(vq::roundHalfEven(c.in), c.out) << c.in;
}

TEST(Rounding, IntegerDivisionTruncatesTowardZero)
{
    EXPECT_EQ(vq::divTowardZero(7, 2), 3);
    EXPECT_EQ(vq::divTowardZero(-7, 2), -3);
    EXPECT_EQ(vq::divTowardZero(7, -2), -3);
}

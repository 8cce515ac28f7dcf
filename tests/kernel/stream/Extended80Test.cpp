#include "kernel/stream/Extended80.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cmath>
#include <limits>

using vq::stream::Extended80;

namespace {

QByteArray bytesOf(Extended80 value)
{
    QByteArray bytes(Extended80::byteSize, '\0');
    value.toBytes(bytes.data());
    return bytes;
}

struct DoubleCase
{
    const char *name;
    double value;
    const char *hex; // the 10 stored bytes, little-endian
};

const DoubleCase doubleCases[] = {
    {"one", 1.0, "0000000000000080ff3f"},
    {"minus_two", -2.0, "000000000000008000c0"},
    {"zero", 0.0, "00000000000000000000"},
    {"negative_zero", -0.0, "00000000000000000080"},
    {"one_tenth", 0.1, "00d0ccccccccccccfb3f"},
    {"largest", std::numeric_limits<double>::max(), "00f8fffffffffffffe43"},
    {"smallest_normal", std::numeric_limits<double>::min(), "0000000000000080013c"},
    {"smallest_subnormal", std::numeric_limits<double>::denorm_min(), "0000000000000080cd3b"},
    {"infinity", std::numeric_limits<double>::infinity(), "0000000000000080ff7f"},
    {"negative_infinity", -std::numeric_limits<double>::infinity(), "0000000000000080ffff"},
    {"quiet_nan", std::numeric_limits<double>::quiet_NaN(), "00000000000000c0ff7f"},
    {"tenths_of_mm", 52.916666666666664, "00a8aaaaaaaaaad30440"},
};

class Extended80Doubles : public testing::TestWithParam<DoubleCase>
{};

} // namespace

TEST_P(Extended80Doubles, ConvertsExactlyBothWays)
{
    const DoubleCase &c = GetParam();
    const QByteArray expected = QByteArray::fromHex(QByteArray(c.hex).replace(' ', ""));
    const Extended80 value = Extended80::fromDouble(c.value);
    EXPECT_EQ(bytesOf(value).toHex(), expected.toHex());
    EXPECT_EQ(Extended80::fromBytes(expected.constData()), value);
    const double back = value.toDouble();
    if (std::isnan(c.value))
        EXPECT_TRUE(std::isnan(back));
    else
        EXPECT_EQ(std::signbit(back), std::signbit(c.value)) << "sign";
    if (!std::isnan(c.value))
        EXPECT_EQ(back, c.value);
    EXPECT_TRUE(value.isExactDouble());
}

INSTANTIATE_TEST_SUITE_P(Values, Extended80Doubles, testing::ValuesIn(doubleCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Extended80, RoundsExtraPrecisionToNearestEven)
{
    // 1 + 2^-53 lies halfway between 1 and the next double: ties go to the even one (1).
    EXPECT_EQ((Extended80{0x8000000000000400ull, 0x3FFF}).toDouble(), 1.0);
    // Just above halfway rounds up.
    EXPECT_EQ((Extended80{0x8000000000000401ull, 0x3FFF}).toDouble(), 1.0 + 0x1p-52);
    // Halfway with an odd last kept bit rounds up to even.
    EXPECT_EQ((Extended80{0x8000000000000C00ull, 0x3FFF}).toDouble(), 1.0 + 0x1p-51);
    EXPECT_FALSE((Extended80{0x8000000000000401ull, 0x3FFF}).isExactDouble());
    // A carry out of the significand moves to the next binade.
    EXPECT_EQ((Extended80{0xFFFFFFFFFFFFFFFFull, 0x3FFF}).toDouble(), 2.0);
}

TEST(Extended80, OutOfDoubleRangeBecomesInfinityOrZero)
{
    EXPECT_EQ((Extended80{0x8000000000000000ull, 0x3FFF + 1024}).toDouble(),
              std::numeric_limits<double>::infinity());
    EXPECT_EQ((Extended80{0x8000000000000000ull, 0x8000 | (0x3FFF + 5000)}).toDouble(),
              -std::numeric_limits<double>::infinity());
    EXPECT_EQ((Extended80{0x8000000000000000ull, 0x3FFF - 1100}).toDouble(), 0.0);
    // Extended denormals are far below the smallest double.
    EXPECT_EQ((Extended80{0x0000000000000001ull, 0}).toDouble(), 0.0);
    // Half the smallest subnormal is a tie and goes to zero; a bit more rounds up to it.
    EXPECT_EQ((Extended80{0x8000000000000000ull, 0x3FFF - 1075}).toDouble(), 0.0);
    EXPECT_EQ((Extended80{0x8000000000000001ull, 0x3FFF - 1075}).toDouble(),
              std::numeric_limits<double>::denorm_min());
}

TEST(Extended80, UnnormalAndNanPayloadsStillConvert)
{
    // Integer bit clear with a normal exponent: the value is still significand * 2^e.
    EXPECT_EQ((Extended80{0x4000000000000000ull, 0x3FFF}).toDouble(), 0.5);
    // A NaN whose payload sits only in bits a double drops stays a NaN.
    EXPECT_TRUE(std::isnan((Extended80{0x8000000000000001ull, 0x7FFF}).toDouble()));
}

#pragma once

#include <QtGlobal>

namespace vq::stream {

// An 80-bit extended-precision float as streams store it: a 64-bit significand with an
// explicit integer bit and a 16-bit word holding the sign and the exponent (bias 16383).
// Kept as its bits so values read from a file are written back exactly; conversions to and
// from double are done with integer arithmetic, independent of the compiler's long double.
struct Extended80
{
    quint64 significand = 0;
    quint16 signExponent = 0;

    static constexpr int byteSize = 10;

    // Exact: every double has an extended value.
    static Extended80 fromDouble(double value);
    // Rounds to nearest, ties to even; out-of-range values become infinities or zeros.
    double toDouble() const;
    // Whether toDouble() loses nothing (fromDouble gives these very bits back).
    bool isExactDouble() const;

    // Little-endian: the significand's 8 bytes, then the sign and exponent word.
    static Extended80 fromBytes(const char *bytes);
    void toBytes(char *bytes) const;

    bool operator==(const Extended80 &other) const = default;
};

} // namespace vq::stream

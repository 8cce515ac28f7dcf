#include "kernel/stream/Extended80.h"

#include <QtEndian>

#include <bit>
#include <limits>

namespace vq::stream {

namespace {

// The `bit_cast` arithmetic assumes the binary64 field layout.
static_assert(std::numeric_limits<double>::is_iec559, "doubles must be IEEE 754 binary64");

constexpr int extendedBias = 16383;
constexpr int doubleBias = 1023;
constexpr quint64 integerBit = quint64(1) << 63;
constexpr quint64 doubleFractionMask = (quint64(1) << 52) - 1;

// Shifts right by `shift` bits, rounding to nearest with ties to even.
quint64 shiftRightRounded(quint64 value, int shift)
{
    if (shift <= 0)
        return value;
    if (shift > 64)
        return 0;
    const quint64 kept = shift == 64 ? 0 : value >> shift;
    const quint64 dropped = shift == 64 ? value : value & ((quint64(1) << shift) - 1);
    const quint64 half = quint64(1) << (shift - 1);
    if (dropped > half || (dropped == half && (kept & 1)))
        return kept + 1;
    return kept;
}

} // namespace

Extended80 Extended80::fromDouble(double value)
{
    const quint64 bits = std::bit_cast<quint64>(value);
    const quint16 sign = quint16((bits >> 63) << 15);
    const int exponent = int((bits >> 52) & 0x7FF);
    const quint64 fraction = bits & doubleFractionMask;

    // Shifting by 11 moves the fraction's top bit to bit 62, just under the explicit integer bit.
    if (exponent == 0x7FF) // infinities and NaNs keep their payload
        return {integerBit | (fraction << 11), quint16(sign | 0x7FFF)};
    // Zero keeps its sign.
    if (exponent == 0 && fraction == 0)
        return {0, sign};
    if (exponent == 0) { // subnormal: normalise, extended has the range for it
        const int shift = std::countl_zero(fraction);
        // Example: the smallest subnormal (fraction 1) has 63 leading zeros, giving biased 15309,
        // which is 2^-1074 once the extended bias is removed.
        const int biased = 1 - doubleBias - 52 + 63 - shift + extendedBias;
        return {fraction << shift, quint16(sign | biased)};
    }
    // Example: 1.0 has exponent 1023, which becomes 16383 with the integer bit set.
    return {integerBit | (fraction << 11), quint16(sign | (exponent - doubleBias + extendedBias))};
}

double Extended80::toDouble() const
{
    const quint64 sign = quint64(signExponent >> 15) << 63;
    const int exponent = signExponent & 0x7FFF;
    if (exponent == 0x7FFF) {
        // Only the integer bit, or no bits at all, means infinity; any other bit is a NaN.
        if ((significand & ~integerBit) == 0)
            return std::bit_cast<double>(sign | (quint64(0x7FF) << 52));
        quint64 fraction = (significand >> 11) & doubleFractionMask;
        if (fraction == 0)
            fraction = quint64(1) << 51; // a payload in the dropped bits still means NaN
        return std::bit_cast<double>(sign | (quint64(0x7FF) << 52) | fraction);
    }
    // A zero significand is a signed zero whatever the exponent.
    if (significand == 0)
        return std::bit_cast<double>(sign);

    // value = significand * 2^power; denormals (exponent 0) use the smallest exponent.
    const int power = (exponent == 0 ? 1 : exponent) - extendedBias - 63;
    const int top = 63 - std::countl_zero(significand);
    const int unbiased = power + top; // value = 1.f * 2^unbiased
    if (unbiased + doubleBias >= 1) {
        // The leading bit is normalised to bit 63, then 11 bits are dropped and rounded to 53. An
        // all-ones significand rounds up to 2^53 and is renormalised below by bumping the
        // exponent.
        quint64 kept = shiftRightRounded(significand << (63 - top), 11);
        int biased = unbiased + doubleBias;
        if (kept == (quint64(1) << 53)) {
            kept >>= 1;
            ++biased;
        }
        // Too large for a double becomes infinity.
        if (biased >= 0x7FF)
            return std::bit_cast<double>(sign | (quint64(0x7FF) << 52));
        return std::bit_cast<double>(sign | (quint64(biased) << 52) | (kept & doubleFractionMask));
    }
    // Subnormal result: fraction = significand * 2^(power + 1074); a carry into bit 52 is
    // exactly the smallest normal number's encoding.
    const int shift = power + doubleBias + 51;
    const quint64 fraction =
        shift >= 0 ? significand << shift : shiftRightRounded(significand, -shift);
    return std::bit_cast<double>(sign | fraction);
}

bool Extended80::isExactDouble() const
{
    return fromDouble(toDouble()) == *this;
}

Extended80 Extended80::fromBytes(const char *bytes)
{
    // The caller must supply at least `byteSize` readable bytes.
    return {qFromLittleEndian<quint64>(bytes), qFromLittleEndian<quint16>(bytes + 8)};
}

void Extended80::toBytes(char *bytes) const
{
    qToLittleEndian(significand, bytes);
    qToLittleEndian(signExponent, bytes + 8);
}

} // namespace vq::stream

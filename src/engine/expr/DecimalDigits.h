#pragma once

#include <QString>

#include <string>

namespace vq {

// The magnitude of a finite number as decimal digits, for the number formats. Conversions go
// through 15 significant digits, so 2.675 is "2675" (not the binary 2.67499...) and 0.1 + 0.2
// is "3": what a report reader expects to see.
class DecimalDigits
{
public:
    // |value| rounded to 15 significant digits; value must be finite.
    static DecimalDigits fromDouble(double value);

    // Significant digits without leading or trailing zeros; empty for zero.
    const std::string &digits() const { return m_digits; }
    // How many digits stand before the decimal point: 0.05 is "5" at -1, 1500 is "15" at 4.
    int pointPosition() const { return m_point; }
    bool isZero() const { return m_digits.empty(); }

    // Rounds to that many digits after the decimal point, halves away from zero.
    void roundToDecimals(int decimals);
    // Rounds to that many significant digits (at least 1), halves away from zero.
    void roundToSignificant(int count);

    // Multiplies by ten to the power of places.
    void movePoint(int places) { m_point += isZero() ? 0 : places; }

    // The digits before the point, zero-padded on the left to at least minimum digits.
    QString integerDigits(int minimum) const;
    // The first count digits after the point.
    QString fractionDigits(int count) const;

private:
    void roundAt(int keep);

    std::string m_digits;
    int m_point = 0;
};

} // namespace vq

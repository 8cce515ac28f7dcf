/*
 * Holds a number's magnitude as significant digits plus a point position, rounds it at a digit
 * place and reads out zero-padded digit runs. fromDouble builds it, and both rounding methods go
 * through roundAt, which keeps no trailing zeros and puts the point at 0 for zero.
 */
#include "engine/expr/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vq {

DecimalDigits DecimalDigits::fromDouble(double value)
{
    DecimalDigits d;
    if (value == 0 || !std::isfinite(value))
        return d;
    // to_chars ignores the C locale, unlike printf, whose decimal point Qt may have changed.
    char buffer[64];
    // Fourteen digits after the point make 15 significant: 1500 gives "1.50000000000000e+03", then
    // digits "15" after trimming, with point 3 + 1 = 4.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, 14);
    const std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    for (size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            d.m_digits += text[i];
    d.m_point = std::atoi(text.c_str() + e + 1) + 1;
    while (!d.m_digits.empty() && d.m_digits.back() == '0')
        d.m_digits.pop_back();
    return d;
}

void DecimalDigits::roundToDecimals(int decimals)
{
    roundAt(m_point + decimals);
}

void DecimalDigits::roundToSignificant(int count)
{
    roundAt(std::max(count, 1));
}

void DecimalDigits::roundAt(int keep)
{
    const int size = static_cast<int>(m_digits.size());
    if (keep >= size)
        return;
    // The place to round at lies left of every digit, so the value is below half of it: 0.05 to no
    // decimals is zero.
    if (keep < 0) {
        m_digits.clear();
        m_point = 0;
        return;
    }
    const bool up = m_digits[keep] >= '5';
    m_digits.resize(keep);
    if (up) {
        int i = keep - 1;
        // Carry through nines: "996" kept to 2 digits becomes "00", then '1' goes in front and the
        // point moves right, giving "1".
        while (i >= 0 && m_digits[i] == '9')
            m_digits[i--] = '0';
        if (i >= 0) {
            ++m_digits[i];
        } else {
            m_digits.insert(m_digits.begin(), '1');
            ++m_point;
        }
    }
    while (!m_digits.empty() && m_digits.back() == '0')
        m_digits.pop_back();
    if (m_digits.empty())
        m_point = 0;
}

QString DecimalDigits::integerDigits(int minimum) const
{
    QString text;
    for (int i = 0; i < m_point; ++i)
        text += i < static_cast<int>(m_digits.size()) ? QChar(m_digits[i]) : QChar('0');
    if (text.size() < minimum)
        text.prepend(QString(minimum - text.size(), QChar('0')));
    return text;
}

QString DecimalDigits::fractionDigits(int count) const
{
    QString text;
    for (int j = 0; j < count; ++j) {
        const int i = m_point + j;
        // Places left of the first digit read as zeros: 0.05 ("5" at -1) with count 2 gives "05".
        text += i >= 0 && i < static_cast<int>(m_digits.size()) ? QChar(m_digits[i]) : QChar('0');
    }
    return text;
}

} // namespace vq

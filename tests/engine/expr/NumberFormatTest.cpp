/*
 * Checks the two ways the expression engine turns numbers into text. formatGeneralNumber writes at
 * most fifteen significant digits and switches to an E exponent for some large and small values.
 * NumberMask::format follows a mask of digit placeholders, grouping, quoted literals, sections and
 * exponents, and returns no value when it cannot format. The last test sets a Brazilian locale:
 * both formatters take their separators from it, while expression source still reads a point as
 * the decimal mark.
 */
#include "ExprTestSupport.h"

#include "engine/expr/GeneralNumberFormat.h"
#include "engine/expr/NumberMask.h"

#include <cmath>
#include <limits>

using namespace vq;
using namespace vq::test;

namespace {

class NumberFormatTest : public ExprTest
{};

TEST_F(NumberFormatTest, GeneralFormatIsShortestWithFifteenDigits)
{
    // Each row pairs a double with its expected text. 2/3 rounds at the fifteenth digit to …667.
    // 0.1 + 0.2 loses its binary error once cut to fifteen digits. 123456789012345 fits in fifteen
    // digits and stays plain, but 1e15 needs sixteen and is written 1E15.
    const struct
    {
        double value;
        const char *text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1.5, "1.5"},
        {-2.25, "-2.25"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {123456789012345, "123456789012345"},
        {1e15, "1E15"},
        {1234567890123456789.0, "1.23456789012346E18"},
        {0.00001, "0.00001"},
        {0.0000015, "1.5E-6"},
        {-1e300, "-1E300"},
        {2147483648.0, "2147483648"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
        {std::nan(""), "NAN"},
    };
    // The expected text is streamed on failure so the failing row can be identified.
    for (const auto &c : cases)
        EXPECT_EQ(formatGeneralNumber(c.value), QLatin1String(c.text)) << c.text;
}

TEST_F(NumberFormatTest, MaskLanguage)
{
    const struct
    {
        const char *mask;
        double value;
        const char *text; // nullptr: the format fails
    } cases[] = {
        {"0.00", 7, "7.00"},
        {"0.00", 2.675, "2.68"}, // halves away from zero on the decimal digits people see
        {"0.00", -2.675, "-2.68"},
        {"0.0", 0.05, "0.1"},
        {"0.0", 0.04, "0.0"},
        {"0", -0.4, "0"}, // no sign on a number that rounds to zero
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"#,##0", 999.5, "1,000"},
        {"#,##0", 12, "12"},
        {"0.##", 5, "5"},
        {"0.##", 5.1, "5.1"},
        {"0.#0", 5.1, "5.10"},
        {"#.##", 0.5, ".5"},
        {"#", 0, ""},
        {"000", 7, "007"},
        {"0##", 5, "005"},
        {"00", 12345, "12345"},
        {"00-000", 12345, "12-345"},
        {".00", 12.5, "12.50"},
        {"0", 1e20, "100000000000000000000"},
        {"0%", 15, "15%"},
        // sections: positive;negative;zero
        {"0;(0)", -5, "(5)"},
        {"0;(0)", 5, "5"},
        {"0;(0);'zero'", 0, "zero"},
        {"0;;'zero'", -3, "-3"},
        {"0.00;(0.00);-", 0, "-"},
        // quoted literals
        {"'R$ '#,##0.00", 1234.5, "R$ 1,234.50"},
        {"\"Total: \"0", 3, "Total: 3"},
        {"'0;#'0", 3, "0;#3"},
        {"abc", 5, "abc"},
        // scientific notation
        {"0.00E+00", 12345, "1.23E+04"},
        {"0.00E+00", 9.999, "1.00E+01"},
        {"0.00E+00", 0, "0.00E+00"},
        {"0.0E-0", 0.00012, "1.2E-4"},
        {"0.0E-0", 12000, "1.2E4"},
        {"0.00e+000", -0.5, "-5.00e-001"},
        // failures
        {"'open", 1, nullptr},
        {"0", std::numeric_limits<double>::infinity(), nullptr},
        {"0", std::nan(""), nullptr},
        {"", 1.5, "1.5"},
    };
    // A null text means the format must return an empty optional. Otherwise a failure is shown as
    // "<failed>", so a missing value reads as a text mismatch rather than a bad access.
    for (const auto &c : cases) {
        const std::optional<QString> text = NumberMask::format(QString::fromUtf8(c.mask), c.value);
        if (c.text) {
            EXPECT_EQ(text.value_or(QStringLiteral("<failed>")), QString::fromUtf8(c.text))
                << c.mask << " " << c.value;
        } else {
            EXPECT_FALSE(text.has_value()) << c.mask << " " << c.value;
        }
    }
}

TEST_F(NumberFormatTest, SeparatorsFollowTheLocale)
{
    // The expectations below depend on this locale being active for the rest of the body.
    LocaleScope brazil(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(NumberMask::format(QStringLiteral("#,##0.00"), 1234567.5),
              QStringLiteral("1.234.567,50"));
    EXPECT_EQ(formatGeneralNumber(1.5), QStringLiteral("1,5"));
    EXPECT_EQ(formatGeneralNumber(1.5e20), QStringLiteral("1,5E20"));
    // Expressions still write numbers with a point.
    EXPECT_EQ(evaluate(QStringLiteral("1.5 * 3")), QStringLiteral("float 4,5"));
    EXPECT_EQ(evaluate(QStringLiteral("STR(0.25) + '%'")), QStringLiteral("string 0,25%"));
}

} // namespace

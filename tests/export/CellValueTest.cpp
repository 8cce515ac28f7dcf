/*
 * Checks how CellValue::parse turns printed cell text into a typed value: number, date, date-time
 * or text, each with a format string that reproduces the printed look. The cases cover comma and
 * point decimals, both grouping styles, a currency prefix kept as a quoted literal, surrounding
 * spaces, and texts left alone because converting them would change what they show.
 */
#include "export/xlsx/CellValue.h"

#include <gtest/gtest.h>

namespace vq {
namespace {

TEST(CellValueTest, PrintedNumbersAndDatesBecomeValues)
{
    using K = CellValue::Kind;
    // "007" would lose its zeros. "31/02/2026" is not a real date, and 25:00 is not a real time.
    // "1.23.4" and "1,2,3.4,5" fit no grouping, so all of these stay text with an empty format.
    const struct
    {
        const char *text;
        K kind;
        double number;
        const char *format;
    } cases[] = {
        {"42", K::Number, 42, "0"},
        {"-7", K::Number, -7, "0"},
        {"0", K::Number, 0, "0"},
        {"1234,56", K::Number, 1234.56, "0.00"},
        {"1234.5", K::Number, 1234.5, "0.0"},
        {"1.234,56", K::Number, 1234.56, "#,##0.00"},
        {"1,234.56", K::Number, 1234.56, "#,##0.00"},
        {"1.234.567", K::Number, 1234567, "#,##0"},
        {"0,5", K::Number, 0.5, "0.0"},
        {"R$ 1.234,56", K::Number, 1234.56, "\"R$ \"#,##0.00"},
        {"-R$ 10,00", K::Number, -10, "\"R$ \"0.00"},
        {"  12  ", K::Number, 12, "0"},
        {"25/12/2026", K::Date, 0, "dd/mm/yyyy"},
        {"2026-12-25", K::Date, 0, "dd/mm/yyyy"},
        {"25/12/2026 14:05:09", K::DateTime, 0, "dd/mm/yyyy hh:mm:ss"},
        {"25/12/2026 14:05", K::DateTime, 0, "dd/mm/yyyy hh:mm"},
        // Texts that only look like values.
        {"007", K::Text, 0, ""},
        {"1234567890123456", K::Text, 0, ""}, // more digits than a number keeps
        {"1.23.4", K::Text, 0, ""},
        {"1,2,3.4,5", K::Text, 0, ""},
        {"12,", K::Text, 0, ""},
        {"31/02/2026", K::Text, 0, ""},
        {"25/12/2026 25:00", K::Text, 0, ""},
        {"Página 1 de 3", K::Text, 0, ""},
        {"1 234", K::Text, 0, ""},
        {"", K::Text, 0, ""},
        {"١٢٣", K::Text, 0, ""}, // digits of other scripts
    };
    // SCOPED_TRACE names the input in every failure. The number is checked only for Number rows;
    // the parsed dates are checked separately below.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const CellValue value = CellValue::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(value.kind, c.kind);
        EXPECT_EQ(value.format, QString::fromUtf8(c.format));
        if (c.kind == K::Number)
            EXPECT_DOUBLE_EQ(value.number, c.number);
    }
    EXPECT_EQ(CellValue::parse(QStringLiteral("25/12/2026 14:05:09")).dateTime,
              QDateTime(QDate(2026, 12, 25), QTime(14, 5, 9)));
    EXPECT_EQ(CellValue::parse(QStringLiteral("2026-12-25")).dateTime.date(), QDate(2026, 12, 25));
}

} // namespace
} // namespace vq

/*
 * Tests TVQFunctionLibrary, the built-in function table, by evaluating calls to each function with
 * right and wrong arguments. A failed argument check gives an error value with a message for that
 * function, not an exception. It also checks the date and time text helpers, and the order,
 * case-insensitive lookup and aggregate flags of the table.
 */
#include "ExprTestSupport.h"

#include "engine/expr/DateTimeText.h"
#include "engine/expr/TVQFunctionLibrary.h"

#include <QDate>

using namespace vq;
using namespace vq::test;

namespace {

class LibraryFunctionTest : public ExprTest
{};

TEST_F(LibraryFunctionTest, EveryFunctionWithRightAndWrongArguments)
{
    // IF needs a boolean condition and three arguments, and the branch it does not take is never
    // evaluated. STR replaces an incoming error with "Conversion error", while UPPER, LOWER and
    // PRETTY pass it through. INT truncates toward zero and leaves values outside the integer
    // range as floats. An infinite value makes FORMATNUMERIC fail, and an empty format gives the
    // plain text.
    const struct
    {
        const char *expression;
        const char *result;
    } cases[] = {
        {"IF(1 < 2, 'yes', 'no')", "string yes"},
        {"IF(FALSE, 1, 2.5)", "float 2.5"},
        {"IF(TRUE, 1, 1 / 0)", "integer 1"},
        {"IF(1, 2, 3)", "error Wrong arguments for IF"},
        {"IF(TRUE, 1)", "error Wrong arguments for IF"},
        {"IF(1 / 0, 1, 2)", "error Wrong arguments for IF"},

        {"STR(42)", "string 42"},
        {"STR(2.5)", "string 2.5"},
        {"STR(1 / 3)", "string 0.333333333333333"},
        {"STR(TRUE)", "string True"},
        {"STR('x')", "error Conversion error"},
        {"STR(1 / 0)", "error Conversion error"},
        {"STR(1, 2)", "error Conversion error"},
        {"STR()", "error Conversion error"},

        {"UPPER('ação')", "string AÇÃO"},
        {"LOWER('AbÇ')", "string abç"},
        {"upper('x') + lower('Y')", "string Xy"},
        {"UPPER(5)", "error Wrong arguments for UPPER"},
        {"LOWER(TRUE)", "error Wrong arguments for LOWER"},
        {"UPPER(1 / 0)", "error Cannot divide by 0"},
        {"UPPER()", "error Missing argument for UPPER"},
        {"LOWER('a', 'b')", "error Missing argument for LOWER"},

        {"PRETTY('jOÃO sILVA')", "string João silva"},
        {"PRETTY('x')", "string X"},
        {"PRETTY('')", "string "},
        {"PRETTY(1)", "error Wrong arguments for PRETTY"},
        {"PRETTY(1 / 0)", "error Cannot divide by 0"},
        {"PRETTY()", "error Missing argument for PRETTY"},

        {"TYPEOF(TIME)", "string STRING"},
        {"TYPEOF(DATE())", "string STRING"},
        {"TIME(1)", "error Too many arguments"},
        {"DATE('x')", "error Too many arguments"},

        {"COPY('abcdef', 2, 3)", "string bcd"},
        {"COPY('abc', 0, 2)", "string ab"},
        {"COPY('abc', 0 - 3, 2)", "string ab"},
        {"COPY('abc', 2, 10)", "string bc"},
        {"COPY('abc', 4, 1)", "string "},
        {"COPY('abc', 1, 0 - 1)", "string "},
        {"COPY('abc', 2.0, 1)", "error Wrong arguments for COPY"},
        {"COPY('abc', 1)", "error Wrong arguments for COPY"},
        {"COPY(123, 1, 1)", "error Wrong arguments for COPY"},
        // a character outside the basic plane is never split
        {"COPY('a😀b', 3, 2)", "string b"},
        {"COPY('a😀b', 1, 2)", "string a"},
        {"COPY('a😀b', 2, 2)", "string 😀"},

        {"TRUE", "boolean True"},
        {"FALSE()", "boolean False"},
        {"TRUE(1)", "error Too many arguments"},
        {"FALSE(FALSE)", "error Too many arguments"},

        {"INT(7)", "integer 7"},
        {"INT(7.9)", "integer 7"},
        {"INT(0 - 7.9)", "integer -7"},
        {"INT(1E20)", "float 1E20"},
        {"INT('7')", "error Wrong arguments for INT"},
        {"INT()", "error Wrong arguments for INT"},

        {"FRAC(7)", "float 0"},
        {"FRAC(0 - 2.25)", "float -0.25"},
        {"FRAC('x')", "error Wrong arguments for FRAC"},
        {"FRAC(1, 2)", "error Wrong arguments for FRAC"},

        {"SQRT(16)", "float 4"},
        {"SQRT(2.25)", "float 1.5"},
        {"SQRT(0)", "float 0"},
        {"SQRT(0 - 4)", "error Invalid argument to SQRT function"},
        {"SQRT('16')", "error Invalid argument to SQRT function"},
        {"SQRT(1, 2)", "error Invalid argument to SQRT function"},

        {"DIV(7, 2)", "integer 3"},
        {"DIV(0 - 7, 2)", "integer -3"},
        {"DIV(7.5, 2)", "integer 4"},
        {"DIV(6.5, 2)", "integer 3"},
        {"DIV(7, 0)", "error Division by Zero"},
        {"DIV(7, 0.4)", "error Division by Zero"},
        {"DIV(0 - 2147483647 - 1, 0 - 1)", "float 2147483648"},
        {"DIV(7)", "error Wrong arguments for DIV"},
        {"DIV('7', 2)", "error Wrong arguments for DIV"},

        {"TYPEOF(1)", "string INTEGER"},
        {"TYPEOF(1.5)", "string FLOAT"},
        {"TYPEOF('a')", "string STRING"},
        {"TYPEOF(TRUE)", "string BOOLEAN"},
        {"TYPEOF(1 / 0)", "string ERROR"},
        {"TYPEOF()", "error Wrong arguments for TypeOf"},
        {"TYPEOF(1, 2)", "error Wrong arguments for TypeOf"},

        {"FORMATNUMERIC('#,##0.00', 1234.5)", "string 1,234.50"},
        {"FORMATNUMERIC('0.00', 7)", "string 7.00"},
        {"FORMATNUMERIC('', 2.5)", "string 2.5"},
        {"FORMATNUMERIC('\"x', 1)", "error Invalid format or value specified"},
        {"FORMATNUMERIC('0', 1E308 * 10)", "error Invalid format or value specified"},
        {"FORMATNUMERIC(1, 2)", "error Wrong arguments for FORMATNUMERIC"},
        {"FORMATNUMERIC('0', '1')", "error Wrong arguments for FORMATNUMERIC"},
        {"FORMATNUMERIC('0')", "error Wrong arguments for FORMATNUMERIC"},

        // aggregates outside aggregate passes show their cleared running values
        {"SUM(5)", "integer 0"},
        {"MAX(5)", "integer 0"},
        {"MIN('x')", "integer 0"},
        {"AVERAGE(5)", "float 0"},
        {"COUNT", "integer 0"},
        {"COUNT(1)", "error COUNT - Too many arguments"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(evaluate(QString::fromUtf8(c.expression)), QString::fromUtf8(c.result))
            << c.expression;
}

TEST_F(LibraryFunctionTest, DateAndTimeAreTodaysTexts)
{
    TVQEvaluator evaluator;
    evaluator.prepare(QStringLiteral("DATE"));
    const QDate before = QDate::currentDate();
    // The text is read between two date samples, so a run that crosses midnight still matches one
    // of them.
    const QString text = evaluator.value().string();
    const QDate after = QDate::currentDate();
    EXPECT_TRUE(text == dateText(before) || text == dateText(after)) << text.toStdString();
    // Only the year is checked, since the rest of the date text's layout is not fixed here, while
    // timeText is a zero-padded 24-hour text.
    EXPECT_TRUE(dateText(QDate(2024, 3, 1)).contains(QLatin1String("2024")));
    EXPECT_EQ(timeText(QTime(14, 5, 9)), QStringLiteral("14:05:09"));
}

TEST_F(LibraryFunctionTest, TableHoldsTheTwentyOneFunctionsInOrder)
{
    const QStringList expected = {"IF",      "STR",    "UPPER",        "LOWER", "PRETTY", "TIME",
                                  "DATE",    "COPY",   "SUM",          "COUNT", "MAX",    "MIN",
                                  "AVERAGE", "TRUE",   "FALSE",        "INT",   "FRAC",   "SQRT",
                                  "DIV",     "TYPEOF", "FORMATNUMERIC"};
    const TVQFunctionLibrary &library = TVQFunctionLibrary::instance();
    QStringList names;
    for (const auto &entry : library.entries())
        names << entry.name;
    EXPECT_EQ(names, expected);
    // find ignores case and returns nullptr for an unknown name.
    ASSERT_NE(library.find(QStringLiteral("formatNumeric")), nullptr);
    EXPECT_EQ(library.find(QStringLiteral("COPY"))->typeCode, QStringLiteral("7SNN"));
    EXPECT_EQ(library.find(QStringLiteral("if"))->syntax, QStringLiteral("IF(<Exp>, <X>, <Y>)"));
    EXPECT_EQ(library.find(QStringLiteral("nope")), nullptr);
    int aggregates = 0;
    // A function counts only when both its table entry and the element it creates are aggregates,
    // and the five expected are SUM, COUNT, MAX, MIN and AVERAGE.
    for (const auto &entry : library.entries())
        aggregates += entry.isAggregate() && entry.createElement()->isAggregate();
    EXPECT_EQ(aggregates, 5);
}

} // namespace

#include "ExprTestSupport.h"

#include "engine/expr/ExpressionPreparer.h"
#include "engine/expr/MemoryFieldSource.h"

using namespace vq;
using namespace vq::test;

namespace {

class ExpressionPreparerTest : public ExprTest
{};

// Prefix order: an operator before its left and right operand, a function before its
// arguments and ")" (the argument end); see TVQEvElement::describe().
TEST_F(ExpressionPreparerTest, BuildsThePrefixSequence)
{
    const struct
    {
        const char *expression;
        const char *sequence;
    } cases[] = {
        // chains run from the left through the sign exchange in the right part
        {"10 - 3 + 2", "- 10 - 3 2"},
        {"10 - 3 - 2 + 1", "- 10 + 3 - 2 1"},
        {"12 / 3 * 2", "/ 12 / 3 2"},
        {"2 * 3 + 4", "+ * 2 3 4"},
        {"1 + 2 * 3", "+ 1 * 2 3"},
        {"10 - (3 + 2)", "- 10 + 3 2"},
        // one comparison only: the right part is not split again
        {"1 < 2", "< 1 2"},
        {"1 <= 2", "<= 1 2"},
        {"1 <> 2", "<> 1 2"},
        {"1 >= 2", ">= 1 2"},
        {"1 > 2", "> 1 2"},
        {"1 = 2", "= 1 2"},
        {"1 = 1 = 1", "= 1 !Illegal character in numeric contant \"1 = 1\""},
        // words need blanks on both sides; "or" binds like "+", "and" like "*"
        {"TRUE or FALSE and TRUE", "OR TRUE( ) AND FALSE( ) TRUE( )"},
        {"TRUE OR FALSE", "OR TRUE( ) FALSE( )"},
        {"TRUE And FALSE", "AND TRUE( ) FALSE( )"},
        // operators are not seen at the first or last character, nor in strings and brackets
        {"-5", "- 0 5"},
        {"+5", "5"},
        {"1+", "!Illegal character in numeric contant \"1+\""},
        {"1+ ", "+ 1 !Error in expression : "},
        {"'a+b' + 'c'", "+ 'a+b' 'c'"},
        {"'it''s'", "'it''s'"},
        {"1E+5", "+ !Illegal character in numeric contant \"1E\" 5"},
        // "not" is the first three letters, whatever follows
        {"not TRUE", "NOT TRUE( )"},
        {"NOT(1 > 2)", "NOT > 1 2"},
        {"nothing", "NOT !Unknown function : HING"},
        // factors
        {"", "' '"},
        {"'", "''"},
        {"(1 + 2", "!Missing )"},
        {"'abc", "!Missing '"},
        {"[abc", "!Missing ]"},
        {"()", "!Error in expression : "},
        {"#1", "!Error in expression : #1"},
        {"12abc", "!Illegal character in numeric contant \"12abc\""},
        {"1.2.3", "!Illegal character in numeric contant \"1.2.3\""},
        // names and calls
        {"SUM", "SUM( )"},
        {"count", "COUNT( )"},
        {"IF()", "IF( )"},
        {"IF( )", "IF( !Error in expression :  )"},
        {"COPY('a,b', 1, (2))", "COPY( 'a,b' 1 2 )"},
        {"IF(1 < 2, 'x', IF(TRUE, 1, 2))", "IF( < 1 2 'x' IF( TRUE( ) 1 2 ) )"},
        {"FOO(1)", "!Unknown function : FOO"},
        {"foo(1", "!Unknown function : "},
        {"SUM (1)", "!Unknown function : SUM "},
        {"foo", "!Unknown function : FOO"},
        {"[foo bar]", "!Unknown function : foo bar"},
        {"[COUNT]", "!Unknown function : COUNT"},
        {"AppName", "@APPNAME"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sequence(QString::fromUtf8(c.expression)), QString::fromUtf8(c.sequence))
            << c.expression;
}

TEST_F(ExpressionPreparerTest, BracketsKeepOperatorsInFieldNames)
{
    MemoryFieldSource source(QStringLiteral("T"));
    source.addField(QStringLiteral("A-B"), FieldKind::Integer, 10);
    source.addField(QStringLiteral("C+D"), FieldKind::Integer, 3);
    source.addField(QStringLiteral("E"), FieldKind::Integer, 1);
    // The exchange on the right part of "-" must leave the bracketed name alone.
    EXPECT_EQ(sequence(QStringLiteral("[A-B] - [C+D] + E"), {&source}),
              QStringLiteral("- [T.A-B] - [T.C+D] [T.E]"));
    EXPECT_EQ(evaluate(QStringLiteral("[A-B] - [C+D] + E"), {&source}),
              QStringLiteral("integer 8"));
    EXPECT_EQ(evaluate(QStringLiteral("100 / [A-B] * 2"), {&source}), QStringLiteral("float 20"));
}

TEST_F(ExpressionPreparerTest, TooDeepNestingBecomesAnErrorInsteadOfExhaustingTheStack)
{
    const int levels = ExpressionPreparer::maxDepth();
    const QString nested =
        QString(levels, QLatin1Char('(')) + QLatin1Char('1') + QString(levels, QLatin1Char(')'));
    EXPECT_EQ(evaluate(nested), QStringLiteral("error Expression too complex"));

    QStringList terms(5000, QStringLiteral("1"));
    EXPECT_EQ(evaluate(terms.join(QLatin1Char('+'))),
              QStringLiteral("error Expression too complex"));

    // Everyday nesting is far from the limit.
    const QString modest =
        QString(100, QLatin1Char('(')) + QLatin1Char('1') + QString(100, QLatin1Char(')'));
    EXPECT_EQ(evaluate(modest), QStringLiteral("integer 1"));
    terms = QStringList(500, QStringLiteral("1"));
    EXPECT_EQ(evaluate(terms.join(QLatin1Char('-'))), QStringLiteral("integer -498"));
}

} // namespace

/*
 * Exercises the binary operators of the expression evaluator through evaluate, whose output is the
 * result's kind followed by its text, or "error" followed by a message. A table gives the expected
 * output of each operator for all sixteen pairings of integer, float, string and boolean operands.
 * Further tests check that a failing operand overrides the operator, with the left one reported
 * first. They also cover 32-bit overflow into floats, text ordering, the 255-character cap on
 * concatenation, and code-point comparison above the basic plane.
 */
#include "ExprTestSupport.h"

#include "engine/expr/TVQEvElementOperator.h"

using namespace vq;
using namespace vq::test;

namespace {

class OperatorTest : public ExprTest
{};

// Operands of each kind; left and right differ so that comparisons say something.
const char *const leftOperands[] = {"7", "2.5", "'ab'", "TRUE"};
// Matched index by index with leftOperands, so column l * 4 + r uses leftOperands[l] and
// rightOperands[r]. For example, 7 and 2 give "integer 9" for "+".
const char *const rightOperands[] = {"2", "0.5", "'b'", "FALSE"};

// One row per operator; columns are the 16 pairs (left kind, right kind) in the order
// integer, float, string, boolean for the left and, within it, for the right. Mixed kinds
// other than integer with float meet as texts ("7" and "False", "True" and "0.5").
struct Row
{
    // Spliced between the operands exactly as written, so "or" and "and" are tested in lower case.
    const char *op;
    // Indexed l * 4 + r. For "+", a float left (l = 1) with a string right (r = 2) is entry 6,
    // "string 2.5b".
    const char *results[16];
};

// Several rows show rules worth noting. "/" on two integers still gives a float (7 / 2 is 3.5).
// "or" and "and" on integers work bit by bit (7 | 2 = 7, 7 & 2 = 2). "=" is False everywhere only
// because each left operand differs from its right one. Mixed kinds compare as text, so TRUE < 'b'
// is True because 'T' (84) sorts before 'b' (98).
const Row rows[] = {
    {"<",
     {"boolean False", "boolean False", "boolean True", "boolean True", "boolean False",
      "boolean False", "boolean True", "boolean True", "boolean False", "boolean False",
      "boolean True", "boolean False", "boolean False", "boolean False", "boolean True",
      "error Operator < is not compatible with boolean expressions"}},
    {"<=",
     {"boolean False", "boolean False", "boolean True", "boolean True", "boolean False",
      "boolean False", "boolean True", "boolean True", "boolean False", "boolean False",
      "boolean True", "boolean False", "boolean False", "boolean False", "boolean True",
      "error Operator <= is not compatible with boolean expressions"}},
    {">",
     {"boolean True", "boolean True", "boolean False", "boolean False", "boolean True",
      "boolean True", "boolean False", "boolean False", "boolean True", "boolean True",
      "boolean False", "boolean True", "boolean True", "boolean True", "boolean False",
      "error Operator > is not compatible with boolean expressions"}},
    {">=",
     {"boolean True", "boolean True", "boolean False", "boolean False", "boolean True",
      "boolean True", "boolean False", "boolean False", "boolean True", "boolean True",
      "boolean False", "boolean True", "boolean True", "boolean True", "boolean False",
      "error Operator >= is not compatible with boolean expressions"}},
    {"=",
     {"boolean False", "boolean False", "boolean False", "boolean False", "boolean False",
      "boolean False", "boolean False", "boolean False", "boolean False", "boolean False",
      "boolean False", "boolean False", "boolean False", "boolean False", "boolean False",
      "boolean False"}},
    {"<>",
     {"boolean True", "boolean True", "boolean True", "boolean True", "boolean True",
      "boolean True", "boolean True", "boolean True", "boolean True", "boolean True",
      "boolean True", "boolean True", "boolean True", "boolean True", "boolean True",
      "boolean True"}},
    {"+",
     {"integer 9", "float 7.5", "string 7b", "string 7False", "float 4.5", "float 3", "string 2.5b",
      "string 2.5False", "string ab2", "string ab0.5", "string abb", "string abFalse",
      "string True2", "string True0.5", "string Trueb", "error Cannot add boolean expressions"}},
    {"-",
     {"integer 5", "float 6.5", "error Cannot subtract string expressions",
      "error Cannot subtract string expressions", "float 0.5", "float 2",
      "error Cannot subtract string expressions", "error Cannot subtract string expressions",
      "error Cannot subtract string expressions", "error Cannot subtract string expressions",
      "error Cannot subtract string expressions", "error Cannot subtract string expressions",
      "error Cannot subtract string expressions", "error Cannot subtract string expressions",
      "error Cannot subtract string expressions", "error Cannot subtract boolean expressions"}},
    {"*",
     {"integer 14", "float 3.5", "error Cannot multiply string expressions",
      "error Cannot multiply string expressions", "float 5", "float 1.25",
      "error Cannot multiply string expressions", "error Cannot multiply string expressions",
      "error Cannot multiply string expressions", "error Cannot multiply string expressions",
      "error Cannot multiply string expressions", "error Cannot multiply string expressions",
      "error Cannot multiply string expressions", "error Cannot multiply string expressions",
      "error Cannot multiply string expressions", "error Cannot multiply boolean expressions"}},
    {"/",
     {"float 3.5", "float 14", "error Cannot divide string expressions",
      "error Cannot divide string expressions", "float 1.25", "float 5",
      "error Cannot divide string expressions", "error Cannot divide string expressions",
      "error Cannot divide string expressions", "error Cannot divide string expressions",
      "error Cannot divide string expressions", "error Cannot divide string expressions",
      "error Cannot divide string expressions", "error Cannot divide string expressions",
      "error Cannot divide string expressions", "error Cannot divide boolean expressions"}},
    {"or",
     {"integer 7", "error Operator OR is not compatible with numeric expressions",
      "error Operator OR is not compatible with string expressions",
      "error Operator OR is not compatible with string expressions",
      "error Operator OR is not compatible with numeric expressions",
      "error Operator OR is not compatible with numeric expressions",
      "error Operator OR is not compatible with string expressions",
      "error Operator OR is not compatible with string expressions",
      "error Operator OR is not compatible with string expressions",
      "error Operator OR is not compatible with string expressions",
      "error Operator OR is not compatible with string expressions",
      "error Operator OR is not compatible with string expressions",
      "error Operator OR is not compatible with string expressions",
      "error Operator OR is not compatible with string expressions",
      "error Operator OR is not compatible with string expressions", "boolean True"}},
    {"and",
     {"integer 2", "error Operator AND is not compatible with numeric expressions",
      "error Operator AND is not compatible with string expressions",
      "error Operator AND is not compatible with string expressions",
      "error Operator AND is not compatible with numeric expressions",
      "error Operator AND is not compatible with numeric expressions",
      "error Operator AND is not compatible with string expressions",
      "error Operator AND is not compatible with string expressions",
      "error Operator AND is not compatible with string expressions",
      "error Operator AND is not compatible with string expressions",
      "error Operator AND is not compatible with string expressions",
      "error Operator AND is not compatible with string expressions",
      "error Operator AND is not compatible with string expressions",
      "error Operator AND is not compatible with string expressions",
      "error Operator AND is not compatible with string expressions", "boolean False"}},
};

// Builds "left op right" for every pairing, for example "2.5 - 'b'", and compares it with the row
// entry at l * 4 + r.
TEST_F(OperatorTest, EveryOperatorOnEveryPairOfKinds)
{
    for (const Row &row : rows) {
        for (int l = 0; l < 4; ++l) {
            for (int r = 0; r < 4; ++r) {
                const QString expression =
                    QStringLiteral("%1 %2 %3")
                        .arg(QLatin1String(leftOperands[l]), QLatin1String(row.op),
                             QLatin1String(rightOperands[r]));
                EXPECT_EQ(evaluate(expression), QLatin1String(row.results[l * 4 + r]))
                    << expression.toStdString();
            }
        }
    }
}

// A failing operand makes the whole expression fail with that operand's own message, whatever the
// operator or the other operand's kind. When both sides fail, only the left message is reported.
TEST_F(OperatorTest, AnErrorOperandWinsTheLeftOneFirst)
{
    // The parentheses keep the division a single operand, so its "Cannot divide by 0" error
    // becomes the left side.
    const QString leftError = QStringLiteral("(1 / 0)");
    // Evaluates to a second, distinguishable error, "Unknown function : nope", for the right side.
    const QString rightError = QStringLiteral("[nope]");
    for (const Row &row : rows) {
        const QString op = QLatin1String(row.op);
        for (const char *other : leftOperands) {
            const QString operand = QLatin1String(other);
            EXPECT_EQ(evaluate(leftError + ' ' + op + ' ' + operand),
                      QStringLiteral("error Cannot divide by 0"))
                << row.op << ' ' << other;
            EXPECT_EQ(evaluate(operand + ' ' + op + ' ' + rightError),
                      QStringLiteral("error Unknown function : nope"))
                << row.op << ' ' << other;
        }
        // Both operands fail here, so the expected message is the left one.
        EXPECT_EQ(evaluate(leftError + ' ' + op + ' ' + rightError),
                  QStringLiteral("error Cannot divide by 0"))
            << row.op;
    }
}

TEST_F(OperatorTest, ArithmeticEdges)
{
    // 2147483647 + 1 goes past the 32-bit maximum and comes back as float 2147483648. A literal
    // beyond 32 bits is a float from the start. 12 or 3 is 1100 | 0011 = 1111 = 15, and 12 and 6
    // is 1100 & 0110 = 0100 = 4. 'B' < 'a' because 66 < 97, and 'ç' (U+00E7) sorts above 'z'
    // (U+007A). 0.1 + 0.2 = 0.3 is False because the comparison uses the exact doubles, even
    // though both are displayed as 0.3.
    const struct
    {
        const char *expression;
        const char *result;
    } cases[] = {
        {"7 / 0", "error Cannot divide by 0"},
        {"7.5 / 0.0", "error Cannot divide by 0"},
        {"7 / 0.0", "error Cannot divide by 0"},
        {"6 / 3", "float 2"},
        // integers that leave 32 bits carry on as floats rather than wrap around
        {"2147483647 + 1", "float 2147483648"},
        {"0 - 2147483647 - 2", "float -2147483649"},
        {"65536 * 65536", "float 4294967296"},
        {"2147483647 + 0", "integer 2147483647"},
        {"2147483648", "float 2147483648"},
        {"12 or 3", "integer 15"},
        {"12 and 6", "integer 4"},
        // texts compare by character code, case-sensitive, a prefix first
        {"'x' = 'X'", "boolean False"},
        {"'B' < 'a'", "boolean True"},
        {"'ab' < 'abc'", "boolean True"},
        {"'' < 'a'", "boolean True"},
        {"'ção' > 'cz'", "boolean True"},
        {"1 = '1'", "boolean True"},
        {"1.0 = 1", "boolean True"},
        {"0.1 + 0.2 = 0.3", "boolean False"},
    };
    // The expression is streamed on failure to name the row.
    for (const auto &c : cases)
        EXPECT_EQ(evaluate(QString::fromUtf8(c.expression)), QString::fromUtf8(c.result))
            << c.expression;
}

// Two 200-character strings make 400 characters, which are cut to 255: all 200 'a' characters
// followed by the first 55 'b' characters.
TEST_F(OperatorTest, ConcatenationIsCutAt255Characters)
{
    const QString a(200, QLatin1Char('a'));
    const QString b(200, QLatin1Char('b'));
    // The evaluator is used directly so the kind and the raw string can be checked on TVQEvResult
    // itself, without the text prefix that evaluate adds.
    TVQEvaluator evaluator;
    // prepare must come before value; the source is the two quoted literals joined with " + ".
    evaluator.prepare(QLatin1Char('\'') + a + QStringLiteral("' + '") + b + QLatin1Char('\''));
    const TVQEvResult value = evaluator.value();
    ASSERT_EQ(value.kind(), TVQEvResult::Kind::String);
    EXPECT_EQ(value.string(), a + b.left(55));
}

// In UTF-16, U+1F600 is the pair D83D DE00. Comparing by units would put D83D below FFFD, so the
// expected 1 shows that the comparison uses whole code points.
TEST_F(OperatorTest, TextsCompareByCodePointBeyondTheBasicPlane)
{
    // U+1F600 is above U+FFFD although its first UTF-16 unit is smaller.
    EXPECT_EQ(
        TVQEvResult::compareTexts(QString::fromUtf8("\xF0\x9F\x98\x80"), QString(QChar(0xFFFD))),
        1);
}

} // namespace

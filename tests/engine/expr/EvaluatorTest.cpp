/*
 * Runs whole expressions through TVQEvaluator by means of the evaluate helper and compares results
 * as "kind text". It covers operator order, mixed kinds, number and string literals, errors that
 * come back as values, the value each FieldKind gives, dataset-qualified names, the cut of long
 * texts, and a list of malformed texts that must never throw.
 */
#include "ExprTestSupport.h"

#include "engine/expr/DateTimeText.h"
#include "engine/expr/MemoryFieldSource.h"

#include <QDate>
#include <QDateTime>

using namespace vq;
using namespace vq::test;

namespace {

class EvaluatorTest : public ExprTest
{};

TEST_F(EvaluatorTest, EdgeCasesOfTheLanguage)
{
    // "/" always gives a float (12 / 3 * 2 gives float 8). "+" with a string operand joins texts,
    // so TRUE + 1 gives "True1". String equality is case-sensitive, and NOT accepts only booleans.
    // A sign inside an exponent is taken as an operator, which leaves "1E" or "1.5e" as a bad
    // number. Numbers past the 32-bit range become floats. An empty expression gives a
    // single-space string. A minus is accepted only as the first character, so "2 * -3" fails.
    const struct
    {
        const char *expression;
        const char *result;
    } cases[] = {
        {"10 - 3 + 2", "integer 9"},
        {"12 / 3 * 2", "float 8"},
        {"2 * 3 + 4", "integer 10"},
        {"7 / 2", "float 3.5"},
        {"DIV(7, 2)", "integer 3"},
        {"DIV(7.5, 2)", "integer 4"},
        {"'Total: ' + 5", "string Total: 5"},
        {"5 = '5'", "boolean True"},
        {"TRUE + 1", "string True1"},
        {"'x' = 'X'", "boolean False"},
        {"not TRUE", "boolean False"},
        {"NOT FALSE", "boolean True"},
        {"not 5", "error Invalid use of NOT"},
        {"not (1 > 2)", "boolean True"},
        {"(1 + 2", "error Missing )"},
        {"nome", "error Unknown function : NOME"},
        {"-5 + 3", "integer -2"},
        {"-(2 + 3) * 2", "integer -10"},
        {"1E5", "float 100000"},
        {"1.5e-3", "error Illegal character in numeric contant \"1.5e\""},
        {"1E+5", "error Illegal character in numeric contant \"1E\""},
        {"2147483647", "integer 2147483647"},
        {"99999999999", "float 99999999999"},
        {"", "string  "},
        {"   ", "error Error in expression : "},
        {"'a' + 'b' = 'ab'", "boolean True"},
        {"(1 < 2) = TRUE", "boolean True"},
        {"2 * -3", "error Error in expression : "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(evaluate(QString::fromUtf8(c.expression)), QString::fromUtf8(c.result))
            << c.expression;
}

TEST_F(EvaluatorTest, FieldKindsGiveTheirValues)
{
    MemoryFieldSource source(QStringLiteral("Q"));
    const QDate date(2024, 3, 1);
    const QDateTime stamp(date, QTime(10, 30));
    // Currency and Bcd give floats, SmallInt and Word give integers, and Date and DateTime become
    // strings through dateText and dateTimeText. Time, Memo, Blob and Other give the "unknown
    // type" error. An invalid QVariant gives the kind's empty value. BIG is 2^40, too large for 32
    // bits, so it comes back as a float.
    const struct
    {
        const char *field;
        FieldKind kind;
        QVariant value;
        QString result;
    } cases[] = {
        {"S", FieldKind::String, QStringLiteral("abc"), "string abc"},
        {"I", FieldKind::Integer, 42, "integer 42"},
        {"SI", FieldKind::SmallInt, -7, "integer -7"},
        {"W", FieldKind::Word, 65535, "integer 65535"},
        {"F", FieldKind::Float, 2.5, "float 2.5"},
        {"C", FieldKind::Currency, 10.25, "float 10.25"},
        {"B", FieldKind::Bcd, 3.0, "float 3"},
        {"L", FieldKind::Boolean, true, "boolean True"},
        {"D", FieldKind::Date, date, QStringLiteral("string ") + dateText(date)},
        {"DT", FieldKind::DateTime, stamp, QStringLiteral("string ") + dateTimeText(stamp)},
        {"T", FieldKind::Time, QTime(10, 30), "error Field T is of unknown type"},
        {"M", FieldKind::Memo, QStringLiteral("long"), "error Field M is of unknown type"},
        {"BLOB", FieldKind::Blob, QByteArray("x"), "error Field BLOB is of unknown type"},
        {"O", FieldKind::Other, QByteArray("x"), "error Field O is of unknown type"},
        // empty fields
        {"NS", FieldKind::String, QVariant(), "string "},
        {"NI", FieldKind::Integer, QVariant(), "integer 0"},
        {"NF", FieldKind::Float, QVariant(), "float 0"},
        {"NL", FieldKind::Boolean, QVariant(), "boolean False"},
        {"ND", FieldKind::Date, QVariant(), "string "},
        // a source that breaks the 32-bit promise
        {"BIG", FieldKind::Integer, qlonglong(1) << 40, "float 1099511627776"},
    };
    // All fields are added before any lookup, so each name is found among all the others.
    for (const auto &c : cases)
        source.addField(QLatin1String(c.field), c.kind, c.value);
    for (const auto &c : cases)
        EXPECT_EQ(evaluate(QLatin1String(c.field), {&source}), c.result) << c.field;
    EXPECT_EQ(evaluate(QStringLiteral("s + 'd'"), {&source}), QStringLiteral("string abcd"));
    // 42 * 2.5 gives 105, and mixing an integer with a float gives a float.
    EXPECT_EQ(evaluate(QStringLiteral("I * F"), {&source}), QStringLiteral("float 105"));
}

TEST_F(EvaluatorTest, NamesSearchTheDatasetsInOrder)
{
    MemoryFieldSource orders(QStringLiteral("Pedidos"));
    orders.addField(QStringLiteral("ID"), FieldKind::Integer, 1);
    orders.addField(QStringLiteral("TOTAL"), FieldKind::Float, 9.5);
    MemoryFieldSource items(QStringLiteral("Itens"));
    items.addField(QStringLiteral("ID"), FieldKind::Integer, 2);
    items.addField(QStringLiteral("QTD"), FieldKind::Integer, 3);
    // Both sources have ID, so the order of this list decides which one an unqualified name finds.
    const QList<const FieldSource *> both = {&orders, &items};
    // An unqualified name comes from the first dataset that has it. A "SOURCE.FIELD" prefix
    // ignores case and searches only that dataset, so Itens.TOTAL fails although Pedidos has
    // TOTAL. "[.ID]", with an empty prefix, falls back to the ordered search. Bracketed names keep
    // their case in the error text; others are upper-cased.
    const struct
    {
        const char *expression;
        const char *result;
    } cases[] = {
        {"ID", "integer 1"},
        {"id", "integer 1"},
        {"QTD", "integer 3"},
        {"ITENS.ID", "integer 2"},
        {"itens.id + pedidos.id", "integer 3"},
        {"[Itens.ID]", "integer 2"},
        {"[.ID]", "integer 1"},
        {"Itens.TOTAL", "error Unknown function : ITENS.TOTAL"},
        {"Outros.ID", "error Unknown function : OUTROS.ID"},
        {"[pedidos.nada]", "error Unknown function : pedidos.nada"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(evaluate(QLatin1String(c.expression), both), QLatin1String(c.result))
            << c.expression;
}

TEST_F(EvaluatorTest, LongTextsAreCut)
{
    // 300 characters is more than MaxTextLength, so both a string literal and the text of the
    // value for an unknown bracketed name are cut to that length.
    const QString longText(300, QLatin1Char('x'));
    TVQEvaluator evaluator;
    evaluator.prepare(QLatin1Char('\'') + longText + QLatin1Char('\''));
    EXPECT_EQ(evaluator.value().string().size(), TVQEvResult::MaxTextLength);
    evaluator.prepare(QStringLiteral("[") + longText + QStringLiteral("]"));
    EXPECT_EQ(evaluator.value().string().size(), TVQEvResult::MaxTextLength);
    // A character outside the basic plane is not split in two by the cut.
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    // The text is 254 letters plus the two UTF-16 units of the emoji. The cut keeps only the 254
    // letters and drops both halves of the pair together.
    const QString text = QString(254, QLatin1Char('a')) + smile;
    EXPECT_EQ(TVQEvResult::fromString(text).string(), QString(254, QLatin1Char('a')));
}

// Whatever the text, preparing and evaluating give a value and never throw.
TEST_F(EvaluatorTest, NoTextMakesItThrow)
{
    MemoryFieldSource source(QStringLiteral("Q"));
    source.addField(QStringLiteral("A"), FieldKind::Integer, 1);
    // The texts cover unbalanced brackets and quotes, operators with no operand, empty calls,
    // words used as operators, stray separators and non-ASCII characters.
    const char *const texts[] = {
        "(((",
        ")))",
        "'",
        "''''",
        "[",
        "]",
        "[]",
        "[[",
        "]]",
        "not",
        "NOT NOT TRUE",
        ",",
        "IF(",
        "IF(,,)",
        "1..2",
        "0x10",
        "é",
        "\t",
        "a.b.c",
        "Q.",
        ".A",
        "()()",
        "(1)(2)",
        "1 2",
        "'a' 'b'",
        "SUM(SUM(SUM(A)))",
        "COUNT()()",
        "=",
        "<>",
        "< >",
        "1 <",
        "> 1",
        " or ",
        " and ",
        "a or",
        "+-+-",
        "--1",
        "-",
        "+",
        "*",
        "/",
        "1/",
        "{A}",
        "A)",
        "(A",
        "'A",
        "A'",
        "[A",
        "A]",
    };
    TVQEvEnvironment functions;
    functions.addReportDefaults();
    // LOOP calls itself, so texts that reach it also exercise the recursion path.
    functions.setFunction(QStringLiteral("LOOP"), QStringLiteral("LOOP"));
    functions.prepare({&source});
    for (const char *text : texts) {
        // A new evaluator for each text keeps the state of one attempt out of the next.
        TVQEvaluator evaluator;
        evaluator.setDataSets({&source});
        evaluator.setEnvironment(&functions);
        // aggregate, reset and a second value run after the failed preparation too, so every call
        // must cope with an error result.
        EXPECT_NO_THROW({
            evaluator.prepare(QString::fromUtf8(text));
            evaluator.value();
            evaluator.aggregate();
            evaluator.reset();
            evaluator.value();
        }) << text;
    }
    functions.unprepare();
}

} // namespace

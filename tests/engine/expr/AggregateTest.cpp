/*
 * Tests the aggregate functions of TVQEvaluator over an in-memory data set T with one field X.
 * Each run attaches the data set, prepares the expression and resets, then sets X and calls
 * aggregate() once per record. It collects the value shown after each pass. The tests cover
 * running results, reset, how kinds of value and errors mix into the running value, which
 * expressions count as aggregates, and that only aggregate() advances them.
 */
#include "ExprTestSupport.h"

#include "engine/expr/MemoryFieldSource.h"

using namespace vq;
using namespace vq::test;

namespace {

// One field X whose kind and value change from record to record.
class AggregateTest : public ExprTest
{
protected:
    // X is field 0, an integer 0 until a record sets it.
    AggregateTest() { m_source.addField(QStringLiteral("X"), FieldKind::Integer, 0); }

    // Prepares expression, then makes one aggregate pass per record and returns the value
    // shown after each pass.
    QStringList run(const QString &expression, const QList<QVariant> &records)
    {
        m_evaluator.setDataSets({&m_source});
        m_evaluator.prepare(expression);
        // The reset follows prepare, so nothing from an earlier run carries into the first record.
        m_evaluator.reset();
        QStringList shownValues;
        for (const QVariant &record : records) {
            // Each record sets both the kind and the value of field 0, with kindOf mapping the
            // variant's type.
            m_source.setField(0, kindOf(record), record);
            m_evaluator.aggregate();
            // The value is read after every pass, giving a running history rather than only a
            // final result.
            shownValues << shown(m_evaluator.value());
        }
        return shownValues;
    }

    QString last(const QString &expression, const QList<QVariant> &records)
    {
        // With no records the index is -1, and QStringList::value then returns an empty string.
        return run(expression, records).value(records.size() - 1);
    }

    static FieldKind kindOf(const QVariant &v)
    {
        switch (v.typeId()) {
        case QMetaType::Int:
            return FieldKind::Integer;
        case QMetaType::Double:
            return FieldKind::Float;
        case QMetaType::Bool:
            return FieldKind::Boolean;
        case QMetaType::QString:
            return FieldKind::String;
        default:
            return FieldKind::Other; // evaluates to an error value
        }
    }

    MemoryFieldSource m_source{QStringLiteral("T")};
    TVQEvaluator m_evaluator;
};

// A byte array maps to FieldKind::Other, so X evaluates to an error whenever this is the record.
const QVariant fieldError = QVariant::fromValue(QByteArray("blob"));

TEST_F(AggregateTest, RunningValuesOverRecords)
{
    EXPECT_EQ(run(QStringLiteral("SUM(X)"), {1, 2, 3}),
              QStringList({"integer 1", "integer 3", "integer 6"}));
    EXPECT_EQ(run(QStringLiteral("SUM(X) * 2"), {1.5, 2.25}),
              QStringList({"float 3", "float 7.5"}));
    EXPECT_EQ(run(QStringLiteral("COUNT"), {1, 2, 3}),
              QStringList({"integer 1", "integer 2", "integer 3"}));
    // 1, 2 and 4 average to 1, 1.5 and 7/3, the last shown with 15 significant digits.
    EXPECT_EQ(run(QStringLiteral("AVERAGE(X)"), {1, 2, 4}),
              QStringList({"float 1", "float 1.5", "float 2.33333333333333"}));
    EXPECT_EQ(run(QStringLiteral("MAX(X)"), {3, 9, 2}),
              QStringList({"integer 3", "integer 9", "integer 9"}));
    EXPECT_EQ(run(QStringLiteral("MIN(X)"), {3, 9, 2}),
              QStringList({"integer 3", "integer 3", "integer 2"}));
}

TEST_F(AggregateTest, TenDetailRecordsCountTen)
{
    QList<QVariant> records;
    for (int i = 0; i < 10; ++i)
        records << i;
    EXPECT_EQ(last(QStringLiteral("COUNT"), records), QStringLiteral("integer 10"));
}

TEST_F(AggregateTest, ResetClearsTheRunningValues)
{
    run(QStringLiteral("SUM(X) + COUNT + MAX(X)"), {5, 7});
    // 5 + 7 = 12, plus COUNT 2 and MAX 7, gives 21.
    EXPECT_EQ(shown(m_evaluator.value()), QStringLiteral("integer 21"));
    m_evaluator.reset();
    EXPECT_EQ(shown(m_evaluator.value()), QStringLiteral("integer 0"));
    m_source.setValue(0, 4);
    m_evaluator.aggregate();
    EXPECT_EQ(shown(m_evaluator.value()), QStringLiteral("integer 9")); // 4 + 1 + 4

    run(QStringLiteral("AVERAGE(X)"), {2, 4});
    m_evaluator.reset();
    // Averaging nothing after a reset shows float 0, not an error.
    EXPECT_EQ(shown(m_evaluator.value()), QStringLiteral("float 0"));

    // A running error lasts until the reset.
    run(QStringLiteral("SUM(X)"), {QStringLiteral("a"), 1});
    EXPECT_EQ(shown(m_evaluator.value()), QStringLiteral("error Wrong arguments for SUM"));
    m_evaluator.reset();
    m_source.setField(0, FieldKind::Integer, 3);
    m_evaluator.aggregate();
    // After the reset the error is gone, and the next record starts a fresh sum.
    EXPECT_EQ(shown(m_evaluator.value()), QStringLiteral("integer 3"));
}

TEST_F(AggregateTest, KindsMeetingTheRunningValue)
{
    // Overflow turns the sum into a float: 2147483647 + 1 shows float 2147483648. MAX and MIN keep
    // the kind of the winning value, so MIN over 3, 9.5 and 2 is integer 2. Unlike SUM, they end
    // in the field error even when it comes after a number.
    const struct
    {
        const char *expression;
        QList<QVariant> records;
        const char *result;
    } cases[] = {
        // SUM: a number first; later texts spoil it, Booleans and errors are skipped
        {"SUM(X)", {true, 1}, "error Wrong arguments for SUM"},
        {"SUM(X)", {fieldError, 1}, "error Field X is of unknown type"},
        {"SUM(X)", {1, QStringLiteral("a"), 2}, "error Wrong arguments for SUM"},
        {"SUM(X)", {1, true, fieldError, 2}, "integer 3"},
        {"SUM(X, 1)", {1}, "error Wrong arguments for SUM"},
        {"SUM(X)", {2147483647, 1}, "float 2147483648"},
        // integers and floats add up whatever came first
        {"SUM(X)", {1, 2.5, 3}, "float 6.5"},
        {"SUM(X)", {2.5, 1}, "float 3.5"},
        {"AVERAGE(X)", {1, 2.5}, "float 1.75"},
        {"AVERAGE(X)", {QStringLiteral("a")}, "error Wrong arguments for AVERAGE"},
        {"AVERAGE(X)", {fieldError}, "error Field X is of unknown type"},
        // MAX and MIN: numbers numerically, texts by character code, false before true
        {"MAX(X)", {QStringLiteral("b"), QStringLiteral("abc"), QStringLiteral("c")}, "string c"},
        {"MIN(X)", {QStringLiteral("b"), QStringLiteral("abc"), QStringLiteral("c")}, "string abc"},
        {"MAX(X)", {false, true, false}, "boolean True"},
        {"MIN(X)", {true, false}, "boolean False"},
        {"MAX(X)", {3, 9.5, 2}, "float 9.5"},
        {"MIN(X)", {3, 9.5, 2}, "integer 2"},
        {"MAX(X)", {3, QStringLiteral("a")}, "error Wrong arguments for MAX"},
        {"MIN(X)", {3, fieldError}, "error Field X is of unknown type"},
        {"MIN(X)", {fieldError, 3}, "error Field X is of unknown type"},
        {"MAX(X, X)", {3}, "error Wrong arguments for MAX"},
        {"MIN()", {3}, "error Wrong arguments for MIN"},
        {"COUNT(X)", {3}, "error COUNT - Too many arguments"},
    };
    // Only the last shown value of each case is compared.
    for (const auto &c : cases)
        EXPECT_EQ(last(QLatin1String(c.expression), c.records), QLatin1String(c.result))
            << c.expression;
}

TEST_F(AggregateTest, AggregatesAreFoundAnywhereInTheExpression)
{
    const struct
    {
        const char *expression;
        bool aggregate;
    } cases[] = {
        {"1 + 2", false},
        {"X", false},
        {"SUM(X)", true},
        {"1 + COUNT", true},
        {"IF(TRUE, 1, MIN(X))", true},
        {"UPPER('sum')", false},
        {"[SUM]", false},
    };
    m_evaluator.setDataSets({&m_source});
    for (const auto &c : cases) {
        m_evaluator.prepare(QLatin1String(c.expression));
        // 'sum' inside a string and [SUM] as a bracketed name are not aggregates, while an
        // aggregate nested inside IF still is.
        EXPECT_EQ(m_evaluator.isAggregate(), c.aggregate) << c.expression;
    }
}

TEST_F(AggregateTest, OnlyAggregatePassesStep)
{
    run(QStringLiteral("COUNT"), {1, 2});
    // Five extra value() calls leave COUNT at 2.
    for (int i = 0; i < 5; ++i)
        m_evaluator.value();
    EXPECT_EQ(shown(m_evaluator.value()), QStringLiteral("integer 2"));
    // Arguments are evaluated in every pass, and nested aggregates step as well.
    EXPECT_EQ(last(QStringLiteral("SUM(COUNT)"), {0, 0, 0}), QStringLiteral("integer 6"));
}

} // namespace

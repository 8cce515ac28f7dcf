/*
 * Tests TVQEvEnvironment, the named list of functions an evaluator can call, together with its
 * lifetime rules. The environment keeps a count of prepare calls minus unprepare calls, and
 * evaluators reach its entries only while that count is above zero. Each new run prepares the
 * entries from their texts again. The report defaults are constants the engine overwrites through
 * setConstant. A global list with the start time, start date and application name is searched
 * after the report list, and every prepared evaluator holds it.
 */
#include "ExprTestSupport.h"

#include "engine/expr/DateTimeText.h"
#include "engine/expr/MemoryFieldSource.h"
#include "kernel/VortiqError.h"

#include <QDate>

using namespace vq;
using namespace vq::test;

namespace {

class EnvironmentTest : public ExprTest
{
protected:
    // Every fixture starts with the three report entries, so counts and name lists below include
    // them.
    EnvironmentTest() { m_functions.addReportDefaults(); }

    TVQEvEnvironment m_functions;
};

TEST_F(EnvironmentTest, ReportFunctionsAreReachableByNameAndKeptCurrent)
{
    // Names come back upper-cased, in the order the entries were added.
    EXPECT_EQ(m_functions.names(), QStringList({"PAGENUMBER", "COLUMNNUMBER", "REPORTTITLE"}));
    m_functions.prepare();
    TVQEvaluator evaluator;
    evaluator.setEnvironment(&m_functions);
    // Lookup ignores case, so "pagenumber" finds PAGENUMBER. Before any setConstant the page
    // number is 0, so "+ 1" gives 1, and the title is empty.
    evaluator.prepare(QStringLiteral("'Página ' + (pagenumber + 1) + ' de ' + REPORTTITLE"));
    EXPECT_EQ(shown(evaluator.value()), QStringLiteral("string Página 1 de "));

    // The engine writes into each entry's constant as pages, columns and titles change.
    EXPECT_TRUE(m_functions.setConstant(QStringLiteral("PageNumber"), TVQEvResult::fromInteger(4)));
    // The evaluator was prepared before these calls and still sees the new constants: 4 + 1 gives
    // page 5.
    EXPECT_TRUE(m_functions.setConstant(QStringLiteral("REPORTTITLE"),
                                        TVQEvResult::fromString(QStringLiteral("Vendas"))));
    EXPECT_EQ(shown(evaluator.value()), QStringLiteral("string Página 5 de Vendas"));
    EXPECT_FALSE(m_functions.setConstant(QStringLiteral("NOPE"), TVQEvResult()));
    m_functions.unprepare();
    // Once unprepared, the environment holds no constants to write, so setConstant reports failure
    // even for a known name.
    EXPECT_FALSE(m_functions.setConstant(QStringLiteral("PAGENUMBER"), TVQEvResult()));
}

TEST_F(EnvironmentTest, RecursionGivesAnErrorValue)
{
    // SELF calls itself, A and B call each other, and TWO calls ONE twice without nesting it.
    m_functions.setFunction(QStringLiteral("Self"), QStringLiteral("SELF + 1"));
    m_functions.setFunction(QStringLiteral("A"), QStringLiteral("B * 2"));
    m_functions.setFunction(QStringLiteral("B"), QStringLiteral("A + 1"));
    m_functions.setFunction(QStringLiteral("ONE"), QStringLiteral("1"));
    m_functions.setFunction(QStringLiteral("TWO"), QStringLiteral("ONE + ONE"));
    m_functions.prepare();
    const struct
    {
        const char *expression;
        const char *result;
    } cases[] = {
        {"SELF", "error Recursive calls not allowed"},
        {"A", "error Recursive calls not allowed"},
        {"B + 1", "error Recursive calls not allowed"},
        {"TWO * TWO + ONE", "integer 5"}, // the same function twice is no recursion
        {"TYPEOF(A)", "string ERROR"},
    };
    // Each expression runs in a fresh evaluator with no datasets. TWO * TWO + ONE gives 2 * 2 + 1
    // = 5. TYPEOF(A) shows that the recursion error is an ordinary value that other functions can
    // inspect.
    for (const auto &c : cases)
        EXPECT_EQ(evaluate(QLatin1String(c.expression), {}, &m_functions), QLatin1String(c.result))
            << c.expression;
    // The flag is down again after an error.
    EXPECT_EQ(evaluate(QStringLiteral("TWO"), {}, &m_functions), QStringLiteral("integer 2"));
    m_functions.unprepare();
}

TEST_F(EnvironmentTest, PreparationIsCounted)
{
    TVQEvaluator evaluator;
    evaluator.setEnvironment(&m_functions);
    // The environment is not prepared yet, so the entry gives an error value here rather than an
    // exception.
    evaluator.prepare(QStringLiteral("PAGENUMBER"));
    EXPECT_EQ(shown(evaluator.value()), QStringLiteral("error Evaluator not prepared"));

    m_functions.prepare();
    m_functions.prepare();
    EXPECT_EQ(m_functions.preparations(), 2);
    m_functions.setConstant(QStringLiteral("PAGENUMBER"), TVQEvResult::fromInteger(3));
    // One unprepare after two prepares leaves the count at 1, so the constant 3 stays visible.
    m_functions.unprepare();
    EXPECT_TRUE(m_functions.isPrepared());
    EXPECT_EQ(shown(evaluator.value()), QStringLiteral("integer 3"));
    m_functions.unprepare();
    EXPECT_FALSE(m_functions.isPrepared());
    EXPECT_EQ(shown(evaluator.value()), QStringLiteral("error Evaluator not prepared"));
    // The count never goes below zero.
    m_functions.unprepare(); // one too many does nothing
    EXPECT_EQ(m_functions.preparations(), 0);

    // The next run prepares the entries from their texts again.
    m_functions.prepare();
    // PAGENUMBER is 0 again: the constant 3 from the earlier run was not kept.
    EXPECT_EQ(shown(evaluator.value()), QStringLiteral("integer 0"));
    m_functions.unprepare();
}

TEST_F(EnvironmentTest, EntriesSeeTheReportDatasets)
{
    MemoryFieldSource source(QStringLiteral("Q"));
    source.addField(QStringLiteral("PRICE"), FieldKind::Float, 2.5);
    source.addField(QStringLiteral("PAGENUMBER"), FieldKind::String, QStringLiteral("field"));
    m_functions.setFunction(QStringLiteral("Double"), QStringLiteral("PRICE * 2"));
    // prepare receives the datasets the entries read, so PRICE inside DOUBLE resolves to 2.5 and
    // gives 2.5 * 2 = 5.
    m_functions.prepare({&source});
    EXPECT_EQ(evaluate(QStringLiteral("DOUBLE"), {&source}, &m_functions),
              QStringLiteral("float 5"));
    // A field wins over a function of the same name.
    EXPECT_EQ(evaluate(QStringLiteral("PAGENUMBER"), {&source}, &m_functions),
              QStringLiteral("string field"));
    m_functions.unprepare();
}

TEST_F(EnvironmentTest, ChangingTheListWhilePreparedIsSafe)
{
    m_functions.setFunction(QStringLiteral("X"), QStringLiteral("1"));
    m_functions.prepare();
    TVQEvaluator evaluator;
    evaluator.setEnvironment(&m_functions);
    evaluator.prepare(QStringLiteral("X"));
    // "x" replaces the entry "X" because names ignore case, so the count stays at 4 (three
    // defaults plus X). The evaluator prepared earlier picks up the new text without being
    // prepared again.
    m_functions.setFunction(QStringLiteral("x"), QStringLiteral("2"));
    EXPECT_EQ(m_functions.count(), 4);
    EXPECT_EQ(shown(evaluator.value()), QStringLiteral("integer 2"));
    // Removal succeeds once. Afterwards, an evaluator that referred to the entry gives the "not
    // prepared" error value instead of a result.
    EXPECT_TRUE(m_functions.removeFunction(QStringLiteral("X")));
    EXPECT_FALSE(m_functions.removeFunction(QStringLiteral("X")));
    EXPECT_EQ(shown(evaluator.value()), QStringLiteral("error Evaluator not prepared"));
    m_functions.unprepare();

    // A list destroyed before the evaluators that refer to it leaves them harmless.
    TVQEvaluator survivor;
    {
        TVQEvEnvironment shortLived;
        // Y calls itself, so it gives the recursion error while the list is alive.
        shortLived.setFunction(QStringLiteral("Y"), QStringLiteral("Y"));
        shortLived.prepare();
        survivor.setEnvironment(&shortLived);
        survivor.prepare(QStringLiteral("Y"));
        EXPECT_EQ(shown(survivor.value()), QStringLiteral("error Recursive calls not allowed"));
    }
    EXPECT_EQ(shown(survivor.value()), QStringLiteral("error Evaluator not prepared"));
}

TEST_F(EnvironmentTest, GlobalListHoldsStartTimeDateAndTitle)
{
    // The global list holds three entries of its own, separate from the report defaults.
    EXPECT_EQ(TVQEvEnvironment::global().names(),
              QStringList({"APPSTARTTIME", "APPSTARTDATE", "APPNAME"}));
    EXPECT_EQ(evaluate(QStringLiteral("AppName")), QStringLiteral("string Vortiq Professional"));
    // The start time is a string value, not a separate time kind.
    EXPECT_EQ(evaluate(QStringLiteral("TYPEOF(AppStartTime)")), QStringLiteral("string STRING"));
    // Started today, unless the run straddles midnight.
    const QString date = evaluate(QStringLiteral("APPSTARTDATE"));
    EXPECT_TRUE(date == QStringLiteral("string ") + dateText(QDate::currentDate())
                || date == QStringLiteral("string ") + dateText(QDate::currentDate().addDays(-1)));
    // Report functions come first, then the global list.
    m_functions.setFunction(QStringLiteral("AppName"), QStringLiteral("'Mine'"));
    m_functions.prepare();
    EXPECT_EQ(evaluate(QStringLiteral("APPNAME"), {}, &m_functions), QStringLiteral("string Mine"));
    m_functions.unprepare();
}

TEST_F(EnvironmentTest, EveryPreparedEvaluatorHoldsTheGlobalList)
{
    TVQEvEnvironment &global = TVQEvEnvironment::global();
    // Other evaluators may already hold the global list, so the checks compare against the count
    // found here.
    const int before = global.preparations();
    {
        TVQEvaluator a;
        TVQEvaluator b;
        a.prepare(QStringLiteral("1"));
        b.prepare(QStringLiteral("2"));
        // The count rises by two, not three, because re-preparing a releases its earlier hold
        // first.
        a.prepare(QStringLiteral("3")); // preparing again releases the first hold
        EXPECT_EQ(global.preparations(), before + 2);
        EXPECT_TRUE(global.isPrepared());
        b.unprepare();
        EXPECT_EQ(global.preparations(), before + 1);
    }
    // Destroying a releases its remaining hold, which restores the starting count.
    EXPECT_EQ(global.preparations(), before);
}

TEST_F(EnvironmentTest, ValueOfAnUnpreparedEvaluatorThrows)
{
    TVQEvaluator evaluator;
    try {
        // An evaluator that was never prepared throws, while a prepared evaluator whose entry is
        // unreachable returns an error value.
        evaluator.value();
        FAIL() << "no exception";
    } catch (const VortiqError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Evaluator not prepared"));
    }
    EXPECT_THROW(evaluator.aggregate(), VortiqError);
    EXPECT_THROW(evaluator.setConstantValue(TVQEvResult()), VortiqError);
    // reset does not throw on an unprepared evaluator, unlike value, aggregate and
    // setConstantValue.
    evaluator.reset(); // harmless
    evaluator.prepare(QStringLiteral("1"));
    evaluator.unprepare();
    // After unprepare the evaluator throws again, just as before its first prepare.
    EXPECT_THROW(evaluator.value(), VortiqError);
}

} // namespace

// Prepared expression evaluations per second: field arithmetic, an IF joining texts, and SUM
// over a million aggregation steps.
#include "engine/expr/MemoryFieldSource.h"
#include "engine/expr/TVQEvaluator.h"

#include <benchmark/benchmark.h>

namespace {

// Holds one record of four fields of different kinds with fixed values, so every evaluation in a
// benchmark reads the same data.
struct Record
{
    vq::MemoryFieldSource source{QStringLiteral("PEDIDOS")};

    Record()
    {
        source.addField(QStringLiteral("PRICE"), vq::FieldKind::Float, 12.5);
        source.addField(QStringLiteral("QTY"), vq::FieldKind::Integer, 7);
        source.addField(QStringLiteral("DISCOUNT"), vq::FieldKind::Currency, 3.25);
        source.addField(QStringLiteral("NAME"), vq::FieldKind::String, QStringLiteral("Ana Silva"));
    }
};

// Prepares the expression once before the timed loop, so only value() is measured, and reports one
// item per evaluation.
void evaluateRepeatedly(benchmark::State &state, const char *expression)
{
    Record record;
    vq::TVQEvaluator evaluator;
    evaluator.setDataSets({&record.source});
    evaluator.prepare(QString::fromLatin1(expression));
    // DoNotOptimize keeps each result alive so that the call cannot be dropped as unused.
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluator.value());
    state.SetItemsProcessed(state.iterations());
}

void FieldArithmetic(benchmark::State &state)
{
    evaluateRepeatedly(state, "PRICE * QTY + 10 - DISCOUNT");
}
BENCHMARK(FieldArithmetic);

void IfWithConcatenation(benchmark::State &state)
{
    evaluateRepeatedly(state, "IF(QTY > 5, 'Many: ' + NAME, 'Few: ' + NAME)");
}
BENCHMARK(IfWithConcatenation);

// One iteration is a reset and 1,000,000 aggregate passes over the same record.
void SumOverAMillionSteps(benchmark::State &state)
{
    constexpr int steps = 1'000'000;
    Record record;
    vq::TVQEvaluator evaluator;
    evaluator.setDataSets({&record.source});
    evaluator.prepare(QStringLiteral("SUM(PRICE)"));
    for (auto _ : state) {
        // The reset restarts each iteration's sum, so an iteration does not build on the previous
        // total.
        evaluator.reset();
        for (int i = 0; i < steps; ++i)
            evaluator.aggregate();
        benchmark::DoNotOptimize(evaluator.value());
    }
    // Items count aggregation steps, not iterations, giving a rate per aggregate call: 3
    // iterations report 3,000,000 items.
    state.SetItemsProcessed(state.iterations() * steps);
}
BENCHMARK(SumOverAMillionSteps)->Unit(benchmark::kMillisecond);

// Measures preparing alone: the same evaluator re-prepares the same IF expression in each
// iteration, and its value is never read.
void Prepare(benchmark::State &state)
{
    Record record;
    vq::TVQEvaluator evaluator;
    evaluator.setDataSets({&record.source});
    const QString expression = QStringLiteral("IF(QTY > 5, 'Many: ' + NAME, 'Few: ' + NAME)");
    for (auto _ : state)
        evaluator.prepare(expression);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Prepare);

} // namespace

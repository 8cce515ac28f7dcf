// Any text through the expression language: preparing, evaluating, aggregating and resetting,
// memo merging and number masks must neither crash nor throw.
#include "engine/expr/ExprMemoMerger.h"
#include "engine/expr/MemoryFieldSource.h"
#include "engine/expr/NumberMask.h"
#include "engine/expr/TVQEvEnvironment.h"
#include "engine/expr/TVQEvaluator.h"

#include <QDate>
#include <QDateTime>

#include <cstddef>
#include <cstdint>

namespace {

struct Fixture
{
    vq::MemoryFieldSource source{QStringLiteral("T")};
    vq::TVQEvEnvironment functions;

    Fixture()
    {
        using vq::FieldKind;
        source.addField(QStringLiteral("S"), FieldKind::String, QStringLiteral("texto"));
        source.addField(QStringLiteral("I"), FieldKind::Integer, 2147483647);
        source.addField(QStringLiteral("F"), FieldKind::Float, -2.5);
        source.addField(QStringLiteral("B"), FieldKind::Boolean, true);
        source.addField(QStringLiteral("D"), FieldKind::Date, QDate(2024, 2, 29));
        source.addField(QStringLiteral("DT"), FieldKind::DateTime, QDateTime());
        source.addField(QStringLiteral("O"), FieldKind::Other, QByteArray("blob"));
        source.addField(QStringLiteral("N"), FieldKind::Integer, QVariant());
        functions.addReportDefaults();
        // LOOP refers to itself and PING and PONG refer to each other, so inputs that call them
        // reach self and mutual recursion; TOTAL mixes an aggregate with COUNT.
        functions.setFunction(QStringLiteral("LOOP"), QStringLiteral("LOOP + 1"));
        functions.setFunction(QStringLiteral("PING"), QStringLiteral("PONG"));
        functions.setFunction(QStringLiteral("PONG"), QStringLiteral("PING"));
        functions.setFunction(QStringLiteral("TOTAL"), QStringLiteral("SUM(I) + COUNT"));
        // Prepared once after all the functions are defined, against the same source the
        // evaluators read.
        functions.prepare({&source});
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Fixture *const fixture = new Fixture; // lives for the whole run
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // Invalid UTF-8 sequences become replacement characters, so every input gives some text.
    const QString text = QString::fromUtf8(bytes);

    vq::TVQEvaluator evaluator;
    evaluator.setDataSets({&fixture->source});
    evaluator.setEnvironment(&fixture->functions);
    // The later calls run on whatever prepare made of the text, including text that is no valid
    // expression.
    evaluator.prepare(text);
    // Values are read before and after two aggregation steps, and again after the reset.
    evaluator.value().text();
    evaluator.aggregate();
    evaluator.aggregate();
    evaluator.value().text();
    evaluator.reset();
    evaluator.isAggregate();
    evaluator.describeSequence();
    evaluator.value();
    evaluator.unprepare();

    vq::ExprMemoMerger merger;
    // Each input line becomes one memo line.
    merger.prepare(text.split(QLatin1Char('\n')), {&fixture->source});
    merger.merge(true);
    merger.unprepare();

    // The input is also tried as a mask with zero, a tiny negative, a fraction, a huge value and a
    // whole negative.
    for (const double value : {0.0, -0.001, 1234.5678, 1e300, -7.0})
        vq::NumberMask::format(text, value);
    return 0;
}

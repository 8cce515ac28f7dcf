// A report of 100 bands holding 10,000 elements (texts, data texts, expressions, memos and
// shapes): saving it as a report file, opening it again, and the two halves of each on their
// own (components to records and back, records to bytes and back, records to text). Opening is
// also measured at 1,000 and 50,000 elements (100 per band), to show it grows linearly.
#include "engine/ReportClasses.h"
#include "engine/TNotifyReport.h"
#include "engine/TVQBand.h"
#include "engine/TVQDBText.h"
#include "engine/TVQExpr.h"
#include "engine/TVQLabel.h"
#include "engine/TVQMemo.h"
#include "engine/TVQShape.h"
#include "kernel/stream/ComponentReader.h"
#include "kernel/stream/ComponentWriter.h"
#include "reportfile/ReportFile.h"
#include "reportfile/ReportFileContents.h"
#include "reportfile/ReportFileFormat.h"
#include "reportfile/ReportFileText.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// 100 bands of 100 elements make the 10,000 elements of the shared fixture.
constexpr int bandCount = 100;
constexpr int elementsPerBand = 100;

// Uses static locals, so the application is created and the classes registered once per process,
// however many fixtures call this.
void ensureApplication()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "reportfile_bench";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    // The comma expression runs the registration once, on the first call, and gives the static a
    // value.
    static const bool registered = (vq::registerReportClasses(), true);
    Q_UNUSED(registered)
}

struct Fixture
{
    // bands sets the size, so 10 bands give 1,000 elements. Band 0 is the title and every other
    // band is a detail band.
    explicit Fixture(int bands = bandCount)
    {
        ensureApplication();
        report.setName(QStringLiteral("Report"));
        for (int b = 0; b < bands; ++b) {
            auto *band = new vq::TVQBand(&report);
            band->setName(QStringLiteral("VQBand%1").arg(b + 1));
            band->setParentControl(&report);
            band->setBandType(b == 0 ? vq::BandType::rbTitle : vq::BandType::rbDetail);
            // Element numbers run through the whole report, so band 3, element 5 is n = 305.
            for (int e = 0; e < elementsPerBand; ++e)
                addElement(band, b * elementsPerBand + e);
        }
        dataSet.kind = vq::ReportFileDataSet::QueryDataSet;
        dataSet.databaseName = QStringLiteral("ReportDemo");
        dataSet.sql = {QStringLiteral("SELECT * FROM CLIENTES")};
        dataSet.filterGrid.writeHeaders();
        path = dir.filePath(QStringLiteral("bench.rpt"));
        // The report is saved once here, so the loading benchmarks always find the file, and the
        // saving benchmark overwrites it.
        vq::ReportFile::save(path, report, dataSet);
    }

    void addElement(vq::TVQBand *band, int n)
    {
        vq::Control *element = nullptr;
        // n mod 5 picks the kind in a fixed cycle, so each band of 100 holds 20 of each kind.
        switch (n % 5) {
        case 0: {
            auto *label = new vq::TVQLabel(&report);
            label->setCaption(QStringLiteral("Rótulo %1").arg(n));
            element = label;
            break;
        }
        case 1: {
            auto *text = new vq::TVQDBText(&report);
            // The data fields cycle through CAMPO0 to CAMPO16.
            text->setDataField(QStringLiteral("CAMPO%1").arg(n % 17));
            element = text;
            break;
        }
        case 2: {
            auto *expr = new vq::TVQExpr(&report);
            expr->setExpression(QStringLiteral("SUM(VALOR) * %1").arg(n));
            element = expr;
            break;
        }
        case 3: {
            auto *memo = new vq::TVQMemo(&report);
            memo->lines()->setLines({QStringLiteral("linha um"), QStringLiteral("linha dois")});
            element = memo;
            break;
        }
        default:
            element = new vq::TVQShape(&report);
            break;
        }
        element->setName(QStringLiteral("E%1").arg(n));
        element->setParentControl(band);
        // Left steps by 7 with the element's place in its band, so n = 305 sits at 35; top, width
        // and height are the same for all.
        element->setBounds((n % elementsPerBand) * 7, 2, 60, 16);
    }

    vq::TNotifyReport report;
    vq::ReportFileDataSet dataSet;
    // The folder and the file in it are removed when the fixture is destroyed.
    QTemporaryDir dir;
    QString path;
};

Fixture &fixture()
{
    // Built on first use and kept for the whole process; every benchmark except the sized loads
    // shares it.
    static Fixture f;
    return f;
}

void BM_SaveReportFile(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state)
        vq::ReportFile::save(f.path, f.report, f.dataSet);
    // Items are the elements saved per iteration, and the byte count is the file's size after the
    // last save.
    state.SetItemsProcessed(state.iterations() * bandCount * elementsPerBand);
    state.counters["file_bytes"] = double(QFileInfo(f.path).size());
}
BENCHMARK(BM_SaveReportFile)->Unit(benchmark::kMillisecond);

// A saved report of `elements` elements (a multiple of 100), made once per size.
Fixture &fixture(int elements)
{
    // The default size reuses the shared fixture instead of building a second one.
    if (elements == bandCount * elementsPerBand)
        return fixture();
    // Other sizes are cached by count, and the element count divided by 100 gives the bands, so
    // 50,000 builds 500 bands once.
    static std::map<int, std::unique_ptr<Fixture>> bySize;
    std::unique_ptr<Fixture> &f = bySize[elements];
    if (!f)
        f = std::make_unique<Fixture>(elements / elementsPerBand);
    return *f;
}

void BM_LoadReportFile(benchmark::State &state)
{
    Fixture &f = fixture(int(state.range(0)));
    for (auto _ : state) {
        // A fresh report is made in each iteration, so every load starts from an empty one.
        auto read = std::make_unique<vq::TNotifyReport>();
        vq::ReportFile::load(f.path, *read);
        benchmark::DoNotOptimize(read->componentCount());
        state.PauseTiming(); // freeing 10,000 components is not part of loading
        read.reset();
        state.ResumeTiming();
    }
    // Items are the requested element count, so the sizes compare per element.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadReportFile)->Arg(1'000)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMillisecond);

void BM_ComponentsToRecords(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(vq::stream::ComponentWriter(f.report).write(f.report));
}
BENCHMARK(BM_ComponentsToRecords)->Unit(benchmark::kMillisecond);

void BM_RecordsToComponents(benchmark::State &state)
{
    Fixture &f = fixture();
    // The records are produced once outside the loop, so only reading them back into components is
    // timed.
    const vq::stream::ObjectRecord record = vq::stream::ComponentWriter(f.report).write(f.report);
    for (auto _ : state) {
        auto read = std::make_unique<vq::TNotifyReport>();
        {
            vq::stream::ComponentReader reader(*read);
            reader.readRoot(record);
            reader.finish();
        }
        state.PauseTiming();
        read.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecordsToComponents)->Unit(benchmark::kMillisecond);

void BM_BytesToRecords(benchmark::State &state)
{
    Fixture &f = fixture();
    // The file is read once and the loop decodes the same bytes; bytes processed gives a
    // throughput.
    const QByteArray bytes = vq::ReportFile::readBytes(f.path);
    for (auto _ : state)
        benchmark::DoNotOptimize(vq::ReportFileFormat::fromBytes(bytes, f.path));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_BytesToRecords)->Unit(benchmark::kMillisecond);

void BM_RecordsToBytes(benchmark::State &state)
{
    Fixture &f = fixture();
    // Decoded once, so the loop times only the encoding.
    const vq::ReportFileContents contents =
        vq::ReportFileFormat::fromBytes(vq::ReportFile::readBytes(f.path), f.path);
    for (auto _ : state)
        benchmark::DoNotOptimize(vq::ReportFileFormat::toBytes(contents));
}
BENCHMARK(BM_RecordsToBytes)->Unit(benchmark::kMillisecond);

void BM_DumpAsText(benchmark::State &state)
{
    Fixture &f = fixture();
    const vq::ReportFileContents contents =
        vq::ReportFileFormat::fromBytes(vq::ReportFile::readBytes(f.path), f.path);
    for (auto _ : state)
        benchmark::DoNotOptimize(vq::ReportFileText::toText(contents));
}
BENCHMARK(BM_DumpAsText)->Unit(benchmark::kMillisecond);

void BM_BuildFromText(benchmark::State &state)
{
    Fixture &f = fixture();
    // The text is produced once before the loop, so only parsing it back is timed.
    const QString text = vq::ReportFileText::toText(
        vq::ReportFileFormat::fromBytes(vq::ReportFile::readBytes(f.path), f.path));
    for (auto _ : state)
        benchmark::DoNotOptimize(vq::ReportFileText::fromText(text));
}
BENCHMARK(BM_BuildFromText)->Unit(benchmark::kMillisecond);

} // namespace

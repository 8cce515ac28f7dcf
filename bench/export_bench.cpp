// Every export format writing a long list report: pages of 50 records (a number, a name, a
// date and an amount per line, with a rule under each), as a 100,000-record report prints
// them. VORTIQ_BENCH_PAGES sets the page count (2,000 by default). The preview's page store
// and page file run on the same pages.
#include "export/pagefile/PageFile.h"
#include "export/pagefile/PageStore.h"
#include "export/registry/ExportFormats.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kLinesPerPage = 50;

QFont font(double points, bool bold = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

vq::PageText text(const QRectF &box, const QString &text, const QFont &font,
                  Qt::Alignment alignment = Qt::AlignLeft)
{
    return vq::PageText{
        .box = box, .clip = box, .text = text, .font = font, .alignment = alignment};
}

vq::Page listPage(int number)
{
    vq::Page page(number, QSizeF(2100, 2970), QMarginsF(100, 100, 100, 100));
    const QFont body = font(9);
    page.add(text(QRectF(100, 100, 1900, 60), QStringLiteral("Clientes por cidade"), font(12, true),
                  Qt::AlignHCenter));
    for (int i = 0; i < kLinesPerPage; ++i) {
        const double y = 200 + i * 50;
        const int record = (number - 1) * kLinesPerPage + i + 1;
        page.add(text(QRectF(100, y, 250, 45), QString::number(record), body, Qt::AlignRight));
        page.add(
            text(QRectF(400, y, 800, 45), QStringLiteral("Cliente número %1").arg(record), body));
        page.add(text(QRectF(1250, y, 300, 45),
                      QStringLiteral("%1/01/2026").arg(i % 28 + 1, 2, 10, QLatin1Char('0')), body));
        page.add(
            text(QRectF(1600, y, 400, 45),
                 QStringLiteral("%1,%2").arg(record * 7).arg(record % 100, 2, 10, QLatin1Char('0')),
                 body, Qt::AlignRight));
        page.add(vq::PageLine{
            .from = QPointF(100, y + 47), .to = QPointF(2000, y + 47), .pen = QPen(Qt::gray, 1)});
    }
    return page;
}

int pageCount()
{
    const int pages = qEnvironmentVariableIntValue("VORTIQ_BENCH_PAGES");
    return pages > 0 ? pages : 2000;
}

void exportList(benchmark::State &state, const vq::ExportFormat *format)
{
    const int pages = pageCount();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.") + format->extensions.first());
        state.ResumeTiming();
        const std::unique_ptr<vq::PageSink> writer = format->create(path, {});
        writer->begin({QStringLiteral("Clientes")});
        // Pages are made as a run makes them, one at a time; making them is part of the time.
        for (int n = 1; n <= pages; ++n)
            writer->addPage(listPage(n));
        writer->finish();
    }
    state.counters["pages/s"] =
        benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate);
}

// Making the pages alone: the floor every format stands on.
void makePages(benchmark::State &state)
{
    const int pages = pageCount();
    for (auto _ : state)
        for (int n = 1; n <= pages; ++n)
            benchmark::DoNotOptimize(listPage(n));
}

// The preview keeping a run's pages: each page encoded and compressed as it ends.
void storePages(benchmark::State &state)
{
    const int pages = pageCount();
    qint64 bytes = 0;
    for (auto _ : state) {
        vq::PageStore store;
        for (int n = 1; n <= pages; ++n)
            store.append(listPage(n));
        bytes = store.compressedBytes();
    }
    state.counters["pages/s"] =
        benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["bytes/page"] = double(bytes) / pages;
}

// Paging through every page of a stored run, each decoded once.
void decodePages(benchmark::State &state)
{
    const int pages = pageCount();
    vq::PageStore store;
    for (int n = 1; n <= pages; ++n)
        store.append(listPage(n));
    for (auto _ : state)
        for (int i = 0; i < pages; ++i)
            benchmark::DoNotOptimize(store.page(i));
    state.counters["pages/s"] =
        benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate);
}

// Opening a saved run: every page is read and checked by decoding it.
void readPageFile(benchmark::State &state)
{
    const int pages = pageCount();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.vqp"));
    {
        vq::PageStore store;
        for (int n = 1; n <= pages; ++n)
            store.append(listPage(n));
        vq::writePageFile(path, store);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(vq::readPageFile(path).count());
    state.counters["pages/s"] =
        benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::RegisterBenchmark("BM_MakePages", makePages)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    for (const vq::ExportFormat &format : vq::exportFormats())
        benchmark::RegisterBenchmark(("BM_Export/" + format.name).toStdString().c_str(), exportList,
                                     &format)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PageStore/Encode", storePages)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PageStore/Decode", decodePages)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PageFile/Read", readPageFile)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

// A report of 40 bands holding 2,000 text elements and shapes: zooming it, painting the
// whole page as the design surface does, and writing it to a component stream and back.
#include "engine/ReportClasses.h"
#include "engine/TVQBand.h"
#include "engine/TVQLabel.h"
#include "engine/TVQReport.h"
#include "engine/TVQShape.h"
#include "kernel/stream/ComponentStream.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// 40 bands times 50 elements gives the 2,000 elements.
constexpr int bandCount = 40;
constexpr int elementsPerBand = 50;

// The function paints a control, then each child in the child's own coordinates. save and restore
// undo each translate, so every sibling starts from the parent's origin. No clip is set, so
// children are not clipped to their parent.
void paintTree(QPainter &painter, const vq::Control &control)
{
    control.paint(painter);
    for (const vq::Control *child : control.controls()) {
        painter.save();
        painter.translate(child->left(), child->top());
        paintTree(painter, *child);
        painter.restore();
    }
}

struct Fixture
{
    Fixture()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "elements_bench";
        static char *argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
        // Report classes are registered once, before any report element is created.
        vq::registerReportClasses();
        report = std::make_unique<vq::TVQReport>();
        report->setName("Report");
        report->page()->setPaperSize(vq::PaperSize::A3);
        for (int b = 0; b < bandCount; ++b) {
            auto *band = new vq::TVQBand(report.get());
            band->setName(QStringLiteral("VQBand%1").arg(b + 1));
            // Only the first band is a title band; the other 39 are detail bands.
            band->setBandType(b == 0 ? vq::BandType::rbTitle : vq::BandType::rbDetail);
            band->setParentControl(report.get());
            band->setHeight(30);
            for (int e = 0; e < elementsPerBand; ++e) {
                // n numbers the elements from 1 across all bands; for example, b=1 and e=0 give
                // n=51.
                const int n = b * elementsPerBand + e + 1;
                vq::TVQPrintable *element = nullptr;
                // Every fifth element (e = 4, 9, …, 49) is a shape. That gives 10 shapes and 40
                // labels per band, or 400 shapes and 1,600 labels in all.
                if (e % 5 == 4) {
                    element = new vq::TVQShape(report.get());
                    element->setName(QStringLiteral("VQShape%1").arg(n));
                } else {
                    auto *label = new vq::TVQLabel(report.get());
                    label->setName(QStringLiteral("VQLabel%1").arg(n));
                    label->setAutoSize(false);
                    element = label;
                }
                element->setParentControl(band);
                // Elements step 20 px across: e=49 starts at x 984 and ends at 1002. From y 4 with
                // height 20 they end at 24, inside the 30-high band.
                element->setBounds(4 + e * 20, 4, 18, 20);
            }
        }
    }

    // app is declared before report, so the report is destroyed first and the application last.
    std::unique_ptr<QGuiApplication> app;
    std::unique_ptr<vq::TVQReport> report;
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_Zoom(benchmark::State &state)
{
    vq::TVQReport &report = *fixture().report;
    int zoom = 100;
    for (auto _ : state) {
        // Alternating between 100 and 150 means no iteration sets the zoom the report already has.
        zoom = zoom == 100 ? 150 : 100;
        report.setZoom(zoom);
    }
    // The zoom goes back to 100 so BM_PaintPage sizes its image from the report at 100.
    report.setZoom(100);
}
BENCHMARK(BM_Zoom)->Unit(benchmark::kMillisecond);

void BM_PaintPage(benchmark::State &state)
{
    vq::TVQReport &report = *fixture().report;
    QImage image(report.width(), report.height(), QImage::Format_RGB32);
    for (auto _ : state) {
        // A new painter is made each iteration, so beginning and ending on the image are timed,
        // and no transform is left over from the previous pass.
        QPainter painter(&image);
        paintTree(painter, report);
    }
}
BENCHMARK(BM_PaintPage)->Unit(benchmark::kMillisecond);

void BM_WriteAndRead(benchmark::State &state)
{
    vq::TVQReport &report = *fixture().report;
    for (auto _ : state) {
        const QByteArray bytes = vq::stream::ComponentStream::write(report);
        // A new report each iteration gives read an empty target. Its component count is observed
        // so the read cannot be optimised away.
        vq::TVQReport copy;
        vq::stream::ComponentStream::read(bytes, copy);
        benchmark::DoNotOptimize(copy.componentCount());
    }
}
BENCHMARK(BM_WriteAndRead)->Unit(benchmark::kMillisecond);

// Writing alone: the gap between this result and BM_WriteAndRead is the cost of reading.
void BM_WriteOnly(benchmark::State &state)
{
    vq::TVQReport &report = *fixture().report;
    for (auto _ : state)
        benchmark::DoNotOptimize(vq::stream::ComponentStream::write(report));
}
BENCHMARK(BM_WriteOnly)->Unit(benchmark::kMillisecond);

} // namespace

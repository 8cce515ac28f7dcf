// Encodes and draws per second for Code 128 and EAN-13, drawing on a 600 dpi page image.
#include "barcode/BarcodeEncoder.h"
#include "barcode/TZuzeBarcode.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

using namespace vq::barcode;

namespace {

// Text drawing needs a QGuiApplication; benchmark_main does not make one.
void ensureApplication()
{
    // The static unique_ptr is built on the first call only, so every benchmark reuses one
    // application, which is destroyed at exit. The offscreen platform is chosen only when the
    // environment names none, so a run can still ask for a real display.
    static std::unique_ptr<QGuiApplication> app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // argc and argv are static because QGuiApplication keeps referring to them for its whole
        // life, and locals would be gone once the lambda returns.
        static int argc = 1;
        static char name[] = "barcode_bench";
        static char *argv[] = {name, nullptr};
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
}

struct Sample
{
    TBarcodeStyle style;
    const char *text;
};

// Index 0 is Code 128 set B and index 1 is EAN-13. The Arg(0) and Arg(1) registrations below pick
// a sample by this index, so a new sample needs another Arg.
const Sample samples[] = {
    {bsCode128B, "Vortiq 2.0 / 0123456789"},
    {bsEAN13, "590123412345"},
};

void BM_Encode(benchmark::State &state)
{
    // state.range(0) is the registered Arg, 0 or 1. It indexes the array unchecked, so it must
    // stay below the number of samples.
    const Sample &sample = samples[state.range(0)];
    BarcodeEncoder encoder(sample.style);
    const QString text = QString::fromLatin1(sample.text);
    for (auto _ : state) {
        // addOn is declared inside the loop, so every encode call gets a new empty string, as the
        // first call did.
        QString addOn;
        benchmark::DoNotOptimize(encoder.encode(text, addOn, boShowText | boCheckCRC));
        benchmark::DoNotOptimize(encoder.symbols().data());
    }
    // One item per iteration, so the reported items per second are encodes per second.
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(sample.style == bsEAN13 ? "EAN-13" : "Code 128");
}

void BM_PaintOn600dpi(benchmark::State &state)
{
    ensureApplication();
    const Sample &sample = samples[state.range(0)];
    // 2400 x 900 pixels at 600 dpi is 4 by 1.5 inches. 600 / 0.0254 gives about 23622 dots per
    // metre, so anything scaled by resolution sees a 600 dpi device.
    QImage page(2400, 900, QImage::Format_RGB32);
    page.setDotsPerMeterX(qRound(600 / 0.0254));
    page.setDotsPerMeterY(qRound(600 / 0.0254));
    page.fill(Qt::white);
    // The painter and the barcode are set up before the loop, so only paintOn is timed. The page
    // is not cleared between iterations, so each draw lands on top of the last.
    QPainter painter(&page);
    TZuzeBarcode barcode;
    barcode.setStyle(sample.style);
    barcode.setText(QString::fromLatin1(sample.text));
    // The 2300 x 800 target leaves a 50-pixel margin on every side of the 2400 x 900 page: 50 +
    // 2300 = 2350 of 2400.
    for (auto _ : state)
        barcode.paintOn(painter, QRect(50, 50, 2300, 800));
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(sample.style == bsEAN13 ? "EAN-13" : "Code 128");
}

void BM_RenderBitmap(benchmark::State &state)
{
    ensureApplication();
    const Sample &sample = samples[state.range(0)];
    TZuzeBarcode barcode;
    barcode.setStyle(sample.style);
    barcode.setText(QString::fromLatin1(sample.text));
    for (auto _ : state)
        benchmark::DoNotOptimize(barcode.renderBitmap().constBits());
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(sample.style == bsEAN13 ? "EAN-13" : "Code 128");
}

} // namespace

BENCHMARK(BM_Encode)->Arg(0)->Arg(1);
BENCHMARK(BM_PaintOn600dpi)->Arg(0)->Arg(1);
BENCHMARK(BM_RenderBitmap)->Arg(0)->Arg(1);

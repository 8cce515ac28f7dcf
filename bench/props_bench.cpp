// The property window over a report of 500 texts, all selected: selecting them (the grid then
// shows what they have in common) and editing one property of all of them, with the design
// surface repainted.
#include "ScriptedDialogs.h"
#include "ScriptedMessages.h"
#include "designer/TDesignPanel.h"
#include "designer/TDesignPanelForm.h"
#include "designer/TDesigner.h"
#include "document/TfrmDoc.h"
#include "engine/ReportClasses.h"
#include "engine/TNotifyReport.h"
#include "engine/TVQLabel.h"
#include "shell/DocumentCommands.h"
#include "shell/TfrmMain.h"
#include "shell/TfrmProps.h"
#include "widgets/TPropertyInspector.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The labels sit in rows of 20, spaced 30 across and 24 down: label 48 (i = 47) lands at column 7,
// row 2, so at left 220 and top 58.
constexpr int elementCount = 500;

struct Fixture
{
    Fixture()
    {
        // The platform is set to offscreen unless one is already set, so the benchmark runs
        // without a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // These are static because QApplication keeps argc and argv by reference, so they must
        // outlive it.
        static int argc = 1;
        static char name[] = "props_bench";
        static char *argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
        vq::registerReportClasses();
        frame = std::make_unique<vq::TfrmMain>(messages, dialogs);
        frame->resize(1200, 900);
        frame->show();
        frame->createLongLivedWindows();
        frame->documentCommands()->newDocument();
        doc = frame->documentCommands()->activeDocument();
        vq::TNotifyReport *report = doc->report();
        for (int i = 0; i < elementCount; ++i) {
            auto *label = new vq::TVQLabel(report);
            label->setName(QStringLiteral("VQLabel%1").arg(i + 1));
            label->setParentControl(report);
            label->setBounds(10 + (i % 20) * 30, 10 + (i / 20) * 24, 28, 20);
            elements << label;
        }
    }

    // Declared before app and frame, so they are built before the main window that takes them and
    // destroyed after it.
    vq::ScriptedMessages messages;
    vq::ScriptedDialogs dialogs;
    std::unique_ptr<QApplication> app;
    std::unique_ptr<vq::TfrmMain> frame;
    vq::TfrmDoc *doc = nullptr;
    QList<vq::Component *> elements;
};

Fixture &fixture()
{
    // One fixture per process, built on the first call outside any timed loop and shared by both
    // benchmarks.
    static Fixture f;
    return f;
}

void BM_Select500ShowsCommonProperties(benchmark::State &state)
{
    Fixture &f = fixture();
    vq::TDesigner *designer = f.doc->designer();
    for (auto _ : state) {
        // Selecting the report first makes the selection of the 500 elements a change of selection
        // in every iteration.
        designer->selectComponents({f.doc->report()});
        designer->selectComponents(f.elements);
        benchmark::DoNotOptimize(f.frame->windows().frmProps->grid()->model().rowCount());
    }
}
BENCHMARK(BM_Select500ShowsCommonProperties)->Unit(benchmark::kMillisecond);

void BM_Edit500AppliesAndRepaints(benchmark::State &state)
{
    Fixture &f = fixture();
    f.doc->designer()->selectComponents(f.elements);
    vq::PropertyInspectorModel &model = f.frame->windows().frmProps->grid()->model();
    QWidget *surface = f.doc->designPanel()->surface();
    int size = 8;
    for (auto _ : state) {
        // Alternates between 8 and 9 so that each assignment changes the value on all 500 labels.
        size = size == 8 ? 9 : 8;
        model.assign(*model.findRow(QStringLiteral("Font.Size")), size);
        // repaint paints at once, unlike update, so the drawing falls inside the timed iteration.
        surface->repaint();
    }
}
BENCHMARK(BM_Edit500AppliesAndRepaints)->Unit(benchmark::kMillisecond);

} // namespace

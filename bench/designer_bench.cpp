// The design surface with a root of 5,000 elements: selecting all, aligning left edges,
// moving by the keyboard and one repaint of the surface.
#include "designer/TDesignPanel.h"
#include "designer/TDesignPanelForm.h"
#include "designer/TDesigner.h"
#include "kernel/Control.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Box accepts child controls, so the leaves can be parented to it.
class Box : public vq::Control
{
public:
    explicit Box(vq::Component *owner = nullptr) : Control(owner) { setAcceptsControls(true); }
    void paint(QPainter &painter) const override { painter.fillRect(clientRect(), Qt::white); }
};

class Leaf : public vq::Control
{
public:
    using Control::Control;
    // The rect is shrunk by one pixel on the right and bottom because a stroked QRect covers its
    // size plus the pen width. This keeps the outline inside clientRect.
    void paint(QPainter &painter) const override
    {
        painter.fillRect(clientRect(), QColor(200, 220, 255));
        painter.drawRect(clientRect().adjusted(0, 0, -1, -1));
    }
};

constexpr int elementCount = 5000;

struct Surface
{
    // QApplication must exist before any widget is made, so it is created first. The root is
    // filled with leaves before the designer is attached to it.
    Surface()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "designer_bench";
        static char *argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
        panel = std::make_unique<vq::TDesignPanel>();
        panel->resize(1024, 768);
        root = std::make_unique<Box>();
        root->setBounds(0, 0, 4000, 5000);
        // There are 50 leaves to a row, spaced 70 px across and 40 px down. Leaf 0 sits at (10,10)
        // and leaf 51 at (80,50). The last leaf, 4999, spans x 3440–3500 and y 3970–3990, inside
        // the 4000 x 5000 root.
        for (int i = 0; i < elementCount; ++i) {
            auto *leaf = new Leaf(root.get());
            leaf->setName(QStringLiteral("Leaf%1").arg(i + 1));
            leaf->setParentControl(root.get());
            leaf->setBounds(10 + (i % 50) * 70, 10 + (i / 50) * 40, 60, 20);
        }
        designer = std::make_unique<vq::TDesigner>();
        designer->setDesignPanel(panel.get());
        designer->setDesignedRoot(root.get());
        panel->show();
        designer->setActive(true);
        panel->surface()->setFocus();
    }

    // restoreLefts puts each leaf back at the x the constructor gave it and keeps its top and
    // size. It relies on controls() listing the leaves in creation order, matching i.
    void restoreLefts()
    {
        int i = 0;
        for (vq::Control *c : root->controls()) {
            c->setBounds(10 + (i % 50) * 70, c->top(), c->width(), c->height());
            ++i;
        }
    }

    // Members are destroyed in reverse order: the designer goes first, then the root, then the
    // panel, and the application last.
    std::unique_ptr<QApplication> app;
    std::unique_ptr<vq::TDesignPanel> panel;
    std::unique_ptr<Box> root;
    std::unique_ptr<vq::TDesigner> designer;
};

Surface &surface()
{
    // The surface is built on first use and shared by all four benchmarks. The selection and leaf
    // positions carry over from one benchmark to the next.
    static Surface s;
    return s;
}

void BM_SelectAll(benchmark::State &state)
{
    Surface &s = surface();
    for (auto _ : state) {
        // Clearing is untimed, so each timed selectAll starts from an empty selection.
        state.PauseTiming();
        s.designer->selection().clear();
        state.ResumeTiming();
        s.designer->selectAll();
    }
    state.counters["selected"] = s.designer->selection().count();
}
BENCHMARK(BM_SelectAll)->Unit(benchmark::kMillisecond);

void BM_AlignLeft(benchmark::State &state)
{
    Surface &s = surface();
    for (auto _ : state) {
        // Restoring and selecting are untimed. Without restoreLefts, every left edge would already
        // be equal after the first align, and later runs would have nothing to move.
        state.PauseTiming();
        s.restoreLefts();
        s.designer->selectAll();
        state.ResumeTiming();
        s.designer->selection().align(vq::daNearEdges, vq::daNone);
    }
}
BENCHMARK(BM_AlignLeft)->Unit(benchmark::kMillisecond);

void BM_MoveByKeyboard(benchmark::State &state)
{
    Surface &s = surface();
    // The selection is made once. Leaves are never put back, so each Ctrl+Right press moves the
    // whole selection further from where the last press left it.
    s.designer->selectAll();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::ControlModifier);
        QApplication::sendEvent(s.panel->surface(), &press);
    }
    state.counters["moved"] = s.designer->selection().count();
}
BENCHMARK(BM_MoveByKeyboard)->Unit(benchmark::kMillisecond);

void BM_RepaintSurface(benchmark::State &state)
{
    Surface &s = surface();
    s.designer->selectAll();
    // The pixmap matches the surface size and is reused. Each iteration renders the surface into
    // it with all 5,000 leaves selected.
    QPixmap target(s.panel->surface()->size());
    for (auto _ : state)
        s.panel->surface()->render(&target);
}
BENCHMARK(BM_RepaintSurface)->Unit(benchmark::kMillisecond);

} // namespace

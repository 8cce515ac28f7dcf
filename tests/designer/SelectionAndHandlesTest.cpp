/*
 * Checks how the designer places, shows and colours selection handles, how it reports selection
 * changes and which components it refuses, and how the background grid and its cached brush
 * behave. The DesignerTest fixture supplies a root box, a designer and its engine, and the add
 * helpers parent new boxes and labels to the root unless a parent is given. Most checks read
 * either the engine's per-item selection state or a grabbed image of the design surface.
 */
#include "DesignerFixture.h"

#include "designer/DsgGridBrush.h"

using namespace vqtest;

namespace {

// Where one handle is expected in each selection mode, relative to the parent's client area; every
// handle is a 5 by 5 square.
struct HandleCase
{
    int handle;
    QPoint single;
    QPoint multi; // (-1, -1): hidden in a multiple selection
};

// The element is at (10, 10), 100 by 20.
const HandleCase handleCases[] = {
    {0, {8, 8}, {10, 10}},    {1, {58, 8}, {-1, -1}},    {2, {107, 8}, {105, 10}},
    {3, {107, 18}, {-1, -1}}, {4, {107, 27}, {105, 25}}, {5, {58, 27}, {-1, -1}},
    {6, {8, 27}, {10, 25}},   {7, {8, 18}, {-1, -1}},
};

} // namespace

TEST_F(DesignerTest, HandlesStandOutsideASingleSelectionAndInsideAMultipleOne)
{
    TestBox *band = addBox(QRect(0, 40, 600, 200));
    TestLabel *label = addLabel(QRect(10, 10, 100, 20), band);
    TestLabel *other = addLabel(QRect(300, 10, 50, 20), band);
    TSelCtrls &selection = engine().selection();

    designer->selectComponents({label});
    ASSERT_EQ(selection.item(0).mode(), hmSingle);
    for (const HandleCase &c : handleCases) {
        SCOPED_TRACE(c.handle);
        // handleRect is in the label's parent coordinates, so these rectangles use the label's own
        // offset of (10, 10).
        EXPECT_EQ(selection.item(0).handleRect(c.handle), QRect(c.single, QSize(5, 5)));
        EXPECT_TRUE(selection.item(0).isHandleVisible(c.handle));
        // On the surface, handles live in the parent's client area.
        EXPECT_EQ(engine().handleRectOnSurface(0, c.handle).topLeft(), at(band, c.single));
    }

    designer->selectComponents({label, other});
    ASSERT_EQ(selection.item(0).mode(), hmMulti);
    for (const HandleCase &c : handleCases) {
        SCOPED_TRACE(c.handle);
        // The (-1, -1) marker is what tells a hidden handle apart from a shown one.
        const bool shown = c.multi != QPoint(-1, -1);
        EXPECT_EQ(selection.item(0).isHandleVisible(c.handle), shown);
        if (shown)
            EXPECT_EQ(selection.item(0).handleRect(c.handle), QRect(c.multi, QSize(5, 5)));
    }
}

TEST_F(DesignerTest, TheRootNeverShowsHandles)
{
    TestLabel *label = addLabel(QRect(10, 10, 100, 20));
    designer->selectAll();
    ASSERT_EQ(selected(), (QList<Component *>{root.get(), label}));
    // selectAll puts the root first; it counts as selected but gets no handles, and its presence
    // alone makes the label's item multi even though the label is the only other item.
    EXPECT_EQ(engine().selection().item(0).mode(), hmNone);
    EXPECT_EQ(engine().selection().item(1).mode(), hmMulti);
}

TEST_F(DesignerTest, HandleColoursFollowFocusModeAndLocks)
{
    TestLabel *a = addLabel(QRect(10, 10, 100, 20));
    TestLabel *b = addLabel(QRect(10, 50, 100, 20));
    designer->setHandleColor(colors::clBlue);
    designer->setHandleBorderColor(colors::clNavy);
    designer->setInactiveHandleColor(colors::clSilver);
    designer->setInactiveHandleBorderColor(colors::clMaroon);
    designer->setMultiSelectHandleColor(colors::clLime);
    designer->setMultiSelectHandleBorderColor(colors::clGreen);
    struct Case
    {
        const char *name;
        bool multi;
        bool focused;
        TDesignLock lock;
        ColorValue border;
        ColorValue fill;
    };
    // Lock 7 is taken as every lock bit, since it makes both colours red. Red is not among the
    // colours chosen by the setters above, yet the move lock turns the fill red and the size lock
    // turns the border red. The last row shows that without focus the inactive colours win even
    // over a full lock.
    const Case cases[] = {
        {"single focused", false, true, 0, colors::clNavy, colors::clBlue},
        {"single unfocused", false, false, 0, colors::clMaroon, colors::clSilver},
        {"multi focused", true, true, 0, colors::clGreen, colors::clLime},
        {"multi unfocused", true, false, 0, colors::clGreen, colors::clLime},
        {"move lock paints the fill", false, true, dlMove, colors::clNavy, colors::clRed},
        {"size lock paints the border", false, true, dlSize, colors::clRed, colors::clBlue},
        {"full lock", true, true, 7, colors::clRed, colors::clRed},
        {"no lock colours without focus", false, false, 7, colors::clMaroon, colors::clSilver},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The lock is set before selecting so the item built by selectComponents sees the case's
        // lock.
        setDesignLock(a, c.lock);
        designer->selectComponents(c.multi ? QList<Component *>{a, b} : QList<Component *>{a});
        const TSelCtrlItem::Colors colours =
            engine().selection().item(0).colors(*designer, c.focused);
        EXPECT_EQ(colours.border, c.border);
        EXPECT_EQ(colours.fill, c.fill);
    }
}

TEST_F(DesignerTest, HandlesArePaintedOverTheElements)
{
    TestLabel *label = addLabel(QRect(40, 40, 100, 20));
    setDesignLock(label, dlMove | dlSize);
    designer->selectComponents({label});
    ASSERT_TRUE(engine().selection().isActive());
    const QImage shot = surface()->grab().toImage();
    // Handle 0 of a label at (40, 40) starts at (38, 38), by the same minus 2 offset as the first
    // test. Its first pixel is border and two pixels in is fill.
    const QPoint handle = at(root.get(), QPoint(38, 38));
    EXPECT_EQ(shot.pixelColor(handle), QColor(Qt::red));                // border
    EXPECT_EQ(shot.pixelColor(handle + QPoint(2, 2)), QColor(Qt::red)); // fill
    // A point inside the label away from every handle still shows the label's own paint.
    EXPECT_EQ(shot.pixelColor(at(root.get(), QPoint(60, 50))), QColor(200, 220, 255));
}

TEST_F(DesignerTest, UpdateBracketsReportOneSelectionChange)
{
    for (int i = 0; i < 5; ++i)
        addLabel(QRect(10 + 70 * i, 10, 60, 20));
    designer->selectAll();
    // Five labels plus the root give six selected items, yet the whole selectAll reports a single
    // change.
    EXPECT_EQ(selectionChanges, 1);
    EXPECT_EQ(designer->selection().count(), 6);

    resetCounts();
    designer->selection().clear();
    EXPECT_EQ(selectionChanges, 1);
    designer->selection().clear();
    EXPECT_EQ(selectionChanges, 1); // nothing changed, nothing reported
}

// Both refusals throw a VortiqError naming the component: one that belongs to nobody and one that
// is not visual. A failing selectComponents leaves the earlier selection in place and reports no
// change.
TEST_F(DesignerTest, AddRefusesWhatCannotBeSelected)
{
    TestLabel stranger; // owned by nobody
    stranger.setName(QStringLiteral("Stranger"));
    auto *thing = new TestThing(root.get());
    thing->setName(QStringLiteral("Thing1"));
    TestLabel *label = addLabel(QRect(10, 10, 50, 20));
    designer->selectComponents({label});
    resetCounts();

    struct Case
    {
        Component *component;
        const char *message;
    };
    const Case cases[] = {
        {&stranger, "Componente \"Stranger\" não pode ser selecionado."},
        {thing, "Componente \"Thing1\" não é visual."},
    };
    for (const Case &c : cases) {
        try {
            designer->selection().add(c.component);
            ADD_FAILURE() << "no error";
        } catch (const VortiqError &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
    }
    try {
        designer->selectComponents({root.get(), thing});
        ADD_FAILURE() << "no error";
    } catch (const VortiqError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Componente \"Thing1\" não é visual."));
    }
    EXPECT_EQ(selected(), QList<Component *>{label});
    EXPECT_EQ(selectionChanges, 0);
    // Adding an item that is already selected returns its existing index instead of adding it
    // again.
    EXPECT_EQ(designer->selection().add(label), 0); // already selected: its index
}

TEST_F(DesignerTest, SelectComponentsKeepsOrderAndKeepSiblingsOfDropsTheRest)
{
    TestBox *band1 = addBox(QRect(0, 0, 600, 100));
    TestBox *band2 = addBox(QRect(0, 100, 600, 100));
    TestLabel *a = addLabel(QRect(10, 10, 50, 20), band1);
    TestLabel *b = addLabel(QRect(80, 10, 50, 20), band1);
    TestLabel *c = addLabel(QRect(10, 10, 50, 20), band2);
    designer->selectComponents({root.get(), b, c, a});
    // The current component is the last one passed, a, not the first.
    EXPECT_EQ(designer->selection().current(), a);
    resetCounts();
    // Only b and a are children of band1, so the root and c are dropped while the remaining items
    // keep their order. That is one reported change, although two items leave.
    designer->selection().keepSiblingsOf(band1);
    EXPECT_EQ(selected(), (QList<Component *>{b, a}));
    EXPECT_EQ(selectionChanges, 1);
}

TEST_F(DesignerTest, AFreedElementLeavesTheSelection)
{
    TestBox *band = addBox(QRect(0, 0, 600, 100));
    TestLabel *a = addLabel(QRect(10, 10, 50, 20), band);
    TestLabel *b = addLabel(QRect(80, 10, 50, 20));
    designer->selectComponents({a, band, b});
    resetCounts();
    // Deleting the box also frees its child a. Two changes are reported, and the one item left
    // goes back to single mode.
    delete band; // frees a with it
    EXPECT_EQ(selected(), QList<Component *>{b});
    EXPECT_EQ(selectionChanges, 2);
    EXPECT_EQ(engine().selection().item(0).mode(), hmSingle);
}

TEST(DesignerGrid, StepsAreClampedToTwoThroughThirtyTwo)
{
    struct Case
    {
        int set;
        int stored;
    };
    // Steps below 2, negative ones included, are stored as 2, and steps above 32 are stored as 32.
    const Case cases[] = {{1, 2}, {-5, 2}, {2, 2}, {8, 8}, {32, 32}, {40, 32}};
    for (const Case &c : cases) {
        TDesignerGrid grid;
        grid.setXStep(c.set);
        grid.setYStep(c.set);
        EXPECT_EQ(grid.xStep(), c.stored) << c.set;
        EXPECT_EQ(grid.yStep(), c.stored) << c.set;
    }
    TDesignerGrid grid;
    int notified = 0;
    // Here a step change reports nothing, while hiding the grid reports exactly once.
    grid.setOnChange([&] { ++notified; });
    grid.setXStep(8);
    EXPECT_EQ(notified, 0);
    grid.setVisible(false);
    EXPECT_EQ(notified, 1);
}

TEST(DesignerGrid, BrushDotsFollowTheScrollAndAreRebuiltOnlyWhenNeeded)
{
    DsgGridBrush cache;
    const QColor face(240, 240, 240);
    const QColor dot(Qt::black);
    // buildCount counts tile rebuilds, and an identical second request must reuse the tile. A step
    // of 8 gives a 16 by 16 tile with dots at (0, 0) and (8, 8) and face elsewhere.
    const QImage tile = cache.brush(face, QPoint(0, 0), 8, 8, dot).textureImage();
    EXPECT_EQ(tile.size(), QSize(16, 16)); // whole steps, at least 8 pixels
    EXPECT_EQ(tile.pixelColor(0, 0), dot);
    EXPECT_EQ(tile.pixelColor(8, 8), dot);
    EXPECT_EQ(tile.pixelColor(1, 0), face);
    EXPECT_EQ(cache.buildCount(), 1);
    cache.brush(face, QPoint(0, 0), 8, 8, dot);
    EXPECT_EQ(cache.buildCount(), 1);

    // Scrolled by 3 and 10: dots stay on content multiples of the step.
    const QImage scrolled = cache.brush(face, QPoint(3, 10), 8, 8, dot).textureImage();
    EXPECT_EQ(cache.buildCount(), 2);
    // With scroll (3, 10) the dot moves to (5, 6), because 3 + 5 = 8 and 10 + 6 = 16 are both
    // multiples of 8.
    EXPECT_EQ(scrolled.pixelColor(5, 6), dot);
    EXPECT_EQ(scrolled.pixelColor(0, 0), face);

    // Steps of 2 and 32 give a 10 by 32 tile, the third build. Changing only the face colour
    // forces the fourth.
    EXPECT_EQ(cache.brush(face, QPoint(3, 10), 2, 32, dot).textureImage().size(), QSize(10, 32));
    cache.brush(Qt::white, QPoint(3, 10), 2, 32, dot);
    EXPECT_EQ(cache.buildCount(), 4);
}

TEST_F(DesignerTest, TheGridShowsBehindTheRootOnly)
{
    root->setBounds(0, 0, 100, 100);
    const QImage shot = surface()->grab().toImage();
    const int builds = surface()->gridBrush().buildCount();
    // 160 is a multiple of the step, so a dot is drawn there outside the 100 by 100 root, and the
    // next pixel to the right is not a dot.
    EXPECT_EQ(shot.pixelColor(160, 160), QColor(Qt::black)); // a dot outside the root
    EXPECT_NE(shot.pixelColor(161, 160), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(40, 40), QColor(Qt::white)); // the root paints over the grid
    // Repainting with the same colours, scroll and steps must not rebuild the brush.
    surface()->grab();
    EXPECT_EQ(surface()->gridBrush().buildCount(), builds);

    designer->grid()->setVisible(false);
    EXPECT_NE(surface()->grab().toImage().pixelColor(160, 160), QColor(Qt::black));
}

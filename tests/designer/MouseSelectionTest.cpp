/*
 * Drives the designer with simulated mouse, wheel and context-menu events on the fixture's
 * surface. It checks the selection, element bounds, the engine's drag state and its feedback:
 * canvas outlines, the hint, mouse capture and cursor confinement. Clicks select and Shift-clicks
 * toggle; a press on a selected element starts a move, a press on a handle starts sizing, and a
 * press on the root starts a rubber band. Each drag ends on release or is cancelled by keys or by
 * focus loss. Design locks decide what may move or be sized, and handlers see mouse, wheel, hint
 * and popup events before the default behaviour runs.
 */
#include "DesignerFixture.h"

#include "designer/TDsgEngHint.h"

#include <QLabel>
#include <QMenu>
#include <QScrollBar>

using namespace vqtest;

TEST_F(DesignerTest, APressOutsideTheRootChangesNothing)
{
    // The root covers only 300 by 200, so the press at (400, 300) lies outside it; it starts no
    // drag and leaves the selection alone.
    root->setBounds(0, 0, 300, 200);
    TestLabel *label = addLabel(QRect(10, 10, 50, 20));
    designer->selectComponents({label});
    resetCounts();
    press(QPoint(400, 300));
    EXPECT_FALSE(engine().isDragging());
    release(QPoint(400, 300));
    EXPECT_EQ(selected(), QList<Component *>{label});
    EXPECT_EQ(selectionChanges, 0);
    EXPECT_EQ(changes, 0);
}

TEST_F(DesignerTest, ClicksSelectAndShiftClicksToggle)
{
    TestBox *band = addBox(QRect(0, 100, 600, 100));
    TestLabel *a = addLabel(QRect(10, 10, 50, 20), band);
    TestLabel *b = addLabel(QRect(100, 10, 50, 20), band);
    // A control inside an element that takes none is a part of it (a chart's drawing).
    TestLabel *part = addLabel(QRect(20, 2, 20, 10), b);
    // The surface points are worked out once, before any case changes the selection.
    const QPoint onPart = at(part, QPoint(5, 5));
    const QPoint onA = at(a, QPoint(5, 5));
    const QPoint onB = at(b, QPoint(5, 5));
    const QPoint onBand = at(band, QPoint(300, 50));
    const QPoint onRoot = at(root.get(), QPoint(300, 300));

    struct Step
    {
        QPoint pos;
        Qt::KeyboardModifiers modifiers;
        QList<Component *> expected;
    };
    // Shift-clicking the only selected element falls back to the root; Shift on the root keeps the
    // others, and Ctrl on an element selects that element alone.
    const struct Case
    {
        const char *name;
        QList<Step> steps;
    } cases[] = {
        {"click selects the element alone", {{onA, {}, {a}}, {onB, {}, {b}}}},
        {"click on a band selects the band", {{onA, {}, {a}}, {onBand, {}, {band}}}},
        {"shift-click adds and removes",
         {{onA, {}, {a}}, {onB, Qt::ShiftModifier, {a, b}}, {onA, Qt::ShiftModifier, {b}}}},
        {"shift-clicking the only element leaves the root",
         {{onA, {}, {a}}, {onA, Qt::ShiftModifier, {root.get()}}}},
        {"shift-clicking the root beside others does nothing",
         {{onA, {}, {a}}, {onRoot, Qt::ShiftModifier, {a}}}},
        {"ctrl-click bands from the root: a point on an element selects it",
         {{onA, {}, {a}}, {onB, Qt::ControlModifier, {b}}}},
        {"a press on the root selects it alone", {{onA, {}, {a}}, {onRoot, {}, {root.get()}}}},
        {"a click on an element's part selects the element", {{onPart, {}, {b}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with only the root selected and checks the selection after every press
        // and release.
        designer->selectComponents({root.get()});
        for (const Step &step : c.steps) {
            press(step.pos, step.modifiers);
            release(step.pos);
            EXPECT_EQ(selected(), step.expected);
        }
    }
}

TEST_F(DesignerTest, MovesSnapTheDisplacementToTheGrid)
{
    struct Case
    {
        int drag;
        int moved;
        bool snap;
    };
    // With an 8-pixel grid the displacement, not the position, is rounded to whole steps, and
    // halves go to the even count. So 11 is 1.375 steps and becomes 8, 12 is 1.5 and becomes 16,
    // 20 is 2.5 and becomes 16, 4 is 0.5 and becomes 0, and -12 is -1.5 and becomes -16. The
    // top-left 101, 103 stays off the grid after the move.
    const Case cases[] = {{11, 8, true},    {12, 16, true}, {20, 16, true}, {4, 0, true},
                          {-12, -16, true}, {5, 5, false},  {0, 0, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.drag << (c.snap ? " snapped" : " free"));
        TestLabel *label = addLabel(QRect(101, 103, 50, 20));
        designer->setSnapToGrid(c.snap);
        resetCounts();
        const QPoint from = at(label, QPoint(10, 10));
        drag(from, from + QPoint(c.drag, c.drag));
        EXPECT_EQ(label->boundsRect(), QRect(101 + c.moved, 103 + c.moved, 50, 20));
        // A move that rounds to zero raises no change.
        EXPECT_EQ(changes, c.moved ? 1 : 0);
        EXPECT_FALSE(engine().isDragging());
        EXPECT_EQ(engine().selection().item(0).mode(), hmSingle); // handles back
        delete label;
    }
}

TEST_F(DesignerTest, MovingShowsOutlinesAndThePositionHintThenCleansUp)
{
    TestLabel *a = addLabel(QRect(100, 100, 50, 20));
    TestLabel *b = addLabel(QRect(200, 120, 50, 20));
    designer->selectComponents({a, b});
    const QPoint from = at(a, QPoint(10, 10));
    // A press on an already selected element starts moving the whole selection, captures the mouse
    // and hides the handles.
    press(from);
    ASSERT_TRUE(engine().isDragging());
    EXPECT_TRUE(engine().hasCapture());
    EXPECT_EQ(engine().selection().item(0).mode(), hmNone); // handles hidden while moving
    moveTo(from + QPoint(16, 8));
    ASSERT_NE(engine().canvas(), nullptr);
    // There is one outline per selected element, at its new place: a goes to (116, 108), and its
    // outline runs from (117, 109) to its last pixel (165, 127).
    EXPECT_EQ(engine().canvas()->shapes(),
              (QList<TDsgEngCanvas::Shape>{
                  {QRect(QPoint(117, 109), QPoint(165, 127)), TDsgEngCanvas::OutlineA},
                  {QRect(QPoint(217, 129), QPoint(265, 147)), TDsgEngCanvas::OutlineA}}));
    EXPECT_TRUE(engine().hint().isVisible());
    // The hint shows the new top-left of a, the element under the press.
    EXPECT_EQ(engine().hint().text(), QStringLiteral("116, 108"));
    release(from + QPoint(16, 8));
    // Release removes the canvas, the capture and the hint, and applies one change for both
    // elements.
    EXPECT_EQ(engine().canvas(), nullptr);
    EXPECT_FALSE(engine().hasCapture());
    EXPECT_FALSE(engine().hint().isVisible());
    EXPECT_EQ(a->boundsRect().topLeft(), QPoint(116, 108));
    EXPECT_EQ(b->boundsRect().topLeft(), QPoint(216, 128));
    EXPECT_EQ(changes, 1);
}

TEST_F(DesignerTest, MovesStayInsideTheParent)
{
    TestBox *band = addBox(QRect(0, 100, 600, 100));
    TestLabel *label = addLabel(QRect(100, 10, 50, 20), band);
    const QPoint from = at(label, QPoint(10, 5));
    press(from);
    // During the move the cursor is confined to the parent band's rectangle on the surface.
    EXPECT_EQ(engine().cursorConfinement(), QRect(0, 100, 600, 100));
    moveTo(QPoint(from.x(), 450)); // confined to y 199: 84 pixels, 80 after snapping
    release(QPoint(from.x(), 450));
    // The press is at surface y 115, so the confined drag of 84 pixels is 10.5 steps; that rounds
    // to 10, or 80 pixels, taking the label from band y 10 to 90.
    EXPECT_EQ(label->boundsRect().topLeft(), QPoint(100, 90));
    EXPECT_EQ(label->parentControl(), band);
    // After release no confinement remains.
    EXPECT_FALSE(engine().cursorConfinement());
}

TEST_F(DesignerTest, LocksDecideWhatMoves)
{
    TestLabel *locked = addLabel(QRect(100, 100, 50, 20));
    TestLabel *free1 = addLabel(QRect(200, 100, 50, 20));
    TestLabel *free2 = addLabel(QRect(300, 100, 50, 20));
    setDesignLock(locked, dlMove);

    // A press on a locked element selects it and starts nothing.
    const QPoint onLocked = at(locked, QPoint(5, 5));
    press(onLocked);
    EXPECT_FALSE(engine().isDragging());
    moveTo(onLocked + QPoint(40, 40));
    release(onLocked + QPoint(40, 40));
    EXPECT_EQ(selected(), QList<Component *>{locked});
    EXPECT_EQ(locked->boundsRect().topLeft(), QPoint(100, 100));

    // A move started from a free element drops the locked ones from the selection.
    designer->selectComponents({locked, free1, free2});
    drag(at(free1, QPoint(5, 5)), at(free1, QPoint(5, 5)) + QPoint(16, 0));
    EXPECT_EQ(selected(), (QList<Component *>{free1, free2}));
    EXPECT_EQ(free1->left(), 216);
    EXPECT_EQ(free2->left(), 316);
    EXPECT_EQ(locked->left(), 100);
}

TEST_F(DesignerTest, SizingByTheHandles)
{
    struct Case
    {
        const char *name;
        QRect bounds;
        int handle;
        QPoint drag;
        bool snap;
        QRect expected;
    };
    // The handles used here are 0 top-left, 1 top-centre, 3 right-middle, 4 bottom-right, 6
    // bottom-left and 7 left-middle. An edge dragged past the opposite edge swaps with it: a left
    // edge moved from 100 to 130, with the right edge at 110, gives x 110 and width 20. With
    // snapping, the drag (13, 11) rounds to (16, 8), so 50 by 20 becomes 66 by 28.
    const Case cases[] = {
        {"left-middle past the right edge flips",
         {100, 100, 10, 20},
         7,
         {30, 0},
         false,
         {110, 100, 20, 20}},
        {"bottom-right grows by grid steps",
         {100, 100, 50, 20},
         4,
         {13, 11},
         true,
         {100, 100, 66, 28}},
        {"top-centre only changes the height",
         {100, 100, 50, 20},
         1,
         {40, -5},
         false,
         {100, 95, 50, 25}},
        {"right-middle only changes the width",
         {100, 100, 50, 20},
         3,
         {-50, 30},
         false,
         {100, 100, 0, 20}},
        {"top-left moves two edges", {100, 100, 50, 20}, 0, {-10, -10}, false, {90, 90, 60, 30}},
        {"bottom-left past both opposite edges",
         {100, 100, 50, 20},
         6,
         {60, -30},
         false,
         {150, 90, 10, 10}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestLabel *label = addLabel(c.bounds);
        designer->setSnapToGrid(c.snap);
        designer->selectComponents({label});
        resetCounts();
        // Item 0 is the handle set of the label, the only selected element; the grip is the centre
        // of the chosen handle on the surface.
        const QPoint grip = engine().handleRectOnSurface(0, c.handle).center();
        press(grip);
        ASSERT_TRUE(engine().isDragging());
        moveTo(grip + c.drag);
        // While dragging, the hint already shows the final size.
        EXPECT_EQ(engine().hint().text(),
                  QStringLiteral("%1 x %2").arg(c.expected.width()).arg(c.expected.height()));
        release(grip + c.drag);
        EXPECT_EQ(label->boundsRect(), c.expected);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(selected(), QList<Component *>{label});
        delete label;
    }
}

TEST_F(DesignerTest, HandlesOfASizeLockedElementDoNothing)
{
    TestLabel *label = addLabel(QRect(100, 100, 50, 20));
    setDesignLock(label, dlSize);
    designer->selectComponents({label});
    const QPoint grip = engine().handleRectOnSurface(0, 4).center();
    // A size lock shows the plain arrow on the handles, and a press there starts nothing.
    EXPECT_EQ(engine().selection().item(0).cursor(4), Qt::ArrowCursor);
    press(grip);
    EXPECT_FALSE(engine().isDragging());
    release(grip);
    EXPECT_EQ(label->boundsRect(), QRect(100, 100, 50, 20));

    // Removing the lock updates the cursors without reselecting: diagonal for the corner and
    // vertical for the top-centre.
    setDesignLock(label, 0);
    EXPECT_EQ(engine().selection().item(0).cursor(4), Qt::SizeFDiagCursor);
    EXPECT_EQ(engine().selection().item(0).cursor(1), Qt::SizeVerCursor);
}

TEST_F(DesignerTest, RubberBandsSelectWhatTheyTouch)
{
    TestLabel *a = addLabel(QRect(100, 100, 50, 20));
    TestLabel *b = addLabel(QRect(200, 100, 50, 20));
    struct Case
    {
        const char *name;
        QPoint from;
        QPoint to;
        QList<Component *> expected;
    };
    // Touching counts the edges themselves: a spans x 100 to 150, taking its right edge at 100 +
    // 50, and starts at y 100. So a band from x 150, or one reaching down to y 100, selects a,
    // while one starting at x 151 or stopping at y 95 misses it.
    const Case cases[] = {
        {"touching nothing leaves the root", {90, 90}, {160, 95}, {root.get()}},
        {"a touched top edge counts", {90, 90}, {150, 100}, {a}},
        {"a touched right edge counts", {150, 130}, {155, 90}, {a}},
        {"dragged up and left", {300, 130}, {140, 110}, {a, b}},
        {"just past the right edge", {151, 90}, {160, 130}, {root.get()}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with a selected. The press on the root switches the selection to the
        // root at once and starts a band, which is drawn as a single OutlineB shape.
        designer->selectComponents({a});
        press(c.from);
        EXPECT_EQ(selected(), QList<Component *>{root.get()});
        ASSERT_TRUE(engine().isDragging());
        moveTo(c.to);
        ASSERT_EQ(engine().canvas()->shapes().size(), 1);
        EXPECT_EQ(engine().canvas()->shapes().first().style, TDsgEngCanvas::OutlineB);
        release(c.to);
        EXPECT_EQ(selected(), c.expected);
    }
}

TEST_F(DesignerTest, EscapeTabArrowsAndFocusLossCancelADrag)
{
    TestLabel *label = addLabel(QRect(100, 100, 50, 20));
    // Each way of cancelling must end the drag and remove the canvas, and the move and release
    // that follow must leave the label where it was.
    const std::function<void()> cancels[] = {
        [&] { key(Qt::Key_Escape); },
        [&] { key(Qt::Key_Tab); },
        [&] { key(Qt::Key_Left); },
        [&] { surface()->clearFocus(); },
    };
    for (const auto &cancel : cancels) {
        designer->selectComponents({root.get()});
        // Focus is restored first because the last way of cancelling takes it away.
        surface()->setFocus();
        const QPoint from = at(label, QPoint(5, 5));
        press(from);
        moveTo(from + QPoint(24, 24));
        ASSERT_TRUE(engine().isDragging());
        cancel();
        EXPECT_FALSE(engine().isDragging());
        EXPECT_EQ(engine().canvas(), nullptr);
        moveTo(from + QPoint(48, 48));
        release(from + QPoint(48, 48));
        EXPECT_EQ(label->boundsRect().topLeft(), QPoint(100, 100));
    }
}

TEST_F(DesignerTest, ClickAndDoubleClickEventsAndRootCoordinates)
{
    root->setBounds(0, 0, 600, 2000);
    // With the view scrolled by 40, surface point (105, 65) lies on content point (105, 105).
    panel->verticalScrollBar()->setValue(40);
    ASSERT_EQ(panel->scrollPosition(), QPoint(0, 40));
    TestLabel *label = addLabel(QRect(100, 100, 50, 20));
    QStringList log;
    designer->onClick = [&](TDesigner *) { log << "click"; };
    designer->onDblClick = [&](TDesigner *) { log << "dblclick"; };
    designer->onMouseDown = [&](TDesigner *, Qt::MouseButton, const TShiftState &s, int x, int y) {
        log << QStringLiteral("down %1,%2%3").arg(x).arg(y).arg(s.doubleClick ? " double" : "");
    };
    designer->onMouseUp = [&](TDesigner *, Qt::MouseButton, const TShiftState &, int x, int y) {
        log << QStringLiteral("up %1,%2").arg(x).arg(y);
    };
    const QPoint p = at(label, QPoint(5, 5));
    EXPECT_EQ(p, QPoint(105, 65));
    press(p);
    release(p);
    mouse(QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
    release(p);
    // Handlers get root coordinates, not surface ones. onClick comes between mouse-down and
    // mouse-up, and onDblClick comes before the second down, which carries the double-click flag.
    EXPECT_EQ(log, (QStringList{"down 105,105", "click", "up 105,105", "dblclick",
                                "down 105,105 double", "up 105,105"}));
    EXPECT_EQ(selected(), QList<Component *>{label});
}

TEST_F(DesignerTest, HoveringNamesTheElement)
{
    TestBox *band = addBox(QRect(0, 100, 600, 100));
    TestLabel *label = addLabel(QRect(10, 10, 50, 20), band);
    TDsgEngHint &hint = engine().hint();
    // A hover shows the hint only after a turn of the event loop, hence the wait; the hint gives
    // name and class and fills its window with the same text.
    moveTo(at(label, QPoint(5, 5)), Qt::NoButton);
    QTest::qWait(1);
    ASSERT_TRUE(hint.isVisible());
    EXPECT_EQ(hint.text(), QStringLiteral("VQLabel1: TVQLabel"));
    EXPECT_EQ(hint.window()->text(), QStringLiteral("VQLabel1: TVQLabel"));

    moveTo(at(band, QPoint(300, 50)), Qt::NoButton); // replaced at once
    EXPECT_EQ(hint.text(), QStringLiteral("TestBox1: TTestBox"));
    EXPECT_TRUE(hint.isVisible());

    moveTo(at(root.get(), QPoint(300, 300)), Qt::NoButton); // the root shows nothing
    EXPECT_FALSE(hint.isVisible());

    // The handler may extend the default text.
    designer->onComponentHint = [](TDesigner *, Component *c, QString &text) {
        text += QStringLiteral("\rMore about ") + c->name();
    };
    moveTo(at(label, QPoint(5, 5)), Qt::NoButton);
    QTest::qWait(1);
    EXPECT_EQ(hint.text(), QStringLiteral("VQLabel1: TVQLabel\rMore about VQLabel1"));
    key(Qt::Key_Shift); // input hides it
    EXPECT_FALSE(hint.isVisible());

    // With hints limited to size, move and insert, hovering shows nothing.
    designer->setHints(dhSize | dhMove | dhInsert);
    moveTo(at(band, QPoint(300, 50)), Qt::NoButton);
    QTest::qWait(1);
    EXPECT_FALSE(hint.isVisible());
}

TEST_F(DesignerTest, RightClickSelectsAndOpensTheContextMenu)
{
    QMenu menu;
    menu.addAction(QStringLiteral("Recortar"));
    designer->setPopupMenu(&menu);
    TestBox *band = addBox(QRect(0, 0, 200, 50));
    TestLabel *label = addLabel(QRect(10, 10, 50, 20), band);
    QList<QPoint> asked;
    designer->onContextPopup = [&](TDesigner *, QPoint pos, bool &) { asked << pos; };

    // A right press selects the element, but the menu opens only on release, after onContextPopup
    // has been given the global press point.
    press(at(label, QPoint(5, 5)), {}, Qt::RightButton);
    EXPECT_EQ(selected(), QList<Component *>{label});
    EXPECT_FALSE(menu.isVisible());
    release(at(label, QPoint(5, 5)), Qt::RightButton);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(asked.value(0), surface()->mapToGlobal(at(label, QPoint(5, 5))));
    // The menu carries the designer that opened it in its popupComponent property.
    EXPECT_EQ(menu.property("popupComponent").value<QObject *>(), designer.get());
    menu.hide();

    designer->selectComponents({band});
    // A request from the keyboard passes (-1, -1) to the handler and opens the menu at the
    // selected band's top-right corner on the surface.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(10, 10),
                              surface()->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(surface(), &request);
    EXPECT_EQ(asked.value(1), QPoint(-1, -1));
    ASSERT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.pos(), surface()->mapToGlobal(at(band, QPoint(200, 0))));
    menu.hide();

    // A handler that marks the request handled keeps the menu closed.
    designer->onContextPopup = [](TDesigner *, QPoint, bool &handled) { handled = true; };
    QApplication::sendEvent(surface(), &request);
    EXPECT_FALSE(menu.isVisible());
}

TEST_F(DesignerTest, WheelTurnsGoToTheHandlersBeforeScrolling)
{
    root->setBounds(0, 0, 600, 3000);
    QList<int> turns;
    bool take = true;
    // handled decides whether a turn is consumed; turns that are taken leave the scroll position
    // at 0.
    designer->onMouseWheel = [&](TDesigner *, const TShiftState &, int delta, QPoint,
                                 bool &handled) {
        turns << delta;
        handled = take;
    };
    const auto turn = [&] {
        // A vertical angle delta of -120 is one wheel notch in Qt's units.
        QWheelEvent wheel(QPointF(50, 50), QPointF(surface()->mapToGlobal(QPoint(50, 50))),
                          QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(surface(), &wheel);
    };
    turn();
    EXPECT_EQ(turns, QList<int>{-120});
    EXPECT_EQ(panel->scrollPosition(), QPoint(0, 0));
    take = false;
    turn();
    EXPECT_GT(panel->scrollPosition().y(), 0); // unhandled turns scroll the panel
}

TEST_F(DesignerTest, DragFeedbackIsPaintedOverTheElementsAndErasedAfter)
{
    TestLabel *label = addLabel(QRect(100, 100, 50, 20));
    const QPoint from = at(label, QPoint(10, 10));
    // The label moves by (16, 40), both whole grid steps, to top-left (116, 140); its outline's
    // left edge is at x 117, and y 145 lies within the outline's height.
    const QPoint outline = at(root.get(), QPoint(117, 145)); // left edge of the moved outline
    const QColor before = surface()->grab().toImage().pixelColor(outline);
    press(from);
    moveTo(from + QPoint(16, 40));
    // The outline is painted into the surface image while dragging, and Escape brings back the
    // original pixel.
    EXPECT_NE(surface()->grab().toImage().pixelColor(outline), before);
    key(Qt::Key_Escape);
    EXPECT_EQ(surface()->grab().toImage().pixelColor(outline), before);
    release(from + QPoint(16, 40));
}

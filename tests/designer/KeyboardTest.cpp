/*
 * Drives the designer's keyboard handling on a fixed layout, built in SetUp with the counters
 * reset afterwards: four labels in one box and one label in a second box. Arrow keys, Tab and
 * Escape move the selection among siblings, owned elements and parents. Shift or Ctrl with an
 * arrow sizes or moves the selected siblings and respects design locks, and Delete deletes unless
 * a handler clears the key. The last test checks the order in which the key handlers are called
 * and which keys the surface keeps away from window shortcuts.
 */
#include "DesignerFixture.h"

using namespace vqtest;

namespace {

// Elements of one band, laid out like this (band coordinates):
//   a (10,10)   b (100,10)
//   c (10,60)          d (160,60)
class KeyboardTest : public DesignerTest
{
protected:
    void SetUp() override
    {
        DesignerTest::SetUp();
        // The two boxes sit at root y 100 and 260 and do not overlap, so each label's candidates
        // are only the labels in its own box.
        band = addBox(QRect(0, 100, 600, 150));
        a = addLabel(QRect(10, 10, 50, 20), band);
        b = addLabel(QRect(100, 10, 50, 20), band);
        c = addLabel(QRect(10, 60, 50, 20), band);
        d = addLabel(QRect(160, 60, 50, 20), band);
        other = addBox(QRect(0, 260, 600, 100));
        e = addLabel(QRect(10, 10, 50, 20), other);
        // The counters restart here so that each test counts only the events caused by its own
        // keys.
        resetCounts();
    }

    TestBox *band = nullptr;
    TestLabel *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
    TestBox *other = nullptr;
    TestLabel *e = nullptr;
};

} // namespace

TEST_F(KeyboardTest, ArrowsGoToTheNearestSiblingInTheirWedge)
{
    struct Case
    {
        const char *name;
        Control *from;
        int key;
        Control *to;
    };
    // Each case selects from alone and expects exactly one element after the arrow; where no
    // candidate qualifies, the selection stays where it was.
    const Case cases[] = {
        {"right to the neighbour", a, Qt::Key_Right, b},
        {"right from the rightmost stays", d, Qt::Key_Right, d},
        {"down to the element below", a, Qt::Key_Down, c},
        {"down from b: d is inside the wedge", b, Qt::Key_Down, d},
        {"left from d: c is farther than b but b is outside the wedge", d, Qt::Key_Left, c},
        {"up from c", c, Qt::Key_Up, a},
        {"up from d: b is nearest", d, Qt::Key_Up, b},
        {"elements of another band are not candidates", e, Qt::Key_Up, e},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        designer->selectComponents({k.from});
        key(k.key);
        EXPECT_EQ(designer->selection().current(), k.to);
        EXPECT_EQ(designer->selection().count(), 1);
    }
}

TEST_F(KeyboardTest, TabCyclesThroughTheOwnedElementsAndWraps)
{
    // Ownership order: band, a, b, c, d, other, e.
    struct Case
    {
        Control *from;
        Qt::KeyboardModifiers modifiers;
        Control *to;
    };
    // Tab follows the ownership order and wraps at both ends: forward from e gives band, and
    // Shift+Tab from band gives e.
    const Case cases[] = {
        {a, {}, b},
        {d, {}, other},
        {e, {}, band},
        {band, Qt::ShiftModifier, e},
        {b, Qt::ShiftModifier, a},
    };
    for (const Case &k : cases) {
        designer->selectComponents({k.from});
        key(Qt::Key_Tab, k.modifiers);
        EXPECT_EQ(designer->selection().current(), k.to) << k.from->name().toStdString();
    }
    // Tab with the root selected leaves it selected and fires no selection change.
    designer->selectComponents({root.get()});
    resetCounts();
    key(Qt::Key_Tab);
    EXPECT_EQ(selected(), QList<Component *>{root.get()});
    EXPECT_EQ(selectionChanges, 0);
}

TEST_F(KeyboardTest, EscapeGoesUpToTheParent)
{
    designer->selectComponents({a});
    // Each Escape moves to the parent; at the root it stays.
    key(Qt::Key_Escape);
    EXPECT_EQ(selected(), QList<Component *>{band});
    key(Qt::Key_Escape);
    EXPECT_EQ(selected(), QList<Component *>{root.get()});
    key(Qt::Key_Escape);
    EXPECT_EQ(selected(), QList<Component *>{root.get()});
}

TEST_F(KeyboardTest, ShiftArrowsSizeAndCtrlArrowsMoveBySiblingsOfTheCurrentElement)
{
    // c cannot move and d cannot be sized, so each is dropped from the selection only by the kind
    // of key its lock forbids.
    setDesignLock(c, dlMove);
    setDesignLock(d, dlSize);
    struct Case
    {
        const char *name;
        QList<Component *> selection;
        int key;
        Qt::KeyboardModifiers modifiers;
        QList<Component *> after;
        QRect aBounds;
        QRect cBounds;
        QRect dBounds;
    };
    const QRect a0(10, 10, 50, 20), c0(10, 60, 50, 20), d0(160, 60, 50, 20);
    // e, in the other box, is dropped and keeps its bounds. The remaining elements move or resize
    // by one pixel, and with both Shift and Ctrl down the key sizes.
    const Case cases[] = {
        {"ctrl+right moves and drops others and move-locked",
         {e, c, d, a},
         Qt::Key_Right,
         Qt::ControlModifier,
         {d, a},
         {11, 10, 50, 20},
         c0,
         {161, 60, 50, 20}},
        {"shift+up shrinks and drops size-locked",
         {c, d, a},
         Qt::Key_Up,
         Qt::ShiftModifier,
         {c, a},
         {10, 10, 50, 19},
         {10, 60, 50, 19},
         d0},
        {"shift wins over ctrl",
         {a},
         Qt::Key_Down,
         Qt::ShiftModifier | Qt::ControlModifier,
         {a},
         {10, 10, 50, 21},
         c0,
         d0},
        {"alt alone does nothing", {a, c}, Qt::Key_Right, Qt::AltModifier, {a, c}, a0, c0, d0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        a->setBounds(a0);
        c->setBounds(c0);
        d->setBounds(d0);
        // The selection is cleared first so that the previous case's selection cannot carry into
        // this one.
        designer->selection().clear();
        designer->selectComponents(k.selection);
        resetCounts();
        key(k.key, k.modifiers);
        EXPECT_EQ(selected(), k.after);
        EXPECT_EQ(a->boundsRect(), k.aBounds);
        EXPECT_EQ(c->boundsRect(), k.cBounds);
        EXPECT_EQ(d->boundsRect(), k.dBounds);
        EXPECT_EQ(e->boundsRect(), QRect(10, 10, 50, 20));
        // One change is expected whenever a moved or resized, and none when nothing did.
        EXPECT_EQ(changes, k.aBounds != a0 ? 1 : 0);
    }
}

TEST_F(KeyboardTest, SizingByKeyStopsAtZero)
{
    // From width 1, one Shift+Left reaches 0; a second keeps 0 but still counts as a change,
    // giving 2.
    a->setBounds(10, 10, 1, 20);
    designer->selectComponents({a});
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(a->width(), 0);
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(a->width(), 0);
    EXPECT_EQ(changes, 2);
}

TEST_F(KeyboardTest, DeleteKeyDeletesUnlessTheHandlerTakesTheKey)
{
    // Setting the key to 0 in onKeyDown swallows it, so the label survives.
    designer->onKeyDown = [](TDesigner *, int &k, Qt::KeyboardModifiers) {
        if (k == Qt::Key_Delete)
            k = 0;
    };
    designer->selectComponents({a});
    key(Qt::Key_Delete);
    EXPECT_EQ(root->findComponent(QStringLiteral("VQLabel1")), a);

    designer->onKeyDown = nullptr;
    // Without the handler, Delete removes a, empties the selection and raises one change.
    key(Qt::Key_Delete);
    EXPECT_EQ(root->findComponent(QStringLiteral("VQLabel1")), nullptr);
    EXPECT_EQ(designer->selection().count(), 0);
    EXPECT_EQ(changes, 1);

    // dlDelete on b makes the deletion fail, with the same message deleteSelection raises for a
    // single locked element.
    setDesignLock(b, dlDelete);
    designer->selectComponents({b});
    key(Qt::Key_Delete); // the refusal reaches the error handler, not Qt
    EXPECT_EQ(errors, QStringList{QStringLiteral("Componente \"VQLabel2\" ou filho não pode \r\n"
                                                 "ser deletado, porque está travado.")});
}

TEST_F(KeyboardTest, KeysAndCharactersReachTheHandlersFirst)
{
    QStringList log;
    // The handlers log in the order they are called: key down, then the typed character, then key
    // up.
    designer->onKeyDown = [&](TDesigner *, int &k, Qt::KeyboardModifiers) {
        log << QStringLiteral("down %1").arg(k);
    };
    designer->onKeyPress = [&](TDesigner *, QChar &ch) { log << QStringLiteral("char ") + ch; };
    designer->onKeyUp = [&](TDesigner *, int &k, Qt::KeyboardModifiers) {
        log << QStringLiteral("up %1").arg(k);
    };
    designer->selectComponents({a});
    QTest::keyClick(surface(), 'x');
    EXPECT_EQ(log, (QStringList{QStringLiteral("down %1").arg(Qt::Key_X), "char x",
                                QStringLiteral("up %1").arg(Qt::Key_X)}));

    // Delete arrives with the DEL character on X11; it must not be typed.
    log.clear();
    designer->onKeyDown = [&](TDesigner *, int &k, Qt::KeyboardModifiers) {
        log << QStringLiteral("down %1").arg(k);
        k = 0; // keep the element
    };
    // No char entry is expected, so the character sent along with Key_Delete never reaches
    // onKeyPress.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
    QApplication::sendEvent(surface(), &del);
    EXPECT_EQ(log, QStringList{QStringLiteral("down %1").arg(Qt::Key_Delete)});

    // Shift+F10 opens the context menu as the menu key does.
    designer->onKeyDown = nullptr;
    QList<QPoint> popups;
    // Marking the request handled keeps the menu closed; a request from the keyboard passes (-1,
    // -1) instead of a mouse point.
    designer->onContextPopup = [&](TDesigner *, QPoint at, bool &handled) {
        popups << at;
        handled = true;
    };
    QTest::keyClick(surface(), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(popups, QList<QPoint>{QPoint(-1, -1)});

    // The surface's keys are not taken by window shortcuts.
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Delete, Qt::NoModifier);
    // Ignoring the event first means acceptance can only come from the surface: it claims Delete
    // but leaves Ctrl+C to the window's shortcuts.
    override.ignore();
    QApplication::sendEvent(surface(), &override);
    EXPECT_TRUE(override.isAccepted());
    QKeyEvent copy(QEvent::ShortcutOverride, Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
    copy.ignore();
    QApplication::sendEvent(surface(), &copy);
    EXPECT_FALSE(copy.isAccepted());
}

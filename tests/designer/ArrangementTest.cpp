/*
 * Tests the selection's arrangement commands on the designer fixture: aligning on either axis,
 * snapping to the grid, changing stacking order and locking. A table of cases drives a
 * parameterised test: each case places labels on one band, selects them in order and aligns them.
 * It then checks the new top-left points, the unchanged sizes, and how many change notifications
 * fired. The other tests cover mixed selections, where the root or elements on other bands are
 * dropped. Counters are reset just before each action, so only that action's notifications count.
 */
#include "DesignerFixture.h"

using namespace vqtest;

namespace {

// One alignment case. The before and after lists match by index, and changes is the expected
// number of onChange calls.
struct AlignCase
{
    const char *name;
    TDesignAlign horizontal;
    TDesignAlign vertical;
    QList<QRect> before; // selected in this order, all on one band
    QList<QPoint> after;
    int changes;
};

// In these cases, near edges go to the smallest edge and far edges to the largest: the tops 30 and
// 20 both become 20, and the bottoms 60 and 50 both become 60. When every right edge is negative,
// they meet at 0 rather than at -10. Centring follows the first selected element: its centre
// 120.5, less half of 11, gives 115. Centring in the 600 by 100 band gives (600-101)/2 = 249.5,
// placed at 250, and (100-20)/2 = 40.
const AlignCase alignCases[] = {
    {"left edges",
     daNearEdges,
     daNone,
     {{10, 0, 5, 5}, {30, 0, 5, 5}, {20, 0, 5, 5}},
     {{10, 0}, {10, 0}, {10, 0}},
     1},
    {"right edges", daFarEdges, daNone, {{10, 0, 50, 5}, {40, 0, 10, 5}}, {{10, 0}, {50, 0}}, 1},
    {"right edges all negative align on 0",
     daFarEdges,
     daNone,
     {{-40, 0, 10, 5}, {-30, 0, 20, 5}},
     {{-10, 0}, {-20, 0}},
     1},
    {"equal spacing moves the left edges",
     daSpaceEqually,
     daNone,
     {{0, 0, 5, 5}, {10, 0, 5, 5}, {11, 0, 5, 5}, {30, 0, 5, 5}},
     {{0, 0}, {10, 0}, {20, 0}, {30, 0}},
     1},
    {"equal spacing halves go to even",
     daSpaceEqually,
     daNone,
     {{0, 0, 5, 5}, {5, 0, 5, 5}, {9, 0, 5, 5}},
     {{0, 0}, {5, 0}, {9, 0}},
     1},
    {"equal spacing needs three",
     daSpaceEqually,
     daNone,
     {{0, 0, 5, 5}, {7, 0, 5, 5}},
     {{0, 0}, {7, 0}},
     0},
    {"horizontal centres on the first selected",
     daCentres,
     daNone,
     {{100, 0, 41, 5}, {0, 0, 11, 5}},
     {{100, 0}, {115, 0}},
     1},
    {"centre in the parent works alone", daCentreInParent, daNone, {{3, 0, 101, 5}}, {{250, 0}}, 1},
    {"top edges", daNone, daNearEdges, {{0, 30, 5, 5}, {0, 20, 5, 5}}, {{0, 20}, {0, 20}}, 1},
    {"bottom edges", daNone, daFarEdges, {{0, 10, 5, 50}, {0, 40, 5, 10}}, {{0, 10}, {0, 50}}, 1},
    {"vertical centre in the parent", daNone, daCentreInParent, {{0, 0, 5, 20}}, {{0, 40}}, 1},
    {"both axes raise a change each",
     daNearEdges,
     daNearEdges,
     {{10, 30, 5, 5}, {30, 20, 5, 5}},
     {{10, 20}, {10, 20}},
     2},
    {"one element is too few for edges", daNearEdges, daFarEdges, {{10, 30, 5, 5}}, {{10, 30}}, 0},
};

// The designer fixture, parameterised by one alignment case.
class AlignTest : public DesignerTest, public ::testing::WithParamInterface<AlignCase>
{};

} // namespace

TEST_P(AlignTest, AlignsTheSelectionOnItsBand)
{
    const AlignCase &c = GetParam();
    // The band is 600 by 100; centring in the parent measures against it.
    TestBox *band = addBox(QRect(0, 0, 600, 100));
    QList<Component *> selection;
    for (const QRect &r : c.before)
        selection.append(addLabel(r, band));
    designer->selectComponents(selection);
    resetCounts();
    designer->selection().align(c.horizontal, c.vertical);
    for (int i = 0; i < selection.size(); ++i) {
        auto *element = static_cast<Control *>(selection.at(i));
        EXPECT_EQ(element->boundsRect().topLeft(), c.after.at(i)) << i;
        // Alignment moves elements but never resizes them.
        EXPECT_EQ(element->boundsRect().size(), c.before.at(i).size()) << i;
    }
    EXPECT_EQ(changes, c.changes);
    // Selection changes must stay at zero, because every selected label shares one band.
    EXPECT_EQ(selectionChanges, 0);
}

INSTANTIATE_TEST_SUITE_P(Designer, AlignTest, ::testing::ValuesIn(alignCases),
                         [](const auto &info) {
                             // Test names may hold only letters, digits and underscores, so every
                             // other character becomes '_'. The cast to unsigned char keeps
                             // isalnum defined for bytes above 127.
                             std::string name = info.param.name;
                             for (char &ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST_F(DesignerTest, AlignmentKeepsOnlyTheCurrentElementsBand)
{
    TestBox *band1 = addBox(QRect(0, 0, 600, 100));
    TestBox *band2 = addBox(QRect(0, 100, 600, 100));
    TestLabel *a = addLabel(QRect(40, 0, 5, 5), band1);
    TestLabel *b = addLabel(QRect(10, 0, 5, 5), band2);
    TestLabel *c = addLabel(QRect(30, 0, 5, 5), band2);
    setDesignLock(c, 7); // locks do not stop alignment
    // c, added last, becomes the current element. Only its band's elements b and c stay selected,
    // which drops the root and a; that drop raises one selection change.
    designer->selectComponents({root.get(), a, b, c});
    resetCounts();
    designer->selection().align(daNearEdges, daNone);
    EXPECT_EQ(selected(), (QList<Component *>{b, c}));
    EXPECT_EQ(a->left(), 40);
    // c moves to b's left edge of 10, while a on the other band stays at 40.
    EXPECT_EQ(c->left(), 10);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(selectionChanges, 1);

    designer->selectComponents({a, root.get()});
    resetCounts();
    designer->selection().align(daNearEdges, daNone); // Current is the root: nothing
    EXPECT_EQ(changes + selectionChanges, 0);
    // Nothing is dropped either when the current element is the root.
    EXPECT_EQ(designer->selection().count(), 2);
}

TEST_F(DesignerTest, AlignToGridRoundsHalvesToEven)
{
    struct Case
    {
        QPoint before;
        QPoint after;
    };
    // With steps of 8 and halves rounded to even: 12/8 = 1.5 becomes 2, giving 16; 20/8 = 2.5
    // becomes 2, giving 16; 4/8 = 0.5 becomes 0; -12/8 = -1.5 becomes -2, giving -16; and 28/8 =
    // 3.5 becomes 4, giving 32.
    const Case cases[] = {{{12, 3}, {16, 0}},
                          {{20, 4}, {16, 0}},
                          {{4, 12}, {0, 16}},
                          {{-12, 28}, {-16, 32}},
                          {{16, 16}, {16, 16}}};
    QList<Component *> labels;
    for (const Case &c : cases)
        labels.append(addLabel(QRect(c.before, QSize(5, 5))));
    designer->setSnapToGrid(false); // the steps apply whatever snapping says
    designer->selectComponents(labels + QList<Component *>{root.get()});
    resetCounts();
    designer->selection().alignToGrid();
    for (int i = 0; i < labels.size(); ++i)
        EXPECT_EQ(static_cast<Control *>(labels.at(i))->boundsRect().topLeft(), cases[i].after);
    EXPECT_EQ(changes, int(labels.size())); // once per element, the root skipped
    EXPECT_EQ(root->boundsRect().topLeft(), QPoint(0, 0));
}

TEST_F(DesignerTest, BringToFrontAndSendToBackFollowSelectionOrder)
{
    TestLabel *a = addLabel(QRect(0, 0, 5, 5));
    TestLabel *b = addLabel(QRect(0, 0, 5, 5));
    TestLabel *c = addLabel(QRect(0, 0, 5, 5));
    TestLabel *d = addLabel(QRect(0, 0, 5, 5));
    // The root is dropped, and b and a move in turn in selection order. Bringing b then a to the
    // front turns a,b,c,d into c,d,b,a, and sending b then a to the back turns that into a,b,c,d.
    designer->selectComponents({root.get(), b, a});
    resetCounts();
    designer->selection().bringToFront();
    EXPECT_EQ(root->controls(), (QList<Control *>{c, d, b, a}));
    EXPECT_EQ(changes, 1);
    designer->selection().sendToBack();
    EXPECT_EQ(root->controls(), (QList<Control *>{a, b, c, d}));
    EXPECT_EQ(changes, 2);
}

TEST_F(DesignerTest, LockingReplacesTheSetAndRaisesNothing)
{
    TestBox *band = addBox(QRect(0, 0, 600, 100));
    TestLabel *a = addLabel(QRect(0, 0, 5, 5), band);
    TestLabel *b = addLabel(QRect(0, 0, 5, 5), band);
    designer->selectComponents({root.get(), a});
    resetCounts();
    // The lock is set on a only; the root keeps 0.
    designer->selection().lock(7);
    EXPECT_EQ(designLock(a), 7);
    EXPECT_EQ(designLock(root.get()), 0);
    // The new lock replaces the earlier value instead of being combined with it.
    designer->selection().lock(dlCopy);
    EXPECT_EQ(designLock(a), dlCopy);
    // lockAll reaches every element, including those nested in the band, but not the root.
    designer->lockAll(7);
    for (Control *c :
         {static_cast<Control *>(band), static_cast<Control *>(a), static_cast<Control *>(b)})
        EXPECT_EQ(designLock(c), 7);
    designer->lockAll(0);
    EXPECT_EQ(designLock(band), 0);
    EXPECT_EQ(designLock(root.get()), 0);
    EXPECT_EQ(changes + selectionChanges, 0);
    // Locking touches only the low 16 bits of designInfo.
    EXPECT_EQ(a->designInfo() & ~0xFFFF, 0);
}

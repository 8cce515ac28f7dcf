/*
 * Checks Control's parent-child links, kept apart from component ownership: stacking order,
 * freeing, font and colour taken from the parent until set, coordinate mapping through ancestors,
 * and the invalidated signal.
 */
#include "kernel/Control.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using vq::Control;

namespace {
// A plain Control does not accept child controls, so tests that parent controls use this subclass,
// which turns that on.
class Container : public Control
{
public:
    explicit Container(vq::Component *owner = nullptr) : Control(owner)
    {
        setAcceptsControls(true);
    }
};
} // namespace

TEST(Control, ChildOrderIsStackingOrder)
{
    Container root;
    // Owned by root as components, but only placed under root when setParentControl is called
    // below.
    auto *a = new Control(&root);
    auto *b = new Control(&root);
    auto *c = new Control(&root);
    for (Control *x : {a, b, c})
        x->setParentControl(&root);
    // controls() lists children back to front, so bringing a to the front moves it to the end and
    // sending it to the back moves it to the start.
    a->bringToFront();
    EXPECT_EQ(root.controls(), QList<Control *>({b, c, a}));
    a->sendToBack();
    EXPECT_EQ(root.controls(), QList<Control *>({a, b, c}));
    EXPECT_TRUE(root.acceptsControls());
    EXPECT_FALSE(a->acceptsControls());
}

TEST(Control, FreeingAParentFreesItsChildrenAndUnlinksFromTheOwner)
{
    Container root;
    auto *band = new Container(&root);
    band->setParentControl(&root);
    auto *label = new Control(&root);
    label->setParentControl(band);
    // Deleting band also frees label, which root owns but band parents, so root has no components
    // left.
    delete band;
    EXPECT_EQ(root.componentCount(), 0);
    EXPECT_TRUE(root.controls().isEmpty());
}

TEST(Control, FontAndColourFollowTheParentUntilSet)
{
    Container root;
    root.font()->setName("Arial");
    auto *a = new Control(&root);
    // parentFont is on by default, as the check below shows, while parentColor has to be set.
    a->setParentColor(true);
    a->setParentControl(&root);
    EXPECT_EQ(a->constFont()->name(), "Arial");
    EXPECT_TRUE(a->parentFont());
    root.setColor(vq::colors::clRed);
    EXPECT_EQ(a->color(), vq::colors::clRed);

    root.font()->setSize(12);
    EXPECT_EQ(a->constFont()->size(), 12); // still following

    // Setting the control's own font name turns parentFont off, so later changes to the parent's
    // font no longer reach it.
    a->font()->setName("Times New Roman");
    EXPECT_FALSE(a->parentFont());
    root.font()->setName("Courier New");
    EXPECT_EQ(a->constFont()->name(), "Times New Roman");

    // Likewise, setting a colour turns parentColor off.
    a->setColor(vq::colors::clWhite);
    EXPECT_FALSE(a->parentColor());
}

TEST(Control, BoundsMapThroughAncestorsAndChangesRaiseOneRepaintRequest)
{
    Container root;
    auto *band = new Container(&root);
    band->setParentControl(&root);
    band->setBounds(10, 20, 300, 40);
    auto *label = new Control(&root);
    label->setParentControl(band);
    label->setBounds(5, 6, 50, 10);
    // (1, 1) plus label's (5, 6) plus band's (10, 20) gives (16, 27) in root's coordinates.
    EXPECT_EQ(label->mapToAncestor({1, 1}), QPoint(16, 27));
    EXPECT_EQ(label->mapFromAncestor({16, 27}), QPoint(1, 1));
    // With band as the ancestor, mapping stops there and adds only label's own offset.
    EXPECT_EQ(label->mapToAncestor({0, 0}, band), QPoint(5, 6));

    // The spy watches root, so a change to the nested label is reported as a repaint request on
    // root.
    QSignalSpy spy(&root, &Control::invalidated);
    label->setBounds(5, 6, 50, 10); // unchanged: no repaint
    EXPECT_EQ(spy.count(), 0);
    // Bounds are not clamped, and the one change raises exactly one signal.
    label->setWidth(-20); // sizing may go negative
    EXPECT_EQ(label->width(), -20);
    EXPECT_EQ(spy.count(), 1);
}

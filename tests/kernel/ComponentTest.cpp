#include "kernel/Component.h"
#include "kernel/VortiqError.h"

#include <QPointer>
#include <gtest/gtest.h>

using vq::Component;
using vq::Operation;

namespace {

// Records every notification it receives and drops its reference when the target goes.
class Watcher : public Component
{
public:
    using Component::Component;
    Component *ref = nullptr;
    QStringList log;

    void notification(Component *c, Operation op) override
    {
        Component::notification(c, op);
        log << QString("%1 %2").arg(op == Operation::Insert ? "ins" : "rem", c->name());
        if (op == Operation::Remove && c == ref)
            ref = nullptr;
    }
};

} // namespace

TEST(Component, OwnerKeepsOrderAndFreesWhatItOwns)
{
    auto *root = new Component;
    auto *a = new Component(root);
    auto *b = new Component(root);
    a->setName("A");
    b->setName("B");
    EXPECT_EQ(root->components(), QList<Component *>({a, b}));
    EXPECT_EQ(b->componentIndex(), 1);
    EXPECT_EQ(root->findComponent("b"), b);

    QPointer<Component> pa(a), pb(b);
    delete root;
    EXPECT_TRUE(pa.isNull());
    EXPECT_TRUE(pb.isNull());
}

TEST(Component, NotificationsReachEveryOwnedComponent)
{
    Component root;
    auto *w = new Watcher(&root);
    w->setName("W");
    auto *x = new Component(&root);
    x->setName("X");
    w->ref = x;
    delete x;
    EXPECT_EQ(w->ref, nullptr);
    EXPECT_EQ(w->log, QStringList({"ins ", "rem X"})); // inserted before it had a name
}

TEST(Component, BroadcastSkipsComponentsFreedByAnEarlierHandler)
{
    struct Freer : Component
    {
        using Component::Component;
        Component *target = nullptr;
        void notification(Component *c, Operation op) override
        {
            Component::notification(c, op);
            if (op == Operation::Insert && target)
                delete std::exchange(target, nullptr);
        }
    };
    Component root;
    auto *freer = new Freer(&root);
    auto *victim = new Watcher(&root);
    auto *last = new Watcher(&root);
    freer->target = victim;
    // The insertion's broadcast reaches the freer first; the freed victim must be skipped
    // (telling it would touch freed memory) and the rest still told.
    auto *inserted = new Component(&root);
    EXPECT_EQ(root.components(), QList<Component *>({freer, last, inserted}));
    EXPECT_EQ(last->log, QStringList({"rem ", "ins "})); // its own insertion came mid-construction
}

TEST(Component, FreeNotificationAcrossOwners)
{
    Component ownerA, ownerB;
    auto *w = new Watcher(&ownerA);
    auto *target = new Component(&ownerB);
    target->setName("T");
    w->ref = target;
    target->addFreeNotification(w);
    delete target;
    EXPECT_EQ(w->ref, nullptr);
    // The watcher going first must not leave the target pointing at it.
    auto *t2 = new Component(&ownerB);
    auto *w2 = new Watcher(&ownerA);
    t2->addFreeNotification(w2);
    delete w2;
    delete t2; // would touch freed memory if the link survived
}

TEST(Component, NamesAreIdentifiersAndUniqueIgnoringCase)
{
    Component root;
    auto *a = new Component(&root);
    auto *b = new Component(&root);
    a->setName("VQLabel1");
    EXPECT_THROW(b->setName("vqlabel1"), vq::VortiqError);
    EXPECT_THROW(b->setName("1abc"), vq::VortiqError);
    EXPECT_THROW(b->setName("a b"), vq::VortiqError);
    b->setName("VQLabel2");
    EXPECT_EQ(b->name(), "VQLabel2");
    b->setName("");
    EXPECT_TRUE(b->name().isEmpty());
}

TEST(Component, DesigningFlagSpreadsToOwnedComponents)
{
    Component root;
    root.setDesigning(true);
    auto *a = new Component(&root);
    EXPECT_TRUE(a->isDesigning());
    root.setDesigning(false);
    EXPECT_FALSE(a->isDesigning());
}

TEST(Component, OnlyComponentsThatTakeOwnerNotificationsAreTold)
{
    Component root;
    auto *listener = new Watcher(&root);
    auto *quiet = new Watcher(&root);
    quiet->setTakesOwnerNotifications(false);
    auto *target = new Component(&root);
    target->setName("T");
    quiet->ref = target;
    target->addFreeNotification(quiet); // how a quiet component keeps a reference safe
    for (int i = 0; i < 100; ++i)
        new Component(&root);
    delete target;
    EXPECT_EQ(listener->log.size(), 103); // quiet, T and 100 more inserted, T removed
    EXPECT_EQ(quiet->log, QStringList({"rem T"}));
    EXPECT_EQ(quiet->ref, nullptr);

    quiet->setTakesOwnerNotifications(true);
    delete root.components().last();
    EXPECT_EQ(quiet->log.size(), 2);
}

TEST(Component, NameIndexFollowsRenamesMovesAndFrees)
{
    Component root, other;
    auto *a = new Component(&root);
    a->setName("Alpha");
    a->setName("Beta");
    EXPECT_EQ(root.findComponent("alpha"), nullptr);
    EXPECT_EQ(root.findComponent("BETA"), a);

    // A move may bring in a name the owner already has: the first in order answers, and the
    // other takes over once the first is gone.
    auto *b = new Component(&other);
    b->setName("beta");
    root.insertComponent(b);
    EXPECT_EQ(other.findComponent("beta"), nullptr);
    EXPECT_EQ(root.findComponent("Beta"), a);
    delete a;
    EXPECT_EQ(root.findComponent("Beta"), b);
    b->setName("");
    EXPECT_EQ(root.findComponent("beta"), nullptr);
    EXPECT_EQ(root.findComponent(""), nullptr);
}

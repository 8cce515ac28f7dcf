#pragma once

#include "kernel/Persistent.h"

#include <QList>
#include <QMultiHash>
#include <QObject>
#include <QString>

namespace vq {

enum class Operation { Insert, Remove };

// A named object with an owner. The owner frees what it owns and tells the components it
// owns (recursively) when a component is inserted into or removed from it, so references
// between siblings can be dropped before they dangle. Components that refer to a component
// with another owner ask it for a free notification.
//
// Inserting, naming and finding a component cost the same however many components the owner
// has: names are indexed, and an owner tells only the owned components that take owner
// notifications (all do unless they say otherwise), so a report of 50,000 elements that keep
// their references through free notifications loads in linear time.
//
// QObject is used for QPointer and signals only; ownership is this class's own list, never
// QObject's parent.
class Component : public QObject, public Persistent
{
    Q_OBJECT

public:
    enum StateFlag {
        Loading = 0x1,    // being read from a stream
        Designing = 0x2,  // edited on a design surface
        Destroying = 0x4, // in its destructor
    };
    Q_DECLARE_FLAGS(State, StateFlag)

    explicit Component(Component *owner = nullptr);
    ~Component() override;

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    const QString &name() const { return m_name; }
    // Throws VortiqError when the name is not an identifier or another component of the same
    // owner has it (letter case ignored).
    void setName(const QString &name);
    static bool isValidIdentifier(const QString &name);

    Component *owner() const { return m_owner; }
    const QList<Component *> &components() const { return m_components; }
    int componentCount() const { return int(m_components.size()); }
    Component *component(int index) const { return m_components.at(index); }
    int componentIndex() const;
    // Letter case ignored; of two owned components with the same name (one moved in from
    // another owner) the first in order.
    Component *findComponent(const QString &name) const;
    // Moves a component to this owner (taking it from its previous one).
    void insertComponent(Component *component);
    void removeComponent(Component *component);

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // An integer every component carries for design tools (the design surface keeps its lock
    // set here); never stored in files.
    int designInfo() const { return m_designInfo; }
    void setDesignInfo(int value) { m_designInfo = value; }

    State state() const { return m_state; }
    bool isLoading() const { return m_state.testFlag(Loading); }
    bool isDesigning() const { return m_state.testFlag(Designing); }
    bool isDestroying() const { return m_state.testFlag(Destroying); }
    void setLoading(bool on) { m_state.setFlag(Loading, on); }
    // Applies to this component and everything it owns.
    void setDesigning(bool on);

    // Called once a stream has read this component completely and resolved references.
    virtual void loaded() { setLoading(false); }

    // `watcher` is told (notification with Remove) when this component is freed.
    void addFreeNotification(Component *watcher);
    void removeFreeNotification(Component *watcher);

    // Tells this component and, recursively, what it owns that takes owner notifications
    // about an insertion or removal.
    virtual void notification(Component *component, Operation operation);

    // Whether this component hears of its owner's insertions and removals (on by default).
    // Components whose references all go through free notifications turn it off: an owner
    // would otherwise tell each of them about each new sibling, quadratic in their number.
    // Free notifications reach a component either way.
    bool takesOwnerNotifications() const { return m_takesOwnerNotifications; }
    void setTakesOwnerNotifications(bool on);

    // The components a stream writes nested inside this one's record, in order, when `root`
    // is the stream's root: the root nests everything it owns, other components nothing.
    virtual QList<Component *> childComponents(const Component *root) const;
    // Called by a stream reader on a component read nested inside `parent`'s record, after
    // its name and before its properties. The default ignores the parent.
    virtual void setParentComponent(Component *parent);

protected:
    // Called after setName() changed the name (elements whose caption follows it).
    virtual void nameChanged(const QString &oldName) { Q_UNUSED(oldName) }

private:
    void indexName(Component *component);
    void unindexName(Component *component);

    QString m_name;
    Component *m_owner = nullptr;
    QList<Component *> m_components;
    // Owned components by case-folded name; a name held twice only after a move between owners.
    QMultiHash<QString, Component *> m_names;
    // The owned components that take owner notifications, in insertion order.
    QList<Component *> m_notified;
    quint64 m_notifiedVersion = 0; // changes whenever m_notified does
    QList<Component *> m_freeNotifies;
    bool m_takesOwnerNotifications = true;
    int m_tag = 0;
    int m_designInfo = 0;
    State m_state;
};

// The usual class factory: makes a T, then gives it to `owner` (may be null). A constructor
// given the owner would announce the insertion while only its Component part exists, so
// notification handlers could not tell what was inserted.
template <class T>
T *createOwned(Component *owner)
{
    auto *component = new T();
    if (owner)
        owner->insertComponent(component);
    return component;
}

} // namespace vq

Q_DECLARE_OPERATORS_FOR_FLAGS(vq::Component::State)

/*
 * Implements the ownership tree of components: each owner keeps its owned components in order, a
 * case-folded name index over them, and the subset that hears owner notifications. Inserting or
 * removing a component notifies the owner, which passes the news to that subset. Free
 * notifications are registered on both sides, so whichever component is destroyed first clears the
 * link from the other. The destructor marks the component as destroying, tells its watchers, frees
 * what it owns newest first, and then leaves its own owner.
 */
#include "kernel/Component.h"

#include "kernel/VortiqError.h"

namespace vq {

Component::Component(Component *owner)
{
    // Insertion runs while only the Component part of a derived object exists, so handlers see it
    // as a plain Component.
    if (owner)
        owner->insertComponent(this);
}

Component::~Component()
{
    // Set first, so that code reached from the steps below can check isDestroying();
    // Control::invalidate() uses it to emit nothing.
    m_state |= Destroying;
    // Watchers drop their references first; they may remove themselves from the list.
    while (!m_freeNotifies.isEmpty()) {
        Component *watcher = m_freeNotifies.takeLast();
        // This entry was already taken from the list, so the watcher's reciprocal
        // removeFreeNotification call back on this finds nothing and the recursion stops.
        watcher->removeFreeNotification(this);
        watcher->notification(this, Operation::Remove);
    }
    while (!m_components.isEmpty())
        delete m_components.last(); // its destructor removes it from this list
    // removeComponent sends the owner's Remove notification before unlinking this component.
    if (m_owner)
        m_owner->removeComponent(this);
}

const ClassInfo &Component::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TComponent"), nullptr, {},
                                {published(QStringLiteral("Tag"), PropertyKind::Integer,
                                           &Component::tag, &Component::setTag)
                                     .withDefault(0)});
    return info;
}

// Accepts ASCII letters and underscores, and digits anywhere but first: "Label1" and "_x" pass,
// while "1Label", "a-b" and names with accented letters fail.
bool Component::isValidIdentifier(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
        const bool digit = c >= u'0' && c <= u'9';
        if (!(letter || (digit && i > 0)))
            return false;
    }
    return true;
}

void Component::setName(const QString &name)
{
    // The comparison is exact, so a change only of letter case, such as "label1" to "Label1",
    // still proceeds; the duplicate check then finds this component itself and allows it.
    if (name == m_name)
        return;
    if (!name.isEmpty() && !isValidIdentifier(name))
        throw VortiqError(QStringLiteral("\"%1\" não é um nome de componente válido").arg(name));
    if (m_owner && !name.isEmpty()) {
        Component *other = m_owner->findComponent(name);
        if (other && other != this)
            throw VortiqError(QStringLiteral("Um componente nomeado %1 já existe").arg(name));
    }
    const QString oldName = m_name;
    // The index entry is removed under the old name before the name changes, because the index is
    // keyed by the case-folded name.
    if (m_owner)
        m_owner->unindexName(this);
    m_name = name;
    if (m_owner)
        m_owner->indexName(this);
    setObjectName(name);
    nameChanged(oldName);
}

void Component::indexName(Component *component)
{
    // Empty names are never indexed, so a component without a name can't be found.
    if (!component->m_name.isEmpty())
        m_names.insert(component->m_name.toCaseFolded(), component);
}

void Component::unindexName(Component *component)
{
    if (!component->m_name.isEmpty())
        m_names.remove(component->m_name.toCaseFolded(), component);
}

int Component::componentIndex() const
{
    // Linear search of the owner's list; -1 when there is no owner.
    return m_owner ? int(m_owner->m_components.indexOf(const_cast<Component *>(this))) : -1;
}

Component *Component::findComponent(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
    const auto [first, end] = m_names.equal_range(name.toCaseFolded());
    if (first == end)
        return nullptr;
    // With a single hit, no scan is needed; duplicates, left behind by a move between owners, fall
    // back to the owner's order.
    if (std::next(first) == end)
        return *first;
    for (Component *c : m_components)
        if (c->m_name.compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

void Component::insertComponent(Component *component)
{
    // Reinserting into the same owner is a no-op, which also keeps the component from being listed
    // twice.
    if (component->m_owner == this)
        return;
    if (component->m_owner)
        component->m_owner->removeComponent(component);
    // The component is listed and indexed before the Insert notification, so handlers can already
    // find it by name.
    m_components.append(component);
    indexName(component);
    if (component->m_takesOwnerNotifications) {
        m_notified.append(component);
        ++m_notifiedVersion;
    }
    component->m_owner = this;
    // A component inserted into a designing owner starts designing too, along with everything it
    // owns.
    if (isDesigning())
        component->setDesigning(true);
    notification(component, Operation::Insert);
}

void Component::removeComponent(Component *component)
{
    if (component->m_owner != this)
        return;
    // The notification is sent while the component is still listed and owned, so handlers can
    // still reach it through its owner.
    notification(component, Operation::Remove);
    // Searched from the back: owners free their components newest first.
    m_components.removeAt(m_components.lastIndexOf(component));
    unindexName(component);
    // The version bump lets a broadcast in progress skip this component.
    if (const qsizetype at = m_notified.lastIndexOf(component); at >= 0) {
        m_notified.removeAt(at);
        ++m_notifiedVersion;
    }
    component->m_owner = nullptr;
}

void Component::setTakesOwnerNotifications(bool on)
{
    if (on == m_takesOwnerNotifications)
        return;
    m_takesOwnerNotifications = on;
    if (!m_owner)
        return;
    if (on) { // rebuilt, so that listeners stay in the owner's order
        m_owner->m_notified.clear();
        for (Component *c : m_owner->m_components)
            if (c->m_takesOwnerNotifications)
                m_owner->m_notified.append(c);
    } else {
        // When the flag is switched off, removing the component from the list keeps the order of
        // the rest, so no rebuild is needed.
        m_owner->m_notified.removeOne(this);
    }
    ++m_owner->m_notifiedVersion;
}

void Component::setDesigning(bool on)
{
    m_state.setFlag(Designing, on);
    for (Component *c : m_components)
        c->setDesigning(on);
}

void Component::addFreeNotification(Component *watcher)
{
    // The watcher registers this component in turn; that second call finds the link already
    // present and stops, so each side lists the other once.
    if (watcher && watcher != this && !m_freeNotifies.contains(watcher)) {
        m_freeNotifies.append(watcher);
        watcher->addFreeNotification(this); // both sides forget each other on destruction
    }
}

void Component::removeFreeNotification(Component *watcher)
{
    // Only an actual removal triggers the reciprocal call, which ends the recursion after both
    // sides are unlinked.
    if (m_freeNotifies.removeOne(watcher))
        watcher->removeFreeNotification(this);
}

void Component::notification(Component *component, Operation operation)
{
    // A removed component can't be freed under this one any more, so the mutual link is dropped.
    if (operation == Operation::Remove && component)
        removeFreeNotification(component);
    // Iterate over a copy: a handler may free components. The list is searched only once it
    // has changed, so that a broadcast stays linear in the number of listeners.
    const QList<Component *> listeners = m_notified;
    const quint64 version = m_notifiedVersion;
    for (Component *c : listeners)
        if (m_notifiedVersion == version || m_notified.contains(c))
            c->notification(component, operation);
}

QList<Component *> Component::childComponents(const Component *root) const
{
    return root == this ? m_components : QList<Component *>();
}

// A plain component has no visual parent to take.
void Component::setParentComponent(Component *) {}

} // namespace vq

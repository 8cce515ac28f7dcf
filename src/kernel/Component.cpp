#include "kernel/Component.h"

#include "kernel/VortiqError.h"

namespace vq {

Component::Component(Component *owner)
{
    if (owner)
        owner->insertComponent(this);
}

Component::~Component()
{
    m_state |= Destroying;
    // Watchers drop their references first; they may remove themselves from the list.
    while (!m_freeNotifies.isEmpty()) {
        Component *watcher = m_freeNotifies.takeLast();
        watcher->removeFreeNotification(this);
        watcher->notification(this, Operation::Remove);
    }
    while (!m_components.isEmpty())
        delete m_components.last(); // its destructor removes it from this list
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
    if (name == m_name)
        return;
    if (!name.isEmpty() && !isValidIdentifier(name))
        throw VortiqError(QStringLiteral("\"%1\" não é um nome de componente válido").arg(name));
    if (m_owner && !name.isEmpty()) {
        Component *other = m_owner->findComponent(name);
        if (other && other != this)
            throw VortiqError(
                QStringLiteral("Um componente nomeado %1 já existe").arg(name));
    }
    const QString oldName = m_name;
    m_name = name;
    setObjectName(name);
    nameChanged(oldName);
}

int Component::componentIndex() const
{
    return m_owner ? int(m_owner->m_components.indexOf(const_cast<Component *>(this))) : -1;
}

Component *Component::findComponent(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
    for (Component *c : m_components)
        if (c->m_name.compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

void Component::insertComponent(Component *component)
{
    if (component->m_owner == this)
        return;
    if (component->m_owner)
        component->m_owner->removeComponent(component);
    m_components.append(component);
    ++m_componentsVersion;
    component->m_owner = this;
    if (isDesigning())
        component->setDesigning(true);
    notification(component, Operation::Insert);
}

void Component::removeComponent(Component *component)
{
    if (component->m_owner != this)
        return;
    notification(component, Operation::Remove);
    m_components.removeOne(component);
    ++m_componentsVersion;
    component->m_owner = nullptr;
}

void Component::setDesigning(bool on)
{
    m_state.setFlag(Designing, on);
    for (Component *c : m_components)
        c->setDesigning(on);
}

void Component::addFreeNotification(Component *watcher)
{
    if (watcher && watcher != this && !m_freeNotifies.contains(watcher)) {
        m_freeNotifies.append(watcher);
        watcher->addFreeNotification(this); // both sides forget each other on destruction
    }
}

void Component::removeFreeNotification(Component *watcher)
{
    if (m_freeNotifies.removeOne(watcher))
        watcher->removeFreeNotification(this);
}

void Component::notification(Component *component, Operation operation)
{
    if (operation == Operation::Remove && component)
        removeFreeNotification(component);
    // Iterate over a copy: a handler may free components. The list is searched only once it
    // has changed, so that a broadcast stays linear in the number of owned components.
    const QList<Component *> owned = m_components;
    const quint64 version = m_componentsVersion;
    for (Component *c : owned)
        if (m_componentsVersion == version || m_components.contains(c))
            c->notification(component, operation);
}

QList<Component *> Component::childComponents(const Component *root) const
{
    return root == this ? m_components : QList<Component *>();
}

void Component::setParentComponent(Component *) {}

} // namespace vq

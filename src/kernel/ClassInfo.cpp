#include "kernel/ClassInfo.h"

#include "kernel/Component.h"

namespace vq {

ClassInfo::ClassInfo(QString className, const ClassInfo *parent, Factory factory,
                     QList<PropertyInfo> ownProperties)
    : m_className(std::move(className)), m_parent(parent)
{
    // Created first, then inserted: the owner's insert notification must see the whole object
    // (a C++ object is only its base class while the base constructor runs).
    if (factory)
        m_factory = [make = std::move(factory)](Component *owner) {
            Component *component = make(nullptr);
            if (owner && component)
                owner->insertComponent(component);
            return component;
        };
    if (m_parent)
        m_properties = m_parent->properties();
    for (PropertyInfo &p : ownProperties) {
        bool replaced = false;
        for (PropertyInfo &inherited : m_properties) {
            if (inherited.name == p.name) {
                inherited = std::move(p);
                replaced = true;
                break;
            }
        }
        if (!replaced)
            m_properties.append(std::move(p));
    }
}

const PropertyInfo *ClassInfo::findProperty(const QString &name) const
{
    for (const PropertyInfo &p : m_properties)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

bool ClassInfo::inheritsFrom(const ClassInfo &other) const
{
    for (const ClassInfo *c = this; c; c = c->m_parent)
        if (c == &other)
            return true;
    return false;
}

} // namespace vq

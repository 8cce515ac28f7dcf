#include "kernel/ClassInfo.h"

#include "kernel/Component.h"

namespace vq {

ClassInfo::ClassInfo(QString className, const ClassInfo *parent, Factory factory,
                     QList<PropertyInfo> ownProperties)
    : m_className(std::move(className)), m_parent(parent), m_factory(std::move(factory))
{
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
    // Streams spell names as declared: an exact match is found without folding letter case,
    // which counts when reading reports of thousands of elements.
    for (const PropertyInfo &p : m_properties)
        if (p.name == name)
            return &p;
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

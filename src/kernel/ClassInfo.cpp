#include "kernel/ClassInfo.h"

#include "kernel/Component.h"

#include <algorithm>

namespace vq {

ClassInfo::ClassInfo(QString className, const ClassInfo *parent, Factory factory,
                     QList<PropertyInfo> ownProperties)
    : m_className(std::move(className)), m_parent(parent), m_factory(std::move(factory))
{
    if (m_parent)
        m_properties = m_parent->properties();
    for (PropertyInfo &p : ownProperties) {
        const auto sameName = [&p](const PropertyInfo &i) { return i.name == p.name; };
        const auto inherited = std::find_if(m_properties.begin(), m_properties.end(), sameName);
        if (inherited != m_properties.end())
            *inherited = std::move(p);
        else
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
    // Folding letter case keeps lengths, and most names tried here (defined entries such as
    // FontSize, nested Values) match none: skip the fold for other lengths.
    for (const PropertyInfo &p : m_properties)
        if (p.name.size() == name.size() && p.name.compare(name, Qt::CaseInsensitive) == 0)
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

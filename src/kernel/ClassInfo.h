#pragma once

#include "kernel/PropertyInfo.h"

#include <QList>
#include <QString>

#include <functional>

namespace vq {

class Component;

// The reflection of one class: its name as stored in files, its ancestor, how to create one,
// and its published properties in stream order (ancestors' first; a property declared again
// keeps its ancestor's place). Streams, the property inspector and the designer all read it.
class ClassInfo
{
public:
    using Factory = std::function<Component *(Component *owner)>;

    ClassInfo(QString className, const ClassInfo *parent, Factory factory = {},
              QList<PropertyInfo> ownProperties = {});

    const QString &className() const { return m_className; }
    const ClassInfo *parent() const { return m_parent; }
    // Creates an instance given to the owner (may be null); createOwned<T> is the factory of
    // every class, so the owner's notification sees the complete object.
    const Factory &factory() const { return m_factory; }
    // All published properties, in stream order.
    const QList<PropertyInfo> &properties() const { return m_properties; }
    const PropertyInfo *findProperty(const QString &name) const;
    bool inheritsFrom(const ClassInfo &other) const;

private:
    QString m_className;
    const ClassInfo *m_parent;
    Factory m_factory;
    QList<PropertyInfo> m_properties;
};

} // namespace vq

/*
 * Resolves properties by name through the object's ClassInfo and calls their getter or setter.
 */
#include "kernel/Persistent.h"

#include "kernel/VortiqError.h"

namespace vq {

namespace {
const PropertyInfo &requireProperty(const Persistent &object, const QString &name)
{
    const PropertyInfo *p = object.classInfo().findProperty(name);
    // A property without a getter is reported just as an unknown name is.
    if (!p || !p->get)
        throw VortiqError(QStringLiteral("Propriedade não existe"));
    return *p;
}
} // namespace

QVariant Persistent::propertyValue(const QString &name) const
{
    return requireProperty(*this, name).get(*this);
}

void Persistent::setPropertyValue(const QString &name, const QVariant &value)
{
    const PropertyInfo &p = requireProperty(*this, name);
    // Same message for a read-only property.
    if (!p.set)
        throw VortiqError(QStringLiteral("Propriedade não existe"));
    p.set(*this, value);
}

} // namespace vq

/*
 * Copies published values from one persistent object to another through their class reflection. It
 * walks the source's properties, recurses into nested objects and finishes with the defined
 * entries matched by name.
 */
#include "engine/PublishedCopy.h"

#include "kernel/Persistent.h"

namespace vq {

void copyPublishedValues(Persistent &to, const Persistent &from, const QStringList &skipped)
{
    // The reflection reaches nested objects through non-const accessors; they only read here.
    auto &source = const_cast<Persistent &>(from);
    for (const PropertyInfo &property : from.classInfo().properties()) {
        if (skipped.contains(property.name) || property.kind == PropertyKind::Reference
            || property.kind == PropertyKind::Event
            || (property.storedWhen && !property.storedWhen(from)))
            continue;
        const PropertyInfo *target = to.classInfo().findProperty(property.name);
        // A property the target lacks, or publishes with a different kind, is passed over without
        // error.
        if (!target || target->kind != property.kind)
            continue;
        if (property.kind == PropertyKind::Object) {
            Persistent *nestedFrom = property.object ? property.object(source) : nullptr;
            Persistent *nestedTo = target->object ? target->object(to) : nullptr;
            if (nestedFrom && nestedTo)
                copyPublishedValues(*nestedTo, *nestedFrom);
            continue;
        }
        if (property.get && target->set)
            target->set(to, property.get(from));
    }
    const QList<DefinedProperty> targetDefined = to.definedProperties();
    // Defined entries pair by name across the two lists, and each source entry is copied to every
    // target entry of that name.
    for (const DefinedProperty &defined : source.definedProperties())
        for (const DefinedProperty &other : targetDefined)
            if (other.name == defined.name && defined.get && other.set)
                other.set(defined.get());
}

} // namespace vq

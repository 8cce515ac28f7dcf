#pragma once

#include "kernel/Component.h"
#include "kernel/stream/ObjectRecord.h"

namespace vq::stream {

// Turns a component and what it nests into object records through the reflection, by the
// write rules of component streams:
// - published properties in class order, then the object's defined properties;
// - integers, enumerations, Booleans, sets and colours left out when equal to the class
//   default (without one, always written); floats left out when 0 (or the default), texts
//   when empty, references when nil or unnamed, events when unassigned; properties marked
//   never stored, read-only ones and those whose storedWhen says no are left out;
// - nested objects under "Name.Inner" paths, their defined properties after their published
//   ones; colours, character sets and cursors as identifiers when they have one;
// - children as Component::childComponents(root) gives them, each nested in its record.
class ComponentWriter
{
public:
    // `root` is the stream's root: "Owner" in references, and what decides the nesting.
    explicit ComponentWriter(const Component &root) : m_root(root) {}

    ObjectRecord write(Component &component) const;
    // The object's stored entries under `prefix` ("" or "Font.").
    void writeProperties(Persistent &object, const QString &prefix,
                         std::vector<PropertyEntry> &out) const;

    // A defined property's value (int, double, bool, QString, QByteArray, QVariantList,
    // QStringList) as a stream value; throws VortiqError for other types.
    static StreamValue fromVariant(const QVariant &value);

private:
    std::optional<StreamValue> storedValue(const PropertyInfo &property,
                                           const Persistent &object) const;
    QString referenceName(const Component *component) const;

    const Component &m_root;
};

} // namespace vq::stream

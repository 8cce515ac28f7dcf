/*
 * Builds class-agnostic object records from live components. `write` takes each component's class
 * and name, collects its stored property entries through `writeProperties`, then recurses into the
 * children that `childComponents` yields for the writer's root. `writeProperties` walks the
 * class's published properties in order and descends into nested objects under dotted prefixes. It
 * asks `storedValue` whether each value is written and in which stream form, then appends the
 * object's defined properties converted by `fromVariant`. Reference names and child nesting both
 * depend on `m_root`, so the same component can be written differently under different roots.
 */
#include "kernel/stream/ComponentWriter.h"

#include "kernel/Colors.h"
#include "kernel/stream/StreamErrors.h"

namespace vq::stream {

namespace {

// A Boolean kind is compared as bool and every other kind as int. Without a default nothing counts
// as equal, so the value is always written; for example, default 0 and value 0 returns true and
// the property is skipped.
bool equalsDefault(const PropertyInfo &property, const QVariant &value)
{
    if (!property.defaultValue)
        return false;
    if (property.kind == PropertyKind::Boolean)
        return value.toBool() == property.defaultValue->toBool();
    return value.toInt() == property.defaultValue->toInt();
}

// The identifier when the lookup found one, otherwise the raw number, so values without a name
// still round-trip.
StreamValue identOr(std::optional<QString> ident, int value)
{
    return ident ? StreamValue::ident(*ident) : StreamValue::integer(value);
}

} // namespace

// Properties are gathered before children, so the record's entries come out in stream order ahead
// of the nested records.
ObjectRecord ComponentWriter::write(Component &component) const
{
    ObjectRecord record;
    record.className = component.classInfo().className();
    record.name = component.name();
    // The empty prefix keeps top-level property names free of any dot.
    writeProperties(component, QString(), record.properties);
    // Nesting is decided relative to the writer's root, not the component's own owner, so which
    // root the writer was built with changes which children appear here.
    for (Component *child : component.childComponents(&m_root))
        record.children.push_back(write(*child));
    return record;
}

void ComponentWriter::writeProperties(Persistent &object, const QString &prefix,
                                      std::vector<PropertyEntry> &out) const
{
    for (const PropertyInfo &property : object.classInfo().properties()) {
        // Never-stored, read-only and conditionally unstored properties produce no entry at all,
        // not even a default one.
        if (property.neverStored || !property.isWritable()
            || (property.storedWhen && !property.storedWhen(object)))
            continue;
        // An object property has no value of its own; its properties are flattened under "Name.",
        // for example "Font.Size". A null nested object writes nothing. The `continue` keeps
        // Object kinds away from `storedValue`.
        if (property.kind == PropertyKind::Object) {
            if (Persistent *nested = property.object ? property.object(object) : nullptr)
                writeProperties(*nested, prefix + property.name + u'.', out);
            continue;
        }
        // `nullopt` means the value equals its default or is empty and is left out.
        if (std::optional<StreamValue> value = storedValue(property, object))
            out.push_back({prefix + property.name, std::move(*value)});
    }
    // Defined properties come after the published ones at the same prefix. A `hasData` that says
    // no skips the entry. An unsupported variant type makes `fromVariant` throw, failing the whole
    // write.
    for (const DefinedProperty &defined : object.definedProperties())
        if (!defined.hasData || defined.hasData())
            out.push_back({prefix + defined.name, fromVariant(defined.get())});
}

// Works in two passes: the first switch drops integer-like values equal to their class default,
// and the second converts whatever is left to its stream form.
std::optional<StreamValue> ComponentWriter::storedValue(const PropertyInfo &property,
                                                        const Persistent &object) const
{
    // A property without a getter has nothing to read and is never written.
    if (!property.get)
        return std::nullopt;
    const QVariant value = property.get(object);
    switch (property.kind) {
    case PropertyKind::Integer:
    case PropertyKind::Enumeration:
    case PropertyKind::Set:
    case PropertyKind::Color:
    case PropertyKind::Charset:
    case PropertyKind::Cursor:
    case PropertyKind::Boolean:
        if (equalsDefault(property, value))
            return std::nullopt;
        break;
    default:
        break;
    }
    switch (property.kind) {
    case PropertyKind::Integer:
        return StreamValue::integer(value.toInt());
    case PropertyKind::Boolean:
        return StreamValue::boolean(value.toBool());
    // Written as the identifier when the enumeration knows the value; an unknown value, or no
    // enumeration info, falls back to the integer.
    case PropertyKind::Enumeration: {
        const QString ident =
            property.enumInfo ? property.enumInfo->identifierOf(value.toInt()) : QString();
        return ident.isEmpty() ? StreamValue::integer(value.toInt()) : StreamValue::ident(ident);
    }
    // Bit i of the mask selects identifier i, for only the first 32 identifiers. For example, mask
    // 5 with identifiers A, B, C gives the set [A, C]. Without enumeration info the set is written
    // empty.
    case PropertyKind::Set: {
        QStringList members;
        const int mask = value.toInt();
        if (property.enumInfo)
            for (int i = 0; i < property.enumInfo->identifiers.size() && i < 32; ++i)
                if (mask & (1 << i))
                    members << property.enumInfo->identifiers.at(i);
        return StreamValue::set(members);
    }
    case PropertyKind::Float: {
        const double number = value.toDouble();
        // Floats skip the first pass, so this handles their default here: a value equal to the
        // default, or to 0 when there is none, is omitted.
        const double skipped = property.defaultValue ? property.defaultValue->toDouble() : 0.0;
        if (number == skipped)
            return std::nullopt;
        return StreamValue::real(number);
    }
    case PropertyKind::String: {
        const QString text = value.toString();
        // An empty text is left out unless the property asks for empty values to be stored.
        if (text.isEmpty() && !property.emptyStored)
            return std::nullopt;
        return StreamValue::text(text);
    }
    case PropertyKind::Color:
        return identOr(colorToIdent(value.toInt()), value.toInt());
    case PropertyKind::Charset:
        return identOr(charsetToIdent(value.toInt()), value.toInt());
    case PropertyKind::Cursor:
        return identOr(cursorToIdent(value.toInt()), value.toInt());
    // An empty name (nil, unnamed, or not reachable from the root) drops the entry rather than
    // writing an empty identifier.
    case PropertyKind::Reference: {
        const QString name = referenceName(value.value<Component *>());
        if (name.isEmpty())
            return std::nullopt;
        return StreamValue::ident(name);
    }
    case PropertyKind::Event: {
        const QString handler = value.toString();
        if (handler.isEmpty())
            return std::nullopt;
        return StreamValue::ident(handler);
    }
    // Object kinds are flattened by `writeProperties` and produce no single value here.
    case PropertyKind::Object:
        break;
    }
    return std::nullopt;
}

// Names are relative to the root. The root itself is "Owner", a component owned by the root is its
// bare name, and one owned by another named component is "OwnerName.Name"; for example
// "Form2.Label1" when the root is another form. Anything else yields an empty string, which
// callers treat as unwritable.
QString ComponentWriter::referenceName(const Component *component) const
{
    if (!component)
        return {};
    if (component == &m_root)
        return QStringLiteral("Owner");
    if (component->name().isEmpty())
        return {};
    if (component->owner() == &m_root)
        return component->name();
    if (component->owner() && !component->owner()->name().isEmpty())
        return component->owner()->name() + u'.' + component->name();
    return {};
}

// Every integral type is widened through `toLongLong` to one integer value. Lists and string lists
// convert item by item, recursively. Any other type throws, so callers must keep defined
// properties within these types.
StreamValue ComponentWriter::fromVariant(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return StreamValue::boolean(value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return StreamValue::integer(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return StreamValue::real(value.toDouble());
    case QMetaType::QString:
        return StreamValue::text(value.toString());
    case QMetaType::QByteArray:
        return StreamValue::binary(value.toByteArray());
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        std::vector<StreamValue> items;
        for (const QVariant &item : value.toList())
            items.push_back(fromVariant(item));
        return StreamValue::list(std::move(items));
    }
    default:
        throw errors::invalidPropertyValue();
    }
}

} // namespace vq::stream

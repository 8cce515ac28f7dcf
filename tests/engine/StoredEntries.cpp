/*
 * Rebuilds, from class reflection alone, the list of entries a report record would hold for an
 * object, and reads such a list back into a component. walk visits published properties in
 * reflection order, recursing into object-valued ones with a dotted prefix, then appends defined
 * properties; leftOut and valueText apply the omission rules and the text form. applyEntry follows
 * the same dotted paths back down, and readEntries wraps it in the loading sequence a stream
 * reader uses.
 */
#include <gtest/gtest.h>

#include "StoredEntries.h"

#include "kernel/Colors.h"
#include "kernel/Control.h"

using namespace vq;

namespace {

// Byte arrays are shown only by size, and lists nest: a list holding the two-item list 1,2 and
// then x gives "((1,2),x)".
QString listText(const QVariant &value)
{
    if (value.typeId() == QMetaType::QByteArray)
        return QStringLiteral("<%1 bytes>").arg(value.toByteArray().size());
    if (value.typeId() != QMetaType::QVariantList)
        return value.toString();
    QStringList items;
    for (const QVariant &item : value.toList())
        items.append(listText(item));
    return u'(' + items.join(u',') + u')';
}

QString valueText(const PropertyInfo &p, const QVariant &value)
{
    switch (p.kind) {
    case PropertyKind::Boolean: return value.toBool() ? "True" : "False";
    case PropertyKind::Enumeration: return p.enumInfo->identifierOf(value.toInt());
    case PropertyKind::Set: {
        QStringList members;
        // Bit i of the value selects identifier i, so value 5 with identifiers a, b, c gives
        // "[a,c]".
        for (int i = 0; i < p.enumInfo->identifiers.size(); ++i)
            if (value.toInt() & (1 << i))
                members.append(p.enumInfo->identifiers.at(i));
        return u'[' + members.join(u',') + u']';
    }
    // Colours, charsets and cursors that have no named identifier fall back to their numeric text.
    case PropertyKind::Color: return colorToIdent(value.toInt()).value_or(value.toString());
    case PropertyKind::Charset: return charsetToIdent(value.toInt()).value_or(value.toString());
    case PropertyKind::Cursor: return cursorToIdent(value.toInt()).value_or(value.toString());
    // Reached only for references that leftOut kept, and those are never null.
    case PropertyKind::Reference: return value.value<Component *>()->name();
    default: return value.toString();
    }
}

// True when an entry is omitted: zero floats, empty strings and events, missing or unnamed
// references, and any other value equal to its declared default; a property without a default is
// always kept.
bool leftOut(const PropertyInfo &p, const QVariant &value)
{
    switch (p.kind) {
    case PropertyKind::Float: return value.toDouble() == 0;
    case PropertyKind::String:
    case PropertyKind::Event: return value.toString().isEmpty();
    case PropertyKind::Reference: {
        const Component *c = value.value<Component *>();
        return !c || c->name().isEmpty();
    }
    default: return p.defaultValue && *p.defaultValue == value;
    }
}

void walk(Persistent &object, const QString &prefix, QList<StoredEntry> &out)
{
    for (const PropertyInfo &p : object.classInfo().properties()) {
        // Properties flagged as never stored, read-only ones, and those whose storedWhen test
        // rejects this object produce nothing.
        if (p.neverStored || !p.isWritable() || (p.storedWhen && !p.storedWhen(object)))
            continue;
        if (p.kind == PropertyKind::Object) {
            // Nested objects yield paths such as "Font.Name" instead of an entry of their own.
            walk(*p.object(object), prefix + p.name + u'.', out);
            continue;
        }
        const QVariant value = p.get(object);
        if (!leftOut(p, value))
            out.append({prefix + p.name, value, valueText(p, value)});
    }
    // Defined properties come after all published ones, and only when they hold data.
    for (const DefinedProperty &d : object.definedProperties())
        if (d.hasData())
            out.append({prefix + d.name, d.get(), listText(d.get())});
}

void applyEntry(Persistent &object, const QString &path, const QVariant &value)
{
    // "Font.Name" splits into head "Font" and rest "Name"; a plain "Caption" leaves rest empty.
    const QString head = path.section(u'.', 0, 0);
    const QString rest = path.section(u'.', 1);
    const PropertyInfo *p = object.classInfo().findProperty(head);
    if (!rest.isEmpty()) {
        if (p && p->kind == PropertyKind::Object) {
            applyEntry(*p->object(object), rest, value);
            return;
        }
    } else if (p) {
        object.setPropertyValue(head, value);
        return;
    }
    // Paths naming no published property fall through to defined properties, compared without
    // case: "Functions.DATA" reaches the function list through the Object step, then matches
    // "DATA" here.
    for (const DefinedProperty &d : object.definedProperties())
        if (d.name.compare(path, Qt::CaseInsensitive) == 0) {
            d.set(value);
            return;
        }
    // An unknown path is recorded as a test failure, and the remaining entries still apply.
    ADD_FAILURE() << "no property " << path.toStdString();
}

} // namespace

QList<StoredEntry> storedEntries(Persistent &object)
{
    QList<StoredEntry> out;
    walk(object, QString(), out);
    return out;
}

QStringList storedPaths(Persistent &object)
{
    QStringList paths;
    for (const StoredEntry &entry : storedEntries(object))
        paths.append(entry.path);
    return paths;
}

QStringList storedTexts(Persistent &object)
{
    QStringList texts;
    for (const StoredEntry &entry : storedEntries(object))
        texts.append(entry.path + u'=' + entry.text);
    return texts;
}

// The pointer refers into `entries` and stays valid only while that list lives unchanged.
const StoredEntry *findEntry(const QList<StoredEntry> &entries, const QString &path)
{
    for (const StoredEntry &entry : entries)
        if (entry.path == path)
            return &entry;
    return nullptr;
}

void readEntries(Component &component, const QString &name, Control *parent,
                 const QList<StoredEntry> &entries)
{
    // Loading is set before naming and placing, and loaded() runs only after every entry, in the
    // reader's order.
    component.setLoading(true);
    component.setName(name);
    if (auto *control = dynamic_cast<Control *>(&component); control && parent)
        control->setParentControl(parent);
    for (const StoredEntry &entry : entries)
        applyEntry(component, entry.path, entry.value);
    component.loaded();
}

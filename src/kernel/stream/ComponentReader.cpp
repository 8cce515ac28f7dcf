/*
 * Turns parsed object records into live components. readRoot and readComponent create each
 * registered class through its factory, owned by the root, then name it, apply its properties and
 * recurse into its children. Every new component is recorded in creation and reading lists. Plain
 * values are converted and set at once, while references are queued as fixups because their
 * targets may come later in the stream. finish() resolves the fixups and then calls loaded() in
 * reading order. A reader destroyed before finish() deletes what it created.
 */
#include "kernel/stream/ComponentReader.h"

#include "kernel/ClassRegistry.h"
#include "kernel/Colors.h"
#include "kernel/VortiqError.h"
#include "kernel/stream/StreamErrors.h"

#include <limits>

namespace vq::stream {

namespace {

int toInt(const StreamValue &value)
{
    // Any tag other than an integer, or an Int64 outside int's range such as 3000000000, is
    // rejected.
    if (!value.isInteger() || value.toInteger() < std::numeric_limits<int>::min()
        || value.toInteger() > std::numeric_limits<int>::max())
        throw errors::invalidPropertyValue();
    return int(value.toInteger());
}

// An integer, or an identifier the table knows.
int toNamedInt(const StreamValue &value,
               const std::function<std::optional<int>(const QString &)> &lookup)
{
    // Identifiers are looked up in the table, while every other value must be an int-sized
    // integer.
    if (value.tag() == ValueTag::Ident) {
        if (std::optional<int> known = lookup(value.toText()))
            return *known;
        throw errors::invalidPropertyValue();
    }
    return toInt(value);
}

bool toBool(const StreamValue &value)
{
    if (value.tag() == ValueTag::True)
        return true;
    if (value.tag() == ValueTag::False)
        return false;
    // The identifiers True and False are also accepted, in any letter case.
    if (value.tag() == ValueTag::Ident) {
        if (value.toText().compare(QLatin1StringView("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (value.toText().compare(QLatin1StringView("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    throw errors::invalidPropertyValue();
}

// A defined property's value as its setter takes it.
QVariant toVariant(const StreamValue &value)
{
    switch (value.tag()) {
    case ValueTag::Int8:
    case ValueTag::Int16:
    case ValueTag::Int32:
        return int(value.toInteger());
    // Int64 stays 64-bit here and is not narrowed like the smaller integer tags.
    case ValueTag::Int64:
        return value.toInteger();
    case ValueTag::Extended:
    case ValueTag::Single:
    case ValueTag::Currency:
    case ValueTag::Date:
        return value.toDouble();
    case ValueTag::String:
    case ValueTag::LString:
    case ValueTag::WString:
    case ValueTag::Utf8String:
    case ValueTag::Ident:
        return value.toText();
    case ValueTag::False:
    case ValueTag::True:
        return value.tag() == ValueTag::True;
    case ValueTag::Binary:
        return value.bytes();
    case ValueTag::List: {
        QVariantList items;
        for (const StreamValue &item : value.items())
            items.append(toVariant(item));
        return items;
    }
    case ValueTag::Set:
        return value.setMembers();
    case ValueTag::Null:
    case ValueTag::Nil:
        return {};
    // Defined properties do not accept a collection, so it falls through to the error below.
    case ValueTag::Collection:
        break;
    }
    throw errors::invalidPropertyValue();
}

QString displayName(const Component &component)
{
    // An unnamed component is shown in messages by its class name.
    return component.name().isEmpty() ? component.classInfo().className() : component.name();
}

} // namespace

ComponentReader::~ComponentReader()
{
    // Only a read that never reached finish() is undone.
    if (!m_finished)
        rollback();
}

void ComponentReader::rollback()
{
    // Newest first: children go before the controls that hold them.
    for (auto it = m_created.rbegin(); it != m_created.rend(); ++it)
        delete it->data();
    m_created.clear();
    m_root.setLoading(false);
}

QList<Component *> ComponentReader::createdComponents() const
{
    QList<Component *> components;
    for (const QPointer<Component> &c : m_created)
        if (c)
            components.append(c.data());
    return components;
}

void ComponentReader::readRoot(const ObjectRecord &record)
{
    // The root is never added to m_created, so a rollback never deletes it. Because it goes into
    // m_read first, it is the first to get loaded().
    m_root.setLoading(true);
    if (m_root.name().isEmpty() && !record.name.isEmpty())
        m_root.setName(record.name);
    m_read.push_back(&m_root);
    readInto(m_root, record);
}

Component *ComponentReader::readComponent(const ObjectRecord &record, Component *parent)
{
    const ClassInfo *info = ClassRegistry::instance().find(record.className);
    if (!info || !info->factory())
        throw errors::classNotFound(record.className);
    // The root is the owner, so components created here belong to it.
    Component *component = info->factory()(&m_root);
    if (!component)
        throw errors::classNotFound(record.className);
    // The component is recorded before anything that can throw, so rollback frees it even if
    // naming or a property fails.
    m_created.emplace_back(component);
    component->setLoading(true);
    assignName(*component, record.name);
    // The parent is set before properties are applied, so they are read in their nested place.
    if (parent)
        component->setParentComponent(parent);
    m_read.emplace_back(component);
    readInto(*component, record);
    return component;
}

void ComponentReader::readInto(Component &component, const ObjectRecord &record)
{
    // All of a record's properties are applied before its children are created.
    for (const PropertyEntry &entry : record.properties)
        applyProperty(component, entry);
    for (const ObjectRecord &child : record.children)
        readComponent(child, &component);
}

void ComponentReader::assignName(Component &component, const QString &name)
{
    if (name.isEmpty())
        return;
    QString chosen = name;
    // setName checks uniqueness itself; looking first is only needed to offer a rename.
    if (m_rename) {
        Component *holder = m_root.findComponent(name);
        // A name that the component itself already holds is no clash.
        if (holder && holder != &component)
            chosen = m_rename(component, name);
    }
    component.setName(chosen);
    // Stream names are keyed by the name in the stream, not the chosen one, so references written
    // against a pasted component's old name still reach it after renaming.
    m_streamNames.insert(name.toLower(), &component);
}

void ComponentReader::applyProperty(Component &component, const PropertyEntry &entry)
{
    try {
        Persistent *object = &component;
        // A nested name ("Font.Name") walks its parts as views of the entry's own text: no
        // list or copies for the many such entries of a large report.
        qsizetype start = 0;
        // For "Font.Name", the loop takes "Font", which must be an Object property, and moves to
        // the font. The loop then ends with start past the dot.
        for (qsizetype dot = entry.name.indexOf(u'.'); dot >= 0;
             start = dot + 1, dot = entry.name.indexOf(u'.', start)) {
            // fromRawData shares the entry's characters and does not copy them, so the part must
            // not outlive this call.
            const QString part = QString::fromRawData(entry.name.constData() + start, dot - start);
            const PropertyInfo *info = object->classInfo().findProperty(part);
            if (!info || info->kind != PropertyKind::Object || !info->object)
                throw errors::propertyNotFound();
            object = info->object(*object);
            if (!object)
                throw errors::propertyNotFound();
        }
        const QString last = start == 0 ? entry.name
                                        : QString::fromRawData(entry.name.constData() + start,
                                                               entry.name.size() - start);
        // Published properties are tried first; defined properties of the reached object come next
        // and are matched case-insensitively.
        if (const PropertyInfo *property = object->classInfo().findProperty(last)) {
            applyValue(component, *object, *property, entry);
            return;
        }
        for (const DefinedProperty &defined : object->definedProperties()) {
            if (defined.name.compare(last, Qt::CaseInsensitive) == 0 && defined.set) {
                defined.set(toVariant(entry.value));
                return;
            }
        }
        throw errors::propertyNotFound();
    } catch (const VortiqError &error) {
        // Every failure, however deep, is rethrown with the component and the full dotted path.
        throw errors::readingProperty(displayName(component), entry.name, error.message());
    }
}

void ComponentReader::applyValue(Component &component, Persistent &object,
                                 const PropertyInfo &property, const PropertyEntry &entry)
{
    const StreamValue &value = entry.value;
    // A nested object is filled through dotted names only, so a value given directly for it is
    // invalid.
    if (property.kind == PropertyKind::Object)
        throw errors::invalidPropertyValue();
    if (!property.set)
        throw errors::propertyNotFound();
    QVariant converted;
    switch (property.kind) {
    case PropertyKind::Integer:
        converted = toInt(value);
        break;
    case PropertyKind::Boolean:
        converted = toBool(value);
        break;
    case PropertyKind::Enumeration: {
        const int count = property.enumInfo ? int(property.enumInfo->identifiers.size()) : 0;
        // An identifier is looked up in the enumeration, while a number is taken as an index. In
        // either case it must fall inside the identifier count: with three identifiers, 3 is
        // rejected.
        const int index =
            value.tag() == ValueTag::Ident
                ? (property.enumInfo ? property.enumInfo->valueOf(value.toText()).value_or(-1) : -1)
                : toInt(value);
        if (index < 0 || index >= count)
            throw errors::invalidPropertyValue();
        converted = index;
        break;
    }
    case PropertyKind::Set: {
        if (value.tag() != ValueTag::Set || !property.enumInfo)
            throw errors::invalidPropertyValue();
        int mask = 0;
        for (const QString &member : value.setMembers()) {
            const std::optional<int> bit = property.enumInfo->valueOf(member);
            // Bits 32 and above cannot fit the int mask.
            if (!bit || *bit >= 32)
                throw errors::invalidPropertyValue();
            // For example, members at indexes 0 and 2 give mask 5.
            mask |= 1 << *bit;
        }
        converted = mask;
        break;
    }
    case PropertyKind::Float:
        if (!value.isNumber())
            throw errors::invalidPropertyValue();
        converted = value.toDouble();
        break;
    case PropertyKind::String:
        if (!value.isText())
            throw errors::invalidPropertyValue();
        converted = value.toText();
        break;
    case PropertyKind::Color:
        converted = toNamedInt(value, identToColor);
        break;
    case PropertyKind::Charset:
        converted = toNamedInt(value, identToCharset);
        break;
    case PropertyKind::Cursor:
        converted = toNamedInt(value, identToCursor);
        break;
    case PropertyKind::Reference:
        // Nil is set at once, because it needs no lookup.
        if (value.tag() == ValueTag::Nil) {
            converted = QVariant::fromValue<Component *>(nullptr);
            break;
        }
        if (value.tag() != ValueTag::Ident && !value.isText())
            throw errors::invalidPropertyValue();
        // The target may not have been read yet, so the name is stored and resolved in finish().
        // The entry's path is kept for error messages, and return skips the setter.
        m_fixups.push_back({&component, &object, &property, entry.name, value.toText()});
        return;
    case PropertyKind::Event:
        // A nil handler becomes an empty name.
        if (value.tag() == ValueTag::Nil)
            converted = QString();
        else if (value.tag() == ValueTag::Ident || value.isText())
            converted = value.toText();
        else
            throw errors::invalidPropertyValue();
        break;
    case PropertyKind::Object:
        break;
    }
    property.set(object, converted);
}

Component *ComponentReader::resolve(const QString &name) const
{
    // For "Owner.A.B", the split happens at the first dot, so the root is searched for "A.B". Any
    // other prefix is resolved recursively before its owner is searched for the rest.
    if (name.compare(QLatin1StringView("Owner"), Qt::CaseInsensitive) == 0)
        return &m_root;
    const qsizetype point = name.indexOf(u'.');
    if (point >= 0) {
        const QString ownerName = name.left(point);
        const QString rest = name.mid(point + 1);
        if (ownerName.compare(QLatin1StringView("Owner"), Qt::CaseInsensitive) == 0)
            return m_root.findComponent(rest);
        const Component *owner = resolve(ownerName);
        return owner ? owner->findComponent(rest) : nullptr;
    }
    // Names from this stream come first, and only then components the root already owns.
    if (const QPointer<Component> read = m_streamNames.value(name.toLower()))
        return read.data();
    return m_root.findComponent(name);
}

void ComponentReader::finish()
{
    for (const Fixup &fixup : m_fixups) {
        // A component deleted since the reference was queued is skipped.
        if (!fixup.component)
            continue;
        try {
            // A name that matches nothing leaves the reference nil.
            fixup.property->set(*fixup.object, QVariant::fromValue(resolve(fixup.name)));
        } catch (const VortiqError &error) {
            throw errors::readingProperty(displayName(*fixup.component), fixup.path,
                                          error.message());
        }
    }
    // Fixups are cleared before loaded() runs, so they cannot be applied twice.
    m_fixups.clear();
    for (const QPointer<Component> &component : m_read)
        if (component)
            component->loaded();
    // finish() counts as complete only after every loaded() call returns. If one throws, the
    // destructor still rolls back.
    m_finished = true;
}

} // namespace vq::stream

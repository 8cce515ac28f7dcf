/*
 * Test helpers that build object records by hand, turn components into records, turn records back
 * into components through the stream's byte form, and inspect records. Records nest child records,
 * so the name lookup walks the whole tree, while the flattening helpers look only at one record's
 * own entries.
 */
#include "StreamHelpers.h"

#include "kernel/stream/ComponentStream.h"
#include "kernel/stream/ComponentWriter.h"
#include "kernel/stream/RecordTextWriter.h"
#include "kernel/stream/RecordWriter.h"

using namespace vq;
using namespace vq::stream;

ObjectRecord writtenRecord(Component &component)
{
    // A component with no owner is written as its own root.
    const Component &root = component.owner() ? *component.owner() : component;
    return ComponentWriter(root).write(component);
}

QStringList entryLines(const ObjectRecord &record)
{
    QStringList out;
    for (const PropertyEntry &e : record.properties)
        out << e.name + " = " + RecordTextWriter::valueText(e.value);
    return out;
}

QStringList entryPaths(const ObjectRecord &record)
{
    QStringList out;
    for (const PropertyEntry &e : record.properties)
        out << e.name;
    return out;
}

const ObjectRecord *findRecord(const ObjectRecord &record, const QString &name)
{
    // The record itself is checked before its children, and the children in order, so the first
    // match depth-first wins; nullptr when nothing in the tree carries the name.
    if (record.name == name)
        return &record;
    for (const ObjectRecord &child : record.children)
        if (const ObjectRecord *found = findRecord(child, name))
            return found;
    return nullptr;
}

PropertyEntry entry(const char *path, StreamValue value)
{
    return {QString::fromLatin1(path), std::move(value)};
}

StreamValue lengths(std::initializer_list<double> tenths)
{
    std::vector<StreamValue> items;
    for (double t : tenths)
        items.push_back(StreamValue::real(t));
    return StreamValue::list(std::move(items));
}

ObjectRecord record(const char *className, const char *name, std::vector<PropertyEntry> entries)
{
    ObjectRecord r;
    r.className = QString::fromLatin1(className);
    r.name = QString::fromLatin1(name);
    r.properties = std::move(entries);
    return r;
}

Component *readRecord(const ObjectRecord &record, Component &owner, Component *parent)
{
    // The record goes through its byte form rather than being read directly, and only the first
    // component read is returned.
    return ComponentStream::readComponents(RecordWriter::streamBytes(record), owner, parent)
        .value(0);
}

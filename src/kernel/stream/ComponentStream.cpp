/*
 * Links the record layer to the component layer. Writing builds a record with ComponentWriter and
 * serialises it with RecordWriter. Reading parses records and hands them to one ComponentReader,
 * then calls finish().
 */
#include "kernel/stream/ComponentStream.h"

#include "kernel/stream/ComponentWriter.h"
#include "kernel/stream/RecordReader.h"
#include "kernel/stream/RecordWriter.h"

namespace vq::stream {

QByteArray ComponentStream::write(Component &root)
{
    return RecordWriter::streamBytes(ComponentWriter(root).write(root));
}

void ComponentStream::read(QByteArrayView bytes, Component &root)
{
    const ObjectRecord record = RecordReader::readStream(bytes);
    // If reading or finish() throws, the reader's destructor frees the children it created.
    ComponentReader reader(root);
    reader.readRoot(record);
    reader.finish();
}

QByteArray ComponentStream::writeComponents(const QList<Component *> &components)
{
    QByteArray out;
    RecordWriter writer(out);
    for (Component *component : components) {
        // Each component is written relative to its owner, or relative to itself when it has none.
        const Component &root = component->owner() ? *component->owner() : *component;
        // Every component becomes its own stream, appended one after another to a single buffer.
        writer.writeStream(ComponentWriter(root).write(*component));
    }
    return out;
}

QList<Component *> ComponentStream::readComponents(QByteArrayView bytes, Component &owner,
                                                   Component *parent,
                                                   const ComponentReader::RenameFunction &rename)
{
    const std::vector<ObjectRecord> records = RecordReader::readStreams(bytes);
    // One reader handles every record, so references between the pasted components resolve.
    ComponentReader reader(owner);
    reader.setRenameFunction(rename);
    QList<Component *> top;
    for (const ObjectRecord &record : records)
        top.append(reader.readComponent(record, parent));
    reader.finish();
    return top;
}

} // namespace vq::stream

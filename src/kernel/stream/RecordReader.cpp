/*
 * Parses the binary component-stream format into `ObjectRecord` trees without any class knowledge.
 * `readStream` checks the four-byte signature, then `readRecord` reads an optional prefix byte,
 * the class and name, a zero-terminated property list, and children up to a zero byte. Values are
 * dispatched on a one-byte tag. One depth count is threaded through records, properties, lists and
 * collections, and `enter` checks it against `maxDepth` so nesting cannot recurse without bound.
 * All bytes come through the shared `ByteReader`, which the static helpers create over a byte
 * view.
 */
#include "kernel/stream/RecordReader.h"

#include "kernel/stream/StreamErrors.h"

#include <bit>

namespace vq::stream {

namespace {

// Child positions and collection indices accept only these widths; a 64-bit tag there is rejected.
bool isIntegerTag(quint8 tag)
{
    return tag == quint8(ValueTag::Int8) || tag == quint8(ValueTag::Int16)
           || tag == quint8(ValueTag::Int32);
}

} // namespace

ObjectRecord RecordReader::readStream()
{
    if (m_in.readBytes(4) != QByteArrayView(signature, 4))
        throw errors::invalidFormat();
    return readRecord(0);
}

ObjectRecord RecordReader::readRecord()
{
    return readRecord(0);
}

StreamValue RecordReader::readValue()
{
    return readValue(0);
}

ObjectRecord RecordReader::readStream(QByteArrayView bytes)
{
    ByteReader in(bytes);
    return RecordReader(in).readStream();
}

// The do-while means empty input still attempts one stream and throws instead of returning an
// empty list. Streams placed back to back, as the clipboard writes them, are read with one shared
// position.
std::vector<ObjectRecord> RecordReader::readStreams(QByteArrayView bytes)
{
    ByteReader in(bytes);
    RecordReader reader(in);
    std::vector<ObjectRecord> records;
    do
        records.push_back(reader.readStream());
    while (!in.atEnd());
    return records;
}

void RecordReader::enter(int depth) const
{
    if (depth > maxDepth)
        throw errors::invalidFormat();
}

ObjectRecord RecordReader::readRecord(int depth)
{
    enter(depth);
    ObjectRecord record;
    // A first byte with all four high bits set is taken as the prefix byte, and only its low
    // nibble is kept as flags.
    if ((m_in.peekByte() & 0xF0) == 0xF0) {
        record.prefixFlags = quint8(m_in.readByte() & 0x0F);
        // With the ChildPosition flag, a tagged integer follows the prefix byte, before the class
        // name.
        if (*record.prefixFlags & ObjectRecord::ChildPosition) {
            const quint8 tag = m_in.readByte();
            if (!isIntegerTag(tag))
                throw errors::invalidFormat();
            record.childPosition = readInteger(ValueTag(tag));
        }
    }
    record.className = m_in.readShortString();
    // A record must name its class; an empty class name is invalid.
    if (record.className.isEmpty())
        throw errors::invalidFormat();
    record.name = m_in.readShortString();
    record.properties = readProperties(depth);
    // Children continue until a zero byte, which is then consumed; the property list already ate
    // its own terminator.
    while (m_in.peekByte() != 0)
        record.children.push_back(readRecord(depth + 1));
    m_in.readByte();
    return record;
}

std::vector<PropertyEntry> RecordReader::readProperties(int depth)
{
    std::vector<PropertyEntry> properties;
    if (m_in.peekByte() != 0)
        properties.reserve(16); // an element's usual count, grown only past it
    while (m_in.peekByte() != 0) {
        PropertyEntry entry;
        entry.name = m_in.readShortString();
        entry.value = readValue(depth + 1);
        properties.push_back(std::move(entry));
    }
    // Consumes the zero byte that ends the property list.
    m_in.readByte();
    return properties;
}

StreamValue RecordReader::readValue(int depth)
{
    const quint8 tag = m_in.readByte();
    // Tags past the last known one are rejected before the cast to `ValueTag`.
    if (tag > lastValueTag)
        throw errors::invalidFormat();
    return readValue(ValueTag(tag), depth);
}

// The original width tag is kept with the value. For example, an Int8 byte 0xFF becomes -1 through
// `qint8`. Any other tag is read as 64 bits.
StreamValue RecordReader::readInteger(ValueTag tag)
{
    switch (tag) {
    case ValueTag::Int8:
        return StreamValue::integer(qint8(m_in.readByte()), tag);
    case ValueTag::Int16:
        return StreamValue::integer(m_in.readInt16(), tag);
    case ValueTag::Int32:
        return StreamValue::integer(m_in.readInt32(), tag);
    default:
        return StreamValue::integer(m_in.readInt64(), ValueTag::Int64);
    }
}

StreamValue RecordReader::readValue(ValueTag tag, int depth)
{
    enter(depth);
    switch (tag) {
    case ValueTag::Null:
        return {};
    case ValueTag::List: {
        std::vector<StreamValue> items;
        while (m_in.peekByte() != 0)
            items.push_back(readValue(depth + 1));
        m_in.readByte();
        return StreamValue::list(std::move(items));
    }
    case ValueTag::Int8:
    case ValueTag::Int16:
    case ValueTag::Int32:
    case ValueTag::Int64:
        return readInteger(tag);
    case ValueTag::Extended:
        // The 10 bytes are kept as raw extended bits, with no conversion to double.
        return StreamValue::extended(Extended80::fromBytes(m_in.readBytes(10).data()));
    case ValueTag::String:
        return StreamValue::text(m_in.readShortString(), tag);
    case ValueTag::Ident:
        return StreamValue::ident(m_in.readShortString());
    case ValueTag::False:
        return StreamValue::boolean(false);
    case ValueTag::True:
        return StreamValue::boolean(true);
    case ValueTag::Binary:
        // A 32-bit length precedes the bytes.
        return StreamValue::binary(m_in.readBytes(m_in.readUInt32()).toByteArray());
    // Members are short strings ending at the first empty one.
    case ValueTag::Set: {
        QStringList members;
        for (QString member = m_in.readShortString(); !member.isEmpty();
             member = m_in.readShortString())
            members.append(member);
        return StreamValue::set(members);
    }
    case ValueTag::LString:
        return StreamValue::text(QString::fromLatin1(m_in.readBytes(m_in.readUInt32())), tag);
    case ValueTag::Nil:
        return StreamValue::nil();
    // Each item is an optional integer index, a List tag, then properties up to a zero byte. A
    // missing List tag is invalid, and the whole collection ends at a zero byte.
    case ValueTag::Collection: {
        std::vector<CollectionItem> items;
        while (m_in.peekByte() != 0) {
            CollectionItem item;
            const quint8 first = m_in.readByte();
            quint8 listTag = first;
            if (isIntegerTag(first)) {
                item.index = readInteger(ValueTag(first));
                listTag = m_in.readByte();
            }
            if (listTag != quint8(ValueTag::List))
                throw errors::invalidFormat();
            item.properties = readProperties(depth + 1);
            items.push_back(std::move(item));
        }
        m_in.readByte();
        return StreamValue::collection(std::move(items));
    }
    case ValueTag::Single:
        // The 32 bits are reinterpreted as a float, keeping its exact pattern.
        return StreamValue::single(std::bit_cast<float>(m_in.readUInt32()));
    case ValueTag::Currency:
        return StreamValue::currency(m_in.readInt64());
    case ValueTag::Date:
        // The date is the 64-bit pattern of a double.
        return StreamValue::date(std::bit_cast<double>(m_in.readInt64()));
    case ValueTag::WString: {
        const quint32 count = m_in.readUInt32();
        // The count is checked against the remaining bytes before the string is allocated, so an
        // oversized count fails as a read error.
        if (count > quint64(m_in.remaining()) / 2)
            throw errors::readError();
        const QByteArrayView bytes = m_in.readBytes(qint64(count) * 2);
        QString text(qsizetype(count), Qt::Uninitialized);
        for (qsizetype i = 0; i < qsizetype(count); ++i)
            text[i] = QChar(quint16(quint8(bytes[2 * i]) | (quint8(bytes[2 * i + 1]) << 8)));
        return StreamValue::text(text, tag);
    }
    case ValueTag::Utf8String:
        return StreamValue::text(QString::fromUtf8(m_in.readBytes(m_in.readUInt32())), tag);
    }
    // Reached only for a tag value the switch has no case for.
    throw errors::invalidFormat();
}

} // namespace vq::stream

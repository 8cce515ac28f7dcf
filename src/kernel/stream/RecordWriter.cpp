/*
 * Serializes object records into the binary stream format, appending to a byte array the caller
 * owns. writeStream puts the signature before the root record. writeRecord writes the optional
 * prefix byte and child position, then the class and object names, the properties, the children
 * and a closing zero byte. writeValue writes a tag byte and its payload, recursing for lists and
 * collections. Lists, sets, property lists and collections all end at a zero byte, so entries that
 * would look like that end are refused with invalidFormat.
 */
#include "kernel/stream/RecordWriter.h"

#include "kernel/stream/ByteWriter.h"
#include "kernel/stream/RecordReader.h"
#include "kernel/stream/StreamErrors.h"

#include <bit>
#include <limits>

namespace vq::stream {

namespace {

// 32-bit counts: refuse what a reader could not take back.
qint32 count32(qsizetype size)
{
    if (size > std::numeric_limits<qint32>::max())
        throw errors::writeError();
    return qint32(size);
}

} // namespace

QByteArray RecordWriter::streamBytes(const ObjectRecord &record)
{
    QByteArray out;
    // A temporary writer fills a fresh array, which is returned once the whole record is written.
    RecordWriter(out).writeStream(record);
    return out;
}

void RecordWriter::writeStream(const ObjectRecord &record)
{
    m_out.append(RecordReader::signature, 4);
    writeRecord(record);
}

void RecordWriter::writeRecord(const ObjectRecord &record)
{
    ByteWriter out(m_out);
    if (record.prefixFlags) {
        // The high nibble F marks the prefix and the low nibble carries the flags, so flags 0x03
        // give the byte F3. Higher flag bits are dropped.
        out.writeByte(quint8(0xF0 | (*record.prefixFlags & 0x0F)));
        if (*record.prefixFlags & ObjectRecord::ChildPosition) {
            // The position must be an Int8, Int16 or Int32 value. It is written with its own tag
            // right after the prefix byte.
            if (!record.childPosition || !record.childPosition->isInteger()
                || record.childPosition->tag() == ValueTag::Int64)
                throw errors::invalidFormat();
            writeValue(*record.childPosition);
        }
    }
    // A first byte of F0 or above would read back as a prefix.
    if (record.className.isEmpty() || record.className.size() >= 0xF0)
        throw errors::invalidFormat();
    // The class name comes first, then the object name, which may be empty, then the properties,
    // the children and the closing zero.
    out.writeShortString(record.className);
    out.writeShortString(record.name);
    writeProperties(record.properties);
    for (const ObjectRecord &child : record.children)
        writeRecord(child);
    // This zero ends the list of children. Each child has already written its own closing zero.
    out.writeByte(0);
}

void RecordWriter::writeProperties(const std::vector<PropertyEntry> &properties)
{
    ByteWriter out(m_out);
    for (const PropertyEntry &entry : properties) {
        if (entry.name.isEmpty())
            throw errors::invalidFormat();
        out.writeShortString(entry.name);
        writeValue(entry.value);
    }
    // This zero ends the property list, which is why an empty name is refused above, just as empty
    // set members are.
    out.writeByte(0);
}

void RecordWriter::writeValue(const StreamValue &value)
{
    ByteWriter out(m_out);
    const ValueTag tag = value.tag();
    // Every value starts with its tag byte. Tags without a payload stop at this byte.
    out.writeByte(quint8(tag));
    switch (tag) {
    case ValueTag::Null:
    case ValueTag::False:
    case ValueTag::True:
    case ValueTag::Nil:
        return;
    case ValueTag::List:
        for (const StreamValue &item : value.items()) {
            if (item.tag() == ValueTag::Null) // would end the list
                throw errors::invalidFormat();
            writeValue(item);
        }
        out.writeByte(0);
        return;
    case ValueTag::Int8:
        // Stored in two's complement, so -1 becomes the byte FF.
        out.writeByte(quint8(qint8(value.toInteger())));
        return;
    case ValueTag::Int16:
        out.writeInt16(qint16(value.toInteger()));
        return;
    case ValueTag::Int32:
        out.writeInt32(qint32(value.toInteger()));
        return;
    case ValueTag::Int64:
    // Currency shares the 64-bit form and holds ten-thousandths, so 1.5 is stored as 15000.
    case ValueTag::Currency:
        out.writeInt64(value.toInteger());
        return;
    case ValueTag::Extended: {
        char bytes[Extended80::byteSize];
        value.toExtended().toBytes(bytes);
        out.writeBytes(QByteArrayView(bytes, sizeof bytes));
        return;
    }
    case ValueTag::String:
    case ValueTag::Ident:
        out.writeShortString(value.toText());
        return;
    case ValueTag::Binary:
        out.writeInt32(count32(value.bytes().size()));
        out.writeBytes(value.bytes());
        return;
    case ValueTag::Set:
        for (const QString &member : value.setMembers()) {
            if (member.isEmpty()) // would end the set
                throw errors::invalidFormat();
            out.writeShortString(member);
        }
        out.writeByte(0);
        return;
    case ValueTag::LString: {
        const QByteArray bytes = value.toText().toLatin1();
        out.writeInt32(count32(bytes.size()));
        out.writeBytes(bytes);
        return;
    }
    case ValueTag::Collection:
        for (const CollectionItem &item : value.collectionItems()) {
            if (item.index) {
                // An index, when present, comes first and must be Int8, Int16 or Int32. The List
                // tag byte then opens the item's property list.
                if (!item.index->isInteger() || item.index->tag() == ValueTag::Int64)
                    throw errors::invalidFormat();
                writeValue(*item.index);
            }
            out.writeByte(quint8(ValueTag::List));
            writeProperties(item.properties);
        }
        out.writeByte(0);
        return;
    case ValueTag::Single:
        // Single and Date are written as their raw bit patterns, so NaN payloads and negative zero
        // are kept.
        out.writeInt32(std::bit_cast<qint32>(value.toSingle()));
        return;
    case ValueTag::Date:
        out.writeInt64(std::bit_cast<qint64>(value.toDouble()));
        return;
    case ValueTag::WString: {
        const QString &text = value.toText();
        // WString counts UTF-16 code units and writes each one as 16 bits. LString and Utf8String
        // count bytes after encoding.
        out.writeInt32(count32(text.size()));
        for (QChar c : text)
            out.writeInt16(qint16(c.unicode()));
        return;
    }
    case ValueTag::Utf8String: {
        const QByteArray bytes = value.toText().toUtf8();
        out.writeInt32(count32(bytes.size()));
        out.writeBytes(bytes);
        return;
    }
    }
}

} // namespace vq::stream

/*
 * Serialises values into the caller's byte array in little-endian order. Each integer goes through
 * a small stack buffer. Short strings are validated completely before the first byte is appended.
 */
#include "kernel/stream/ByteWriter.h"

#include "kernel/stream/StreamErrors.h"

#include <QtEndian>

namespace vq::stream {

namespace {
template <class T>
void append(QByteArray &out, T value)
{
    // Filling a local buffer first keeps the byte order the same on any host.
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}
} // namespace

void ByteWriter::writeInt16(qint16 value)
{
    append(m_out, value);
}

void ByteWriter::writeInt32(qint32 value)
{
    append(m_out, value);
}

void ByteWriter::writeInt64(qint64 value)
{
    append(m_out, value);
}

void ByteWriter::writeShortString(const QString &text)
{
    // Both checks run before writing, so a rejected text leaves the output untouched.
    if (text.size() > 255)
        throw errors::nameTooLong(text);
    for (QChar c : text)
        if (c.unicode() > 0xFF)
            throw errors::invalidFormat();
    writeByte(quint8(text.size()));
    m_out.append(text.toLatin1());
}

} // namespace vq::stream

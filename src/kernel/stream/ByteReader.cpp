/*
 * Reads little-endian integers, raw slices and short strings from a view over memory. Each read
 * goes through readBytes or peekByte, which check bounds before moving the position. The position
 * therefore never passes the end, even after a failed read.
 */
#include "kernel/stream/ByteReader.h"

#include "kernel/stream/StreamErrors.h"

#include <QtEndian>

namespace vq::stream {

quint8 ByteReader::peekByte() const
{
    // A read that fails leaves the position unchanged.
    if (atEnd())
        throw errors::readError();
    return quint8(m_data.at(m_position));
}

quint8 ByteReader::readByte()
{
    const quint8 b = peekByte();
    ++m_position;
    return b;
}

qint16 ByteReader::readInt16()
{
    // readBytes has already checked that two bytes remain, so the conversion never reads past the
    // data.
    return qFromLittleEndian<qint16>(readBytes(2).data());
}

quint16 ByteReader::readUInt16()
{
    return qFromLittleEndian<quint16>(readBytes(2).data());
}

qint32 ByteReader::readInt32()
{
    return qFromLittleEndian<qint32>(readBytes(4).data());
}

quint32 ByteReader::readUInt32()
{
    return qFromLittleEndian<quint32>(readBytes(4).data());
}

qint64 ByteReader::readInt64()
{
    return qFromLittleEndian<qint64>(readBytes(8).data());
}

QByteArrayView ByteReader::readBytes(qint64 count)
{
    // Comparing with remaining() before slicing also rejects counts far beyond the data's size.
    if (count < 0 || count > remaining())
        throw errors::readError();
    // The slice shares storage with the reader's data and stays valid only while those bytes live.
    const QByteArrayView bytes = m_data.sliced(m_position, count);
    m_position += count;
    return bytes;
}

QString ByteReader::readShortString()
{
    // The length is one unsigned byte, so it runs from 0 to 255.
    const int length = readByte();
    return QString::fromLatin1(readBytes(length));
}

QByteArrayView ByteReader::readAvailable(qint64 count)
{
    // Zero or negative counts give an empty view instead of an error, unlike readBytes.
    if (count <= 0)
        return {};
    return readBytes(qMin<qint64>(count, remaining()));
}

} // namespace vq::stream

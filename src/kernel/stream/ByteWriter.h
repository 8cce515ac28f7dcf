#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace vq::stream {

// Appends little-endian values to a byte array it does not own.
class ByteWriter
{
public:
    explicit ByteWriter(QByteArray &out) : m_out(out) {}

    void writeByte(quint8 value) { m_out.append(char(value)); }
    void writeInt16(qint16 value);
    void writeInt32(qint32 value);
    void writeInt64(qint64 value);
    void writeBytes(QByteArrayView bytes) { m_out.append(bytes); }
    // A length byte and the Latin-1 bytes. Throws VortiqError when the text is longer than
    // 255 characters or holds a character outside Latin-1.
    void writeShortString(const QString &text);

private:
    QByteArray &m_out;
};

} // namespace vq::stream

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace vq::stream {

// A bounded little-endian cursor over bytes held in memory. Every read checks what remains
// first and throws the stream read error ("Erro de leitura de fluxo") rather than reading
// past the end, so a count taken from a file never causes an allocation beyond the file.
class ByteReader
{
public:
    explicit ByteReader(QByteArrayView data) : m_data(data) {}

    qsizetype position() const { return m_position; }
    qsizetype remaining() const { return m_data.size() - m_position; }
    bool atEnd() const { return m_position >= m_data.size(); }

    quint8 peekByte() const;
    quint8 readByte();
    qint16 readInt16();
    quint16 readUInt16();
    qint32 readInt32();
    qint64 readInt64();
    quint32 readUInt32();
    // Exactly `count` bytes (a negative count is an error). The view points into the data.
    QByteArrayView readBytes(qint64 count);
    // A length byte and that many bytes, as Latin-1.
    QString readShortString();
    // Up to `count` bytes: what is left when fewer remain (plain reads of older formats).
    QByteArrayView readAvailable(qint64 count);

private:
    QByteArrayView m_data;
    qsizetype m_position = 0;
};

} // namespace vq::stream

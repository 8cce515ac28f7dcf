#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QPointF>
#include <QRectF>

namespace vq {

// The little-endian parameters of one metafile record. `Layout` says how the format stores
// coordinates: `Layout::coordinate(double)` gives the integer written for a page unit value,
// `Layout::writeRect(stream, rect)` writes a rectangle in the format's field order.
template <typename Layout>
class RecordBytes
{
public:
    RecordBytes() : m_stream(&m_bytes, QIODevice::WriteOnly)
    {
        m_stream.setByteOrder(QDataStream::LittleEndian);
        m_stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
    }
    template <typename T>
    RecordBytes &operator<<(T value)
    {
        m_stream << value;
        return *this;
    }
    RecordBytes &point(const QPointF &p) // x, then y
    {
        m_stream << Layout::coordinate(p.x()) << Layout::coordinate(p.y());
        return *this;
    }
    RecordBytes &rect(const QRectF &r)
    {
        Layout::writeRect(m_stream, r);
        return *this;
    }
    RecordBytes &raw(const QByteArray &bytes)
    {
        m_stream.writeRawData(bytes.constData(), int(bytes.size()));
        return *this;
    }
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    QDataStream m_stream;
};

} // namespace vq

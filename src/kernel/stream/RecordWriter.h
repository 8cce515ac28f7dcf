#pragma once

#include "kernel/stream/ObjectRecord.h"

#include <QByteArray>

namespace vq::stream {

// Writes object records in the binary component-stream format, each value with the tag it
// carries. Throws VortiqError for what the format cannot hold (a name over 255 characters or
// outside Latin-1, an empty class or property name, a child-position flag without position).
class RecordWriter
{
public:
    explicit RecordWriter(QByteArray &out) : m_out(out) {}

    // The signature "TPF0", then the record.
    void writeStream(const ObjectRecord &record);
    void writeRecord(const ObjectRecord &record);
    void writeValue(const StreamValue &value);

    static QByteArray streamBytes(const ObjectRecord &record);

private:
    void writeProperties(const std::vector<PropertyEntry> &properties);

    QByteArray &m_out;
};

} // namespace vq::stream

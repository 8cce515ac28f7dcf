#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace vq::dbe {

// One record of a CSV file as its raw bytes (quotes removed, doubled quotes undone): the
// fields lie end to end in one buffer, so reading a record allocates nothing once the buffer
// has grown to the longest record.
struct CsvRecord
{
    QByteArray bytes;
    QList<qsizetype> ends; // where each field ends in `bytes`
    QList<bool> quoted;    // whether each field was quoted (an empty text, not a NULL)

    qsizetype size() const { return ends.size(); }
    QByteArrayView field(qsizetype i) const
    {
        const qsizetype begin = i == 0 ? 0 : ends.at(i - 1);
        return QByteArrayView(bytes.constData() + begin, ends.at(i) - begin);
    }
    void clear()
    {
        bytes.resize(0); // keeps the capacity
        ends.resize(0);
        quoted.resize(0);
    }
};

} // namespace vq::dbe

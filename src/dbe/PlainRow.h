#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace vq::dbe {

// One row's values as plain texts (see plainText) in UTF-8, end to end in one buffer, with
// NULLs marked apart from empty texts: what CSV copies write, made without a QVariant per
// value where the database's own form already is the plain text.
struct PlainRow
{
    QByteArray bytes;
    QList<qsizetype> ends; // where each value ends in `bytes`
    QList<bool> nulls;

    qsizetype size() const { return ends.size(); }
    QByteArrayView text(qsizetype i) const
    {
        const qsizetype begin = i == 0 ? 0 : ends.at(i - 1);
        return QByteArrayView(bytes.constData() + begin, ends.at(i) - begin);
    }
    bool isNull(qsizetype i) const { return nulls.at(i); }

    void clear()
    {
        bytes.resize(0); // keeps the capacity
        ends.resize(0);
        nulls.resize(0);
    }
    void append(QByteArrayView text)
    {
        bytes.append(text);
        ends.append(bytes.size());
        nulls.append(false);
    }
    void appendNull()
    {
        ends.append(bytes.size());
        nulls.append(true);
    }
};

} // namespace vq::dbe

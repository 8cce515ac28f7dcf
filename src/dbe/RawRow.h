#pragma once

#include "kernel/FieldKind.h"

#include <QByteArrayView>
#include <QVariant>

#include <cstring>
#include <vector>

namespace vq::dbe {

// One row's values as the database gave them: numbers as numbers, texts and binary values as
// bytes end to end in one buffer, other drivers' values as their QVariants. A value becomes its
// field kind's type (see typedValue) only when asked for, so rows that are read past, and the
// fields nobody reads, cost no conversion. Clearing keeps the storage for the next row.
class RawRow
{
public:
    enum class Type : quint8 { Null, Integer, Float, Text, Blob, Variant };

    void clear();
    qsizetype size() const { return qsizetype(m_slots.size()); }

    // Inline: a row's values are appended one by one for every row read.
    void appendNull() { m_slots.push_back({Type::Null, {}}); }
    void appendInteger(qint64 value)
    {
        Slot slot{Type::Integer, {}};
        slot.integer = value;
        m_slots.push_back(slot);
    }
    void appendFloat(double value)
    {
        Slot slot{Type::Float, {}};
        slot.real = value;
        m_slots.push_back(slot);
    }
    void appendText(QByteArrayView utf8) { appendBytes(Type::Text, utf8); }
    void appendBlob(QByteArrayView bytes) { appendBytes(Type::Blob, bytes); }
    void appendVariant(QVariant value);

    Type type(qsizetype i) const { return m_slots[i].type; }
    qint64 integer(qsizetype i) const { return m_slots[i].integer; }
    double real(qsizetype i) const { return m_slots[i].real; }
    // A text's UTF-8 bytes or a binary value's bytes; valid until the row changes.
    QByteArrayView bytes(qsizetype i) const
    {
        const Slot &s = m_slots[i];
        return QByteArrayView(m_bytes.data() + s.span.begin, s.span.size);
    }

    // Value `i` of the kind's type, as Field::value() gives it; a null QVariant for NULL.
    QVariant value(qsizetype i, FieldKind kind) const;

private:
    struct Span
    {
        qsizetype begin;
        qsizetype size;
    };
    struct Slot
    {
        Type type;
        union
        {
            qint64 integer;
            double real;
            Span span;
            qsizetype variant; // index in m_variants
        };
    };

    void appendBytes(Type type, QByteArrayView bytes)
    {
        const auto size = std::size_t(bytes.size());
        if (m_used + size > m_bytes.size())
            grow(size);
        Slot slot{type, {}};
        slot.span = {qsizetype(m_used), qsizetype(size)};
        if (size > 0)
            std::memcpy(m_bytes.data() + m_used, bytes.data(), size);
        m_used += size;
        m_slots.push_back(slot);
    }
    void grow(std::size_t more);

    std::vector<Slot> m_slots;
    std::vector<char> m_bytes; // used up to m_used; kept between rows
    std::size_t m_used = 0;
    std::vector<QVariant> m_variants;
};

} // namespace vq::dbe

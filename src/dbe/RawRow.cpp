#include "dbe/RawRow.h"

#include "dbe/FieldValues.h"

#include <algorithm>

namespace vq::dbe {

namespace {

// Above this a row's buffer is given back when it is cleared: a window of rows that once held
// a large BLOB would otherwise keep that much memory per row for as long as it is open.
constexpr std::size_t keptBytes = std::size_t(1) << 20;

bool isIntegerKind(FieldKind kind)
{
    return kind == FieldKind::Integer || kind == FieldKind::SmallInt || kind == FieldKind::Word;
}

bool isFloatKind(FieldKind kind)
{
    return kind == FieldKind::Float || kind == FieldKind::Currency || kind == FieldKind::Bcd;
}

bool isTextKind(FieldKind kind)
{
    return kind == FieldKind::String || kind == FieldKind::Memo;
}

// Most texts are ASCII, which widens without the general decoder's set-up (in a loop the
// compiler vectorizes; a text with any other byte is decoded again).
QString textOf(QByteArrayView utf8)
{
    QString text(utf8.size(), Qt::Uninitialized);
    auto *out = reinterpret_cast<char16_t *>(text.data());
    const auto *in = reinterpret_cast<const unsigned char *>(utf8.data());
    unsigned char high = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        high |= in[i];
        out[i] = in[i];
    }
    if (high >= 0x80)
        return QString::fromUtf8(utf8);
    return text;
}

} // namespace

void RawRow::clear()
{
    m_slots.clear();
    if (m_bytes.size() > keptBytes)
        std::vector<char>().swap(m_bytes);
    m_used = 0;
    m_variants.clear();
}

void RawRow::grow(std::size_t more)
{
    m_bytes.resize(std::max({m_bytes.size() * 2, m_used + more, std::size_t(256)}));
}

void RawRow::appendVariant(QVariant value)
{
    Slot slot{Type::Variant, {}};
    slot.variant = qsizetype(m_variants.size());
    m_variants.push_back(std::move(value));
    m_slots.push_back(slot);
}

// What the drivers' own values become; the common kinds directly.
QVariant RawRow::value(qsizetype i, FieldKind kind) const
{
    const Slot &s = m_slots[i];
    switch (s.type) {
    case Type::Null:
        return {};
    case Type::Integer:
        if (isIntegerKind(kind))
            return QVariant(s.integer);
        if (isFloatKind(kind))
            return QVariant(double(s.integer));
        return typedValue(kind, QVariant(s.integer));
    case Type::Float:
        if (isFloatKind(kind))
            return QVariant(s.real);
        return typedValue(kind, QVariant(s.real));
    case Type::Text: {
        QString text = textOf(bytes(i));
        if (isTextKind(kind))
            return QVariant(text);
        return typedValue(kind, QVariant(text));
    }
    case Type::Blob:
        return typedValue(kind, QVariant(bytes(i).toByteArray()));
    case Type::Variant:
        return typedValue(kind, m_variants[std::size_t(s.variant)]);
    }
    return {};
}

} // namespace vq::dbe

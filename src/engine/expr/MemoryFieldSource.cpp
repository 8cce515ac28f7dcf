/*
 * Holds the fields in a vector in the order they were added, so an index is the position addField
 * returned. Out-of-range indexes read as an empty name, the Other kind and a null value, and the
 * setters ignore them.
 */
#include "engine/expr/MemoryFieldSource.h"

namespace vq {

int MemoryFieldSource::addField(const QString &name, FieldKind kind, const QVariant &value)
{
    m_fields.push_back({name, kind, value});
    return fieldCount() - 1;
}

void MemoryFieldSource::setValue(int index, const QVariant &value)
{
    if (contains(index))
        m_fields[index].value = value;
}

void MemoryFieldSource::setField(int index, FieldKind kind, const QVariant &value)
{
    if (contains(index)) {
        m_fields[index].kind = kind;
        m_fields[index].value = value;
    }
}

int MemoryFieldSource::fieldIndex(const QString &name) const
{
    // Scans linearly, so when two names match the earlier field always wins.
    for (int i = 0; i < fieldCount(); ++i)
        if (m_fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString MemoryFieldSource::fieldName(int index) const
{
    return contains(index) ? m_fields[index].name : QString();
}

FieldKind MemoryFieldSource::fieldKind(int index) const
{
    return contains(index) ? m_fields[index].kind : FieldKind::Other;
}

QVariant MemoryFieldSource::fieldValue(int index) const
{
    return contains(index) ? m_fields[index].value : QVariant();
}

} // namespace vq

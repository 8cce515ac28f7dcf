#pragma once

#include "engine/expr/FieldSource.h"

#include <vector>

namespace vq {

// A field source held in memory: a named list of fields with their kinds and the current
// record's values, for the tests and the benchmarks.
class MemoryFieldSource : public FieldSource
{
public:
    explicit MemoryFieldSource(const QString &name = QString()) : m_name(name) {}

    // Appends a field and returns its index.
    int addField(const QString &name, FieldKind kind, const QVariant &value = QVariant());
    // Indexes out of range are ignored.
    void setValue(int index, const QVariant &value);
    void setField(int index, FieldKind kind, const QVariant &value);
    int fieldCount() const { return static_cast<int>(m_fields.size()); }

    QString sourceName() const override { return m_name; }
    int fieldIndex(const QString &name) const override;
    QString fieldName(int index) const override;
    FieldKind fieldKind(int index) const override;
    QVariant fieldValue(int index) const override;

private:
    struct Field
    {
        QString name;
        FieldKind kind;
        QVariant value;
    };

    bool contains(int index) const { return index >= 0 && index < fieldCount(); }

    QString m_name;
    std::vector<Field> m_fields;
};

} // namespace vq

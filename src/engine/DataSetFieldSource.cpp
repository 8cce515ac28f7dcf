#include "engine/DataSetFieldSource.h"

#include "dbe/DataSet.h"
#include "dbe/Field.h"

namespace vq {

namespace {

// The field at index, or nullptr; the evaluator asks with indexes it found earlier, and a
// closed dataset has no fields left.
const dbe::Field *fieldAt(const dbe::DataSet &dataSet, int index)
{
    if (index < 0 || index >= dataSet.fieldCount())
        return nullptr;
    return dataSet.field(index);
}

} // namespace

QString DataSetFieldSource::sourceName() const
{
    return m_dataSet.name();
}

int DataSetFieldSource::fieldIndex(const QString &name) const
{
    const dbe::Field *field = m_dataSet.findField(name);
    return field ? field->index() : -1;
}

QString DataSetFieldSource::fieldName(int index) const
{
    const dbe::Field *field = fieldAt(m_dataSet, index);
    return field ? field->name() : QString();
}

FieldKind DataSetFieldSource::fieldKind(int index) const
{
    const dbe::Field *field = fieldAt(m_dataSet, index);
    return field ? field->kind() : FieldKind::Other;
}

QVariant DataSetFieldSource::fieldValue(int index) const
{
    const dbe::Field *field = fieldAt(m_dataSet, index);
    return field ? field->value() : QVariant();
}

QString DataSetFieldSource::fieldDisplayText(int index) const
{
    const dbe::Field *field = fieldAt(m_dataSet, index);
    return field ? field->displayText() : QString();
}

} // namespace vq
